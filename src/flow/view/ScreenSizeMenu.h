#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace zelvanta {

struct ProgramSettings;

// 게임 → 화면 크기: 100 to 200 per cent of the desktop's size, or fitted to the
// screen. The choice is written to the settings file at once and takes effect
// at the next start, which the player is told. The check mark shows what the
// file holds. `whileHeld` runs a choice with the game held, since it may ask.
void AddScreenSizeMenu(QMenu& game, QWidget& window, const ProgramSettings& settings,
                       std::function<void(const std::function<void()>&)> whileHeld);

}  // namespace zelvanta
