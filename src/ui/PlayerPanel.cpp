#include "ui/PlayerPanel.h"

#include "model/Money.h"
#include "ui/Assets.h"

namespace zelvanta {

std::string OwnerMark(int p) {
  static const char* const kMarks[] = {"", "①", "②", "③"};
  return IsPlayer(p) ? kMarks[p] : "";
}

std::string DeedListLine(const GameState& s, int square) {
  std::string line = TwoDigits(square) + "|" + s.aBoard_Name_[square] + "(" + s.aBoard_EngName[square] + ") ";
  const int stat = s.aBoard_StatNum[square];
  if (stat >= 1 && stat <= 3) line += " ☞ 기지" + std::to_string(stat) + "개";
  if (stat == 4) line += " ☞ 호텔";
  return line;
}

std::string PositionName(const GameState& s, int p) {
  const int square = s.aPosition_Hyn[p];
  if (!IsSquare(square)) return "";
  std::string name = s.aBoard_Name_[square];
  if (square == kBlackHoleSquare) name += "[" + std::to_string(s.aBlackHallCount[p] - 1) + "]";
  return name;
}

PlayerPanelTexts PanelTexts(GameState& s, int p) {
  PlayerPanelTexts panel;
  panel.name = s.aPlayer_Name[p];
  if (s.aPlayer_PaSan[p]) {
    panel.bankrupt = true;
    panel.money = "게임포기!!!";
    panel.orderCaption = s.aPlayer_Name[p] + "[파산]";
    return panel;
  }
  CalcAssets(s, p);
  panel.money = Grouped(s.aMoney_Hyn[p]) + "/" + Grouped(s.aMoney_JaBon[p]);
  panel.positionNumber = TwoDigits(s.aPosition_Hyn[p]);
  panel.positionName = PositionName(s, p);
  panel.luckyTicket = s.flagLucky[p];
  panel.escapeTicket = s.flagExitBlackHall[p];
  for (int i = 1; i <= kSquares; ++i) {
    if (s.aBoard_Owner[i] == p) panel.deedLines.push_back(DeedListLine(s, i));
  }
  return panel;
}

}  // namespace zelvanta
