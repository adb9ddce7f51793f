#include "flow/ComputerSeat.h"

#include "landing/CardDecks.h"
#include "trade/SaleSession.h"

namespace zelvanta {

bool ComputerSeat::AcceptsOffer(const GameState&, const Offer&) { return true; }

bool ComputerSeat::UsesEscapeTicket(const GameState& s, int p) { return IsPlayer(p) && s.escapeTicket[p]; }

int ComputerSeat::PicksCard(const GameState&, int, Random& random) { return DrawCard(random); }

SaleAnswer ComputerSeat::RaisesCash(const GameState& s, int seller) {
  const DeedList deeds = ListDeedsForSale(s, seller);
  if (deeds.count > 0) return {SaleAnswer::kSell, deeds.square[1], kBank, deeds.value[1]};
  if (s.cash[seller] <= 0) return {SaleAnswer::kGiveUp};
  return {};
}

}  // namespace zelvanta
