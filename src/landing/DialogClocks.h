#pragma once

#include <cstdint>

namespace zelvanta {

// What the card picker's 500 ms timer does. A computer's card is picked two
// seconds after the picker was shown and the picker closes two seconds later;
// a human picks and closes by hand, so the timer does nothing for one.
struct CardPickerClock {
  enum Action { kNone, kPick, kClose };

  int32_t ticks = 0;

  // The picker shown or closed.
  void Reset() { ticks = 0; }
  Action Tick(bool computer);
};

// What the landing dialog's 500 ms timer does: the answer buttons blink
// green, red, blue in turn for everyone, and a computer's dialog is answered
// on the fourth tick, two seconds after it was shown.
struct LandingDialogClock {
  enum ColourSet { kGreen, kRed, kBlue };
  struct Outcome {
    ColourSet colours;  // the set the Yes, No and Next buttons take now
    bool answer;        // answer Yes if Yes is shown, then close the dialog
  };

  int32_t buttonPhase = 0;  // kept from one showing to the next
  int32_t ticks = 0;

  // The dialog shown or closed.
  void Reset() { ticks = 0; }
  Outcome Tick(bool computer);
};

}  // namespace zelvanta
