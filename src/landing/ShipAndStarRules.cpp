#include "landing/Landing.h"
#include "landing/SquareRules.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

void Collect(GameState& s, GameDisplay& fx, int p, int owner, int sq, int32_t rent) {
  Charge(s, p, rent);
  Credit(s, owner, rent);
  fx.Record(events::Rent, EventKind::kRent, p, owner, sq, rent);
}

void NoRentFromStation(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner,
                       const std::string& message) {
  WriteLines(sheet, "임대료 ", "0 만원", s.cash[p], message);
  SetAnswerButtons(sheet, 1);
  fx.Record(events::Rent, EventKind::kRentFree, p, owner, sq, 0);
}

}  // namespace

void ResolveSpaceship(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner) {
  RecordPosition(s, p, sq);
  const int32_t cash = s.cash[p];
  const std::string& name = s.squareName[sq];
  if (owner == 0 && KeepsReserve(s, p)) {
    WriteLines(sheet, "구매금액 ", "0 만원", cash, "잔금(100만원 이하)이 적어  토지 구매안함...");
    SetAnswerButtons(sheet, 1);
  } else if (owner == 0) {
    const int32_t price = s.price[sq];
    WriteLines(sheet, "[" + name + "] 구매금액 ", PaymentText(price), cash - price,
               "[" + name + "]우주선을 구매 할까요???");
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuySpaceship;
  } else if (owner == p) {
    WriteLines(sheet, "[" + name + "] 구매금액 ", "0 만원", cash, "[" + name + "]은 본인소유의 우주선입니다!!!");
    SetAnswerButtons(sheet, 1);
  } else if (IsOwnerInStation(s, owner)) {
    NoRentFromStation(s, fx, sheet, p, sq, owner, "소유권자가 [우주정거장]에 있어 임대료 없음!!");
  } else {
    int fleet = 0;
    for (int ship : kSpaceshipSquares) fleet += s.owner[ship] == owner ? 1 : 0;
    // The catalogue keeps the rent for one to four ships in these columns.
    const int32_t rents[] = {s.oneBaseRent[sq], s.twoBaseRent[sq], s.threeBaseRent[sq], s.hotelRent[sq]};
    const int32_t rent = rents[fleet - 1];
    WriteLines(sheet, "[" + name + "]우주선 임대료 ", PaymentText(rent), cash - rent,
               "[" + name + "]우주선 임대료를 지불합니다!!!");
    Collect(s, fx, p, owner, sq, rent);
    SetAnswerButtons(sheet, 1);
  }
}

void ResolveStar(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner) {
  RecordPosition(s, p, sq);
  const int32_t cash = s.cash[p];
  const std::string& name = s.squareName[sq];
  if (owner == 0 && KeepsReserve(s, p)) {
    WriteLines(sheet, "구매금액 ", "0 만원", cash, "잔금(100만원 이하)이 적어서 구매안함...");
    SetAnswerButtons(sheet, 1);
  } else if (owner == 0) {
    const int32_t price = s.price[sq];
    WriteLines(sheet, "[" + name + "] 구매금액 ", MoneyText(price), cash - price, "[" + name + "]을 구매 할까요??? ");
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuyStar;
  } else if (owner == p) {
    WriteLines(sheet, "[" + name + "] 구매금액 ", "0 만원", cash, "본인토지입니다!!!");
    SetAnswerButtons(sheet, 1);
  } else if (IsOwnerInStation(s, owner)) {
    NoRentFromStation(s, fx, sheet, p, sq, owner, "다행!!! 소유권자가 [우주정거장]에 있어 임대료 없음!!!");
  } else if (s.owner[kVegaSquare] == s.owner[kAltairSquare]) {
    const int32_t rent = s.oneBaseRent[sq];
    WriteLines(sheet, "[견우성/직녀성] 임대료 ", PaymentText(rent), cash - rent, "임대료를 지불합니다!!!");
    Collect(s, fx, p, owner, sq, rent);
    SetAnswerButtons(sheet, 1);
  } else {
    const int32_t rent = s.landRent[sq];
    WriteLines(sheet, "[" + name + "] 임대료 ", PaymentText(rent), cash - rent, "임대료를 지불합니다!!!");
    Collect(s, fx, p, owner, sq, rent);
    SetAnswerButtons(sheet, 1);
  }
}

}  // namespace zelvanta
