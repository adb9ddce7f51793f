#pragma once

#include "flow/Game.h"

namespace zelvanta {

// A position set up by hand for a test, or a single rule driven on the
// game: the one way into the game's state besides its commands, and only
// tests have it.
struct GameArrangement {
  static GameState& Of(Game& game) { return game.state_; }
};

}  // namespace zelvanta
