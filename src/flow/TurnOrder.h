#pragma once

#include <string>

#include "effects/GameDisplay.h"
#include "model/GameState.h"

namespace zelvanta {

// The player who moves after the current one: the next one not bankrupt, in
// the order 1, 2, 3, 1 (two players simply alternate).
int NextPlayerNumber(const GameState& s);

// Hands the turn on: presses that player's order button and records it.
void NextPlayer(GameState& s, GameDisplay& fx);

// Player p made the one to move by hand (the order buttons); ignored for a
// seat that is not in the game.
void MakeCurrent(GameState& s, int p);

// The dice prompt of the status line for the player to move.
std::string DicePrompt(const GameState& s);

// The status line of player p's roll.
std::string RollResultText(const GameState& s, int p, int die1, int die2);

}  // namespace zelvanta
