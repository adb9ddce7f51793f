#pragma once

#include "model/GameEffects.h"
#include "model/GameState.h"

namespace zelvanta {

// One heartbeat after the blink: announces the winner once at most one player
// is left, and plays the turn of a computer player: hands the turn on from a
// bankrupt computer, sends one without cash to the sale dialog, and rolls for
// it after its thinking pause.
void HeartbeatTick(GameState& s, GameEffects& fx);

// The winner once at most one player is not bankrupt, else 0.
int Winner(const GameState& s);

}  // namespace zelvanta
