#include "platform/CuePlayer.h"

namespace zelvanta {

std::filesystem::path CuePlayer::CuePath(const std::string& appDir, const std::string& name) {
  return std::filesystem::path(appDir) / "wav" / (name + ".wav");
}

bool CuePlayer::PlayWave(const std::string& appDir, bool& soundOn, const std::string& name, int mode) {
  if (!soundOn) return false;
  bool ok = true;
  switch (mode) {
    case kOpenAndPlay:
      ok = player_.Open(CuePath(appDir, name)) && player_.Play();
      break;
    case kOpen:
      ok = player_.Open(CuePath(appDir, name));
      break;
    case kPlay:
      ok = player_.Play();
      break;
    case kClose:
      player_.Close();
      break;
    default:
      break;
  }
  if (ok) return false;
  soundOn = false;
  return true;
}

}  // namespace zelvanta
