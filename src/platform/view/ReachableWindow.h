#pragma once

class QMainWindow;
class QSize;

namespace zelvanta {

// A fixed-size main window that is larger than room (logical pixels, frame
// excluded) gets its content in a scroll area and shrinks to room, so every
// part of it can be reached. The menu bar and status line stay in view. A
// window that fits is left as it is. Call before the window is first shown.
void KeepWithinRoom(QMainWindow& window, const QSize& room);

// From now on every window and dialog of the program that is shown reaching
// past an edge of its screen's free area is moved inside it (a dialog placed
// beside the main window on a small screen); others stay where they were put.
void KeepWindowsOnScreen();

}  // namespace zelvanta
