#include "platform/ProgramPlaces.h"

#include <unistd.h>

#include <cerrno>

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

// Why a folder could not be made or written, for players.
std::string FolderFailureText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "폴더에 쓸 권한이 없습니다.";
    case EEXIST:
    case ENOTDIR:
      return "폴더 자리에 파일이 있습니다.";
    case EROFS:
      return "읽기 전용 디스크에 있습니다.";
    case ENOSPC:
    case EDQUOT:
      return "디스크에 빈 공간이 없습니다.";
    case ENAMETOOLONG:
      return "폴더 경로가 너무 깁니다.";
    default:
      return "폴더를 만들거나 쓰지 못했습니다.";
  }
}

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
  if (error) return "설정 폴더를 만들지 못했습니다: " + folder.string() + "\n" + FolderFailureText(error.value());
  // Found but not writable: the settings and saves would be lost at exit.
  if (::access(folder.c_str(), W_OK) != 0) {
    return "설정 폴더에 쓸 수 없습니다: " + folder.string() + "\n" + FolderFailureText(errno);
  }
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
