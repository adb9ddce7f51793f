#pragma once

class QMainWindow;
class QSize;

namespace zelvanta {

// A fixed-size main window that is larger than room (logical pixels, frame
// excluded) gets its content in a scroll area and shrinks to room, so every
// part of it can be reached. The menu bar and status line stay in view. A
// window that fits is left as it is. Call before the window is first shown.
void KeepWithinRoom(QMainWindow& window, const QSize& room);

}  // namespace zelvanta
