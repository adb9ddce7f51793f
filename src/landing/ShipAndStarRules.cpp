/*
 * Settles a landing on a spaceship or star square. Both rules record the position and read the
 * cash, then take the first case that fits: owned by the bank, own, owner in the station, rent
 * due. The order matters, because the rent cases count on an owner who is another player. A
 * purchase is only offered through the sheet, while rent changes hands at once and leaves Next
 * alone.
 */
#include "landing/Landing.h"
#include "landing/SquareRules.h"
#include "model/Board.h"

namespace zelvanta {
namespace {

// Callers write the sheet from the cash read before this charge, so cash 500 and rent 80 show a
// remainder of 420.
void Collect(GameState& s, GameDisplay& fx, int p, int owner, int sq, int32_t rent) {
  Charge(s, p, rent);
  Credit(s, owner, rent);
  fx.Record(events::Rent, EventKind::kRent, p, owner, sq, rent);
}

void NoRentFromStation(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner, LandingNote note) {
  WriteLines(sheet, note, 0, s.cash[p]);
  SetAnswerButtons(sheet, 1);
  fx.Record(events::Rent, EventKind::kRentFree, p, owner, sq, 0);
}

}  // namespace

void ResolveSpaceship(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner) {
  RecordPosition(s, p, sq);
  const int32_t cash = s.cash[p];
  if (owner == 0 && KeepsReserve(s, p)) {
    WriteLines(sheet, LandingNote::kShipReserve, 0, cash);
    SetAnswerButtons(sheet, 1);
  } else if (owner == 0) {
    const int32_t price = Catalogue().price[sq];
    // Nothing is charged yet: the remainder is what a Yes would leave.
    WriteLines(sheet, LandingNote::kShipOffer, price, cash - price);
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuySpaceship;
  } else if (owner == p) {
    WriteLines(sheet, LandingNote::kOwnShip, 0, cash);
    SetAnswerButtons(sheet, 1);
  } else if (IsOwnerInStation(s, owner)) {
    NoRentFromStation(s, fx, sheet, p, sq, owner, LandingNote::kRentFreeOwnerInStation);
  } else {
    // The owner holds at least the ship landed on, so the count starts at 1 and fleet - 1 is a
    // valid index. This needs owner to match s.owner[sq]. Three ships read rents[2], the
    // threeBaseRent column.
    int fleet = 0;
    for (int ship : kSpaceshipSquares) fleet += s.owner[ship] == owner ? 1 : 0;
    // The catalogue keeps the rent for one to four ships in these columns.
    const int32_t rents[] = {Catalogue().oneBaseRent[sq], Catalogue().twoBaseRent[sq], Catalogue().threeBaseRent[sq],
                             Catalogue().hotelRent[sq]};
    const int32_t rent = rents[fleet - 1];
    WriteLines(sheet, LandingNote::kShipRent, rent, cash - rent);
    Collect(s, fx, p, owner, sq, rent);
    SetAnswerButtons(sheet, 1);
  }
}

void ResolveStar(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner) {
  RecordPosition(s, p, sq);
  const int32_t cash = s.cash[p];
  if (owner == 0 && KeepsReserve(s, p)) {
    WriteLines(sheet, LandingNote::kStarReserve, 0, cash);
    SetAnswerButtons(sheet, 1);
  } else if (owner == 0) {
    const int32_t price = Catalogue().price[sq];
    WriteLines(sheet, LandingNote::kStarOffer, price, cash - price);
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuyStar;
  } else if (owner == p) {
    WriteLines(sheet, LandingNote::kOwnStar, 0, cash);
    SetAnswerButtons(sheet, 1);
  } else if (IsOwnerInStation(s, owner)) {
    NoRentFromStation(s, fx, sheet, p, sq, owner, LandingNote::kStarRentFreeOwnerInStation);
  } else if (s.owner[kVegaSquare] == s.owner[kAltairSquare]) {
    // Equal owners mean the pair is complete: the bank's 0 was handled above, so the shared owner
    // is the one being paid. A star held singly costs landRent instead.
    const int32_t rent = Catalogue().oneBaseRent[sq];
    WriteLines(sheet, LandingNote::kStarPairRent, rent, cash - rent);
    Collect(s, fx, p, owner, sq, rent);
    SetAnswerButtons(sheet, 1);
  } else {
    const int32_t rent = Catalogue().landRent[sq];
    WriteLines(sheet, LandingNote::kStarRent, rent, cash - rent);
    Collect(s, fx, p, owner, sq, rent);
    SetAnswerButtons(sheet, 1);
  }
}

}  // namespace zelvanta
