/*
 * Puts a computer player's decisions to the test one at a time, on a game state set by hand
 * instead of a game in play. Each test adjusts the cash, deeds or tickets that matter, asks the
 * seat one question and compares the answer. The seat only answers; no test carries a purchase or
 * sale out. Bank values come from DeedValue rather than fixed numbers, so expectations follow the
 * board's prices.
 */
#include "flow/ComputerSeat.h"

#include <gtest/gtest.h>

#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "model/Board.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

class ComputerSeatTest : public ::testing::Test {
 protected:
  // Players count from 1, so slot 0 of each array is left at zero. Both players are computers with
  // 500 each, and player 1 is to move.
  ComputerSeatTest() {
    InitBoard(s);
    s.playerCount = 2;
    s.currentPlayer = 1;
    s.playerType = {0, kComputer, kComputer, 0};
    s.cash = {0, 500, 500, 0};
  }

  GameState s;
  ComputerSeat seat;
};

// Whatever the rules offer it, the computer takes: they offer nothing while
// its cash is 100 or less.
TEST_F(ComputerSeatTest, TakesEveryOfferMade) {
  const Offer offers[] = {{kBuyLand, 1, 2, 60},     {kBuildBase, 1, 2, 50},
                          {kBuildHotel, 1, 2, 100}, {kPayWithLuckyTicket, 1, 4, 30},
                          {kBuyStar, 1, 32, 150},   {kBuySpaceship, 1, 6, 200}};
  for (const Offer& offer : offers) {
    // 101 is the least cash at which the rules offer anything, so the seat is asked at that edge
    // and far above it.
    for (const int32_t cash : {101, 5000}) {
      s.cash[1] = cash;
      EXPECT_TRUE(seat.AcceptsOffer(s, offer)) << "offer kind " << offer.kind << " with cash " << cash;
    }
  }
}

TEST_F(ComputerSeatTest, LeavesTheBlackHoleWhenItHoldsTheTicket) {
  s.position[1] = kBlackHoleSquare;
  s.escapeTicket[1] = true;
  EXPECT_TRUE(seat.UsesEscapeTicket(s, 1));
  s.escapeTicket[1] = false;
  EXPECT_FALSE(seat.UsesEscapeTicket(s, 1));
}

// A blind pick: the same draw as anybody's, whatever the game looks like.
TEST_F(ComputerSeatTest, PicksACardBlind) {
  // Each comparison needs its own pair of equally seeded generators, since a draw moves a
  // generator on. The second pair changes both the cash and the deck, and the pick must still
  // equal the plain draw.
  for (const uint64_t seed : {1u, 7u, 42u}) {
    Random drawn(seed);
    Random picked(seed);
    GameState rich = s;
    rich.cash[1] = 99999;
    EXPECT_EQ(seat.PicksCard(s, kMoonDeck, picked), DrawCard(drawn));
    Random again(seed);
    Random drawnAgain(seed);
    EXPECT_EQ(seat.PicksCard(rich, kEarthDeck, again), DrawCard(drawnAgain));
  }
}

// Offered another player's deed, it pays the catalogue price only while more
// than 100 stays in hand, and never lets the seller ask above the bank's value.
TEST_F(ComputerSeatTest, BuysAnOfferedDeedAtNoMoreThanTheBankPaysAndKeepsItsReserve) {
  struct Case {
    const char* what;
    int32_t cash;
    int32_t price;
    bool bankrupt;
    bool buys;
  };
  // Square 2 costs 24, and bare the bank pays as much.
  const int32_t bankValue = DeedValue(s, 2);
  // The reserve is counted against the catalogue price of 24, not the price asked: 124 - 24 leaves
  // 100 and is refused, 125 - 24 leaves 101 and is accepted, though both ask 0.
  const Case cases[] = {
      {"at the bank's value", 500, bankValue, false, true},
      {"for nothing", 500, 0, false, true},
      {"above the bank's value", 500, bankValue + 1, false, false},
      {"leaving exactly 100", 124, 0, false, false},
      {"leaving 101", 125, 0, false, true},
      {"out of the game", 5000, 0, true, false},
  };
  s.owner[2] = 2;
  for (const Case& c : cases) {
    s.cash[1] = c.cash;
    // Written for every case, so that the one bankrupt case cannot colour another.
    s.bankrupt[1] = c.bankrupt;
    EXPECT_EQ(seat.BuysDeed(s, 1, 2, 2, c.price), c.buys) << c.what;
  }
}

TEST_F(ComputerSeatTest, RaisesCashFromTheFirstListedDeed) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> deeds;  // square, buildings
    int32_t cash;
    SaleAnswer::Kind kind;
    int square;
  };
  // The order within a case's deeds does not matter, as they are only marked on the board. Square
  // 2 goes before 40 while both are bare, but after it once it has two buildings.
  const Case cases[] = {
      {"the cheapest land", {{40, 0}, {2, 0}}, 0, SaleAnswer::kSell, 2},
      {"a star before any land", {{2, 0}, {32, 0}}, 0, SaleAnswer::kSell, 32},
      {"a bare land before a built one", {{2, 2}, {40, 0}}, -50, SaleAnswer::kSell, 40},
      {"nothing left and no cash: gives up", {}, 0, SaleAnswer::kGiveUp, 0},
      {"nothing left but cash: nothing to do", {}, 20, SaleAnswer::kNothing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's deeds; left over, they would give the seat something to sell in
    // the two cases that expect nothing left.
    s.owner.fill(0);
    s.buildings.fill(0);
    for (const auto& [square, built] : c.deeds) {
      s.owner[square] = 2;
      s.buildings[square] = built;
    }
    s.cash[2] = c.cash;
    const SaleAnswer answer = seat.RaisesCash(s, 2);
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.square, c.square);
    // Buyer and price are compared only for a sale; the other two kinds are checked for square 0
    // alone.
    if (c.kind == SaleAnswer::kSell) {
      EXPECT_EQ(answer.buyer, 0) << "the computer sells to the bank only";
      EXPECT_EQ(answer.price, DeedValue(s, c.square));
    }
  }
}

}  // namespace
}  // namespace zelvanta
