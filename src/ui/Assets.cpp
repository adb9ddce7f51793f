/*
 * Builds one row per player from the game state, sorts the rows by total, then adds rank marks and
 * display texts. Marks come after sorting because a tie is found by comparing neighbours.
 */
#include "ui/Assets.h"

#include <algorithm>
#include <utility>

#include "model/Money.h"

namespace zelvanta {

Scoreboard Ranking(const GameState& s) {
  static const char* const kMarks[] = {"①", "②", "③"};
  const int n = std::clamp(s.playerCount, 0, kMaxPlayers);

  Scoreboard board;
  board.thirdRowShown = n > 2;
  for (int i = 1; i <= n; ++i) {
    RankingRow row;
    row.name = s.playerName[i];
    row.player = i;
    row.cash = s.cash[i];
    row.deedValue = DeedsValue(s, i);
    // Widened before adding, so the sum cannot overflow 32 bits.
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
    // Totals 500, 500, 300 give ①, ①, ③: a tie uses up the next mark.
    rows[k].mark = (k > 0 && rows[k].total == rows[k - 1].total) ? rows[k - 1].mark : kMarks[k];
  }
  // Runs after ranking, so a tied row below copies the numeral, not ⅹ.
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
