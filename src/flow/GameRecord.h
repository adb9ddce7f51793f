#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effects/GameEvent.h"
#include "flow/Lookahead.h"
#include "model/GameState.h"

namespace zelvanta {

// Every player's total assets (cash plus deeds and buildings, as the
// scoreboard counts them; 0 once bankrupt) at one moment of the game.
struct FortunePoint {
  int round = 0;  // rounds played; 0 is the moment the record began
  std::array<int32_t, kMaxPlayers + 1> total{};
  // Each player's estimated chance of winning in whole percent, while the
  // record keeps chances.
  std::array<int32_t, kMaxPlayers + 1> chance{};
};

// What the fortune chart draws.
struct Fortune {
  int players = 0;
  PlayerNames names{};
  // One point when the record began, one after every round, and one more
  // for a round the winner cut short.
  std::vector<FortunePoint> points;
  // The round in which each player went bankrupt; 0 still playing, -1
  // already bankrupt when the record began.
  std::array<int, kMaxPlayers + 1> bankruptRound{};
  int winner = 0;
  bool chances = false;  // the points hold chances of winning
};

// The story of one game: the events the rules reported, each with the turn it
// happened in, and the fortune of the players round by round. It keeps only
// the events; their Korean lines are written when somebody reads them.
//
//   GameRecord record;
//   record.Begin(state, false);           // a new game in state
//   host.KeepRecordIn(&record);           // the rules' events come in
//   for (size_t i = 0; i < record.size(); ++i) show(record.Line(i));
class GameRecord : public GameEventSink {
 public:
  // Starts afresh for the game in s, which it reads until the next Begin;
  // restored: the game was read from a saved slot.
  void Begin(const GameState& s, bool restored);
  // Stores the event the rules just reported (a round's end takes the
  // players' fortune from the state). Nothing before the first Begin.
  void Add(const GameEvent& e) override;
  // From the next Begin on, every point also holds each player's chance of
  // winning, estimated by playing the game on `budget.rollouts` times.
  void KeepChances(const LookaheadBudget& budget) {
    keepChances_ = true;
    chanceBudget_ = budget;
  }
  // Told of every event stored, after it is stored.
  void SetListener(std::function<void(const GameEvent&)> listener) { listener_ = std::move(listener); }

  // Lines of the record, oldest first.
  size_t size() const { return entries_.size(); }
  std::string Line(size_t i) const;
  // The event of line i, as it was reported.
  const GameEvent& Event(size_t i) const { return entries_[i].event; }
  // Every line, each ending in a newline.
  std::string Text() const;

  const Fortune& fortune() const { return fortune_; }

 private:
  struct Entry {
    GameEvent event;
    int32_t turn;
  };

  void Store(const GameEvent& e);
  void EndRound(bool cutShort);
  void EstimateChances(FortunePoint& point) const;
  std::string Describe(const GameEvent& e) const;
  std::string Fortunes(const FortunePoint& point) const;
  std::string SquareName(int square) const;

  const GameState* state_ = nullptr;
  std::function<void(const GameEvent&)> listener_;
  std::vector<Entry> entries_;
  Fortune fortune_;
  int32_t turn_ = 1;
  int round_ = 1;  // the round being played
  bool roundStarted_ = false;
  bool keepChances_ = false;
  LookaheadBudget chanceBudget_;
};

}  // namespace zelvanta
