/*
 * Carries one roll of the dice from the check that allows it to the moment the turn passes on.
 * ResolveRoll takes one of three paths: the third double, a roll from the black hole, or an
 * ordinary walk with its landing and dialog. The paths share blackHoleStay, which counts a
 * player's rolls in the hole, and doublesInARow, which must be back at 0 when another player
 * rolls.
 */
#include "flow/TurnCycle.h"

#include "flow/Movement.h"
#include "flow/TurnOrder.h"
#include "landing/Landing.h"

namespace zelvanta {
namespace {

const char* const kEscapedByTicket = "행운권(블랙홀 탈출)으로 블랙홀을 탈출했습니다!!!";

// Walk the roll, settle the square, show the landing dialog, pass the turn.
Task<void> WalkLandAndPass(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int p, int die1, int die2) {
  // The token has to reach its square before the landing is settled, and the sheet passes from
  // ResolveLanding to the dialog. The turn then goes on even after a double, so a double that
  // frees a player earns no further roll.
  co_await MoveToken(s, fx, p, die1 + die2);
  co_await ResolveLanding(s, fx, random, die1, die2, sheet);
  co_await fx.AnswerLanding(sheet);
  NextPlayer(s, fx);
}

Task<void> StayInBlackHole(GameState& s, GameHost& fx, int p) {
  // The count was raised before this call. A player sent here by three doubles starts at 1, so the
  // first failed roll makes it 2 and is recorded as stay 1.
  fx.Record(events::BlackHoleStay, p, s.blackHoleStay[p] - 1);
  fx.ShowPlayer(p);
  co_await fx.ShowNotice("죄송합니다!!!  더블이 나올때 까지 3회 블랙홀에서 머물러야 합니다!!!", "블랙홀 탈출", 4);
  fx.PlayCue(Cue::kSigh);
  fx.SetStatus("죄송합니다!!!   더블이 나올때 까지 3회 블랙홀에서 머물러야 합니다!!!");
  NextPlayer(s, fx);
  s.doublesInARow = 0;
}

Task<void> RollFromBlackHole(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int p, int die1,
                             int die2) {
  // From a start of 1, three failed rolls bring the count to 2, 3 and 4 and hold the player; the
  // fourth roll makes it 5 and frees the player whatever the dice show.
  const int stay = ++s.blackHoleStay[p];
  // The ticket is offered only to a player the dice do not set free.
  bool usesTicket = false;
  // The limit of 4 keeps the ticket from being asked for on the roll that frees the player anyway.
  if (die1 != die2 && stay <= 4 && s.escapeTicket[p]) usesTicket = co_await fx.UseEscapeTicket(p);
  if (die1 == die2) {
    fx.PlayCue(Cue::kHumming);
    co_await fx.Wait(2000);
    fx.SetStatus("축하!!!  더블로 블랙홀을 탈출합니다!!!");
    fx.Record(events::BlackHoleEscape, p, kEscapeByDouble);
    co_await WalkLandAndPass(s, fx, random, sheet, p, die1, die2);
    s.blackHoleStay[p] = 0;
    // ResolveRoll has already counted this double, and the next player must not inherit it.
    s.doublesInARow = 0;
  } else if (stay > 4) {
    s.blackHoleStay[p] = 0;
    fx.SetStatus("축하합니다!!!  3회 머물러서 블랙홀을 탈출했습니다!!!");
    fx.Record(events::BlackHoleEscape, p, kEscapeByWaiting);
    co_await WalkLandAndPass(s, fx, random, sheet, p, die1, die2);
    s.doublesInARow = 0;
  } else if (!usesTicket) {
    // Keeping the ticket means staying, exactly as without one; otherwise the
    // same player could roll again and again from the black hole.
    co_await StayInBlackHole(s, fx, p);
  } else {
    fx.PlayCue(Cue::kHumming);
    co_await fx.Wait(2000);
    // The others are told what a computer chose; a person knows.
    if (s.playerType[p] == kComputer) co_await fx.ShowGoodNews(kEscapedByTicket, "블랙홀 탈출", 4);
    // The ticket is spent and the count cleared before the walk, so whatever the landing sets in
    // either is kept.
    s.escapeTicket[p] = false;
    s.blackHoleStay[p] = 0;
    fx.SetStatus(kEscapedByTicket);
    fx.Record(events::BlackHoleEscape, p, kEscapeByTicket);
    co_await WalkLandAndPass(s, fx, random, sheet, p, die1, die2);
    s.doublesInARow = 0;
  }
}

Task<void> ThreeDoubles(GameState& s, GameHost& fx, int p) {
  fx.Record(events::Of, EventKind::kThreeDoubles, p);
  // The token is placed directly: the dice of the third double are not walked and no landing is
  // settled.
  fx.PlaceToken(p, kBlackHoleSquare);
  RecordPosition(s, p, kBlackHoleSquare);
  // Starting at 1 rather than 0 is what gives three held rolls in RollFromBlackHole.
  s.blackHoleStay[p] = 1;
  fx.ShowPlayer(p);
  fx.PlayCue(Cue::kChildrenLaugh);
  co_await fx.ShowNotice("더블 연속3회=>블랙홀로 이동합니다. 더블이 나올때 까지 3회 머무릅니다.!!!", "더블 연속3회", 4);
  fx.SetStatus("더블 연속3회=>블랙홀로 이동합니다. 더블이 나올때 까지 3회 머무릅니다. 행운권(블랙홀탈출) 사용가능!!!");
  NextPlayer(s, fx);
  s.doublesInARow = 0;
  co_await fx.Wait(1000);
}

Task<bool> RefuseBankruptRoll(GameState& s, GameHost& fx) {
  fx.PlayCue(Cue::kRefused);
  co_await fx.Warn("죄송합니다!!! 파산한 게임자는 주사위를 던질 수 없습니다...");
  NextPlayer(s, fx);
  // The turn went on to someone else, who may be a computer: keep the game going.
  fx.SetHeartbeat(true);
  co_return false;
}

Task<bool> RefuseRollWithoutCash(GameHost& fx) {
  fx.PlayCue(Cue::kRefused);
  co_await fx.Warn(kNoCashToRoll);
  co_return false;
}

}  // namespace

// Bankruptcy is tested before cash, or a bankrupt player without cash would be told to sell deeds
// and would keep the turn.
Task<bool> MayRoll(GameState& s, GameHost& fx) {
  if (s.gameOver) return Task<bool>::Now(false);
  const int p = s.currentPlayer;
  if (s.bankrupt[p]) return RefuseBankruptRoll(s, fx);
  if (s.cash[p] <= 0) return RefuseRollWithoutCash(fx);
  return Task<bool>::Now(true);
}

Task<void> ResolveRoll(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int die1, int die2) {
  fx.SetHeartbeat(false);
  // Kept in a local because NextPlayer changes currentPlayer before the later steps are done.
  const int p = s.currentPlayer;
  const int total = die1 + die2;
  fx.ShowRollResult(p, die1, die2);
  const bool isDouble = die1 == die2;
  if (isDouble) {
    ++s.doublesInARow;
    co_await fx.WaitSteps(1);
  }
  fx.Record(events::Roll, p, die1, die2, isDouble ? s.doublesInARow : 0);

  // Tested first, so a third double is never walked.
  if (s.doublesInARow >= 3) {
    co_await ThreeDoubles(s, fx, p);
  } else if (s.position[p] == kBlackHoleSquare) {
    co_await RollFromBlackHole(s, fx, random, sheet, p, die1, die2);
  } else {
    co_await MoveToken(s, fx, p, total);
    co_await ResolveLanding(s, fx, random, die1, die2, sheet);
    co_await fx.AnswerLanding(sheet);
    // Neither the turn nor doublesInARow changes here, so the same player's next double counts on
    // from this one.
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
