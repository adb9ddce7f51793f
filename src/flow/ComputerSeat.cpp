/*
 * Answers each question from its arguments alone and keeps nothing between calls, leaving the
 * listing and valuing of deeds to the sale and board rules.
 */
#include "flow/ComputerSeat.h"

#include "landing/CardDecks.h"
#include "model/Board.h"
#include "trade/SaleSession.h"

namespace zelvanta {

bool ComputerSeat::AcceptsOffer(const GameState&, const Offer&) { return true; }

bool ComputerSeat::UsesEscapeTicket(const GameState& s, int p) { return IsPlayer(p) && s.escapeTicket[p]; }

int ComputerSeat::PicksCard(const GameState&, Deck, Random& random) { return DrawCard(random); }

SaleAnswer ComputerSeat::RaisesCash(const GameState& s, int seller) {
  const DeedList deeds = ListDeedsForSale(s, seller);
  // The list counts from 1, so entry 1 is its first deed.
  if (deeds.count > 0) return {SaleAnswer::kSell, deeds.square[1], kBank, deeds.value[1]};
  // With no deed left but cash above zero, the answer falls through to kNothing.
  if (s.cash[seller] <= 0) return {SaleAnswer::kGiveUp};
  return {};
}

bool ComputerSeat::BuysDeed(const GameState& s, int buyer, int, int square, int32_t price) {
  return ComputerBuysDeed(s, buyer, square, price);
}

bool ComputerBuysDeed(const GameState& s, int buyer, int square, int32_t price) {
  if (!IsPlayer(buyer) || !IsSquare(square) || s.bankrupt[buyer]) return false;
  // The asked price only has to pass the bank-value test; the cash test uses the catalogue price.
  // For a deed of 300, cash of 401 passes and 400 does not.
  return price <= BankValue(s, square) && int64_t{s.cash[buyer]} - Catalogue().price[square] > 100;
}

}  // namespace zelvanta
