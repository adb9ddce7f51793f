/*
 * Checks how cash and deeds add up to a player's total and how those totals become the rows of the
 * scoreboard. The fixture prepares a three-player board, the tests write owners, buildings and
 * cash straight into the state, and DeedsValue, TotalAssets and Ranking read it back. Players
 * count from 1, so slot 0 of the name and cash arrays belongs to no player.
 */
#include "ui/Assets.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/Board.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() {
    InitBoard(s);
    s.playerCount = 3;
    s.playerName = {"", "하나", "두리", "세나"};
  }

  // Cash chosen so that each player's total comes out as given, with square 2
  // carrying two bases for player 1 so that deeds count as well as cash.
  void Totals(int t1, int t2, int t3) {
    // Square 2 with two bases is worth 44 to its owner. Taking 44 off player 1's cash brings the
    // total back to t1: for 500 the cash is 456.
    s.owner[2] = 1;
    s.buildings[2] = 2;
    s.cash = {0, t1 - 44, t2, t3};
  }

  GameState s;
};

TEST_F(AssetsTest, DeedValueIsPricePlusHalfTheBuildings) {
  // Debt without deeds carries through to the total instead of stopping at zero.
  s.cash[1] = -35;
  EXPECT_EQ(DeedsValue(s, 1), 0);
  EXPECT_EQ(TotalAssets(s, 1), -35);

  s.owner[2] = 1;
  s.buildings[2] = 2;
  s.owner[40] = 1;
  s.buildings[40] = 4;
  s.owner[32] = 1;
  s.owner[6] = 2;
  EXPECT_EQ(DeedsValue(s, 1), 44 + 360 + 60);
  EXPECT_EQ(TotalAssets(s, 1), -35 + 464);
  EXPECT_EQ(TotalAssets(s, 2), 80) << "the ship is player 2's alone";
}

TEST_F(AssetsTest, RowsAreRichestFirstAndTiesShareAMark) {
  struct Case {
    int t1, t2, t3;
    std::vector<int> players;
    std::vector<std::string> marks;
  };
  // Equal totals keep the order of the players and share the mark of the first row among them; the
  // next mark then skips, so 500, 500, 300 gives ①, ①, ③.
  const Case cases[] = {
      {500, 500, 300, {1, 2, 3}, {"①", "①", "③"}}, {300, 500, 500, {2, 3, 1}, {"①", "①", "③"}},
      {700, 400, 400, {1, 2, 3}, {"①", "②", "②"}}, {400, 400, 400, {1, 2, 3}, {"①", "①", "①"}},
      {100, 200, 300, {3, 2, 1}, {"①", "②", "③"}}, {200, 300, 200, {2, 1, 3}, {"①", "②", "②"}},
  };
  for (const Case& c : cases) {
    Totals(c.t1, c.t2, c.t3);
    const Scoreboard board = Ranking(s);
    // A wrong row count has to end the test here, because the loop below indexes rows 0 to 2.
    ASSERT_EQ(board.rows.size(), 3u);
    EXPECT_TRUE(board.thirdRowShown);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(board.rows[k].player, c.players[k]) << c.t1 << "/" << c.t2 << "/" << c.t3 << " row " << k;
      EXPECT_EQ(board.rows[k].mark, c.marks[k]) << c.t1 << "/" << c.t2 << "/" << c.t3 << " row " << k;
    }
  }
}

TEST_F(AssetsTest, RowsCarryTheirAmountsAndRefreshTotalAssets) {
  s.cash = {0, 1250, -35, 0};
  s.owner[40] = 3;
  s.buildings[40] = 4;
  s.owner[39] = 3;
  s.owner[37] = 3;
  s.owner[35] = 3;
  s.owner[30] = 3;
  s.owner[29] = 3;
  s.owner[27] = 3;

  const Scoreboard board = Ranking(s);

  const RankingRow& top = board.rows[0];
  EXPECT_EQ(top.player, 1);
  EXPECT_EQ(top.name, "하나");
  EXPECT_EQ(top.cashText, "1,250");
  EXPECT_EQ(top.deedText, "0");
  EXPECT_EQ(top.totalText, "1,250");
  const RankingRow& second = board.rows[1];
  EXPECT_EQ(second.player, 3);
  EXPECT_EQ(second.deedText, "1,094");
  EXPECT_EQ(second.totalText, "1,094");
  const RankingRow& last = board.rows[2];
  EXPECT_EQ(last.cashText, "-35");
  EXPECT_EQ(last.totalText, "-35");
  for (const RankingRow& row : board.rows) EXPECT_EQ(row.total, TotalAssets(s, row.player)) << row.player;
}

TEST_F(AssetsTest, BankruptRowShowsACrossAndZerosButKeepsItsPlace) {
  Totals(900, 500, 500);
  // Only the flag changes. Player 1 still sorts on 900 although the row prints zeros, and the two
  // players tied at 500 behind it both get ②.
  s.bankrupt[1] = true;

  const Scoreboard board = Ranking(s);

  EXPECT_EQ(board.rows[0].player, 1);
  EXPECT_EQ(board.rows[0].mark, "ⅹ");
  EXPECT_EQ(board.rows[0].name, "하나");
  EXPECT_EQ(board.rows[0].cashText, "0");
  EXPECT_EQ(board.rows[0].deedText, "0");
  EXPECT_EQ(board.rows[0].totalText, "0");
  EXPECT_EQ(board.rows[1].mark, "②");
  EXPECT_EQ(board.rows[2].mark, "②");
}

TEST_F(AssetsTest, TwoPlayerGameHidesTheThirdRowAndIgnoresPlayerThree) {
  // Player 3's 9999 would take the first row if the player count were ignored.
  Totals(300, 400, 9999);
  s.playerCount = 2;
  const Scoreboard board = Ranking(s);

  EXPECT_FALSE(board.thirdRowShown);
  ASSERT_EQ(board.rows.size(), 2u);
  EXPECT_EQ(board.rows[0].player, 2);
  EXPECT_EQ(board.rows[1].player, 1);
}

TEST_F(AssetsTest, SumsAtTheLimitsOfCashDoNotWrapRound) {
  s.cash = {0, INT32_MAX, INT32_MIN, 500};
  s.owner[2] = 1;
  s.buildings[2] = 2;
  s.owner[40] = 2;
  s.buildings[40] = 4;

  const Scoreboard board = Ranking(s);

  EXPECT_EQ(board.rows[0].player, 1);
  // 2,147,483,647 + 44 passes the 32-bit limit, so this text needs a wider sum, while TotalAssets
  // below stops at INT32_MAX.
  EXPECT_EQ(board.rows[0].totalText, "2,147,483,691");
  EXPECT_EQ(board.rows[1].player, 3);
  EXPECT_EQ(board.rows[2].player, 2);
  EXPECT_EQ(board.rows[2].totalText, "-2,147,483,288");
  EXPECT_EQ(TotalAssets(s, 1), INT32_MAX);
  EXPECT_EQ(TotalAssets(s, 2), INT32_MIN + 360);
}

}  // namespace
}  // namespace zelvanta
