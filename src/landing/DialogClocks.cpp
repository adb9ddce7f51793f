#include "landing/DialogClocks.h"

namespace zelvanta {

CardPickerClock::Action CardPickerClock::Tick(bool computer) {
  if (!computer) return kNone;
  ++nTimerTicks;
  if (nTimerTicks == 4) return kPick;
  if (nTimerTicks == 8) {
    nTimerTicks = 0;
    return kClose;
  }
  return kNone;
}

LandingDialogClock::Outcome LandingDialogClock::Tick(bool computer) {
  Outcome tick{kGreen, false};
  if (nButtonPhase == 2) {
    tick.colours = kRed;
    nButtonPhase = 3;
  } else if (nButtonPhase == 3) {
    tick.colours = kBlue;
    nButtonPhase = 1;
  } else {
    nButtonPhase = 2;
  }
  if (computer) {
    ++nTimerTicks;
    if (nTimerTicks > 3) {
      tick.answer = true;
      nTimerTicks = 0;
    }
  }
  return tick;
}

}  // namespace zelvanta
