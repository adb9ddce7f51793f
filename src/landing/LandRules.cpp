/*
 * Settles a landing on a land square by its owner: free land is offered for sale, the player's own
 * land is offered a building, and another player's land costs rent. The two offers only fill the
 * sheet, and their price is charged later by AnswerYes. Rent is paid during the landing itself,
 * except that the holder of a rent ticket is first asked whether to use it.
 */
#include <algorithm>

#include "landing/Landing.h"
#include "landing/SquareRules.h"
#include "model/Board.h"

namespace zelvanta {
namespace {

void OfferPurchase(GameState& s, LandingSheet& sheet, int p, int sq) {
  const int32_t cash = s.cash[p];
  if (KeepsReserve(s, p)) {
    WriteLines(sheet, LandingNote::kLandReserve, 0, cash);
    SetAnswerButtons(sheet, 1);
    return;
  }
  const int32_t price = Catalogue().price[sq];
  WriteLines(sheet, LandingNote::kLandOffer, price, cash - price);
  SetAnswerButtons(sheet, 2);
  sheet.offerKind = kBuyLand;
}

void OfferBuilding(GameState& s, LandingSheet& sheet, int p, int sq) {
  const int32_t cash = s.cash[p];
  if (s.buildingNeedsMonopoly && !IsMonopoly(s, sq)) {
    WriteLines(sheet, LandingNote::kBuildingNeedsMonopoly, 0, cash);
    SetAnswerButtons(sheet, 1);
    RecordPosition(s, p, sq);
    return;
  }
  const int32_t built = s.buildings[sq];
  if (KeepsReserve(s, p)) {
    WriteLines(sheet, LandingNote::kBuildingReserve, 0, cash);
    SetAnswerButtons(sheet, 1);
  } else if (built <= 2) {
    const int32_t cost = Catalogue().baseCost[sq];
    // The detail is the number the new base would have: with 2 built, the sheet offers base 3.
    WriteLines(sheet, LandingNote::kBaseOffer, cost, cash - cost, built + 1);
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuildBase;
  } else if (built == 3) {
    const int32_t cost = Catalogue().hotelCost[sq];
    WriteLines(sheet, LandingNote::kHotelOffer, cost, cash - cost);
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuildHotel;
  } else {
    WriteLines(sheet, LandingNote::kBuildingsFull, 0, cash);
    SetAnswerButtons(sheet, 1);
  }
}

// Rent of a land owned by another player: the bare land (doubled on a
// monopolised pair) and, once, the rent of its buildings.
int32_t RentOf(const GameState& s, int sq) {
  // The count is used as an index below, so it is held to 0..4, where 4 stands for the hotel.
  const int32_t built = std::clamp(s.buildings[sq], 0, 4);
  const int32_t land = (IsMonopoly(s, sq) ? 2 : 1) * Catalogue().landRent[sq];
  const int32_t buildingRents[] = {0, Catalogue().oneBaseRent[sq], Catalogue().twoBaseRent[sq],
                                   Catalogue().threeBaseRent[sq], Catalogue().hotelRent[sq]};
  // Only the land part is doubled: a monopolised land with two bases costs twice landRent plus
  // twoBaseRent once.
  return land + buildingRents[built];
}

void CollectRent(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner) {
  if (s.buildings[sq] > 4) s.buildings[sq] = 4;
  const int32_t rent = RentOf(s, sq);
  const int32_t built = std::clamp(s.buildings[sq], 0, 4);
  const int32_t cash = s.cash[p];
  // The station is checked before the ticket, so a landing that is free anyway does not use the
  // ticket up.
  if (IsOwnerInStation(s, owner)) {
    fx.Record(events::Rent, EventKind::kRentFree, p, owner, sq, 0);
    fx.PlayCue(Cue::kHooray);
    WriteLines(sheet, LandingNote::kRentFreeOwnerInStation, 0, cash);
    SetAnswerButtons(sheet, 1);
  } else if (s.rentTicket[p]) {
    WriteLines(sheet, LandingNote::kRentByTicket, rent, cash - rent, built);
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kPayWithLuckyTicket;
    // The owner is paid now whatever the answer will be. Only the payer's side stays open: Yes
    // gives up the ticket, No charges the pendingRent kept on the sheet.
    Credit(s, owner, rent);
    sheet.pendingRent = rent;
  } else {
    WriteLines(sheet, LandingNote::kRent, rent, cash - rent, built);
    SetAnswerButtons(sheet, 1);
    RecordPosition(s, p, sq);
    Charge(s, p, rent);
    Credit(s, owner, rent);
    fx.Record(events::Rent, EventKind::kRent, p, owner, sq, rent);
  }
}

}  // namespace

void ResolveLand(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner) {
  if (owner == 0) {
    OfferPurchase(s, sheet, p, sq);
  } else if (owner == p) {
    OfferBuilding(s, sheet, p, sq);
  } else {
    CollectRent(s, fx, sheet, p, sq, owner);
  }
}

}  // namespace zelvanta
