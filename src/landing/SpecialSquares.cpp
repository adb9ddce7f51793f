#include "landing/Landing.h"
#include "landing/SquareRules.h"
#include "model/Money.h"

namespace zelvanta {

void ResolveStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int, int) {
  const int32_t cash = s.cash[p];
  fx.PlayCue(Cue::kBackAtStart);
  // The start bonus was paid by the walk onto this square, not here.
  WriteLines(sheet, "임대료 ", "0 만원", cash, "처음으로 돌아왔습니다!!!");
  SetAnswerButtons(sheet, 1);
  RecordPosition(s, p, kStartSquare);
  s.previousCash[p] = cash;
}

void ResolveFee(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int) {
  const int32_t cash = s.cash[p];
  const int32_t fee = s.price[sq];
  fx.PlayCue(Cue::kThankYou);
  WriteLines(sheet, s.squareName[sq] + " ", PaymentText(fee), cash - fee, s.squareName[sq] + " 지불합니다!!!");
  SetAnswerButtons(sheet, 1);
  RecordPosition(s, p, sq);
  Charge(s, p, fee);
  fx.Record(events::OnSquare, EventKind::kFee, p, sq, fee);
}

void ResolveSpaceStation(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int) {
  fx.PlayCue(Cue::kOops);
  RecordPosition(s, p, kSpaceStationSquare);
  s.visitedStation[p] = true;
  fx.Record(events::Of, EventKind::kSpaceStation, p);
  WriteLines(sheet, s.squareName[sq] + " 임대료", "0 만원", s.cash[p], "머물러 있는 동안 임대료 수익 없음!!!");
  SetAnswerButtons(sheet, 1);
}

void ResolveGoToStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int, int) {
  const int32_t cash = s.cash[p];
  fx.PlayCue(Cue::kWellDone);
  // The token jumps, so the walk's passing bonus is not paid on top of this.
  fx.PlaceToken(p, kStartSquare);
  WriteLines(sheet, " [출발]통과축하금", MoneyText(kStartBonus), cash + kStartBonus, "출발로 갑니다!!!");
  SetAnswerButtons(sheet, 1);
  RecordPosition(s, p, kStartSquare);
  Credit(s, p, kStartBonus);
  fx.Record(events::OnSquare, EventKind::kGoToStart, p, kStartSquare, kStartBonus);
}

void ResolveBlackHole(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int) {
  fx.PlayCue(Cue::kScream);
  fx.Wait(1000);
  ++s.blackHoleStay[p];
  RecordPosition(s, p, kBlackHoleSquare);
  fx.PlaceToken(p, kBlackHoleSquare);
  fx.Record(events::Of, EventKind::kBlackHoleFall, p);
  WriteLines(sheet, s.squareName[sq], "0 만원", s.cash[p], "더블이 나올때 까지 3회 머무릅니다!!!");
  SetAnswerButtons(sheet, 1);
}

}  // namespace zelvanta
