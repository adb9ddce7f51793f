#pragma once

#include "effects/GameDisplay.h"
#include "effects/GameRequests.h"

namespace zelvanta {

// Both sides at once: what the turn cycle, the landing rules and the sale need
// of the world around them. The main window and the headless runner are hosts.
class GameHost : public GameDisplay, public GameRequests {};

}  // namespace zelvanta
