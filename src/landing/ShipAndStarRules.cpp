#include "landing/Landing.h"
#include "landing/SquareRules.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

void Collect(GameState& s, int p, int owner, int32_t rent) {
  Charge(s, p, rent);
  Credit(s, owner, rent);
}

}  // namespace

void ResolveSpaceship(GameState& s, GameDisplay&, LandingSheet& sheet, int p, int sq, int owner) {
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
    WriteLines(sheet, "임대료 ", "0 만원", cash, "소유권자가 [우주정거장]에 있어 임대료 없음!!");
    SetAnswerButtons(sheet, 1);
  } else {
    int fleet = 0;
    for (int ship : kSpaceshipSquares) fleet += s.owner[ship] == owner ? 1 : 0;
    // The catalogue keeps the rent for one to four ships in these columns.
    const int32_t rents[] = {s.oneBaseRent[sq], s.twoBaseRent[sq], s.threeBaseRent[sq], s.hotelRent[sq]};
    const int32_t rent = rents[fleet - 1];
    WriteLines(sheet, "[" + name + "]우주선 임대료 ", PaymentText(rent), cash - rent,
               "[" + name + "]우주선 임대료를 지불합니다!!!");
    Collect(s, p, owner, rent);
    SetAnswerButtons(sheet, 1);
  }
}

void ResolveStar(GameState& s, GameDisplay&, LandingSheet& sheet, int p, int sq, int owner) {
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
    WriteLines(sheet, "임대료 ", "0 만원", cash, "다행!!! 소유권자가 [우주정거장]에 있어 임대료 없음!!!");
    SetAnswerButtons(sheet, 1);
  } else if (s.owner[kVegaSquare] == s.owner[kAltairSquare]) {
    const int32_t rent = s.oneBaseRent[sq];
    WriteLines(sheet, "[견우성/직녀성] 임대료 ", PaymentText(rent), cash - rent, "임대료를 지불합니다!!!");
    Collect(s, p, owner, rent);
    SetAnswerButtons(sheet, 1);
  } else {
    const int32_t rent = s.landRent[sq];
    WriteLines(sheet, "[" + name + "] 임대료 ", PaymentText(rent), cash - rent, "임대료를 지불합니다!!!");
    Collect(s, p, owner, rent);
    SetAnswerButtons(sheet, 1);
  }
}

}  // namespace zelvanta
