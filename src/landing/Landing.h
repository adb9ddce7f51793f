#pragma once

#include <cstdint>

#include "effects/GameHost.h"
#include "effects/Seat.h"
#include "effects/Task.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "platform/Random.h"

namespace zelvanta {

// The offer the landing dialog's Yes button accepts (LandingSheet::offerKind).
enum AnswerKind : int32_t {
  kBuyLand = 1,
  kBuildBase = 2,
  kBuildHotel = 3,
  kPayWithLuckyTicket = 4,
  kBuyStar = 5,
  kBuySpaceship = 6,
};

// Fills the landing dialog for the player to move, standing on the square
// just reached, and runs that square's rule: fees, rent and card effects are
// applied at once, purchases and buildings are left as an offer for Yes.
Task<void> ResolveLanding(GameState& s, GameEffects& fx, Random& random, int die1, int die2, LandingSheet& sheet);

// The offer a sheet shows, as a seat is asked it.
Offer OfferOf(const LandingSheet& sheet);

// True when sq is a land whose colour pair belongs wholly to one player.
bool IsMonopoly(const GameState& s, int sq);

// True while the owner's token stands on the space station.
bool IsOwnerInStation(const GameState& s, int owner);

// Mode 2 shows Yes and No; any other mode shows Next alone.
void SetAnswerButtons(LandingSheet& sheet, int mode);

// The dialog's answers for the player to move. Yes and No count only while
// the sheet shows them, so a kind left over from an earlier landing is never
// applied.
Task<void> AnswerYes(GameState& s, GameDisplay& fx, const LandingSheet& sheet);
void AnswerNo(GameState& s, GameDisplay& fx, const LandingSheet& sheet);
// The dialog closed by the help button or the token picture. Any offer is
// declined, except that the lucky-ticket question is settled as No: the owner
// has been paid already, so the payer must not walk away with rent and ticket.
void CloseWithoutAnswer(GameState& s, GameDisplay& fx, const LandingSheet& sheet);

// Panels of the players in the game refreshed, as the dialog does on Next and
// on closing.
void RefreshPlayerPanels(const GameState& s, GameDisplay& fx);

}  // namespace zelvanta
