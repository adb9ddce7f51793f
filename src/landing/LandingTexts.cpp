/*
 * Turns a filled landing sheet into the Korean lines the landing dialog shows. DescribeLanding
 * writes the header from the dice, squares, owner and cash, then looks up the note's label and
 * message and fills their placeholders. Land rent and bonus cards go past the table: their words
 * are built from the sheet's detail, which is a building tier or a card number. Neither the state
 * nor the sheet is changed.
 */
#include "landing/LandingTexts.h"

#include <algorithm>

#include "landing/CardDecks.h"
#include "model/Board.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

// A label and a message in which {name} stands for the square's name and {n}
// for the sheet's detail; a payment's amount shows with a minus sign.
struct NoteText {
  const char* label;
  const char* message;
  bool payment;
};

// The switch has no default, so a compiler that warns about unhandled enumerators points out a
// note added without words. The return after it gives empty texts for a value outside the cases.
NoteText TextOf(LandingNote note) {
  switch (note) {
    case LandingNote::kNone:
      return {"", "", false};
    case LandingNote::kLandOffer:
      return {"[{name}] 토지 구매금액 ", "토지를 구매 할까요??? ", false};
    case LandingNote::kLandReserve:
      return {"구매금액 ", "잔금(100만원 이하)이 적어서 토지구매안함...", false};
    case LandingNote::kBuildingNeedsMonopoly:
      return {"구매금액 ", "토지가 [독점]되어 있지 않으므로 기지건설 불가 !!!", false};
    case LandingNote::kBuildingReserve:
      return {"구매금액 ", "잔금(100만원 이하)이 적어서 기지건설 안함...", false};
    case LandingNote::kBaseOffer:
      return {"기지 {n}개 건설 비용 ", "기지 {n}개 건설할까요???", true};
    case LandingNote::kHotelOffer:
      return {"호텔 건설비용 ", "호텔을 건설할까요???", true};
    case LandingNote::kBuildingsFull:
      return {"구매금액 ", "더 이상 건설할 기지가 없습니다!!!", false};
    case LandingNote::kRent:
    case LandingNote::kRentByTicket:
      return {"", "임대료를 [행운권]으로 지불할까요???", true};  // the rent's words are made below
    case LandingNote::kRentFreeOwnerInStation:
      return {"임대료 ", "소유권자가 [우주정거장]에 있어 임대료 없음!!", false};
    case LandingNote::kCard:
      return {"{name} 보너스", "", false};  // the message is the card's text
    case LandingNote::kStart:
      return {"임대료 ", "처음으로 돌아왔습니다!!!", false};
    case LandingNote::kFee:
      return {"{name} ", "{name} 지불합니다!!!", true};
    case LandingNote::kSpaceStation:
      return {"{name} 임대료", "머물러 있는 동안 임대료 수익 없음!!!", false};
    case LandingNote::kGoToStart:
      return {" [출발]통과축하금", "출발로 갑니다!!!", false};
    case LandingNote::kBlackHole:
      return {"{name}", "더블이 나올때 까지 3회 머무릅니다!!!", false};
    case LandingNote::kShipReserve:
      return {"구매금액 ", "잔금(100만원 이하)이 적어  토지 구매안함...", false};
    case LandingNote::kShipOffer:
      return {"[{name}] 구매금액 ", "[{name}]우주선을 구매 할까요???", true};
    case LandingNote::kOwnShip:
      return {"[{name}] 구매금액 ", "[{name}]은 본인소유의 우주선입니다!!!", false};
    case LandingNote::kShipRent:
      return {"[{name}]우주선 임대료 ", "[{name}]우주선 임대료를 지불합니다!!!", true};
    case LandingNote::kStarReserve:
      return {"구매금액 ", "잔금(100만원 이하)이 적어서 구매안함...", false};
    case LandingNote::kStarOffer:
      return {"[{name}] 구매금액 ", "[{name}]을 구매 할까요??? ", false};
    case LandingNote::kOwnStar:
      return {"[{name}] 구매금액 ", "본인토지입니다!!!", false};
    case LandingNote::kStarRentFreeOwnerInStation:
      return {"임대료 ", "다행!!! 소유권자가 [우주정거장]에 있어 임대료 없음!!!", false};
    case LandingNote::kStarPairRent:
      return {"[견우성/직녀성] 임대료 ", "임대료를 지불합니다!!!", true};
    case LandingNote::kStarRent:
      return {"[{name}] 임대료 ", "임대료를 지불합니다!!!", true};
  }
  return {"", "", false};
}

