#pragma once

class QWidget;

namespace zelvanta {

// 도움말 → "Zelvanta 정보": the game's name, release and licence and a line on
// what it is, in a modal box over parent.
void ShowAboutBox(QWidget* parent);

}  // namespace zelvanta
