/*
 * Checks how NextPlayer hands on the turn: by seat number, from the last seat back to 1, passing
 * over a bankrupt one. The second test starts from SetUpNewGame and also checks what the set-up
 * stores and the texts that name a player.
 */
#include "flow/TurnOrder.h"

#include <gtest/gtest.h>

#include "flow/NewGame.h"
#include "model/Money.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

TEST(TurnOrder, SkipsTheBankruptPlayerOfThree) {
  struct Case {
    int bankrupt, current, next;
  };
  // A bankrupt value of 0 means nobody is. In {1, 3, 2} the turn would go from 3 to 1, but 1 is
  // out, so 2 gets it; in {1, 1, 2} the bankrupt player still holds the turn and must hand it on.
  const Case cases[] = {
      {0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 1, 2}, {1, 2, 3}, {1, 3, 2},
      {2, 1, 3}, {2, 2, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {3, 3, 1},
  };
  for (const Case& c : cases) {
    GameState s;
    s.playerCount = 3;
    s.currentPlayer = c.current;
    if (c.bankrupt) s.bankrupt[c.bankrupt] = true;
    testing::RecordingEffects fx;
    NextPlayer(s, fx);
    EXPECT_EQ(s.currentPlayer, c.next) << "bankrupt " << c.bankrupt << " current " << c.current;
    EXPECT_EQ(fx.currentOrderButton, c.next);
  }
}

TEST(TurnOrder, TwoPlayersAlternate) {
  GameState s;
  NewGameSetup setup;
  setup.players = 2;
  // The spaces around the first name must be gone after the set-up.
  setup.names = {"", "  가 ", "나", "다"};
  setup.types = {0, 1, 2, 1};
  setup.money = {0, 680, 500, 300};
  SetUpNewGame(s, setup);
  EXPECT_TRUE(s.bankrupt[3]);
  EXPECT_EQ(s.playerName[1], "가");
  EXPECT_EQ(TotalAssets(s, 2), 500);
  EXPECT_EQ(s.startingCash[3], 300);
  testing::RecordingEffects fx;
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    NextPlayer(s, fx);
    order.push_back(s.currentPlayer);
  }
  EXPECT_EQ(order, (std::vector<int>{2, 1, 2, 1}));
  EXPECT_EQ(DicePrompt(s), "[가]님!!!     주사위 버튼을 눌러 주세요!!!");
  EXPECT_EQ(RollResultText(s, 2, 2, 3), "[나]님의 주사위 결과====>  2 + 3 = 5");
}

}  // namespace
}  // namespace zelvanta
