#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/GameState.h"

namespace zelvanta {

// How far a computer looks ahead: games played on from each option, and how
// many rolls each is followed before the standing is judged.
struct LookaheadBudget {
  int rollouts = 256;
  int depth = 120;
};

// A seed made from what every player can see of the game and the question
// asked, never from the game's own dice or cards: the same situation is
// always judged alike, and nothing hidden leaks into the judgement.
uint64_t SituationSeed(const GameState& s, uint64_t question);

// The seed of rollout k of a situation; every option uses the same ones, so
// options are compared on the same dice.
uint64_t RolloutSeed(uint64_t situation, int k);

// What a stopped game is worth to player p: 1 won, 0 out of the game, else
// p's share of the total assets of the players still in it.
double OutcomeFor(const GameState& s, int p);

// Worth to player p of each of `rollouts` games played on from s, after
// `prepare` changed the copy of each (an option taken, the turn finished),
// every seat played by the rules' computer.
class HeadlessGame;
std::vector<double> Outcomes(const GameState& s, int p, uint64_t situation, int rollouts, int depth,
                             const std::function<void(HeadlessGame&)>& prepare);
double Mean(const std::vector<double>& values);

// True when the games of `challenger` beat those of `standing`, played on
// the same dice, by more than chance would explain: a clear lead of two
// standard errors of the paired differences.
bool ClearlyBetter(const std::vector<double>& challenger, const std::vector<double>& standing);

// Each player's estimated chance of winning, the player to move about to roll.
std::array<double, kMaxPlayers + 1> WinChances(const GameState& s, const LookaheadBudget& budget);

}  // namespace zelvanta
