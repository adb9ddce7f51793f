/*
 * Builds the Korean sentences spoken for squares, cards and player panels. Square and card texts
 * turn away a number off the board, then branch on the catalogue's kind: a square that can be
 * owned gets its price, any other its name or rule. Nothing is kept between calls, so a text is as
 * current as the state or panel passed in.
 */
#include "ui/SpokenTexts.h"

#include "model/Board.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

// Amounts are counted in units of 만; a caller that wants the currency word adds 원 itself.
std::string Man(int32_t amount) { return Grouped(amount) + "만"; }

// Indexes the catalogue unchecked, so the square must have passed IsSquare first.
bool CanBeOwned(int square) {
  const int kind = Catalogue().kind[square];
  return kind == kLand || kind == kSpaceship || kind == kStar;
}

// A square without an English name gets no empty brackets.
std::string FullName(int square) {
  const std::string& english = Catalogue().squareEnglishName[square];
  return english.empty() ? Catalogue().squareName[square] : Catalogue().squareName[square] + "(" + english + ")";
}

std::string RuleOf(int square) {
  switch (Catalogue().kind[square]) {
    case kStart:
      return "출발을 지나가거나 멈추면 은행에서 " + Man(Catalogue().price[square]) + "원을 받습니다.";
    case kFund:
      return "여기에 멈추면 은행에 " + Man(Catalogue().price[square]) + "원을 냅니다.";
    case kEarth:
      return "지구 카드를 한 장 골라 그 지시에 따릅니다.";
    case kMoon:
      return "달 카드를 한 장 골라 그 지시에 따릅니다.";
    case kSpaceStation:
      return "우주정거장에 머물러 있는 동안에는 임대료를 받을 수 없습니다.";
    case kBlackHole:
      return "더블이 나올 때까지 최대 3회 머무릅니다. 블랙홀 탈출 행운권이 있으면 바로 나옵니다.";
    case kGoToStart:
      return "곧바로 출발로 돌아가고 은행에서 " + Man(kStartBonus) + "원을 받습니다.";
    default:
      // Lands, spaceships and stars end here with no rule; DeedCardText words those kinds itself.
      return {};
  }
}

}  // namespace

std::string BuildingsText(int buildings) {
  if (buildings >= 1 && buildings <= 3) return "기지 " + std::to_string(buildings) + "개";
  // Zero and anything above 4 read as bare land: 3 gives "기지 3개", 4 "호텔", 0 "빈 땅".
  return buildings == 4 ? "호텔" : "빈 땅";
}

std::string SquareDescription(const GameState& s, int square) {
  if (!IsSquare(square)) return {};
  std::string text = Catalogue().squareName[square];
  if (CanBeOwned(square)) {
    text += ", " + Man(Catalogue().price[square]);
    const int owner = s.owner[square];
    // The player test comes before the name is looked up, so an owner who is no player never
    // indexes playerName.
    text += IsPlayer(owner) ? ", " + s.playerName[owner] + " 소유" : ", 주인 없음";
    if (Catalogue().kind[square] == kLand && s.buildings[square] > 0) text += ", " + BuildingsText(s.buildings[square]);
  }
  // Bounded by kMaxPlayers as well as by the count; a bankrupt player's position is not spoken.
  for (int p = 1; p <= s.playerCount && p <= kMaxPlayers; ++p) {
    if (!s.bankrupt[p] && s.position[p] == square) text += ", " + s.playerName[p] + "의 말";
  }
  return text;
}

std::string DeedCardText(int square) {
  if (!IsSquare(square)) return {};
  const std::string name = FullName(square);
  switch (Catalogue().kind[square]) {
    case kLand:
      return name + " 권리증서, 가격 " + Man(Catalogue().price[square]) + ". 임대료 " +
             Man(Catalogue().landRent[square]) + ", 기지 1개 " + Man(Catalogue().oneBaseRent[square]) + ", 기지 2개 " +
             Man(Catalogue().twoBaseRent[square]) + ", 기지 3개 " + Man(Catalogue().threeBaseRent[square]) + ", 호텔 " +
             Man(Catalogue().hotelRent[square]) + ". 기지 건설비 1개 " + Man(Catalogue().baseCost[square]) +
             ", 호텔 건설비 " + Man(Catalogue().hotelCost[square]) + ". 독점하면 빈 땅 임대료 2배.";
    case kSpaceship:
      // The land columns are reused to count ships: oneBaseRent is the rent with one ship,
      // hotelRent with four.
      return name + " 권리증서, 가격 " + Man(Catalogue().price[square]) + ". 우주선 1대 " +
             Man(Catalogue().oneBaseRent[square]) + ", 2대 " + Man(Catalogue().twoBaseRent[square]) + ", 3대 " +
             Man(Catalogue().threeBaseRent[square]) + ", 4대 " + Man(Catalogue().hotelRent[square]) +
             ". 기지나 호텔은 지을 수 없습니다.";
    case kStar:
      // For stars landRent is the rent with one star and oneBaseRent the rent with both.
      return name + " 권리증서, 가격 " + Man(Catalogue().price[square]) + ". 1곳 가지면 " +
             Man(Catalogue().landRent[square]) + ", 2곳 모두 가지면 " + Man(Catalogue().oneBaseRent[square]) + ".";
    default:
      return name + ". " + RuleOf(square);
  }
}

std::string PlayerSummary(const PlayerPanelTexts& panel) {
  // A bankrupt panel has its notice in the money field and the rest emptied, so nothing else is
  // worth saying.
  if (panel.bankrupt) return panel.money;
  std::string text = "현금/총자산 " + panel.money + ", 위치 " + panel.positionNumber + " " + panel.positionName +
                     ", 권리증서 " + std::to_string(panel.deedLines.size()) + "장";
  if (panel.luckyTicket) text += ", 임대료 지불 행운권";
  if (panel.escapeTicket) text += ", 블랙홀 탈출 행운권";
  return text;
}

}  // namespace zelvanta
