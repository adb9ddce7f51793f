#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "platform/Random.h"

namespace zelvanta {

// A landing offer the player to move may take: a purchase, a building, or
// the rent paid with the rent-free ticket.
struct Offer {
  int32_t kind = 0;  // AnswerKind (landing/Landing.h)
  int player = 0;
  int square = 0;
  int32_t amount = 0;  // the price, the building's cost or the rent spared
  // How the turn goes on once answered: the same player rolls again after a
  // double, and a token that has just left the black hole never does.
  bool rollsAgain = false;
  bool leftBlackHole = false;
};

// How a player without cash answers: sell one deed (to the bank at its bank
// value, or to a player at a price), give up, or neither.
struct SaleAnswer {
  enum Kind : int32_t { kNothing, kSell, kGiveUp };
  Kind kind = kNothing;
  int square = 0;
  int buyer = 0;  // 0 the bank
  int32_t price = 0;
};

// One player's answers to the questions the rules leave to a player. The
// game asks and never learns who answers: a person through the dialogs, the
// computer through pure functions, a seat elsewhere however it likes.
class Seat {
 public:
  virtual ~Seat() = default;

  virtual bool AcceptsOffer(const GameState& s, const Offer& offer) = 0;
  // Player p, in the black hole with the escape ticket, may leave with it now.
  virtual bool UsesEscapeTicket(const GameState& s, int p) = 0;
  // A card of deck 1 (Moon) or 2 (Earth) picked blind: 1..13.
  virtual int PicksCard(const GameState& s, Deck deck, Random& random) = 0;
  // Player `seller` must raise cash.
  virtual SaleAnswer RaisesCash(const GameState& s, int seller) = 0;
  // Player `buyer` is offered `seller`'s deed on `square`, the seller asking
  // `price` (the buyer pays the deed's catalogue price, whatever is asked).
  virtual bool BuysDeed(const GameState& s, int buyer, int seller, int square, int32_t price) = 0;
};

}  // namespace zelvanta
