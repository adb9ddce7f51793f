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
  s.flagGameOver = false;
  InitBoard(s);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s.aPlayer_Name[p] = TrimBlanks(setup.names[p]);
    s.aPlayer_Type[p] = setup.types[p];
    s.aPlayer_PaSan[p] = false;
    s.aPosition_Hyn[p] = kStartSquare;
    s.aPosition_Pre[p] = kStartSquare;
    s.aMoney_Start[p] = setup.money[p];
    s.aMoney_Hyn[p] = setup.money[p];
    s.aMoney_Pre[p] = setup.money[p];
    s.aMoney_JaBon[p] = setup.money[p];
    s.flagLucky[p] = false;
    s.flagWooJu[p] = false;
    s.flagExitBlackHall[p] = false;
    s.aBlackHallCount[p] = 0;
  }
  s.nPlayer_Num = setup.players == 3 ? 3 : 2;
  s.aPlayer_PaSan[3] = s.nPlayer_Num == 2;
  s.aDoubleCount = 0;
  s.flagMonopoly = setup.monopoly;
  s.nPlayer_Hyn = 1;
}

}  // namespace zelvanta
