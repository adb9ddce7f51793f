#pragma once

#include "effects/GameHost.h"
#include "effects/Task.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "platform/Random.h"

namespace zelvanta {

// Why a player without cash may not roll.
inline constexpr char kNoCashToRoll[] =
    "죄송합니다!!! 현재 현금이 없으므로 주사위를 던질수 없습니다. 권리증서를 판매하여 현금을 확보하세요...";

// The checks before a roll of the player to move. False when the roll is
// refused: the game is over, a bankrupt player (the turn passes on and the
// heartbeat runs again) or one without cash (the turn stays until deeds are
// sold).
Task<bool> MayRoll(GameState& s, GameHost& fx);

// Resolves a roll of the two dice: doubles, three doubles, the black-hole
// stay and its escapes, the walk, the landing and its dialog, and the turn
// handed on unless a double earns another roll.
Task<void> ResolveRoll(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int die1, int die2);

}  // namespace zelvanta
