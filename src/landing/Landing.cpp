/*
 * Runs a landing from the arrival to the answer. ResolveLanding fills the sheet for the current
 * player and passes the square to the rule for its kind, which may leave an offer on the sheet.
 * AnswerYes and AnswerNo then apply the reply to the same state. They read the player and the
 * square from the state again, so neither the turn nor the token may move on before the answer is
 * in.
 */
#include "landing/Landing.h"

#include <algorithm>

#include "landing/SquareRules.h"
#include "model/Board.h"

namespace zelvanta {
namespace {

// Runs before the square's rule, so cash, owner and building count show the state on arrival,
// before any rent or fee.
void FillHeader(const GameState& s, int p, int sq, int die1, int die2, LandingSheet& sheet) {
  sheet.player = p;
  sheet.square = sq;
  sheet.die1 = die1;
  sheet.die2 = die2;
  sheet.doublesInARow = s.doublesInARow;
  sheet.from = s.previousPosition[p];
  sheet.to = s.position[p];
  sheet.owner = s.owner[sq];
  sheet.monopoly = IsMonopoly(s, sq);
  sheet.cash = s.cash[p];
  sheet.cardSquare = sq;
  sheet.buildingCount = s.buildings[sq];
}

// The applause, and two seconds before the hotel's price leaves the panel.
Task<void> BuildHotel(GameState& s, GameDisplay& fx, int p, int sq) {
  fx.PlayCue(Cue::kApplause);
  co_await fx.Wait(2000);
  Charge(s, p, Catalogue().hotelCost[sq]);
  s.owner[sq] = p;
  // A hotel is stored as building count 4, which RentOf maps to hotelRent.
  s.buildings[sq] = 4;
  RecordPosition(s, p, sq);
  fx.Record(events::Build, p, sq, 4, Catalogue().hotelCost[sq]);
}

}  // namespace

// Only the black hole and the cards take time; the other squares are settled
// before the call returns.
Task<void> ResolveLanding(GameState& s, GameEffects& fx, Random& random, int die1, int die2, LandingSheet& sheet) {
  const int p = s.currentPlayer;
  const int sq = s.position[p];
  FillHeader(s, p, sq, die1, die2, sheet);
  const int owner = s.owner[sq];
  switch (Catalogue().kind[sq]) {
    case kStart:
      ResolveStart(s, fx, sheet, p, sq, owner);
      break;
    case kFund:
      ResolveFee(s, fx, sheet, p, sq, owner);
      break;
    case kSpaceStation:
      ResolveSpaceStation(s, fx, sheet, p, sq, owner);
      break;
    case kGoToStart:
      ResolveGoToStart(s, fx, sheet, p, sq, owner);
      break;
    case kBlackHole:
      // The rule's task is handed to the caller, so the landing is finished only once that task
      // is.
      return ResolveBlackHole(s, fx, sheet, p, sq, owner);
      break;
    case kSpaceship:
      ResolveSpaceship(s, fx, sheet, p, sq, owner);
      break;
    case kStar:
      ResolveStar(s, fx, sheet, p, sq, owner);
      break;
    case kMoon:
    case kEarth:
      return ResolveCard(s, fx, random, sheet, p, sq, owner);
    default:
      ResolveLand(s, fx, sheet, p, sq, owner);
      break;
  }
  return {};
}

Offer OfferOf(const LandingSheet& sheet) {
  const bool fromBlackHole = sheet.from == kBlackHoleSquare;
  // Equal dice count only when the move did not begin on the black hole: 4 and 4 gives true from
  // elsewhere, but false from there.
  return {sheet.offerKind, sheet.player, sheet.square, sheet.amount, sheet.die1 == sheet.die2 && !fromBlackHole,
          fromBlackHole};
}

bool IsMonopoly(const GameState& s, int sq) {
  const int partner = GroupPartner(sq);
  if (partner == 0) return false;
  // The test for an owner above 0 is needed because two unowned lands also have equal owners, 0
  // and 0.
  return s.owner[sq] > 0 && s.owner[sq] == s.owner[partner];
}

bool IsOwnerInStation(const GameState& s, int owner) {
  // IsPlayer goes first so that position is indexed only with an owner number it accepts.
  return IsPlayer(owner) && s.position[owner] == kSpaceStationSquare;
}

void SetAnswerButtons(LandingSheet& sheet, int mode) { sheet.answerMode = mode == 2 ? 2 : 1; }

Task<void> AnswerYes(GameState& s, GameDisplay& fx, const LandingSheet& sheet) {
  if (!sheet.HasOffer()) return {};
  const int p = s.currentPlayer;
  const int sq = s.position[p];
  switch (sheet.offerKind) {
    case kBuyLand:
      fx.PlayCue(Cue::kGoodBuy);
      Charge(s, p, Catalogue().price[sq]);
      s.owner[sq] = p;
      RecordPosition(s, p, sq);
      fx.Record(events::OnSquare, EventKind::kBuy, p, sq, Catalogue().price[sq]);
      break;
    case kBuildBase:
      fx.PlayCue(Cue::kExcellent);
      Charge(s, p, Catalogue().baseCost[sq]);
      s.owner[sq] = p;
      // The cap keeps the count within the 0..4 range that the rent table covers.
      s.buildings[sq] = std::min(s.buildings[sq] + 1, 4);
      RecordPosition(s, p, sq);
      fx.Record(events::Build, p, sq, s.buildings[sq], Catalogue().baseCost[sq]);
      break;
    case kBuildHotel:
      return BuildHotel(s, fx, p, sq);
    case kPayWithLuckyTicket:
      fx.PlayCue(Cue::kWellDone);
      // The ticket replaces the payment, so nothing is charged here. The owner already received
      // the rent in CollectRent.
      s.rentTicket[p] = false;
      RecordPosition(s, p, sq);
      fx.Record(events::Rent, EventKind::kRentByTicket, p, s.owner[sq], sq, sheet.pendingRent);
      break;
    case kBuyStar:
    case kBuySpaceship:
      fx.PlayCue(Cue::kGoodBuy);
      Charge(s, p, Catalogue().price[sq]);
      s.owner[sq] = p;
      s.buildings[sq] = 0;
      fx.Record(events::OnSquare, EventKind::kBuy, p, sq, Catalogue().price[sq]);
      break;
    default:
      break;
  }
  return {};
}

void AnswerNo(GameState& s, GameDisplay& fx, const LandingSheet& sheet) {
  // Declining a purchase or a building changes nothing, so only the ticket question goes further.
  if (!sheet.HasOffer() || sheet.offerKind != kPayWithLuckyTicket) return;
  fx.PlayCue(Cue::kWellDone);
  const int p = s.currentPlayer;
  // Charges the payer alone, because CollectRent has already credited the owner. The ticket stays
  // with the player.
  Charge(s, p, sheet.pendingRent);
  const int sq = s.position[p];
  fx.Record(events::Rent, EventKind::kRent, p, s.owner[sq], sq, sheet.pendingRent);
}

void CloseWithoutAnswer(GameState& s, GameDisplay& fx, const LandingSheet& sheet) { AnswerNo(s, fx, sheet); }

// The meaning of detail depends on the note: a building count for rent, the number of the next
// base for a base offer, the card number for a card.
void WriteLines(LandingSheet& sheet, LandingNote note, int32_t amount, int32_t remainder, int32_t detail) {
  sheet.note = note;
  sheet.amount = amount;
  sheet.remainder = remainder;
  sheet.detail = detail;
}

// Only the fixed-rule computer is spared the offer; the strong one weighs it.
bool KeepsReserve(const GameState& s, int p) {
  // The limit is inclusive: with 100 in cash the fixed-rule computer gets no offer, with 101 it
  // does.
  return s.playerType[p] == kComputer && !IsStrongComputer(s, p) && s.cash[p] <= 100;
}

void RefreshPlayerPanels(const GameState& s, GameDisplay& fx) {
  fx.ShowPlayer(1);
  fx.ShowPlayer(2);
  if (s.playerCount == 3) fx.ShowPlayer(3);
}

}  // namespace zelvanta
