#include "flow/Heartbeat.h"

#include "flow/TurnOrder.h"

namespace zelvanta {

int Winner(const GameState& s) {
  int standing = 0;
  int winner = 0;
  for (int p = 1; p <= s.nPlayer_Num && p <= kMaxPlayers; ++p) {
    if (!s.aPlayer_PaSan[p]) {
      ++standing;
      winner = p;
    }
  }
  // With nobody standing the game is over all the same; the highest
  // player number is named as the rules read.
  if (standing > 1) return 0;
  return winner;
}

void HeartbeatTick(GameState& s, GameEffects& fx) {
  if (s.flagGameOver) return;
  const int players = s.nPlayer_Num;
  int standing = 0;
  for (int p = 1; p <= players && p <= kMaxPlayers; ++p) standing += s.aPlayer_PaSan[p] ? 0 : 1;
  if (standing <= 1) {
    const int winner = Winner(s);
    fx.ShowGameOver();
    s.flagGameOver = true;
    fx.PlayWave("경쾌한연주소리", 0);
    fx.Warn("축하합니다.!!!  " + (IsPlayer(winner) ? s.aPlayer_Name[winner] : std::string()) +
            "님이 게임에서 승리하였습니다...");
  }

  const int q = s.nPlayer_Hyn;
  if (!IsPlayer(q) || s.aPlayer_Type[q] != kComputer || fx.IsPaused()) return;
  if (s.aPlayer_PaSan[q]) {
    NextPlayer(s, fx);
    return;
  }
  if (s.aMoney_Hyn[q] < 1) {
    fx.SetHeartbeat(false);
    fx.RunSaleDialog(q);
    fx.SetHeartbeat(true);
  }
  fx.Wait(4 * s.nSpeedDelay);
  if (s.aMoney_Hyn[s.nPlayer_Hyn] > 0) fx.RollDice();
}

}  // namespace zelvanta
