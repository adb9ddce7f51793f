/*
 * Turns the choices for a new game into a ready game state, and script words into those same
 * choices. SetupFromWords checks each seat and fills a NewGameSetup; SetUpNewGame writes such a
 * setup over every seat of the state. Both count seats from 1, leaving slot 0 of the arrays
 * unused.
 */
#include "flow/NewGame.h"

#include <algorithm>

#include "model/Board.h"
#include "saves/PlayerName.h"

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
    // A level left on a person's seat is dropped here.
    s.playerLevel[p] = setup.types[p] == kComputer ? setup.levels[p] : 0;
    s.elsewhere[p] = setup.types[p] == kHuman && setup.elsewhere[p];
    s.bankrupt[p] = false;
    s.position[p] = kStartSquare;
    s.previousPosition[p] = kStartSquare;
    s.startingCash[p] = setup.money[p];
    s.cash[p] = setup.money[p];
    s.previousCash[p] = setup.money[p];
    s.rentTicket[p] = false;
    s.visitedStation[p] = false;
    s.escapeTicket[p] = false;
    s.blackHoleStay[p] = 0;
  }
  s.playerCount = setup.players == 3 ? 3 : 2;
  // This must follow the loop, which clears the flag for all seats.
  s.bankrupt[3] = s.playerCount == 2;
  s.doublesInARow = 0;
  s.buildingNeedsMonopoly = setup.monopoly;
  s.currentPlayer = 1;
}

std::optional<NewGameSetup> SetupFromWords(const std::string& words) {
  constexpr int kUsualMoney = 680;
  NewGameSetup setup;
  int seats = 0;
  size_t start = 0;
  while (start <= words.size()) {
    // For the last seat find gives npos, which min cuts to the size, so start ends one past it and
    // the loop stops. After a trailing comma one empty seat is still read, and it is refused for
    // want of a colon.
    const size_t end = std::min(words.find(',', start), words.size());
    const std::string seat = words.substr(start, end - start);
    // The last colon splits the seat; earlier ones stay in the name for IsAcceptablePlayerName to
    // judge.
    const size_t colon = seat.rfind(':');
    // Counting comes before the arrays are written, so a seat too many never reaches them.
    if (colon == std::string::npos || ++seats > kMaxPlayers) return std::nullopt;
    const std::string name = TrimBlanks(seat.substr(0, colon));
    const std::string kind = TrimBlanks(seat.substr(colon + 1));
    if (!IsAcceptablePlayerName(name)) return std::nullopt;
    setup.names[seats] = name;
    setup.money[seats] = kUsualMoney;
    if (kind == "사람" || kind == "원격") {
      setup.types[seats] = kHuman;
      setup.elsewhere[seats] = kind == "원격";
    } else if (kind == "컴퓨터" || kind == "고수") {
      setup.types[seats] = kComputer;
      setup.levels[seats] = kind == "고수" ? kStrongLevel : 0;
    } else {
      return std::nullopt;
    }
    start = end + 1;
  }
  if (seats < 2) return std::nullopt;
  setup.players = seats;
  // An unused third seat is set up as the dialog leaves it.
  if (seats == 2) {
    setup.types[3] = kHuman;
    setup.money[3] = kUsualMoney;
  }
  return setup;
}

}  // namespace zelvanta
