#pragma once

#include "effects/GameDisplay.h"
#include "effects/Task.h"
#include "model/GameState.h"

namespace zelvanta {

// Walks player p's token count squares forward, one square per speed delay,
// paying the start bonus on the step onto square 1, and records the square
// reached.
Task<void> MoveToken(GameState& s, GameDisplay& fx, int p, int count);

}  // namespace zelvanta
