/*
 * Counts timer ticks to time a computer's actions and cycles the colours of the answer buttons.
 */
#include "landing/DialogClocks.h"

namespace zelvanta {

CardPickerClock::Action CardPickerClock::Tick(bool computer) {
  if (!computer) return kNone;
  ++ticks;
  if (ticks == 4) return kPick;
  if (ticks == 8) {
    ticks = 0;
    return kClose;
  }
  return kNone;
}

// Phases 0 and 1 both take the green branch, so a new clock gives green, red, blue, then green
// again.
LandingDialogClock::Outcome LandingDialogClock::Tick(bool computer) {
  Outcome tick{kGreen, false};
  if (buttonPhase == 2) {
    tick.colours = kRed;
    buttonPhase = 3;
  } else if (buttonPhase == 3) {
    tick.colours = kBlue;
    buttonPhase = 1;
  } else {
    buttonPhase = 2;
  }
  if (computer) {
    ++ticks;
    if (ticks > 3) {
      tick.answer = true;
      ticks = 0;
    }
  }
  return tick;
}

}  // namespace zelvanta
