#pragma once

#include <cstdint>
#include <string>

namespace zelvanta {

// The program's own settings, kept apart from any game: where its files are,
// whether it plays sounds and how fast the tokens walk.
struct ProgramSettings {
  std::string appDir;      // the program's folder, with a trailing separator
  std::string configFile;  // settings and saved games
  bool soundOn = false;
  int32_t stepDelay = 0;  // ms per walked square at the chosen speed
};

}  // namespace zelvanta
