#pragma once

#include <string>

class QWidget;

namespace zelvanta {

// Puts a top-level window where it stood at the last exit (platform/
// WindowPlace.h), when a screen still holds that place; call before it is
// first shown. Otherwise the desktop places it.
void PutWhereItWas(QWidget& window, const std::string& configFile);

// Writes where the window stands now. Throws IniWriteError.
void KeepWhereItIs(const QWidget& window, const std::string& configFile);

}  // namespace zelvanta
