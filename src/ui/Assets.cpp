#include "ui/Assets.h"

#include <algorithm>
#include <utility>

#include "model/Money.h"

namespace zelvanta {

int32_t CalcAssets(GameState& s, int p) {
  // Every square is valued and the owner's kept without a branch, so the
  // compiler can value several squares at once: this runs after every roll.
  int32_t sum = 0;
  for (int i = 1; i <= kSquares; ++i) {
    const int32_t value = DeedValue(s, i);
    sum += s.owner[i] == p ? value : 0;
  }
  s.totalAssets[p] = s.cash[p] + sum;
  return sum;
}

PlayerArray CalcAllAssets(GameState& s) {
  // One sum per player, written out so that the loop over the squares stays
  // without a branch, as in CalcAssets.
  static_assert(kMaxPlayers == 3);
  int32_t first = 0;
  int32_t second = 0;
  int32_t third = 0;
  for (int i = 1; i <= kSquares; ++i) {
    const int32_t value = DeedValue(s, i);
    const int32_t owner = s.owner[i];
    first += owner == 1 ? value : 0;
    second += owner == 2 ? value : 0;
    third += owner == 3 ? value : 0;
  }
  const PlayerArray sums{0, first, second, third};
  const int n = std::clamp(s.playerCount, 0, kMaxPlayers);
  for (int p = 1; p <= n; ++p) s.totalAssets[p] = s.cash[p] + sums[p];
  return sums;
}

Scoreboard Ranking(GameState& s) {
  static const char* const kMarks[] = {"①", "②", "③"};
  const int n = std::clamp(s.playerCount, 0, kMaxPlayers);

  Scoreboard board;
  board.thirdRowShown = n > 2;
  const PlayerArray deedValues = CalcAllAssets(s);
  for (int i = 1; i <= n; ++i) {
    RankingRow row;
    row.name = s.playerName[i];
    row.player = i;
    row.cash = s.cash[i];
    row.deedValue = deedValues[i];
    row.total = row.cash + row.deedValue;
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
