#pragma once

#include "model/GameState.h"

namespace zelvanta {

// Fills the board catalogue and hands every square back to the bank: owners,
// buildings, tickets and black-hole stays of slots 0..3 are cleared; cash,
// positions, names and the turn bookkeeping are left as they are.
void InitBoard(GameState& s);

// Colour-pair partner of a land, 0 for any other square.
int GroupPartner(int square);

}  // namespace zelvanta
