#pragma once

class QDialog;

namespace zelvanta {

// Shows a dialog that answers by itself (a computer's landing, card or sale)
// and returns once it has closed, with its result. Unlike exec() it leaves
// the windows behind it answering, so the pause button takes every click
// meanwhile; the game's own guards keep everything else waiting.
int RunBesideTheGame(QDialog& dialog);

}  // namespace zelvanta
