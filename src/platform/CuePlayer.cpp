/*
 * Maps each cue step to calls on one shared player, so a replay or close acts on whatever an
 * earlier step opened.
 */
#include "platform/CuePlayer.h"

namespace zelvanta {

std::filesystem::path CuePlayer::CuePath(const std::string& appDir, Cue cue) {
  return std::filesystem::path(appDir) / "wav" / (std::string(CueWord(cue)) + ".wav");
}

bool CuePlayer::Play(const std::string& appDir, bool& soundOn, Cue cue, CueStep step) {
  if (!soundOn || player_.LibraryMissing()) return false;
  bool ok = true;
  switch (step) {
    case CueStep::kOpenAndPlay:
      ok = player_.Open(CuePath(appDir, cue)) && player_.Play();
      break;
    case CueStep::kOpen:
      ok = player_.Open(CuePath(appDir, cue));
      break;
    case CueStep::kReplay:
      ok = player_.Play();
      break;
    case CueStep::kClose:
      player_.Close();
      break;
  }
  // A close leaves ok true, so it can't switch sound off.
  if (ok) return false;
  // Missing only since the check at the top, so this is reached once; soundOn stays true.
  if (player_.LibraryMissing()) {
    if (tellLibraryMissing_) tellLibraryMissing_();
    return false;
  }
  soundOn = false;
  return true;
}

}  // namespace zelvanta
