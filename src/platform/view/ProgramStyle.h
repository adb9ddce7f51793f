#pragma once

namespace zelvanta {

// Puts the program's style in place: the platform's own, except that the
// menu bar's overflow button gets its icon only when the button is drawn.
// Made at once, that icon is read from a file whose format Qt learns by
// loading every image plugin installed, the vector graphics library with
// them, while the first window is still being built; the game's menu bar
// never overflows. Call after the QApplication is made, before any window.
void InstallProgramStyle();

}  // namespace zelvanta
