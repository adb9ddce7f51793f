/*
 * Checks the sentences that put squares, deed cards and player panels into words.
 * SquareDescription reads the live state, DeedCardText needs only a square number, and
 * PlayerSummary works on the result of PanelTexts, so it follows the panel's rules for money and
 * bankruptcy.
 */
#include "ui/SpokenTexts.h"

#include <gtest/gtest.h>

#include "model/Board.h"

namespace zelvanta {
namespace {

class SpokenTextsTest : public ::testing::Test {
 protected:
  SpokenTextsTest() {
    InitBoard(s);
    s.playerCount = 3;
    s.playerName = {"", "샛별지기", "두리", "세나"};
    s.position = {0, 1, 1, 5};
  }

  GameState s;
};

TEST_F(SpokenTextsTest, SquareSaysPriceOwnerBuildingsAndWhoStandsThere) {
  struct Case {
    int square, owner, buildings;
    const char* text;
  };
  // Each case sets its square's owner and buildings afresh, which lets square 12 appear three
  // times. Parts that do not apply are left out: square 4 has neither price nor owner, and the
  // ship on square 6 names no buildings.
  const Case cases[] = {
      {12, 1, 2, "화성, 60만, 샛별지기 소유, 기지 2개"},
      {12, 2, 4, "화성, 60만, 두리 소유, 호텔"},
      {12, 0, 0, "화성, 60만, 주인 없음"},
      {6, 3, 0, "우주선-머큐리, 80만, 세나 소유"},
      {32, 0, 0, "직녀성, 60만, 주인 없음"},
      {4, 0, 0, "환경기금"},
      {1, 0, 0, "출발, 샛별지기의 말, 두리의 말"},
      // A player out of the game has no token on the board.
      {5, 0, 0, "처녀자리, 40만, 주인 없음"},
  };
  s.bankrupt[3] = true;
  for (const Case& c : cases) {
    s.owner[c.square] = c.owner;
    s.buildings[c.square] = c.buildings;
    EXPECT_EQ(SquareDescription(s, c.square), c.text) << c.square;
  }
  EXPECT_EQ(SquareDescription(s, 0), "");
}

TEST_F(SpokenTextsTest, CardReadsItsRentTableOrItsRule) {
  EXPECT_EQ(DeedCardText(12),
            "화성(Mars) 권리증서, 가격 60만. 임대료 7만, 기지 1개 22만, 기지 2개 68만, 기지 3개 190만, 호텔 "
            "350만. 기지 건설비 1개 40만, 호텔 건설비 80만. 독점하면 빈 땅 임대료 2배.");
  EXPECT_EQ(DeedCardText(26),
            "우주선-쥬피터(Jupiter) 권리증서, 가격 80만. 우주선 1대 10만, 2대 20만, 3대 40만, 4대 80만. 기지나 "
            "호텔은 지을 수 없습니다.");
  EXPECT_EQ(DeedCardText(33), "견우성(Altair) 권리증서, 가격 60만. 1곳 가지면 15만, 2곳 모두 가지면 40만.");
  EXPECT_EQ(DeedCardText(38), "적십자 회비(The Red Cross Dues). 여기에 멈추면 은행에 30만원을 냅니다.");
  EXPECT_EQ(DeedCardText(11), "우주정거장. 우주정거장에 머물러 있는 동안에는 임대료를 받을 수 없습니다.");
  EXPECT_EQ(DeedCardText(41), "");
}

TEST_F(SpokenTextsTest, PanelInOneLine) {
  s.cash = {0, 680, 0, 0};
  s.position[1] = 12;
  s.owner[12] = 1;
  s.owner[6] = 1;
  s.escapeTicket[1] = true;
  // The total of 820 is 680 in cash plus 60 for square 12 and 80 for the ship on square 6.
  EXPECT_EQ(PlayerSummary(PanelTexts(s, 1)), "현금/총자산 680/820, 위치 12 화성, 권리증서 2장, 블랙홀 탈출 행운권");
  s.bankrupt[2] = true;
  EXPECT_EQ(PlayerSummary(PanelTexts(s, 2)), "게임포기!!!");
}

}  // namespace
}  // namespace zelvanta
