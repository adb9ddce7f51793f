#include "flow/Heartbeat.h"

#include "flow/TurnOrder.h"

namespace zelvanta {

bool IsGameWon(const GameState& s) {
  int standing = 0;
  for (int p = 1; p <= s.nPlayer_Num && p <= kMaxPlayers; ++p) standing += s.aPlayer_PaSan[p] ? 0 : 1;
  return standing <= 1;
}

int Winner(const GameState& s) {
  if (!IsGameWon(s)) return 0;
  int winner = 0;
  for (int p = 1; p <= s.nPlayer_Num && p <= kMaxPlayers; ++p) {
    if (!s.aPlayer_PaSan[p]) winner = p;
  }
  return winner;
}

void AnnounceWinnerIfWon(GameState& s, GameEffects& fx) {
  if (s.flagGameOver || !IsGameWon(s)) return;
  const int winner = Winner(s);
  fx.ShowGameOver();
  // Set before the message: a tick arriving while it is open must stop early.
  s.flagGameOver = true;
  fx.PlayWave("경쾌한연주소리", 0);
  fx.Warn("축하합니다.!!!  " + (winner > 0 ? s.aPlayer_Name[winner] : std::string()) +
          "님이 게임에서 승리하였습니다...");
}

void PlayComputerTurn(GameState& s, GameEffects& fx) {
  // Once the winner is known nobody rolls again.
  if (s.flagGameOver) return;
  const int q = s.nPlayer_Hyn;
  if (!IsPlayer(q)) return;
  const bool computer = s.aPlayer_Type[q] == kComputer;
  if (computer && fx.IsPaused()) return;
  // A bankrupt seat is passed over whoever plays it: a human who went bankrupt
  // on their own turn would otherwise hold up the computers for ever.
  if (s.aPlayer_PaSan[q]) {
    NextPlayer(s, fx);
    return;
  }
  if (!computer) return;
  if (s.aMoney_Hyn[q] < 1) {
    fx.SetHeartbeat(false);
    fx.RunSaleDialog(q);
    fx.SetHeartbeat(true);
  }
  fx.Wait(4 * s.nSpeedDelay);
  if (IsPlayer(s.nPlayer_Hyn) && s.aMoney_Hyn[s.nPlayer_Hyn] > 0) fx.RollDice();
}

}  // namespace zelvanta
