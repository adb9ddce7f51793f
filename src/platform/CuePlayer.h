#pragma once

#include <filesystem>
#include <string>

#include "platform/SoundPlayer.h"

namespace zelvanta {

// The game's sound cues. A cue is a Korean word naming the file
// wav/<word>.wav in the program's folder. A cue that cannot be opened or
// played switches sound off; with sound off nothing is opened, played or
// closed, so a missing wav folder goes unnoticed.
class CuePlayer {
 public:
  enum Mode { kOpenAndPlay = 0, kOpen = 1, kPlay = 2, kClose = 3 };

  // Runs one step of a cue (mode as above; kPlay starts the open cue again
  // from its beginning). Returns true when this call has just switched sound
  // off, so the caller can move the sound menu's check mark.
  bool PlayWave(const std::string& appDir, bool& soundOn, const std::string& name, int mode);
  // Closes the open cue whether sound is on or not: the farewell at exit.
  void Close() { player_.Close(); }

  bool IsOpen() const { return player_.IsOpen(); }
  bool IsPlaying() const { return player_.IsPlaying(); }

  static std::filesystem::path CuePath(const std::string& appDir, const std::string& name);

 private:
  SoundPlayer player_;
};

}  // namespace zelvanta
