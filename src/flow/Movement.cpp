#include "flow/Movement.h"

namespace zelvanta {

void MoveToken(GameState& s, GameDisplay& fx, int p, int count) {
  s.previousPosition[p] = s.position[p];
  int at = s.position[p];
  fx.PlayCue(Cue::kStep, CueStep::kOpen);
  int frame = 1;
  for (int step = 0; step < count; ++step) {
    int next = at + 1;
    const bool passesStart = next > kSquares;
    if (passesStart) next = kStartSquare;
    fx.ShowWalkStep(p, next, frame);
    frame = frame % 3 + 1;
    fx.PlayCue(Cue::kStep, CueStep::kReplay);
    if (passesStart) {
      Credit(s, p, kStartBonus);
      fx.Record(events::PassStart, p, kStartBonus);
      const int current = IsPlayer(s.currentPlayer) ? s.currentPlayer : p;
      const int steps = s.playerType[current] == kComputer ? 4 : 2;
      fx.ShowGoodNews("축하합니다!!!   [출발통과금] 80만원을 받았습니다.!!!", "출발통과", steps);
    }
    fx.WaitSteps(1);
    at = next;
  }
  fx.EndWalk();
  s.position[p] = at;
  fx.Record(events::Walk, p, s.previousPosition[p], at);
  fx.PlayCue(Cue::kStep, CueStep::kClose);
}

}  // namespace zelvanta
