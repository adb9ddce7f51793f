#include "flow/HeadlessGame.h"

#include <gtest/gtest.h>

#include <iostream>

#include "flow/ScriptedPerson.h"
#include "flow/TurnCycle.h"
#include "model/Board.h"
#include "trade/SaleSession.h"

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
      game.CheckEveryStep(true);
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

// A person's roll is refused without cash, as the dice button is: the person
// sells in the sale dialog (to a player at the script's price, the buyer
// paying the deed's price, or to the bank when no player can pay) or, with
// nothing to sell, gives up; the next heartbeat rolls or names the winner.
TEST(HeadlessGame, PersonWithoutCashSellsOrGivesUpBeforeTheNextPress) {
  constexpr int kVirgo = 5;
  const int32_t price = Catalogue().price[kVirgo];
  struct Case {
    const char* name;
    bool ownsDeed;
    int32_t buyerCash;
    int ownerAfter;
    int32_t cashAfter;
    int32_t buyerCashAfter;
    bool givesUp;
  };
  const Case cases[] = {
      {"sold to a player", true, 680, 2, ScriptedPerson::AskingPrice(kVirgo), 680 - price, false},
      {"sold to the bank", true, price, kBank, price, price, false},
      {"given up", false, 680, kBank, 0, 680, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPerson person;
    HeadlessGame game(7, 2);
    game.SetPerson(1, person);
    game.CheckEveryStep(true);
    GameState& s = game.mutableState();
    s.cash[1] = 0;
    s.cash[2] = c.buyerCash;
    if (c.ownsDeed) s.owner[kVirgo] = 1;
    HeadlessResult r = game.Play(1);
    EXPECT_EQ(r.fault, "");
    EXPECT_EQ(r.turns, 0);
    EXPECT_EQ(s.owner[kVirgo], c.ownerAfter);
    EXPECT_EQ(s.cash[1], c.cashAfter);
    EXPECT_EQ(s.cash[2], c.buyerCashAfter);
    EXPECT_EQ(s.bankrupt[1], c.givesUp);
    r = game.Play(1);
    EXPECT_EQ(r.finished, c.givesUp);
    EXPECT_EQ(r.winner, c.givesUp ? 2 : 0);
    EXPECT_EQ(r.turns, c.givesUp ? 0 : 1);
  }
}

// A person is made the offers the rules' computer is spared when short of
// cash, and answers them with the landing dialog's buttons: the script buys
// the first land and turns down the second.
TEST(HeadlessGame, PersonAnswersOffersWithTheLandingButtons) {
  constexpr int kVirgo = 5;
  constexpr int kVenus = 9;
  ScriptedPerson person;
  HeadlessGame game(7, 2);
  game.SetPerson(1, person);
  GameState& s = game.mutableState();
  s.cash[1] = 60;
  LandingSheet sheet;
  for (const int land : {kVirgo, kVenus}) {
    s.currentPlayer = 1;
    RunAtOnce(ResolveRoll(s, game, game.random(), sheet, 1, 3));
    ASSERT_EQ(s.position[1], land);
  }
  EXPECT_EQ(s.owner[kVirgo], 1);
  EXPECT_EQ(s.owner[kVenus], kBank);
  EXPECT_EQ(s.cash[1], 60 - Catalogue().price[kVirgo]);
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
