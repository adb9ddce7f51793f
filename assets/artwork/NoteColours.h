#pragma once

// The colours of the bank notes. The small notes of the sale dialog and the
// tall notes of the help page share them, so a player learns one colour per value.

#include <QColor>

namespace zelvanta::art {

// The note values, largest first, as the dialogs lay them out.
inline constexpr int kNoteValues[] = {100, 50, 10, 5, 1};

// The face colour of a note of value 100, 50, 10, 5 or 1.
inline QColor NoteFace(int value) {
  switch (value) {
    case 100:
      return QColor(238, 192, 64);  // gold
    case 50:
      return QColor(120, 196, 110);  // green
    case 10:
      return QColor(104, 156, 228);  // blue
    case 5:
      return QColor(240, 150, 190);  // pink
    default:
      return QColor(184, 186, 196);  // grey
  }
}

// The dark colour of the same note: its frame, its figures and its pattern.
inline QColor NoteInk(int value) {
  switch (value) {
    case 100:
      return QColor(112, 72, 0);
    case 50:
      return QColor(26, 86, 34);
    case 10:
      return QColor(20, 56, 132);
    case 5:
      return QColor(132, 34, 86);
    default:
      return QColor(64, 66, 80);
  }
}

}  // namespace zelvanta::art
