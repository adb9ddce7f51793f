#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GameState.h"

namespace zelvanta {

// Value of every deed player p owns (price plus half the buildings); stores
// cash plus that value in totalAssets[p] (held to the range of its type) and
// returns the deed value alone.
int32_t CalcAssets(GameState& s, int p);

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

// Brings every player's total assets up to date and ranks the players the way
// ShowRanking fills the scoreboard.
Scoreboard Ranking(GameState& s);

}  // namespace zelvanta
