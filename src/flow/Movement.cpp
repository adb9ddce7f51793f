#include "flow/Movement.h"

namespace zelvanta {

void MoveToken(GameState& s, GameEffects& fx, int p, int count) {
  s.aPosition_Pre[p] = s.aPosition_Hyn[p];
  int at = s.aPosition_Hyn[p];
  fx.PlayWave("이동", 1);
  s.nHorWallFrame = 1;
  for (int step = 0; step < count; ++step) {
    int next = at + 1;
    const bool passesStart = next > kSquares;
    if (passesStart) next = kStartSquare;
    fx.ShowWalkStep(p, next, s.nHorWallFrame);
    s.nHorWallFrame = s.nHorWallFrame % 3 + 1;
    fx.PlayWave("이동", 2);
    if (passesStart) {
      Credit(s, p, kStartBonus);
      const int current = IsPlayer(s.nPlayer_Hyn) ? s.nPlayer_Hyn : p;
      const int ms = (s.aPlayer_Type[current] == kComputer ? 4 : 2) * s.nSpeedDelay;
      fx.ShowNotice("축하합니다!!!   [출발통과금] 80만원을 받았습니다.!!!", "출발통과", ms);
    }
    fx.Wait(s.nSpeedDelay);
    at = next;
  }
  fx.EndWalk();
  s.aPosition_Hyn[p] = at;
  fx.PlayWave("이동", 3);
}

}  // namespace zelvanta