// Replaces placeholders from left to right and goes on behind each inserted text, so a brace
// inside a name is not expanded again. With n = 2, "기지 {n}개" becomes "기지 2개".
std::string Fill(const char* pattern, const std::string& name, int32_t n) {
  std::string out = pattern;
  for (size_t at = out.find('{'); at != std::string::npos; at = out.find('{', at)) {
    if (out.compare(at, 6, "{name}") == 0) {
      out.replace(at, 6, name);
      at += name.size();
    } else if (out.compare(at, 3, "{n}") == 0) {
      const std::string number = std::to_string(n);
      out.replace(at, 3, number);
      at += number.size();
    } else {
      // An unknown brace stays as it is; stepping over it keeps the loop from finding the same one
      // forever.
      ++at;
    }
  }
  return out;
}

// The words of a land's rent: the bare land (marked when its pair is owned
// whole) and its buildings. The bare land names the monopoly after the rent,
// the built tiers after the land.
std::string RentWords(int32_t built, bool monopoly) {
  // Indexed by building tier: 2 with a monopoly gives "토지[독점]+기지2개 임대료", while 0 gives "토지
  // 임대료[독점]".
  static const char* const kBuildings[] = {"", "+기지1개", "+기지2개", "+기지3개", "+호텔"};
  const char* const mark = monopoly ? "[독점]" : "";
  // Values outside the five tiers are pulled to the nearest end, so 7 reads as a hotel and the
  // array is not overrun.
  built = std::clamp(built, 0, 4);
  return built == 0 ? std::string("토지 임대료") + mark : std::string("토지") + mark + kBuildings[built] + " 임대료";
}

}  // namespace

LandingTexts DescribeLanding(const GameState& s, const LandingSheet& sheet) {
  LandingTexts t;
  const bool player = IsPlayer(sheet.player);
  // An invalid player number gives an empty name instead of an index outside the name array.
  t.playerName = player ? s.playerName[sheet.player].str() : std::string();
  // Dice 3 and 3 give "  3+3=6 더블!!!".
  t.countLine = "  " + std::to_string(sheet.die1) + "+" + std::to_string(sheet.die2) + "=" +
                std::to_string(sheet.die1 + sheet.die2);
  if (sheet.die1 == sheet.die2) t.countLine += " 더블!!!";
  t.doubleLine = "더블: " + std::to_string(sheet.doublesInARow) + "회";
  t.moveLine = "(" + std::to_string(sheet.from) + ")⇒(" + std::to_string(sheet.to) + ")";
  t.ownerLine = IsPlayer(sheet.owner) ? "[" + std::to_string(sheet.owner) + "]" + s.playerName[sheet.owner] : "Ⅹ";
  t.monopolyMark = sheet.monopoly ? "○" : "Ⅹ";
  t.cashText = MoneyText(sheet.cash);

  // Returning here leaves label, amount, remainder and message empty, while the header above is
  // complete.
  if (sheet.note == LandingNote::kNone) return t;  // no rule has written yet
  const NoteText text = TextOf(sheet.note);
  // The conditional makes a temporary string; binding it to a const reference keeps it alive to
  // the end of the function.
  const std::string& name = IsSquare(sheet.square) ? Catalogue().squareName[sheet.square] : std::string();
  t.amountLabel = Fill(text.label, name, sheet.detail);
  t.message = Fill(text.message, name, sheet.detail);
  if (sheet.note == LandingNote::kRent || sheet.note == LandingNote::kRentByTicket) {
    // For both rent notes the detail is the building tier. A ticket offer keeps the table's
    // question and takes only its label from here; a plain rent replaces both.
    const std::string words = RentWords(sheet.detail, sheet.monopoly);
    t.amountLabel = words + " ";
    if (sheet.note == LandingNote::kRent) t.message = words + "를 지불합니다!!!";
  } else if (sheet.note == LandingNote::kCard && IsSquare(sheet.square)) {
    // Here the detail is the card drawn, and the square decides which deck's text it picks.
    t.message = CardText(DeckOfSquare(sheet.square), sheet.detail);
  }
  // The minus comes from the note, not from the amount: a fee gets one, the bonus of kGoToStart
  // does not.
  t.amountText = (text.payment ? "-" : "") + MoneyText(sheet.amount);
  t.remainderText = MoneyText(sheet.remainder);
  return t;
}

}  // namespace zelvanta
