#pragma once

#include <cstdint>

#include "effects/Seat.h"

namespace zelvanta {

// A person at the table whose answers follow a fixed script, for games played
// without windows: HeadlessGame::SetPerson has it press the dice and answer
// through the same sessions as a person at the dialogs. It says no to every
// second offer, keeps the escape ticket when first asked and uses it the next
// time, and clicks the picker's cards in turn (whichever card is clicked, the
// pick draws as the picker does). Short of cash it sells its first listed
// deed, every other time to the richest other player who can pay the deed's
// price, asking AskingPrice, and otherwise to the bank at the bank's value;
// with no deed left it gives up. Its answers depend on what it was asked
// before, so a seeded game replays.
class ScriptedPerson final : public Seat {
 public:
  // What it has answered so far.
  struct Tally {
    int offersTaken = 0;
    int offersDeclined = 0;
    int ticketsUsed = 0;
    int ticketsKept = 0;
    int cardsPicked = 0;
    uint32_t cardsClicked = 0;  // bit k: the picker's card k was clicked
    int salesToPlayers = 0;
    int salesToBank = 0;
    int giveUps = 0;
  };

  // What it asks another player for a deed: half the deed's price.
  static int32_t AskingPrice(int square);

  bool AcceptsOffer(const GameState& s, const Offer& offer) override;
  bool UsesEscapeTicket(const GameState& s, int p) override;
  int PicksCard(const GameState& s, Deck deck, Random& random) override;
  SaleAnswer RaisesCash(const GameState& s, int seller) override;
  // Asked only where a seat plays elsewhere: it buys as the rules' computer does.
  bool BuysDeed(const GameState& s, int buyer, int seller, int square, int32_t price) override;

  const Tally& tally() const { return tally_; }

 private:
  Tally tally_;
};

}  // namespace zelvanta
