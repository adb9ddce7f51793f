#include "ui/Assets.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/Money.h"

namespace zelvanta {

int32_t CalcAssets(GameState& s, int p) {
  int32_t sum = 0;
  for (int i = 1; i <= kSquares; ++i) {
    if (s.owner[i] == p) sum += DeedValue(s, i);
  }
  // Cash near the limit of its type plus the deeds must not wrap round.
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  s.totalAssets[p] = static_cast<int32_t>(std::clamp(int64_t{s.cash[p]} + sum, kLow, kHigh));
  return sum;
}

Scoreboard Ranking(GameState& s) {
  static const char* const kMarks[] = {"①", "②", "③"};
  const int n = std::clamp(s.playerCount, 0, kMaxPlayers);

  Scoreboard board;
  board.thirdRowShown = n > 2;
  for (int i = 1; i <= n; ++i) {
    RankingRow row;
    row.name = s.playerName[i];
    row.player = i;
    row.cash = s.cash[i];
    row.deedValue = CalcAssets(s, i);
    row.total = int64_t{row.cash} + row.deedValue;
    board.rows.push_back(row);
  }

  // Neighbours swap only when the upper total is strictly smaller, so equal
  // totals keep player order.
  std::vector<RankingRow>& rows = board.rows;
  for (int pass = 1; pass < n; ++pass) {
    for (int j = 0; j + 1 < n; ++j) {
      if (rows[j].total < rows[j + 1].total) std::swap(rows[j], rows[j + 1]);
    }
  }

  for (int k = 0; k < n; ++k) {
    rows[k].mark = (k > 0 && rows[k].total == rows[k - 1].total) ? rows[k - 1].mark : kMarks[k];
  }
  for (RankingRow& row : rows) {
    if (s.bankrupt[row.player]) {
      row.mark = "ⅹ";
      row.cashText = row.deedText = row.totalText = "0";
    } else {
      row.cashText = Grouped(row.cash);
      row.deedText = Grouped(row.deedValue);
      row.totalText = Grouped(row.total);
    }
  }
  return board;
}

}  // namespace zelvanta
