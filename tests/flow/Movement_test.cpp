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
    ASSERT_EQ(cues.size(), static_cast<size_t>(w.count + 2));
    EXPECT_EQ(cues.front(), "wave:이동:1");
    EXPECT_EQ(cues.back(), "wave:이동:3");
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
  EXPECT_EQ(fx.Lines("step:"),
            (std::vector<std::string>{"step:1:37:1", "step:1:38:2", "step:1:39:3", "step:1:40:1", "step:1:1:2"}));
  EXPECT_TRUE(fx.Contains("goodnews:축하합니다!!!   [출발통과금] 80만원을 받았습니다.!!!|출발통과|1200"));
  EXPECT_EQ(fx.log.back(), "wave:이동:3");
  EXPECT_EQ(s.previousCash[1], 0);
  EXPECT_EQ(s.cash[1], 80);
}

}  // namespace
}  // namespace zelvanta
