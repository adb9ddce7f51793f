#pragma once

#include <string>

class QWidget;

namespace zelvanta {

// Tells the player that the sound library is not installed, so the game is
// silent while sound stays switched on. The box does not wait for an answer:
// the game goes on behind it.
void TellSoundLibraryMissing(QWidget* parent, const std::string& appDir);

}  // namespace zelvanta
