#pragma once

namespace zelvanta {

// The windows name the fonts "굴림체", "굴림" and "MS Sans Serif"; on Linux
// they are served by the Nanum families.
void InstallFontSubstitutes();

}  // namespace zelvanta
