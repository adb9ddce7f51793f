#pragma once

namespace zelvanta {

struct Extent {
  double width = 0;
  double height = 0;
};

// The main window keeps its fixed layout at every size. Qt draws windows
// wrongly at scale factors below 1, so the game is never drawn smaller than
// the desktop's own size: where the window does not fit even then, its content
// scrolls instead. Larger factors are quarter steps, which keep the pictures
// sharp.

// The size the player chose under 게임 → 화면 크기, kept in Config.INI's
// [Main]: a percentage of the desktop's size, or kFitScreen.
inline constexpr char kScreenSizeKey[] = "ScreenSize";
inline constexpr int kFitScreen = 0;
inline constexpr int kScreenSizes[] = {100, 125, 150, 200};

// A stored value as one of kScreenSizes, anything else as kFitScreen.
int ScreenSizeOrFit(int stored);

struct ScreenScale {
  double factor = 1;     // the QT_SCALE_FACTOR to use, never below 1
  bool scrolls = false;  // the main window does not fit at that factor
};

// desktop: the QT_SCALE_FACTOR the program was started with (1 when unset);
// size: the player's choice; window: the main window with its frame, in
// logical pixels; room: the screen's free area at a factor of 1. Fitted to
// the screen, the desktop's factor is kept where the window fits and lowered
// to the largest quarter step that fits otherwise. A chosen size is kept even
// where it does not fit.
ScreenScale ChooseScale(double desktop, int size, Extent window, Extent room);

// The main window with its menu bar and status line, and the frame and title
// bar the desktop draws around it, in logical pixels.
inline constexpr Extent kMainWindow{1016, 683 + 26};
inline constexpr Extent kWindowFrame{12, 40};
inline constexpr Extent kMainWindowWithFrame{kMainWindow.width + kWindowFrame.width,
                                             kMainWindow.height + kWindowFrame.height};

}  // namespace zelvanta
