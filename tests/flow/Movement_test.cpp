/*
 * Walks tokens with MoveToken on a fresh board and checks where they end, what they are paid and
 * what the display was told. The squares form a ring from 1 to 40, and the step onto square 1 pays
 * 80.
 */
#include "flow/Movement.h"

#include <gtest/gtest.h>

#include "model/Board.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

struct Walk {
  int from, count, to, bonus;
};

TEST(Movement, WalksAndPaysTheStartBonusOnTheStepOntoSquareOne) {
  // A walk of 12 from 31 reaches 43, which is square 3 of the next round. Ending exactly on square
  // 1 (38 + 3) is paid too, while 29 + 11 stops on 40, one step short, and earns nothing.
  const Walk walks[] = {{40, 2, 2, 80}, {31, 12, 3, 80}, {38, 3, 1, 80}, {5, 7, 12, 0}, {29, 11, 40, 0}};
  for (const Walk& w : walks) {
    GameState s;
    InitBoard(s);
    s.currentPlayer = 2;
    s.playerType[2] = kHuman;
    s.position[2] = w.from;
    s.cash[2] = 500;
    testing::RecordingEffects fx;
    RunAtOnce(MoveToken(s, fx, 2, w.count));
    EXPECT_EQ(s.position[2], w.to) << w.from << "+" << w.count;
    EXPECT_EQ(s.previousPosition[2], w.from);
    EXPECT_EQ(s.cash[2], 500 + w.bonus);
    EXPECT_EQ(fx.Lines("step:").size(), static_cast<size_t>(w.count));
    EXPECT_EQ(fx.Lines("wait:100").size(), static_cast<size_t>(w.count));
    EXPECT_EQ(fx.Lines("goodnews:").size(), w.bonus ? 1u : 0u);
    const auto cues = fx.Lines("wave:이동:");
    // Two cues more than steps: a walk of 2 gives 4, opening with cue 1 and closing with cue 3.
    ASSERT_EQ(cues.size(), static_cast<size_t>(w.count + 2));
    EXPECT_EQ(cues.front(), "wave:이동:1");
    EXPECT_EQ(cues.back(), "wave:이동:3");
  }
}

// A display whose waits take no time is walked through at once: the same
// steps, cues, notices and record in the same order, only no wait asked for.
TEST(Movement, AWalkThatTakesNoTimeShowsTheSameWalk) {
  // From 38 six steps cross the start and bring the bonus notice; from 5 they end on 11 without
  // one, so both kinds of walk are compared.
  for (const int from : {38, 5}) {
    GameState paced;
    InitBoard(paced);
    paced.currentPlayer = 1;
    paced.position[1] = from;
    GameState atOnce = paced;
    testing::RecordingEffects timed;
    testing::RecordingEffects instant;
    instant.TakeNoTime();
    RunAtOnce(MoveToken(paced, timed, 1, 6));
    RunAtOnce(MoveToken(atOnce, instant, 1, 6));
    std::vector<std::string> shown;
    for (const std::string& line : timed.log) {
      if (line.rfind("wait:", 0) != 0) shown.push_back(line);
    }
    EXPECT_EQ(instant.log, shown) << from;
    EXPECT_EQ(atOnce.position, paced.position);
    EXPECT_EQ(atOnce.cash, paced.cash);
  }
}

TEST(Movement, MoverFramesCycleAndTheNoticeLastsByPlayerType) {
  GameState s;
  InitBoard(s);
  s.currentPlayer = 1;
  s.playerType[1] = kComputer;
  s.position[1] = 36;
  testing::RecordingEffects fx;
  fx.stepDelay = 300;
  RunAtOnce(MoveToken(s, fx, 1, 5));
  // A step line holds the player, the square and the picture frame. Frames run 1, 2, 3 and begin
  // again, so the fifth step, onto square 1, shows frame 2.
  EXPECT_EQ(fx.Lines("step:"),
            (std::vector<std::string>{"step:1:37:1", "step:1:38:2", "step:1:39:3", "step:1:40:1", "step:1:1:2"}));
  EXPECT_TRUE(fx.Contains("goodnews:축하합니다!!!   [출발통과금] 80만원을 받았습니다.!!!|출발통과|1200"));
  EXPECT_EQ(fx.log.back(), "wave:이동:3");
  EXPECT_EQ(s.previousCash[1], 0);
  EXPECT_EQ(s.cash[1], 80);
}

}  // namespace
}  // namespace zelvanta
