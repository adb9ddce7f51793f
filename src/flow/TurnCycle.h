#pragma once

#include "effects/GameHost.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "platform/Random.h"

namespace zelvanta {

// The checks before a roll of the player to move. False when the roll is
// refused: the game is over, a bankrupt player (the turn passes on and the
// heartbeat runs again) or one without cash (the turn stays until deeds are
// sold).
bool MayRoll(GameState& s, GameHost& fx);

// Resolves a roll of the two dice: doubles, three doubles, the black-hole
// stay and its escapes, the walk, the landing and its dialog, and the turn
// handed on unless a double earns another roll.
void ResolveRoll(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int die1, int die2);

}  // namespace zelvanta
