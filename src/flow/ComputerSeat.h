#pragma once

#include "effects/Seat.h"

namespace zelvanta {

// The computer player of the game's rules: it takes every offer it is made
// (the rules make none while its cash is 100 or less), always leaves the
// black hole with its ticket, picks a card blind and, short of cash, sells
// its first listed deed to the bank at the bank's value, or gives up when
// it has no deed left. Each answer depends on the game and the question
// alone.
class ComputerSeat final : public Seat {
 public:
  bool AcceptsOffer(const GameState& s, const Offer& offer) override;
  bool UsesEscapeTicket(const GameState& s, int p) override;
  int PicksCard(const GameState& s, Deck deck, Random& random) override;
  SaleAnswer RaisesCash(const GameState& s, int seller) override;
  bool BuysDeed(const GameState& s, int buyer, int seller, int square, int32_t price) override;
};

// The rules' computer buys a deed another player offers when the seller asks
// no more than the bank would pay for it and the catalogue price leaves the
// buyer more than the 100 it keeps in hand for its own offers.
bool ComputerBuysDeed(const GameState& s, int buyer, int square, int32_t price);

}  // namespace zelvanta
