/*
 * Turns the game state into the display strings of one player's panel. PanelTexts gathers them,
 * taking the current square from PositionName and a line per owned square from DeedListLine.
 */
#include "ui/PlayerPanel.h"

#include "model/Board.h"
#include "model/Money.h"
#include "ui/Assets.h"

namespace zelvanta {

std::string OwnerMark(int p) {
  static const char* const kMarks[] = {"", "①", "②", "③"};
  return IsPlayer(p) ? kMarks[p] : "";
}

std::string DeedListLine(const GameState& s, int square) {
  // The square indexes the tables unchecked, so callers must pass a valid one.
  std::string line =
      TwoDigits(square) + "|" + Catalogue().squareName[square] + "(" + Catalogue().squareEnglishName[square] + ") ";
  const int stat = s.buildings[square];
  if (stat >= 1 && stat <= 3) line += " ☞ 기지" + std::to_string(stat) + "개";
  if (stat == 4) line += " ☞ 호텔";
  return line;
}

std::string PositionName(const GameState& s, int p) {
  const int square = s.position[p];
  if (!IsSquare(square)) return "";
  std::string name = Catalogue().squareName[square];
  // The stored stay is shown one lower: 3 reads as [2].
  if (square == kBlackHoleSquare) name += "[" + std::to_string(s.blackHoleStay[p] - 1) + "]";
  return name;
}

PlayerPanelTexts PanelTexts(const GameState& s, int p) {
  PlayerPanelTexts panel;
  panel.name = s.playerName[p];
  // Returns early, leaving position, tickets and deed lines at their defaults.
  if (s.bankrupt[p]) {
    panel.bankrupt = true;
    panel.money = "게임포기!!!";
    panel.orderMark = "[파산]";
    return panel;
  }
  panel.money = Grouped(s.cash[p]) + "/" + Grouped(TotalAssets(s, p));
  panel.positionNumber = TwoDigits(s.position[p]);
  panel.positionName = PositionName(s, p);
  panel.luckyTicket = s.rentTicket[p];
  panel.escapeTicket = s.escapeTicket[p];
  // Scanning by square number keeps the deed lines in board order.
  for (int i = 1; i <= kSquares; ++i) {
    if (s.owner[i] == p) panel.deedLines.push_back(DeedListLine(s, i));
  }
  return panel;
}

}  // namespace zelvanta
