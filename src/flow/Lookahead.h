#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/GameState.h"

namespace zelvanta {

// How far a computer looks ahead: games played on from each option (at most:
// a plain question stops early), and how many rolls each is followed before
// the standing is judged.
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

class HeadlessGame;

// The games played on from one answer to a question, as many as asked for.
// Game k of every answer to the same question throws the same dice, so
// answers are compared on the same luck. The judging player p goes on as the
// strong computer does when it sees no reason to refuse: it takes every offer
// it is made; every other seat is played by the rules' computer.
class AnswerGames {
 public:
  // `prepare` changes the copy of each game: the answer given, the turn finished.
  AnswerGames(const GameState& s, int p, uint64_t situation, int depth, std::function<void(HeadlessGame&)> prepare);
  // Plays on until `count` games are played.
  void PlayTo(int count);
  // Worth to p of each game played (OutcomeFor), in the order of their dice.
  const std::vector<double>& outcomes() const { return outcomes_; }

 private:
  const GameState& s_;
  int p_;
  uint64_t situation_;
  int depth_;
  std::function<void(HeadlessGame&)> prepare_;
  std::vector<double> outcomes_;
};

double Mean(const std::vector<double>& values);

// True when the games of `challenger` beat those of `standing`, played on
// the same dice, by more than chance would explain: a clear lead of two
// standard errors of the paired differences.
bool ClearlyBetter(const std::vector<double>& challenger, const std::vector<double>& standing);

// Whether to give the challenging answer rather than the standing one: only
// when it is ClearlyBetter after `rollouts` games each. The games are played
// in rounds and stop early once the verdict is beyond doubt either way, so a
// close question gets the whole budget and a plain one little of it.
bool ChallengerPrevails(AnswerGames& challenger, AnswerGames& standing, int rollouts);

// Each player's estimated chance of winning, the player to move about to roll.
std::array<double, kMaxPlayers + 1> WinChances(const GameState& s, const LookaheadBudget& budget);

}  // namespace zelvanta
