#pragma once

#include "effects/GameDisplay.h"
#include "effects/GameRequests.h"
#include "effects/TurnControl.h"

namespace zelvanta {

// What the rules of a landing, a card and a sale need of the world around
// them: what they show and what they ask. The landing and sale sessions are
// given this much.
class GameEffects : public GameDisplay, public GameRequests {};

// The effects and the table's controls: what the turn cycle needs. The main
// window and the headless runner are hosts.
class GameHost : public GameEffects, public TurnControl {};

}  // namespace zelvanta
