#pragma once

#include <string>

#include "model/PlayerName.h"

namespace zelvanta {

// Whether a name typed in the new-game dialog can be saved and read back
// exactly: text code page 949 can hold, no line break or other control
// character, at most kMaxPlayerNameLength characters. Empty is fine.
bool IsAcceptablePlayerName(const std::string& utf8);

}  // namespace zelvanta
