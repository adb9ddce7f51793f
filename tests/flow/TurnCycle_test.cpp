/*
 * Plays whole rolls through ResolveRoll for two people and checks what follows: who moves next,
 * where the token stands, how long the black hole holds it and in which order the display is told.
 * The fixture keeps the state, the recording display, the random source and the landing sheet, so
 * successive calls of Roll in a test carry on one game. One test holds the waits and ends them by
 * hand to show that a turn can stop and resume. The last one covers MayRoll, the question asked
 * before a roll.
 */
#include "flow/TurnCycle.h"

#include <gtest/gtest.h>

#include "flow/NewGame.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

class TurnCycle : public ::testing::Test {
 protected:
  TurnCycle() {
    NewGameSetup setup;
    setup.players = 2;
    setup.names = {"", "가", "나", ""};
    setup.types = {0, kHuman, kHuman, kHuman};
    setup.money = {0, 680, 680, 680};
    SetUpNewGame(s, setup);
  }

  void Roll(int d1, int d2) { RunAtOnce(ResolveRoll(s, fx, random, sheet, d1, d2)); }
  // Puts player 1 on square 31 with the given stay count. A count of 1 is what a third double
  // leaves behind, and 0 means the player is not held.
  void InBlackHole(int stay) {
    s.position[1] = 31;
    s.blackHoleStay[1] = stay;
  }
  // Counts since fx.log was last cleared, so a test that clears the log starts again from 0.
  size_t Landings() const { return fx.Lines("landing:").size(); }

  GameState s;
  testing::RecordingEffects fx;
  Random random{7};
  LandingSheet sheet;
};

TEST_F(TurnCycle, OrdinaryRollWalksLandsAndPassesTheTurn) {
  Roll(2, 3);
  EXPECT_EQ(s.position[1], 6);
  EXPECT_EQ(Landings(), 1u);
  EXPECT_EQ(s.currentPlayer, 2);
  EXPECT_EQ(fx.log[1], "roll:1:2+3");
  EXPECT_EQ(fx.log.back(), "heartbeat:on");
  EXPECT_EQ(fx.log.end()[-3], "dicebutton") << "the prompt comes after the turn has passed";
}

TEST_F(TurnCycle, DoubleEarnsAnotherRollAndTheThirdGoesToTheBlackHole) {
  Roll(2, 2);
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_EQ(s.doublesInARow, 1);
  EXPECT_TRUE(fx.Contains("status:축하합니다!!! 더블(Double)이므로 한번더!!!"));
  Roll(3, 3);
  // The token went 1 + 4 + 6 = 11, with one landing for each of the two doubles.
  EXPECT_EQ(s.position[1], 11);
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_EQ(Landings(), 2u);

  // Without this the landings of the first two rolls would still be counted below.
  fx.log.clear();
  Roll(1, 1);
  // The third double is not walked: 11 + 2 would be 13, but the token is placed on 31 and the
  // previous position stays 11.
  EXPECT_EQ(s.position[1], 31);
  EXPECT_EQ(s.previousPosition[1], 11);
  EXPECT_EQ(s.blackHoleStay[1], 1);
  EXPECT_EQ(s.doublesInARow, 0);
  EXPECT_EQ(s.currentPlayer, 2);
  EXPECT_EQ(Landings(), 0u) << "no landing dialog after the third double";
  EXPECT_TRUE(fx.Contains("place:1:31"));
  EXPECT_TRUE(fx.Contains("wave:어린이웃음:0"));
  EXPECT_TRUE(
      fx.Contains("notice:더블 연속3회=>블랙홀로 이동합니다. 더블이 나올때 까지 3회 머무릅니다.!!!|더블 연속3회|400"));
  EXPECT_TRUE(fx.Contains("wait:1000"));
}

TEST_F(TurnCycle, BlackHoleHoldsThreeRollsAndLetsOutAtTheFourth) {
  InBlackHole(1);
  for (int stay = 2; stay <= 4; ++stay) {
    // A held roll passes the turn to player 2, so player 1 is put back before each try.
    s.currentPlayer = 1;
    fx.log.clear();
    Roll(1, 2);
    EXPECT_EQ(s.blackHoleStay[1], stay);
    EXPECT_EQ(s.position[1], 31);
    EXPECT_EQ(s.currentPlayer, 2);
    EXPECT_TRUE(fx.Contains("wave:꺼이:0"));
    EXPECT_TRUE(fx.Contains("status:죄송합니다!!!   더블이 나올때 까지 3회 블랙홀에서 머물러야 합니다!!!"));
  }
  s.currentPlayer = 1;
  // The count has reached 4, so a roll that is no double gets out as well: 31 + 6 = 37, and the
  // count returns to 0.
  Roll(2, 4);
  EXPECT_EQ(s.blackHoleStay[1], 0);
  EXPECT_EQ(s.position[1], 37);
  EXPECT_EQ(s.currentPlayer, 2);
  EXPECT_EQ(Landings(), 1u);
}

TEST_F(TurnCycle, DoubleLeavesTheBlackHoleWithoutAnotherRoll) {
  InBlackHole(2);
  // Starts with one double already counted, so the check for 0 below proves that the escape clears
  // the count and does not add to it.
  s.doublesInARow = 1;
  Roll(2, 2);
  EXPECT_EQ(s.position[1], 35);
  EXPECT_EQ(s.blackHoleStay[1], 0);
  EXPECT_EQ(s.doublesInARow, 0);
  EXPECT_EQ(s.currentPlayer, 2);
  EXPECT_TRUE(fx.Contains("status:축하!!!  더블로 블랙홀을 탈출합니다!!!"));
  EXPECT_TRUE(fx.Contains("wait:2000"));
}

