#include "flow/GameSignature.h"

#include <gtest/gtest.h>

#include <bit>

#include "flow/GameRecord.h"
#include "flow/StrongSeat.h"
#include "model/Board.h"
#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

// The pinned way the game plays. When a rule changes on purpose, the new value
// goes here in the same commit, whose message says why; a refactor or a
// speed-up must leave it alone. The computers' games alone have hashed to the
// same value since before people played in the signature.
TEST(GameSignature, SeededGamesPlayAsPinned) {
  EXPECT_EQ(ComputersSignature(), 0xcfd0d0691dd50cbbULL) << std::hex << "now 0x" << ComputersSignature();
  EXPECT_EQ(GameSignature(), 0x48ce234c2c4c8714ULL) << std::hex << "signature now 0x" << GameSignature();
}

// Another seat's answers, counted on their way.
class CountingSeat final : public Seat {
 public:
  explicit CountingSeat(Seat& seat) : seat_(seat) {}
  bool AcceptsOffer(const GameState& s, const Offer& offer) override {
    ++answers;
    return seat_.AcceptsOffer(s, offer);
  }
  bool UsesEscapeTicket(const GameState& s, int p) override {
    ++answers;
    return seat_.UsesEscapeTicket(s, p);
  }
  int PicksCard(const GameState& s, Deck deck, Random& random) override { return seat_.PicksCard(s, deck, random); }
  SaleAnswer RaisesCash(const GameState& s, int seller) override {
    ++answers;
    return seat_.RaisesCash(s, seller);
  }
  bool BuysDeed(const GameState& s, int buyer, int seller, int square, int32_t price) override {
    return seat_.BuysDeed(s, buyer, seller, square, price);
  }
  int answers = 0;

 private:
  Seat& seat_;
};

// The games with people must go on covering what a person does, and the rules
// must carry out each of the script's answers: the record holds a card for
// every pick, a sale for every deed sold (to a player at the asked price, the
// buyer paying the deed's price) and a bankruptcy for every give-up.
TEST(GameSignature, GamesWithPeopleCarryOutEveryScriptedAnswer) {
  StrongSeat strong(kSignatureLookahead);
  CountingSeat counted(strong);
  GameRecord record;
  ScriptedPerson::Tally asked;
  ScriptedPerson::Tally done;
  int games = 0;
  PlayGamesWithPeople(
      counted, [&record](HeadlessGame& game) { game.KeepRecord(record); },
      [&](const HeadlessGame& game, const HeadlessResult& r, const ScriptedPeople& people) {
        ++games;
        EXPECT_EQ(r.fault, "") << "game " << games;
        // A game that has not ended still rolls: no person is stuck at the sale dialog.
        if (!r.finished) {
          EXPECT_GT(r.turns, r.ticks / 2) << "game " << games;
        }
        const GameState& s = game.state();
        for (int p = 1; p <= s.playerCount; ++p) {
          if (s.playerType[p] != kHuman) continue;
          const ScriptedPerson::Tally& t = people[p].tally();
          asked.offersTaken += t.offersTaken;
          asked.offersDeclined += t.offersDeclined;
          asked.ticketsUsed += t.ticketsUsed;
          asked.ticketsKept += t.ticketsKept;
          asked.cardsPicked += t.cardsPicked;
          asked.cardsClicked |= t.cardsClicked;
          asked.salesToPlayers += t.salesToPlayers;
          asked.salesToBank += t.salesToBank;
          asked.giveUps += t.giveUps;
        }
        for (size_t i = 0; i < record.size(); ++i) {
          const GameEvent& e = record.Event(i);
          if (!IsPlayer(e.player) || s.playerType[e.player] != kHuman) continue;
          if (e.kind == EventKind::kCard) ++done.cardsPicked;
          if (e.kind == EventKind::kBlackHoleEscape && e.escape == kEscapeByTicket) ++done.ticketsUsed;
          if (e.kind == EventKind::kBankrupt) ++done.giveUps;
          if (e.kind == EventKind::kSale && e.other == kBank) ++done.salesToBank;
          if (e.kind == EventKind::kSale && e.other != kBank) {
            ++done.salesToPlayers;
            EXPECT_EQ(e.amount, ScriptedPerson::AskingPrice(e.square)) << "game " << games;
            EXPECT_EQ(e.paidByBuyer, Catalogue().price[e.square]) << "game " << games;
          }
        }
      });
  EXPECT_GT(games, 0);
  EXPECT_GT(asked.offersTaken, 0);
  EXPECT_GT(asked.offersDeclined, 0);
  EXPECT_GT(asked.ticketsKept, 0);
  EXPECT_GT(std::popcount(asked.cardsClicked), 1);
  EXPECT_GT(asked.salesToPlayers, 0);
  EXPECT_GT(asked.giveUps, 0);
  EXPECT_GT(counted.answers, 0);
  EXPECT_EQ(done.cardsPicked, asked.cardsPicked);
  EXPECT_EQ(done.ticketsUsed, asked.ticketsUsed);
  EXPECT_EQ(done.salesToPlayers, asked.salesToPlayers);
  EXPECT_EQ(done.salesToBank, asked.salesToBank);
  EXPECT_EQ(done.giveUps, asked.giveUps);
}

}  // namespace
}  // namespace zelvanta
