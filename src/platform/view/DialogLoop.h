#pragma once

#include <functional>

class QDialog;

namespace zelvanta {

// Shows a dialog that answers by itself (a computer's landing, card or sale)
// and returns once it has closed, with its result. Unlike exec() it leaves
// the windows behind it answering, so the pause button takes every click
// meanwhile; the game's own guards keep everything else waiting.
int RunBesideTheGame(QDialog& dialog);

// Runs the windows, input included, until `done` holds: for an answer that
// comes from another computer. The game's own guards keep every game action
// waiting meanwhile.
void RunUntil(const std::function<bool()>& done);

}  // namespace zelvanta
