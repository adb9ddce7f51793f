#pragma once

#include "effects/GameHost.h"
#include "effects/Task.h"
#include "model/GameState.h"

namespace zelvanta {

// The winner once at most one player is not bankrupt (the highest-numbered
// one still standing), else 0.
int Winner(const GameState& s);
bool IsGameWon(const GameState& s);

// Heartbeat, after the blink was reset: once at most one player is left the
// game is over and the winner is announced, once.
Task<void> AnnounceWinnerIfWon(GameState& s, GameDisplay& fx);

// Heartbeat, after the blink: plays the turn of a computer player. A bankrupt
// player, computer or human, hands the turn on; a computer without cash is sent
// to the sale dialog, and after its thinking pause it rolls if it has cash.
// Nothing is played once the game is over.
Task<void> PlayComputerTurn(GameState& s, GameHost& fx);

}  // namespace zelvanta
