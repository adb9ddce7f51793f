/*
 * Settles the squares where nothing is bought: start, fee, space station, go to start and black
 * hole. Each rule records the player's position, moves money at once if some is due, and leaves
 * the sheet with Next alone. The unnamed parameters keep the signature the rules share.
 */
#include "landing/Landing.h"
#include "landing/SquareRules.h"
#include "model/Board.h"

namespace zelvanta {

void ResolveStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int, int) {
  const int32_t cash = s.cash[p];
  fx.PlayCue(Cue::kBackAtStart);
  // The start bonus was paid by the walk onto this square, not here.
  WriteLines(sheet, LandingNote::kStart, 0, cash);
  SetAnswerButtons(sheet, 1);
  RecordPosition(s, p, kStartSquare);
  s.previousCash[p] = cash;
}

void ResolveFee(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int) {
  const int32_t cash = s.cash[p];
  const int32_t fee = Catalogue().price[sq];
  fx.PlayCue(Cue::kThankYou);
  // The remainder uses the cash read on entry, so 500 less a fee of 150 shows 350 and the later
  // Charge is not counted twice.
  WriteLines(sheet, LandingNote::kFee, fee, cash - fee);
  SetAnswerButtons(sheet, 1);
  RecordPosition(s, p, sq);
  Charge(s, p, fee);
  fx.Record(events::OnSquare, EventKind::kFee, p, sq, fee);
}

void ResolveSpaceStation(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int, int) {
  fx.PlayCue(Cue::kOops);
  RecordPosition(s, p, kSpaceStationSquare);
  s.visitedStation[p] = true;
  fx.Record(events::Of, EventKind::kSpaceStation, p);
  WriteLines(sheet, LandingNote::kSpaceStation, 0, s.cash[p]);
  SetAnswerButtons(sheet, 1);
}

void ResolveGoToStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int, int) {
  const int32_t cash = s.cash[p];
  fx.PlayCue(Cue::kWellDone);
  // The token jumps, so the walk's passing bonus is not paid on top of this.
  fx.PlaceToken(p, kStartSquare);
  WriteLines(sheet, LandingNote::kGoToStart, kStartBonus, cash + kStartBonus);
  SetAnswerButtons(sheet, 1);
  // The recorded position is the start square, matching the moved token, not the square landed on.
  RecordPosition(s, p, kStartSquare);
  Credit(s, p, kStartBonus);
  fx.Record(events::OnSquare, EventKind::kGoToStart, p, kStartSquare, kStartBonus);
}

// A coroutine: the stay count, position and sheet change only after the wait, so the caller must
// let it finish before showing the sheet and keep the referenced objects alive until then.
Task<void> ResolveBlackHole(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int, int) {
  fx.PlayCue(Cue::kScream);
  co_await fx.Wait(1000);
  ++s.blackHoleStay[p];
  RecordPosition(s, p, kBlackHoleSquare);
  fx.PlaceToken(p, kBlackHoleSquare);
  fx.Record(events::Of, EventKind::kBlackHoleFall, p);
  WriteLines(sheet, LandingNote::kBlackHole, 0, s.cash[p]);
  SetAnswerButtons(sheet, 1);
}

}  // namespace zelvanta
