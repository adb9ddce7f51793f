/*
 * Runs a turn made of nested coroutines against a host whose waits are either answered at once or
 * held for the test to complete. Outer awaits Inner twice and Inner awaits the host twice, so a
 * full turn passes four waits in a fixed order. The shared log shows how far the turn has run, and
 * the list of held completions shows which wait it stopped at. The tests cover running through,
 * resuming, ending early and refusing to wait.
 */
#include "effects/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/Later.h"

namespace zelvanta {
namespace {

// A host's wait: given at once, or held until the test completes it.
struct Waits {
  bool hold = false;
  std::vector<Completion<int>> held;
  Later<int> Next(int value) {
    // The plain value becomes a Later that is already complete, so the awaiting coroutine has
    // nothing to stop for.
    if (!hold) return value;
    held.emplace_back();
    return held.back().later();
  }
};

// Nested pieces of a turn, each adding what it waited for.
Task<int> Inner(Waits& waits, std::vector<std::string>& log, int base) {
  log.push_back("inner " + std::to_string(base));
  const int a = co_await waits.Next(base);
  const int b = co_await waits.Next(base + 1);
  co_return a + b;
}

Task<int> Outer(Waits& waits, std::vector<std::string>& log) {
  const int first = co_await Inner(waits, log, 1);
  log.push_back("between");
  const int second = co_await Inner(waits, log, 10);
  log.push_back("done");
  co_return first + second;
}

// No coroutine itself, as it has no co_await or co_return: it hands back tasks that are already
// finished.
Task<int> NothingToWaitFor(bool early) {
  if (early) return Task<int>::Now(7);
  return Task<int>::Now(8);
}

TEST(Task, WaitsThatFinishAtOnceRunTheWholeTurnAtTheCall) {
  Waits waits;
  std::vector<std::string> log;
  Task<int> turn = Outer(waits, log);
  EXPECT_TRUE(turn.Done());
  EXPECT_FALSE(turn.Waiting());
  EXPECT_EQ(turn.Result(), 1 + 2 + 10 + 11);
  EXPECT_EQ(log, (std::vector<std::string>{"inner 1", "between", "inner 10", "done"}));
  EXPECT_EQ(RunAtOnce(NothingToWaitFor(true)), 7);
  EXPECT_EQ(RunAtOnce(NothingToWaitFor(false)), 8);
  EXPECT_NO_THROW(RunAtOnce(Task<void>()));
}

TEST(Task, AWaitThatTakesTimeHoldsTheTurnUntilItIsCompleted) {
  Waits waits{true, {}};
  std::vector<std::string> log;
  Task<int> turn = Outer(waits, log);
  ASSERT_TRUE(turn.Waiting());
  EXPECT_EQ(log, (std::vector<std::string>{"inner 1"}));
  // Each completion runs the turn on to its next wait, through the nesting.
  const int answers[] = {100, 200, 300, 400};
  for (size_t k = 0; k < 4; ++k) {
    // Resuming the turn registers its next wait before Complete returns: one is held at first, two
    // after the first answer, up to four.
    ASSERT_EQ(waits.held.size(), k + 1);
    ASSERT_TRUE(turn.Waiting()) << k;
    waits.held[k].Complete(answers[k]);
  }
  EXPECT_TRUE(turn.Done());
  // The host's answers replace the values passed to Next: 100 + 200 from the first Inner, 300 +
  // 400 from the second.
  EXPECT_EQ(turn.Result(), 1000);
  EXPECT_EQ(log, (std::vector<std::string>{"inner 1", "between", "inner 10", "done"}));
  // A second completion changes nothing.
  waits.held[3].Complete(5);
  EXPECT_EQ(turn.Result(), 1000);
}

TEST(Task, EndingAWaitingTurnCancelsItsWaitAndNothingRunsOn) {
  Waits waits{true, {}};
  std::vector<std::string> log;
  Task<int> turn = Outer(waits, log);
  // Moves the turn to the second wait of the first Inner, so it is ended from inside a nested
  // task.
  waits.held[0].Complete(1);
  ASSERT_EQ(waits.held.size(), 2u);
  bool cancelled = false;
  waits.held[1].OnCancel([&] { cancelled = true; });
  turn.Reset();
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(waits.held[1].Cancelled());
  // The host's timer fires after all: the ended turn is not resumed.
  waits.held[1].Complete(2);
  EXPECT_FALSE(waits.held[1].Completed());
  EXPECT_EQ(log, (std::vector<std::string>{"inner 1"}));
}

TEST(Task, RunAtOnceRefusesATurnThatWaits) {
  Waits waits{true, {}};
  std::vector<std::string> log;
  EXPECT_THROW(RunAtOnce(Outer(waits, log)), std::logic_error);
  ASSERT_EQ(waits.held.size(), 1u);
  // The refused turn was a temporary, gone once the exception left the statement, and its wait was
  // cancelled with it.
  EXPECT_TRUE(waits.held[0].Cancelled());
  EXPECT_THROW(TakeNow(waits.Next(1)), std::logic_error);
  EXPECT_EQ(TakeNow(Later<int>(3)), 3);
}

TEST(Task, UnderWayMarksATaskForAsLongAsItsFrameLives) {
  Waits waits{true, {}};
  bool underWay = false;
  // The closure is kept in a variable because the coroutine reaches its captures through it, so it
  // must outlive both tasks.
  auto task = [&]() -> Task<int> {
    const UnderWay busy(underWay);
    const int v = co_await waits.Next(0);
    co_return v;
  };
  Task<int> finished = task();
  EXPECT_TRUE(underWay);
  // Completing the wait runs the body to its end, which clears the flag although the finished task
  // object is still held.
  waits.held[0].Complete(4);
  EXPECT_FALSE(underWay);
  Task<int> ended = task();
  EXPECT_TRUE(underWay);
  // Here the wait is never completed: dropping the frame alone destroys the guard inside it.
  ended.Reset();
  EXPECT_FALSE(underWay);
}

}  // namespace
}  // namespace zelvanta
