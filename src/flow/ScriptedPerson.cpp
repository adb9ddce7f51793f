/*
 * Answers the game's questions from running counts instead of a person. Offers, tickets, card
 * picks and sales each raise their own counts in tally_, and those counts choose the next answer
 * of the same kind, so the order of questions decides the game.
 */
#include "flow/ScriptedPerson.h"

#include "flow/ComputerSeat.h"
#include "landing/CardDecks.h"
#include "model/Board.h"
#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

// The face-down cards the picker lays out.
constexpr int kPickerCards = 15;

}  // namespace

int32_t ScriptedPerson::AskingPrice(int square) { return Catalogue().price[square] / 2; }

bool ScriptedPerson::AcceptsOffer(const GameState&, const Offer&) {
  // Judged before counting: after 0 answers the offer is taken, after 1 declined, after 2 taken
  // again.
  const bool second = (tally_.offersTaken + tally_.offersDeclined) % 2 == 1;
  ++(second ? tally_.offersDeclined : tally_.offersTaken);
  return !second;
}

bool ScriptedPerson::UsesEscapeTicket(const GameState&, int) {
  const bool uses = (tally_.ticketsUsed + tally_.ticketsKept) % 2 == 1;
  ++(uses ? tally_.ticketsUsed : tally_.ticketsKept);
  return uses;
}

int ScriptedPerson::PicksCard(const GameState&, Deck, Random& random) {
  // Runs 1 to 15 and starts over: the 16th pick clicks card 1 again.
  const int clicked = tally_.cardsPicked % kPickerCards + 1;
  tally_.cardsClicked |= 1u << clicked;
  ++tally_.cardsPicked;
  // Whichever card is clicked, the picker draws as a click does
  // (CardPicker::onCardClicked).
  return DrawCard(random);
}

SaleAnswer ScriptedPerson::RaisesCash(const GameState& s, int seller) {
  const DeedList deeds = ListDeedsForSale(s, seller);
  if (deeds.count == 0) {
    ++tally_.giveUps;
    return {SaleAnswer::kGiveUp};
  }
  const int square = deeds.square[1];
  int buyer = kBank;
  // The sum grows with either kind of sale, so the alternation goes on even when no player could
  // buy.
  const bool toPlayer = (tally_.salesToPlayers + tally_.salesToBank) % 2 == 0;
  for (int p = 1; toPlayer && p <= s.playerCount; ++p) {
    // A buyer needs more cash than the full price, though only half is asked. Equal cash keeps the
    // lower number.
    if (p == seller || s.bankrupt[p] || s.cash[p] <= Catalogue().price[square]) continue;
    if (buyer == kBank || s.cash[p] > s.cash[buyer]) buyer = p;
  }
  if (buyer == kBank) {
    ++tally_.salesToBank;
    return {SaleAnswer::kSell, square, kBank, deeds.value[1]};
  }
  ++tally_.salesToPlayers;
  return {SaleAnswer::kSell, square, buyer, AskingPrice(square)};
}

bool ScriptedPerson::BuysDeed(const GameState& s, int buyer, int, int square, int32_t price) {
  return ComputerBuysDeed(s, buyer, square, price);
}

}  // namespace zelvanta
