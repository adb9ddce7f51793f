#include <algorithm>
#include <string>

#include "landing/Landing.h"
#include "landing/SquareRules.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

void OfferPurchase(GameState& s, LandingSheet& sheet, int p, int sq) {
  const int32_t cash = s.cash[p];
  if (KeepsReserve(s, p)) {
    WriteLines(sheet, "구매금액 ", "0 만원", cash, "잔금(100만원 이하)이 적어서 토지구매안함...");
    SetAnswerButtons(sheet, 1);
    return;
  }
  const int32_t price = s.price[sq];
  WriteLines(sheet, "[" + s.squareName[sq] + "] 토지 구매금액 ", MoneyText(price), cash - price,
             "토지를 구매 할까요??? ");
  SetAnswerButtons(sheet, 2);
  sheet.offerKind = kBuyLand;
}

void OfferBuilding(GameState& s, LandingSheet& sheet, int p, int sq) {
  const int32_t cash = s.cash[p];
  if (s.buildingNeedsMonopoly && !IsMonopoly(s, sq)) {
    WriteLines(sheet, "구매금액 ", "0 만원", cash, "토지가 [독점]되어 있지 않으므로 기지건설 불가 !!!");
    SetAnswerButtons(sheet, 1);
    RecordPosition(s, p, sq);
    return;
  }
  const int32_t built = s.buildings[sq];
  if (KeepsReserve(s, p)) {
    WriteLines(sheet, "구매금액 ", "0 만원", cash, "잔금(100만원 이하)이 적어서 기지건설 안함...");
    SetAnswerButtons(sheet, 1);
  } else if (built <= 2) {
    const int32_t cost = s.baseCost[sq];
    const std::string next = std::to_string(built + 1);
    WriteLines(sheet, "기지 " + next + "개 건설 비용 ", PaymentText(cost), cash - cost,
               "기지 " + next + "개 건설할까요???");
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuildBase;
  } else if (built == 3) {
    const int32_t cost = s.hotelCost[sq];
    WriteLines(sheet, "호텔 건설비용 ", PaymentText(cost), cash - cost, "호텔을 건설할까요???");
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kBuildHotel;
  } else {
    WriteLines(sheet, "구매금액 ", "0 만원", cash, "더 이상 건설할 기지가 없습니다!!!");
    SetAnswerButtons(sheet, 1);
  }
}

// Rent of a land owned by another player: the bare land (doubled on a
// monopolised pair) and, once, the rent of its buildings.
struct RentTier {
  int32_t rent;
  std::string label;
  std::string message;
};

RentTier RentOf(const GameState& s, int sq) {
  const int32_t built = std::clamp(s.buildings[sq], 0, 4);
  const bool monopoly = IsMonopoly(s, sq);
  const int32_t land = (monopoly ? 2 : 1) * s.landRent[sq];
  const int32_t buildingRents[] = {0, s.oneBaseRent[sq], s.twoBaseRent[sq], s.threeBaseRent[sq], s.hotelRent[sq]};
  static const char* const kBuildings[] = {"", "+기지1개", "+기지2개", "+기지3개", "+호텔"};
  const char* const mark = monopoly ? "[독점]" : "";
  // The bare land names the monopoly after the rent, the built tiers after the land.
  const std::string what =
      built == 0 ? std::string("토지 임대료") + mark : std::string("토지") + mark + kBuildings[built] + " 임대료";
  return {land + buildingRents[built], what + " ", what + "를 지불합니다!!!"};
}

void CollectRent(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner) {
  if (s.buildings[sq] > 4) s.buildings[sq] = 4;
  const RentTier tier = RentOf(s, sq);
  const int32_t cash = s.cash[p];
  WriteLines(sheet, tier.label, PaymentText(tier.rent), cash - tier.rent, tier.message);
  if (IsOwnerInStation(s, owner)) {
    fx.Record(events::Rent, EventKind::kRentFree, p, owner, sq, 0);
    fx.PlayCue(Cue::kHooray);
    WriteLines(sheet, "임대료 ", "0 만원", cash, "소유권자가 [우주정거장]에 있어 임대료 없음!!");
    SetAnswerButtons(sheet, 1);
  } else if (s.rentTicket[p]) {
    sheet.message = "임대료를 [행운권]으로 지불할까요???";
    SetAnswerButtons(sheet, 2);
    sheet.offerKind = kPayWithLuckyTicket;
    Credit(s, owner, tier.rent);
    sheet.pendingRent = tier.rent;
  } else {
    SetAnswerButtons(sheet, 1);
    RecordPosition(s, p, sq);
    Charge(s, p, tier.rent);
    Credit(s, owner, tier.rent);
    fx.Record(events::Rent, EventKind::kRent, p, owner, sq, tier.rent);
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
