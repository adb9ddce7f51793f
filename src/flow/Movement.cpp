#include "flow/Movement.h"

namespace zelvanta {
namespace {

// A walk under way: the square the token stands on, the steps still to go
// and the mover frame of the next step.
struct Walk {
  int at;
  int stepsLeft;
  int frame = 1;
};

enum class WalkPause { kOver, kStep, kBonus };

// Walks on from where the walk stands until the turn must wait: after every
// step where waits take time, at the bonus notice always, or at the end.
// Kept out of the coroutine so the figures of a walk whose waits take no
// time stay in registers.
WalkPause WalkOn(GameState& s, GameDisplay& fx, int p, Walk& walk) {
  while (walk.stepsLeft > 0) {
    --walk.stepsLeft;
    int next = walk.at + 1;
    const bool passesStart = next > kSquares;
    if (passesStart) next = kStartSquare;
    fx.ShowWalkStep(p, next, walk.frame);
    walk.frame = walk.frame % 3 + 1;
    fx.PlayCue(Cue::kStep, CueStep::kReplay);
    walk.at = next;
    if (passesStart) {
      Credit(s, p, kStartBonus);
      fx.Record(events::PassStart, p, kStartBonus);
      return WalkPause::kBonus;
    }
    if (fx.WaitsTakeTime()) return WalkPause::kStep;
  }
  return WalkPause::kOver;
}

// The bonus notice stays four walked squares while a computer is to move,
// two while a person is.
int BonusNoticeSteps(const GameState& s, int p) {
  const int current = IsPlayer(s.currentPlayer) ? s.currentPlayer : p;
  return s.playerType[current] == kComputer ? 4 : 2;
}

// The start and the end of every walk, however its waits are taken.
Walk BeginWalk(GameState& s, GameDisplay& fx, int p, int count) {
  s.previousPosition[p] = s.position[p];
  fx.PlayCue(Cue::kStep, CueStep::kOpen);
  return Walk{s.position[p], count};
}

void FinishWalk(GameState& s, GameDisplay& fx, int p, const Walk& walk) {
  fx.EndWalk();
  s.position[p] = walk.at;
  fx.Record(events::Walk, p, s.previousPosition[p], walk.at);
  fx.PlayCue(Cue::kStep, CueStep::kClose);
}

constexpr char kBonusNotice[] = "축하합니다!!!   [출발통과금] 80만원을 받았습니다.!!!";

Task<void> WalkPaced(GameState& s, GameDisplay& fx, int p, int count) {
  Walk walk = BeginWalk(s, fx, p, count);
  for (WalkPause pause = WalkOn(s, fx, p, walk); pause != WalkPause::kOver; pause = WalkOn(s, fx, p, walk)) {
    if (pause == WalkPause::kBonus) co_await fx.ShowGoodNews(kBonusNotice, "출발통과", BonusNoticeSteps(s, p));
    co_await fx.WaitSteps(1);
  }
  FinishWalk(s, fx, p, walk);
}

}  // namespace

Task<void> MoveToken(GameState& s, GameDisplay& fx, int p, int count) {
  if (fx.WaitsTakeTime()) return WalkPaced(s, fx, p, count);
  // Nothing of this walk takes time: it is walked through at once, with no
  // coroutine frame, the commonest thing in the fastest games.
  Walk walk = BeginWalk(s, fx, p, count);
  while (WalkOn(s, fx, p, walk) == WalkPause::kBonus) {
    TakeNow(fx.ShowGoodNews(kBonusNotice, "출발통과", BonusNoticeSteps(s, p)));
  }
  FinishWalk(s, fx, p, walk);
  return {};
}

}  // namespace zelvanta
