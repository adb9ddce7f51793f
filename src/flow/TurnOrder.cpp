/*
 * Decides who moves next and words the status line around the dice. NextPlayerNumber only reads
 * the state; NextPlayer shows and records its answer, then stores it, while MakeCurrent sets the
 * player directly.
 */
#include "flow/TurnOrder.h"

namespace zelvanta {

int NextPlayerNumber(const GameState& s) {
  const int current = s.currentPlayer;
  if (s.playerCount == 3) {
    int bankrupt = 0;
    for (int p = 1; p <= 3 && bankrupt == 0; ++p) {
      if (s.bankrupt[p]) bankrupt = p;
    }
    if (bankrupt != 0) {
      // Rows: the bankrupt player; columns: the current player 1..3.
      static constexpr int kSkipping[4][4] = {{0, 0, 0, 0}, {0, 2, 3, 2}, {0, 3, 3, 1}, {0, 2, 1, 1}};
      // With player 2 bankrupt, row 2 sends 1 to 3 and 3 to 1. A current number that is no player
      // is read as 3.
      return kSkipping[bankrupt][IsPlayer(current) ? current : 3];
    }
  }
  // A two-player game comes straight here, although its seat 3 counts as bankrupt.
  if (current == 1) return 2;
  if (current == 2) return s.playerCount == 2 ? 1 : 3;
  return 1;
}

void NextPlayer(GameState& s, GameDisplay& fx) {
  const int next = NextPlayerNumber(s);
  fx.ShowPlayerToMove(next);
  // Recorded before the assignment, while currentPlayer still names the player who is leaving the
  // turn.
  fx.Record(events::TurnPassed, s.currentPlayer, next);
  s.currentPlayer = next;
}

void MakeCurrent(GameState& s, int p) {
  if (p >= 1 && p <= s.playerCount) s.currentPlayer = p;
}

std::string DicePrompt(const GameState& s) {
  const int p = IsPlayer(s.currentPlayer) ? s.currentPlayer : 1;
  return "[" + s.playerName[p] + "]님!!!     주사위 버튼을 눌러 주세요!!!";
}

std::string RollResultText(const GameState& s, int p, int die1, int die2) {
  return "[" + s.playerName[p] + "]님의 주사위 결과====>  " + std::to_string(die1) + " + " + std::to_string(die2) +
         " = " + std::to_string(die1 + die2);
}

}  // namespace zelvanta
