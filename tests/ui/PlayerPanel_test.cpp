/*
 * Checks the texts of a player's panel, which PanelTexts derives from the game state without any
 * widget. The fixture puts the three players on an ordinary square, on the black hole (31) and on
 * square 40, with plain, large and negative cash. Each test then changes the state and compares
 * the strings made from it.
 */
#include "ui/PlayerPanel.h"

#include <gtest/gtest.h>

#include "model/Board.h"

namespace zelvanta {
namespace {

class PlayerPanelTest : public ::testing::Test {
 protected:
  PlayerPanelTest() {
    InitBoard(s);
    s.playerCount = 3;
    s.playerName = {"", "하나", "두리", "세나"};
    s.cash = {0, 800, 1234567, -35};
    s.position = {0, 7, 31, 40};
  }

  GameState s;
};

TEST_F(PlayerPanelTest, DeedLinesNameTheSquareAndItsBuildings) {
  struct Case {
    int square, stat;
    const char* line;
  };
  // A line without buildings ends in a blank, and buildings follow after one more. A count of 4
  // reads as a hotel, not four bases, and a square with no second name, such as 36, keeps its
  // empty parentheses.
  const Case cases[] = {
      {2, 0, "02|수성(Mercury) "},         {2, 2, "02|수성(Mercury)  ☞ 기지2개"},
      {12, 1, "12|화성(Mars)  ☞ 기지1개"}, {35, 3, "35|해왕성(Neptune)  ☞ 기지3개"},
      {12, 4, "12|화성(Mars)  ☞ 호텔"},    {6, 0, "06|우주선-머큐리(Mercury) "},
      {36, 0, "36|우주선-갤럭시() "},
  };
  for (const Case& c : cases) {
    s.buildings[c.square] = c.stat;
    EXPECT_EQ(DeedListLine(s, c.square), c.line) << c.square << " " << c.stat;
  }
}

TEST_F(PlayerPanelTest, PanelShowsMoneyPositionTicketsAndDeedsInSquareOrder) {
  s.owner[40] = 1;
  s.owner[3] = 1;
  s.buildings[3] = 4;
  // Player 2's square must stay out of player 1's lines and total.
  s.owner[5] = 2;
  s.escapeTicket[1] = true;

  const PlayerPanelTexts panel = PanelTexts(s, 1);

  EXPECT_FALSE(panel.bankrupt);
  EXPECT_EQ(panel.name, "하나");
  EXPECT_EQ(panel.money, "800/1,034");  // 160 + 24 + 3 × 10 + 20 in deeds
  EXPECT_EQ(panel.positionNumber, "07");
  EXPECT_EQ(panel.positionName, "사자자리");
  EXPECT_FALSE(panel.luckyTicket);
  EXPECT_TRUE(panel.escapeTicket);
  EXPECT_EQ(panel.deedLines, (std::vector<std::string>{"03|게자리(Cancer)  ☞ 호텔", "40|쌍둥이자리(Gemini) "}));
  EXPECT_TRUE(panel.orderMark.empty());
}

TEST_F(PlayerPanelTest, MoneyLineGroupsCashAndTotal) {
  EXPECT_EQ(PanelTexts(s, 2).money, "1,234,567/1,234,567");
  EXPECT_EQ(PanelTexts(s, 3).money, "-35/-35");
  s.cash[3] = 0;
  EXPECT_EQ(PanelTexts(s, 3).money, "0/0");
}

TEST_F(PlayerPanelTest, BlackHoleShowsTheRollsSpentThere) {
  // The stored count runs one ahead of the number shown: 1 reads as [0] and 3 as [2].
  for (const auto& [count, name] : {std::pair{1, "블랙홀[0]"}, std::pair{2, "블랙홀[1]"}, std::pair{3, "블랙홀[2]"}}) {
    s.blackHoleStay[2] = count;
    EXPECT_EQ(PositionName(s, 2), name);
  }
  EXPECT_EQ(PanelTexts(s, 2).positionNumber, "31");
  EXPECT_EQ(PositionName(s, 3), "쌍둥이자리");
}

TEST_F(PlayerPanelTest, BankruptPanelIsEmptied) {
  s.bankrupt[3] = true;
  // The deed and the ticket stay in the state, so the emptied panel below is due to the bankrupt
  // flag alone.
  s.owner[2] = 3;
  s.rentTicket[3] = true;

  const PlayerPanelTexts panel = PanelTexts(s, 3);

  EXPECT_TRUE(panel.bankrupt);
  EXPECT_EQ(panel.name, "세나");
  EXPECT_EQ(panel.money, "게임포기!!!");
  EXPECT_EQ(panel.positionNumber, "");
  EXPECT_EQ(panel.positionName, "");
  EXPECT_FALSE(panel.luckyTicket);
  EXPECT_TRUE(panel.deedLines.empty());
  EXPECT_EQ(panel.orderMark, "[파산]");
}

TEST(OwnerMarks, OneCircledNumberPerPlayerNoneForTheBank) {
  EXPECT_EQ(OwnerMark(1), "①");
  EXPECT_EQ(OwnerMark(2), "②");
  EXPECT_EQ(OwnerMark(3), "③");
  EXPECT_EQ(OwnerMark(0), "");
}

}  // namespace
}  // namespace zelvanta
