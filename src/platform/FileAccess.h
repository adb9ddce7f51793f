#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace zelvanta {

// How the settings file meets the disk. A reader takes a shared lock and a
// writer an exclusive one on the file for its whole read-modify-write, so two
// copies of the game saving at once take turns and neither loses the other's
// save. A pipe or device in the file's place is refused by its type and never
// opened in a way that could block.

// A file that could not be read or written; what() says why, in Korean.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest settings file read or written: the game's own is a few tens of
// kilobytes, and anything far larger would only freeze the window.
constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

// The whole file; nullopt when there is none. Throws FileError when there is
// one that cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// One read-modify-write of a file, holding its lock from the read to the end.
// A missing file is created empty to hold the lock and removed again when
// nothing replaces it.
class FileUpdate {
 public:
  // Locks and reads the file. Throws FileError when it cannot be read, is
  // read-only (even to an administrator), larger than kMaxFileBytes or another
  // program holds it too long.
  explicit FileUpdate(std::string path);
  ~FileUpdate();
  FileUpdate(const FileUpdate&) = delete;
  FileUpdate& operator=(const FileUpdate&) = delete;

  const std::string& Content() const { return content_; }

  // Replaces the file with the new content through a temporary file renamed
  // over it, keeping the owner, group and mode where the system allows.
  // First, with keepBackup, the previous content goes to BackupPathOf(path)
  // the same way. In a folder that takes no new file the file is written in
  // place, but only once a whole backup stands beside it: the previous
  // content written over the backup in place, or, without keepBackup, the
  // backup already there; with neither the save is refused. Symbolic links
  // are written through. Throws FileError; the file then holds exactly what
  // it held before.
  void Replace(const std::string& content, bool keepBackup);

 private:
  void PutBackIfChanged(const std::string& target) const;
  void RemoveIfCreated();

  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool replaced_ = false;
  std::string content_;
};

// Where the file's previous content is kept: "<path>.bak".
std::string BackupPathOf(const std::string& path);

// Removes what interrupted saves left beside the file and its backup, all
// named "<name>.tmp.<pid>.<n>"; any other name is the player's and stays.
// Holds the lock of the file at the path meanwhile, so another copy's save in
// progress keeps its temporary file.
void RemoveLeftoverTemporaryFiles(const std::string& path);

// Whether a name beside the file "name" is one that RemoveLeftoverTemporaryFiles removes.
bool IsLeftoverTemporaryName(const std::string& name, const std::string& candidate);

}  // namespace zelvanta