TEST_F(TurnCycle, EscapeTicket) {
  struct Case {
    int type;
    bool answer;
    bool escapes;
  };
  // The seat answers, whoever sits in it; the others are told what a computer chose.
  const Case cases[] = {
      {kComputer, true, true}, {kComputer, false, false}, {kHuman, true, true}, {kHuman, false, false}};
  for (const Case& c : cases) {
    // An escape leaves the token on 35 and the turn with player 2, so every case sets the whole
    // situation again.
    InBlackHole(1);
    s.currentPlayer = 1;
    s.playerType[1] = c.type;
    s.escapeTicket[1] = true;
    s.doublesInARow = 0;
    fx.log.clear();
    fx.okAnswers = {c.answer};
    // No double, so only the ticket can free the player: using it walks 31 + 4 = 35, keeping it
    // raises the stay from 1 to 2.
    Roll(1, 3);
    SCOPED_TRACE(std::string(c.type == kComputer ? "computer" : "human") + (c.answer ? " uses" : " keeps"));
    EXPECT_EQ(fx.Lines("escape:1").size(), 1u);
    EXPECT_EQ(fx.Lines("goodnews:").size(), c.type == kComputer && c.escapes ? 1u : 0u);
    EXPECT_EQ(s.escapeTicket[1], !c.escapes);
    EXPECT_EQ(s.position[1], c.escapes ? 35 : 31);
    EXPECT_EQ(s.blackHoleStay[1], c.escapes ? 0 : 2);
    // Declining the ticket passes the turn like holding none.
    EXPECT_EQ(s.currentPlayer, 2);
    EXPECT_EQ(s.doublesInARow, 0);
    EXPECT_EQ(fx.Contains("wave:꺼이:0"), !c.escapes);
  }
}

// The same rolls on a table whose waits take time: the turn stops at every
// wait, goes on only when it is over, and ends exactly as the turn played at
// once, shown in the same order.
TEST_F(TurnCycle, ARollWhoseWaitsTakeTimeGoesOnOnlyAsEachEnds) {
  // The first roll hands the turn to player 2, whose 2+2, 3+3 and 1+1 end in the black hole. After
  // player 1's 1+2, the 6+6 lets player 2 out again, so the comparison covers walks, landings, the
  // third double and the escape.
  const std::pair<int, int> rolls[] = {{2, 3}, {2, 2}, {3, 3}, {1, 1}, {1, 2}, {6, 6}, {5, 6}};
  const GameState start = s;
  for (const auto& [d1, d2] : rolls) Roll(d1, d2);
  const GameState atOnce = s;
  const std::vector<std::string> shownAtOnce = fx.log;

  s = start;
  fx.log.clear();
  fx.holdWaits = true;
  size_t waits = 0;
  for (const auto& [d1, d2] : rolls) {
    Task<void> turn = ResolveRoll(s, fx, random, sheet, d1, d2);
    while (turn.Waiting()) {
      // Held waits are kept after they end, so the first stop finds 1, the second 2 and so on. A
      // higher number would mean that the turn asked for two waits without stopping between them.
      ASSERT_EQ(fx.heldWaits.size(), waits + 1);
      const size_t shown = fx.log.size();
      ASSERT_EQ(fx.log.back().rfind("wait:", 0), 0u) << "the turn stopped at its wait";
      // Complete runs the turn on to its next wait or its end before it returns, so the log can be
      // compared straight away.
      fx.heldWaits.back().Complete();
      ++waits;
      ASSERT_GT(fx.log.size(), shown);
    }
  }
  // Guards against a turn that never waits, for which the loop above would check nothing.
  EXPECT_GT(waits, 20u);
  EXPECT_EQ(fx.log, shownAtOnce);
  EXPECT_EQ(s.position, atOnce.position);
  EXPECT_EQ(s.cash, atOnce.cash);
  EXPECT_EQ(s.currentPlayer, atOnce.currentPlayer);
  EXPECT_EQ(s.blackHoleStay, atOnce.blackHoleStay);
}

TEST_F(TurnCycle, RefusedRolls) {
  // A recorder of its own keeps the cues and warnings of the refusals apart from the fixture's
  // log.
  testing::RecordingEffects refusals;
  s.cash[1] = 0;
  EXPECT_FALSE(RunAtOnce(MayRoll(s, refusals)));
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_FALSE(refusals.heartbeat) << "the player without cash keeps the turn";
  s.bankrupt[1] = true;
  EXPECT_FALSE(RunAtOnce(MayRoll(s, refusals)));
  EXPECT_EQ(s.currentPlayer, 2);
  EXPECT_TRUE(refusals.heartbeat) << "the turn went on: the game must go on by itself";
  EXPECT_EQ(refusals.Cues(), (std::vector<std::string>{"띠이이잉", "띠이이잉"}));
  EXPECT_EQ(refusals.Lines("warn:").size(), 2u);
  EXPECT_TRUE(RunAtOnce(MayRoll(s, refusals)));
  s.gameOver = true;
  refusals.log.clear();
  EXPECT_FALSE(RunAtOnce(MayRoll(s, refusals))) << "nobody rolls once the winner is known";
  EXPECT_TRUE(refusals.log.empty());
}

}  // namespace
}  // namespace zelvanta
