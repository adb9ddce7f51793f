#pragma once

#include <cstdint>

namespace zelvanta {

// One number standing for how the game is played: a fixed set of seeded games
// of computers (two and three players, with and without the monopoly rule) is
// played through the real rules, and every resolved roll's positions, cash,
// owners and buildings, and each game's end, go into the hash. A change that
// alters play changes it; a refactor or a speed-up must not.
uint64_t GameSignature();

}  // namespace zelvanta
