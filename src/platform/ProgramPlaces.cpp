#include "platform/ProgramPlaces.h"

#include <unistd.h>

namespace zelvanta {
namespace fs = std::filesystem;

namespace {

constexpr const char* kConfigName = "Config.INI";

bool HasPictures(const fs::path& dir) {
  std::error_code error;
  return fs::is_directory(dir / "image", error);
}

// access() rather than the permission bits: it also knows read-only mounts
// and the superuser.
bool MayWriteIn(const fs::path& dir) { return ::access(dir.c_str(), W_OK) == 0; }

}  // namespace

ProgramPlaces FindProgramPlaces(const fs::path& programDir, const fs::path& installedDataDir, const fs::path& userDir) {
  ProgramPlaces places;
  const bool besideProgram = HasPictures(programDir);
  if (besideProgram) {
    places.dataDir = programDir;
    places.dataFound = true;
  } else if (HasPictures(installedDataDir)) {
    places.dataDir = installedDataDir;
    places.dataFound = true;
  } else {
    places.dataDir = programDir;
  }

  if (besideProgram && MayWriteIn(programDir)) {
    places.configFile = programDir / kConfigName;
    return places;
  }
  places.configFile = userDir / kConfigName;
  std::error_code error;
  const fs::path beside = programDir / kConfigName;
  if (!fs::exists(places.configFile, error) && fs::is_regular_file(beside, error)) places.adoptFrom = beside;
  return places;
}

std::string PrepareConfigFolder(const ProgramPlaces& places) {
  const fs::path folder = places.configFile.parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "설정 폴더를 만들지 못했습니다: " + folder.string();
  if (places.adoptFrom.empty()) return {};

  // Copied under a temporary name and then renamed, so an interrupted copy
  // never passes for the player's settings.
  fs::path partial = places.configFile;
  partial += ".copying";
  fs::copy_file(places.adoptFrom, partial, fs::copy_options::overwrite_existing, error);
  if (!error && !fs::exists(places.configFile)) fs::rename(partial, places.configFile, error);
  std::error_code ignored;
  fs::remove(partial, ignored);
  if (error)
    return "설정 파일을 복사하지 못했습니다: " + places.adoptFrom.string() + " → " + places.configFile.string();
  return {};
}

}  // namespace zelvanta
