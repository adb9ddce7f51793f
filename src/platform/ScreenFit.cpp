/*
 * Picks the window's scale factor from the desktop's own scale, the stored size choice and the
 * room on screen.
 */
#include "platform/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zelvanta {
namespace {

bool Fits(double factor, Extent window, Extent room) {
  // A thousandth of slack: the factor travels through the environment as text.
  return window.width * factor <= room.width + 1e-3 && window.height * factor <= room.height + 1e-3;
}

}  // namespace

int ScreenSizeOrFit(int stored) {
  return std::find(std::begin(kScreenSizes), std::end(kScreenSizes), stored) != std::end(kScreenSizes) ? stored
                                                                                                       : kFitScreen;
}

// A percentage size is kept even when too large; only kFitScreen shrinks. The second result
// reports a window that still overflows, and stays false when the room is unknown.
ScreenScale ChooseScale(double desktop, int size, Extent window, Extent room) {
  const bool roomKnown = room.width > 0 && room.height > 0;
  double factor = std::max(1.0, size == kFitScreen ? desktop : desktop * size / 100.0);
  if (size == kFitScreen && roomKnown && !Fits(factor, window, room)) {
    factor = 1;
    // Tries quarter steps downwards: desktop 2, window 1000x700 and room 1600x1000 reject 2, 1.75
    // and 1.5, then take 1.25.
    for (double step = std::floor(desktop * 4) / 4; step > 1; step -= 0.25) {
      if (Fits(step, window, room)) {
        factor = step;
        break;
      }
    }
  }
  return {factor, roomKnown && !Fits(factor, window, room)};
}

}  // namespace zelvanta
