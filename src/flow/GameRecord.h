#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "effects/GameEvent.h"
#include "model/GameState.h"

namespace zelvanta {

// Every player's total assets (cash plus deeds and buildings, as the
// scoreboard counts them; 0 once bankrupt) at one moment of the game.
struct FortunePoint {
  int round = 0;  // rounds played; 0 is the moment the record began
  std::array<int32_t, kMaxPlayers + 1> total{};
};

// What the fortune chart draws.
struct Fortune {
  int players = 0;
  PlayerTexts names{};
  // One point when the record began, one after every round, and one more
  // for a round the winner cut short.
  std::vector<FortunePoint> points;
  // The round in which each player went bankrupt; 0 still playing, -1
  // already bankrupt when the record began.
  std::array<int, kMaxPlayers + 1> bankruptRound{};
  int winner = 0;
};

// The story of one game: the events the rules reported, each with the turn it
// happened in, and the fortune of the players round by round. It keeps only
// the events; their Korean lines are written when somebody reads them.
//
//   GameRecord record;
//   record.Begin(state, false);           // a new game
//   record.Add(event, state);             // from the host's GameDisplay::Record
//   for (size_t i = 0; i < record.size(); ++i) show(record.Line(i));
class GameRecord {
 public:
  // Starts afresh for the game in s; restored: it was read from a saved slot.
  void Begin(const GameState& s, bool restored);
  // Stores the event; s is the state right after it (a round's end takes the
  // players' fortune from it).
  void Add(const GameEvent& e, const GameState& s);

  // Lines of the record, oldest first.
  size_t size() const { return entries_.size(); }
  std::string Line(size_t i) const;
  // Every line, each ending in a newline.
  std::string Text() const;

  const Fortune& fortune() const { return fortune_; }

 private:
  struct Entry {
    GameEvent event;
    int32_t turn;
  };

  void EndRound(const GameState& s, bool cutShort);
  std::string Describe(const GameEvent& e) const;
  std::string Fortunes(const FortunePoint& point) const;
  std::string SquareName(int square) const;

  std::vector<Entry> entries_;
  Fortune fortune_;
  SquareTexts squareNames_{};
  int32_t turn_ = 1;
  int round_ = 1;  // the round being played
  bool roundStarted_ = false;
};

}  // namespace zelvanta
