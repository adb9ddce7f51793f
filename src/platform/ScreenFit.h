#pragma once

namespace zelvanta {

struct Extent {
  double width = 0;
  double height = 0;
};

// The main window keeps its fixed layout at every size. When the window and
// its frame do not fit the screen's free area, the whole program is drawn
// smaller, as one picture: the scale factor Qt applies to every window is
// lowered until it fits.
//
// scale: the factor in force (QT_SCALE_FACTOR, 1 when unset); window and
// available: logical pixels at that factor. Returns the factor to use, which
// is scale itself when the window fits, and otherwise a little less than the
// exact fit so that rounding never pushes the window past the edge.
double FittingScale(double scale, Extent window, Extent available);

// The main window with its menu bar and status line, and room for the frame
// and title bar the desktop draws around it, in logical pixels.
inline constexpr Extent kMainWindowWithFrame{1016 + 12, 683 + 26 + 40};

}  // namespace zelvanta
