#include "flow/NewGame.h"

#include "model/Board.h"

namespace zelvanta {

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

void SetUpNewGame(GameState& s, const NewGameSetup& setup) {
  s.gameOver = false;
  InitBoard(s);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s.playerName[p] = TrimBlanks(setup.names[p]);
    s.playerType[p] = setup.types[p];
    s.playerLevel[p] = setup.types[p] == kComputer ? setup.levels[p] : 0;
    s.elsewhere[p] = setup.types[p] == kHuman && setup.elsewhere[p];
    s.bankrupt[p] = false;
    s.position[p] = kStartSquare;
    s.previousPosition[p] = kStartSquare;
    s.startingCash[p] = setup.money[p];
    s.cash[p] = setup.money[p];
    s.previousCash[p] = setup.money[p];
    s.totalAssets[p] = setup.money[p];
    s.rentTicket[p] = false;
    s.visitedStation[p] = false;
    s.escapeTicket[p] = false;
    s.blackHoleStay[p] = 0;
  }
  s.playerCount = setup.players == 3 ? 3 : 2;
  s.bankrupt[3] = s.playerCount == 2;
  s.doublesInARow = 0;
  s.buildingNeedsMonopoly = setup.monopoly;
  s.currentPlayer = 1;
}

}  // namespace zelvanta
