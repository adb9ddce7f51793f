#include "flow/TurnCycle.h"

#include "flow/Movement.h"
#include "flow/TurnOrder.h"
#include "landing/Landing.h"

namespace zelvanta {
namespace {

const char* const kEscapedByTicket = "행운권(블랙홀 탈출)으로 블랙홀을 탈출했습니다!!!";

// Walk the roll, settle the square, show the landing dialog, pass the turn.
void WalkLandAndPass(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int p, int die1, int die2) {
  MoveToken(s, fx, p, die1 + die2);
  ResolveLanding(s, fx, random, die1, die2, sheet);
  fx.AnswerLanding(sheet);
  NextPlayer(s, fx);
}

void StayInBlackHole(GameState& s, GameHost& fx, int p) {
  fx.Record(events::BlackHoleStay, p, s.blackHoleStay[p] - 1);
  fx.ShowPlayer(p);
  fx.ShowNotice("죄송합니다!!!  더블이 나올때 까지 3회 블랙홀에서 머물러야 합니다!!!", "블랙홀 탈출", 4);
  fx.PlayCue(Cue::kSigh);
  fx.SetStatus("죄송합니다!!!   더블이 나올때 까지 3회 블랙홀에서 머물러야 합니다!!!");
  NextPlayer(s, fx);
  s.doublesInARow = 0;
}

void RollFromBlackHole(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int p, int die1, int die2) {
  const int stay = ++s.blackHoleStay[p];
  if (die1 == die2) {
    fx.PlayCue(Cue::kHumming);
    fx.Wait(2000);
    fx.SetStatus("축하!!!  더블로 블랙홀을 탈출합니다!!!");
    fx.Record(events::BlackHoleEscape, p, kEscapeByDouble);
    WalkLandAndPass(s, fx, random, sheet, p, die1, die2);
    s.blackHoleStay[p] = 0;
    s.doublesInARow = 0;
  } else if (stay > 4) {
    s.blackHoleStay[p] = 0;
    fx.SetStatus("축하합니다!!!  3회 머물러서 블랙홀을 탈출했습니다!!!");
    fx.Record(events::BlackHoleEscape, p, kEscapeByWaiting);
    WalkLandAndPass(s, fx, random, sheet, p, die1, die2);
    s.doublesInARow = 0;
  } else if (!s.escapeTicket[p]) {
    StayInBlackHole(s, fx, p);
  } else if (fx.UseEscapeTicket(p)) {
    fx.PlayCue(Cue::kHumming);
    fx.Wait(2000);
    // The others are told what a computer chose; a person knows.
    if (s.playerType[p] == kComputer) fx.ShowGoodNews(kEscapedByTicket, "블랙홀 탈출", 4);
    s.escapeTicket[p] = false;
    s.blackHoleStay[p] = 0;
    fx.SetStatus(kEscapedByTicket);
    fx.Record(events::BlackHoleEscape, p, kEscapeByTicket);
    WalkLandAndPass(s, fx, random, sheet, p, die1, die2);
    s.doublesInARow = 0;
  } else {
    // Keeping the ticket means staying, exactly as without one; otherwise the
    // same player could roll again and again from the black hole.
    StayInBlackHole(s, fx, p);
  }
}

}  // namespace

bool MayRoll(GameState& s, GameHost& fx) {
  if (s.gameOver) return false;
  const int p = s.currentPlayer;
  if (s.bankrupt[p]) {
    fx.PlayCue(Cue::kRefused);
    fx.Warn("죄송합니다!!! 파산한 게임자는 주사위를 던질 수 없습니다...");
    NextPlayer(s, fx);
    // The turn went on to someone else, who may be a computer: keep the game going.
    fx.SetHeartbeat(true);
    return false;
  }
  if (s.cash[p] <= 0) {
    fx.PlayCue(Cue::kRefused);
    fx.Warn(kNoCashToRoll);
    return false;
  }
  return true;
}

void ResolveRoll(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int die1, int die2) {
  fx.SetHeartbeat(false);
  const int p = s.currentPlayer;
  const int total = die1 + die2;
  fx.ShowRollResult(p, die1, die2);
  const bool isDouble = die1 == die2;
  if (isDouble) {
    ++s.doublesInARow;
    fx.WaitSteps(1);
  }
  fx.Record(events::Roll, p, die1, die2, isDouble ? s.doublesInARow : 0);

  if (s.doublesInARow >= 3) {
    fx.Record(events::Of, EventKind::kThreeDoubles, p);
    fx.PlaceToken(p, kBlackHoleSquare);
    RecordPosition(s, p, kBlackHoleSquare);
    s.blackHoleStay[p] = 1;
    fx.ShowPlayer(p);
    fx.PlayCue(Cue::kChildrenLaugh);
    fx.ShowNotice("더블 연속3회=>블랙홀로 이동합니다. 더블이 나올때 까지 3회 머무릅니다.!!!", "더블 연속3회", 4);
    fx.SetStatus(
        "더블 연속3회=>블랙홀로 이동합니다. 더블이 나올때 까지 3회 머무릅니다. 행운권(블랙홀탈출) 사용가능!!!");
    NextPlayer(s, fx);
    s.doublesInARow = 0;
    fx.Wait(1000);
  } else if (s.position[p] == kBlackHoleSquare) {
    RollFromBlackHole(s, fx, random, sheet, p, die1, die2);
  } else {
    MoveToken(s, fx, p, total);
    ResolveLanding(s, fx, random, die1, die2, sheet);
    fx.AnswerLanding(sheet);
    if (isDouble) {
      fx.SetStatus("축하합니다!!! 더블(Double)이므로 한번더!!!");
    } else {
      NextPlayer(s, fx);
      s.doublesInARow = 0;
    }
  }

  fx.ShowDiceReady();
  fx.ShowRanking();
  fx.SetHeartbeat(true);
}

}  // namespace zelvanta
