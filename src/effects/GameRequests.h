#pragma once

#include <string>

#include "effects/GameDisplay.h"
#include "model/GameState.h"

namespace zelvanta {

struct LandingSheet;

// What the rules ask of the players and of the table around them: answers,
// cards and sales.
// A person answers through a dialog; a computer's answer comes from the same
// rules the headless runner uses (LandingSession, DrawCard, SaleSession).
class GameRequests {
 public:
  virtual ~GameRequests() = default;

  // A question with OK and Cancel; true for OK.
  virtual Later<bool> Confirm(std::string_view text, std::string_view caption) = 0;
  // The landing of a prepared sheet answered; over once it is settled.
  virtual Later<void> AnswerLanding(LandingSheet& sheet) = 0;
  // Player p, in the black hole with the escape ticket: leave with it now?
  virtual Later<bool> UseEscapeTicket(int p) = 0;
  // A card picked from deck 1 (Moon) or 2 (Earth): its number 1..13.
  virtual Later<int> PickCard(Deck deck) = 0;
  // A computer without cash sells a deed or goes bankrupt.
  virtual Later<void> RaiseCash(int seller) = 0;
  // A sale between players where one of them plays from another computer:
  // does the buyer's seat take the deed? Nobody can be asked by default.
  virtual Later<bool> BuyerAccepts(int /*buyer*/, int /*seller*/, int /*square*/, int32_t /*price*/) { return false; }
};

}  // namespace zelvanta
