#pragma once

#include <optional>

#include "effects/GameDisplay.h"
#include "effects/Task.h"
#include "landing/DialogClocks.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"

namespace zelvanta {

// A landing while its dialog is open: the answer buttons of a person, the
// clock that answers for a computer, and the settling of the sheet however the
// dialog closes. The landing dialog and the headless runner both drive one, so
// a computer answers the same way in both.
//
//   LandingSession session(state, display, sheet);
//   co_await session.Yes();                             // a person pressed 예, or
//   co_await session.OnTimer(clock);                    // or a computer's clock answered
//   session.Close();                           // settles and refreshes the panels
class LandingSession {
 public:
  struct Tick {
    LandingDialogClock::ColourSet colours;  // the answer buttons' pictures now
    bool close;                             // the computer has answered
  };

  // `seatAnswer` is a computer's answer to the offer, given once its pause
  // is over; a person's landing has none and waits for the buttons.
  LandingSession(GameState& s, GameDisplay& fx, LandingSheet& sheet, std::optional<bool> seatAnswer = std::nullopt);

  const LandingSheet& sheet() const { return sheet_; }

  // The buttons answer for a person only: a computer's landing is its own.
  bool PersonMayAnswer() const { return !seatAnswer_.has_value(); }

  Task<void> Yes();
  void No();
  void Next();
  // The help button or the token picture closes the dialog without an answer.
  void SettleWithoutAnswer();
  // The dialog's 500 ms timer, on the dialog's clock (reset for each
  // landing): a computer's answer is given on the fourth tick, and the
  // dialog closes.
  Task<Tick> OnTimer(LandingDialogClock& clock);
  // A computer's answer given at once, where nobody watches the dialog.
  Task<void> AnswerNow();
  // However the dialog closed: an unanswered sheet is settled and the panels
  // are refreshed.
  void Close();

 private:
  GameState& s_;
  GameDisplay& fx_;
  LandingSheet& sheet_;
  std::optional<bool> seatAnswer_;
  bool answered_ = false;
};

}  // namespace zelvanta
