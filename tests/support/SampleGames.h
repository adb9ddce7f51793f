#pragma once

#include "model/GameState.h"

namespace zelvanta::testing {

// Three players, player 2 to move and held in the black hole, negative cash,
// both tickets, deeds and buildings all over the board; player 3 is bankrupt
// and so owns nothing.
GameState MidGame();

}  // namespace zelvanta::testing
