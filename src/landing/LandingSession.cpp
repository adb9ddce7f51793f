/*
 * Passes each way of ending a landing dialog to the matching answer function and remembers in
 * answered_ that a reply was given. Close can therefore follow any of them without settling the
 * sheet twice.
 */
#include "landing/LandingSession.h"

#include "landing/Landing.h"

namespace zelvanta {

LandingSession::LandingSession(GameState& s, GameDisplay& fx, LandingSheet& sheet, std::optional<bool> seatAnswer)
    : s_(s), fx_(fx), sheet_(sheet), seatAnswer_(seatAnswer) {}

Task<void> LandingSession::Yes() {
  answered_ = true;
  return AnswerYes(s_, fx_, sheet_);
}

void LandingSession::No() {
  answered_ = true;
  AnswerNo(s_, fx_, sheet_);
}

void LandingSession::Next() {
  answered_ = true;
  RefreshPlayerPanels(s_, fx_);
}

void LandingSession::SettleWithoutAnswer() {
  // Without this check, a ticket question declined with No would be charged again when the dialog
  // closes.
  if (answered_) return;
  answered_ = true;
  CloseWithoutAnswer(s_, fx_, sheet_);
}

Task<LandingSession::Tick> LandingSession::OnTimer(LandingDialogClock& clock) {
  const LandingDialogClock::Outcome tick = clock.Tick(seatAnswer_.has_value());
  if (tick.answer) co_await AnswerNow();
  co_return Tick{tick.colours, tick.answer};
}

Task<void> LandingSession::AnswerNow() {
  // With no offer on the sheet answered_ stays false, and Close settles it later.
  if (!seatAnswer_ || !sheet_.HasOffer()) return {};
  if (*seatAnswer_) return Yes();
  No();
  return {};
}

void LandingSession::Close() {
  SettleWithoutAnswer();
  RefreshPlayerPanels(s_, fx_);
}

}  // namespace zelvanta
