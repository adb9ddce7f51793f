#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GameState.h"

namespace zelvanta {

// One row of the scoreboard, richest first.
struct RankingRow {
  std::string mark;  // lblTop: "①".."③", tied rows share one; "ⅹ" for a bankrupt player
  std::string name;  // lblName
  int player = 0;
  int32_t cash = 0;
  int32_t deedValue = 0;
  int64_t total = 0;
  std::string cashText;   // lblMoney
  std::string deedText;   // lblMoney2
  std::string totalText;  // lblMoney3
};

struct Scoreboard {
  std::vector<RankingRow> rows;  // one per player in the game
  bool thirdRowShown = false;
};

// The players ranked the way ShowRanking fills the scoreboard.
Scoreboard Ranking(const GameState& s);

}  // namespace zelvanta
