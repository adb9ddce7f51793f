#include "flow/HeadlessGame.h"

#include <gtest/gtest.h>

#include <iostream>

namespace zelvanta {
namespace {

// Computer-only games played through the real rules; the state is checked
// after every heartbeat and roll. Two rich players on a board of hotels can
// trade rent for ever, so a game may also stop at the heartbeat limit: it must
// still be playing then, and its seed is reported.
TEST(HeadlessGame, SeededGamesOfComputersEndWithOneWinnerOrKeepPlaying) {
  struct Batch {
    int players;
    bool monopoly;
    int games;
  };
  const Batch batches[] = {{2, false, 1000}, {3, false, 1000}, {2, true, 500}, {3, true, 500}};
  constexpr int64_t kHeartbeats = 10000;
  uint64_t seed = 1;
  int finished = 0;
  int played = 0;
  for (const Batch& b : batches) {
    for (int g = 0; g < b.games; ++g, ++seed, ++played) {
      HeadlessGame game(seed, b.players, 680, b.monopoly);
      const HeadlessResult r = game.Play(kHeartbeats);
      ASSERT_EQ(r.fault, "") << "seed " << seed << " after " << r.turns << " turns";
      if (!r.finished) {
        std::cout << "seed " << seed << " (" << b.players << " players) still playing after " << r.turns << " turns\n";
        EXPECT_GT(r.turns, kHeartbeats / 2) << "seed " << seed << " stalled";
        continue;
      }
      ++finished;
      ASSERT_GE(r.winner, 1) << "seed " << seed;
      ASSERT_LE(r.winner, b.players) << "seed " << seed;
      int standing = 0;
      for (int p = 1; p <= b.players; ++p) standing += game.state().bankrupt[p] ? 0 : 1;
      EXPECT_EQ(standing, 1) << "seed " << seed;
      EXPECT_FALSE(game.state().bankrupt[r.winner]) << "seed " << seed;
    }
  }
  EXPECT_GT(finished * 10, played * 8) << finished << " of " << played << " games ended";
}

TEST(HeadlessGame, SameSeedReplaysTheSameGame) {
  HeadlessGame first(42, 3);
  HeadlessGame second(42, 3);
  const HeadlessResult a = first.Play(200000);
  const HeadlessResult b = second.Play(200000);
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.winner, b.winner);
  EXPECT_EQ(first.state().cash, second.state().cash);
}

TEST(HeadlessGame, CheckFindsBrokenStates) {
  HeadlessGame game(1, 2);
  GameState s = game.state();
  ASSERT_EQ(CheckGameState(s), "");
  const auto broken = [&](auto change) {
    GameState t = s;
    change(t);
    return CheckGameState(t);
  };
  EXPECT_NE(broken([](GameState& t) { t.owner[4] = 1; }), "");
  EXPECT_NE(broken([](GameState& t) { t.owner[2] = 3; }), "");
  EXPECT_NE(broken([](GameState& t) { t.buildings[6] = 1; }), "");
  EXPECT_NE(broken([](GameState& t) { t.buildings[2] = 5; }), "");
  EXPECT_NE(broken([](GameState& t) { t.position[1] = 41; }), "");
  EXPECT_NE(broken([](GameState& t) {
              t.owner[2] = 1;
              t.bankrupt[1] = true;
            }),
            "");
}

}  // namespace
}  // namespace zelvanta
