#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Cues.h"
#include "platform/SoundPlayer.h"

namespace zelvanta {

// Plays the game's sound cues from the wav folder. A cue that cannot be
// opened or played switches sound off; with sound off nothing is opened,
// played or closed, so a missing wav folder goes unnoticed. Without the sound
// library the player's setting stays as it is: the game is told once and then
// plays nothing, so sound comes back once the library is installed.
class CuePlayer {
 public:
  explicit CuePlayer(const char* mixerLibrary = kMixerLibrary) : player_(mixerLibrary) {}

  // Called once, at the first cue that finds the sound library missing.
  void WhenLibraryMissing(std::function<void()> tell) { tellLibraryMissing_ = std::move(tell); }

  // Runs one step of a cue (kReplay starts the open cue again from its
  // beginning). Returns true when this call has just switched sound off, so
  // the caller can move the sound menu's check mark.
  bool Play(const std::string& appDir, bool& soundOn, Cue cue, CueStep step);
  // Closes the open cue whether sound is on or not: the farewell at exit.
  void Close() { player_.Close(); }
  // Soft cues play at kSoftVolume percent, the others at full level.
  void SetSoft(bool soft) { player_.SetVolume(soft ? kSoftVolume : 100); }
  int Volume() const { return player_.Volume(); }

  static constexpr int kSoftVolume = 35;

  bool IsOpen() const { return player_.IsOpen(); }
  bool IsPlaying() const { return player_.IsPlaying(); }

  static std::filesystem::path CuePath(const std::string& appDir, Cue cue);

 private:
  SoundPlayer player_;
  std::function<void()> tellLibraryMissing_;
};

}  // namespace zelvanta
