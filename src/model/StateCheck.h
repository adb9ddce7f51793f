#pragma once

#include <string>

#include "model/GameState.h"

namespace zelvanta {

// The rules every state of a game keeps, whether reached by play or read back
// from a saved game: the first one broken, in Korean words for players; empty
// when they all hold. The board catalogue must be in place.
std::string CheckGameState(const GameState& s);

}  // namespace zelvanta
