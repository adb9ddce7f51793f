/*
 * Builds one fixed position by hand, then deals out deeds and buildings by square number, so each
 * call gives the same state.
 */
#include "support/SampleGames.h"

#include "model/Board.h"

namespace zelvanta::testing {

GameState MidGame() {
  GameState s;
  InitBoard(s);
  s.playerCount = 3;
  s.currentPlayer = 2;
  s.doublesInARow = 1;
  s.buildingNeedsMonopoly = true;
  s.playerName = {"", "똠돌이", "김똂", "Computer 3"};
  s.playerType = {0, kHuman, kComputer, kComputer};
  s.bankrupt = {false, false, false, true};
  s.position = {0, 12, 31, 40};
  s.previousPosition = {0, 5, 24, 38};
  s.startingCash = {0, 680, 500, 1000};
  s.cash = {0, -35, 1234, 0};
  s.previousCash = {0, 45, 1300, -12};
  s.rentTicket = {false, true, false, false};
  s.visitedStation = {false, false, false, true};
  s.escapeTicket = {false, true, true, false};
  s.blackHoleStay = {0, 0, 2, 0};
  for (int i = 1; i <= kSquares; ++i) {
    const int kind = Catalogue().kind[i];
    if (kind != kLand && kind != kSpaceship && kind != kStar) continue;
    // Square 2 goes to player 2 and square 5 to player 1. Remainder 3 would name the bankrupt
    // player, so those squares stay with the bank.
    s.owner[i] = i % 4 == 3 ? 0 : i % 4;
    // Land on square 9 belongs to player 1 and gets 9 % 5 = 4, a hotel.
    s.buildings[i] = kind == kLand && s.owner[i] != 0 ? i % 5 : 0;
  }
  return s;
}

}  // namespace zelvanta::testing
