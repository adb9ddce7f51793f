#include "platform/FileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zelvanta {
namespace {

using Clock = std::chrono::steady_clock;

// A save takes milliseconds; a lock held far longer belongs to a program that
// hangs, and the player hears about it instead of waiting with it.
constexpr auto kWriteLockWait = std::chrono::seconds(5);
// A reader that cannot get its lock reads anyway: at worst it sees a file
// being written in place, which then reads as defaults.
constexpr auto kReadLockWait = std::chrono::seconds(1);

const char kLockTimeout[] = "다른 프로그램이 이 파일을 쓰고 있습니다.";
const char kNoWayBack[] =
    "폴더에 새 파일을 만들 수 없어 이전 파일의 백업을 남길 수 없습니다. 그대로 덮어쓰다 끊기면 파일이 망가지므로 "
    "저장하지 않았습니다.";
const char kTooLarge[] = "파일이 16메가바이트보다 커서 게임의 설정 파일로 읽지 않습니다.";

std::string FailureText(int error, bool writing) {
  switch (error) {
    case EACCES:
    case EPERM:
      return writing ? "파일에 쓸 권한이 없습니다." : "파일을 읽을 권한이 없습니다.";
    case EISDIR:
      return "파일 자리에 폴더가 있습니다.";
    case ENOENT:
    case ENOTDIR:
      return "파일이 들어갈 폴더가 없습니다.";
    case EROFS:
      return "읽기 전용 디스크에 있습니다.";
    case ENOSPC:
    case EDQUOT:
      return "디스크에 빈 공간이 없습니다.";
    case EFBIG:
      return "파일이 허용된 크기를 넘습니다.";
    case ELOOP:
      return "심볼릭 링크가 끝없이 이어집니다.";
    case ENAMETOOLONG:
      return "파일 경로가 너무 깁니다.";
    case EIO:
      return writing ? "디스크에 쓰는 중 오류가 났습니다." : "디스크에서 읽는 중 오류가 났습니다.";
    default:
      return writing ? "파일에 쓰지 못했습니다." : "파일을 읽지 못했습니다.";
  }
}

// Only a plain file holds settings: a folder, pipe or device in its place is
// refused before it is opened.
void RequireRegular(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return;
  if (S_ISDIR(st.st_mode)) throw FileError(FailureText(EISDIR, false));
  throw FileError("보통 파일이 아닙니다 (파이프나 장치 파일).");
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

bool LockBefore(int fd, int operation, Clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void RequireSize(const struct stat& st) {
  if (st.st_size > static_cast<off_t>(kMaxFileBytes)) throw FileError(kTooLarge);
}

// Throws FileError when the file cannot be read to its end or grows past
// kMaxFileBytes while it is read.
std::string ReadAll(int fd, size_t sizeHint) {
  std::string out;
  out.reserve(std::min(sizeHint, kMaxFileBytes));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<size_t>(n));
      if (out.size() > kMaxFileBytes) throw FileError(kTooLarge);
    } else if (n == 0) {
      return out;
    } else if (errno != EINTR) {
      throw FileError(FailureText(errno, false));
    }
  }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Gives a new file the owner, group and mode of the one it stands in for, as
// far as the system lets this user; the mode always.
int TakeOwnerAndMode(int fd, const struct stat& like) {
  // Not allowed the owner, the group alone may still be; refused both, the
  // file stays this user's, as a file they had written in place would.
  const bool owned =
      ::fchown(fd, like.st_uid, like.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), like.st_gid) == 0;
  static_cast<void>(owned);
  return ::fchmod(fd, like.st_mode & 07777) == 0 ? 0 : errno;
}

// Writes the whole content over an existing plain file in place; 0 or the
// errno of the failure. A link is never followed: the caller resolves it.
int WriteInPlace(const std::string& path, const std::string& content) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EISDIR;
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::pwrite(fd.get(), content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) done += static_cast<size_t>(n);
  }
  if (::ftruncate(fd.get(), static_cast<off_t>(content.size())) != 0) return errno;
  return ::fsync(fd.get()) == 0 ? 0 : errno;
}

bool IsPlainFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// WriteByRenaming's answer when no file can be made beside the file: a
// folder the player may not add to, or a disk too full for one more file.
// The file is then written in place, where its old room may still hold it.
constexpr int kNoNewFile = -1;

std::atomic<unsigned> temporaryCount{0};

// Writes the content to "<path>.tmp.<pid>.<n>" and renames it over the file,
// so a save cut short leaves the old file whole and a leftover that
// RemoveLeftoverTemporaryFiles can tell from the player's own files.
// The new file takes the owner, group and mode of `like`. 0, kNoNewFile or
// the errno of the failure.
int WriteByRenaming(const std::string& path, const std::string& content, const struct stat& like) {
  std::string temporary;
  int fd = -1;
  while (fd < 0) {
    temporary = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temporaryCount++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return kNoNewFile;
  }
  const Descriptor out(fd);
  size_t done = 0;
  int error = 0;
  while (done < content.size() && error == 0) {
    const ssize_t n = ::write(out.get(), content.data() + done, content.size() - done);
    if (n > 0) done += static_cast<size_t>(n);
    if (n < 0 && errno != EINTR) error = errno;
  }
  if (error == 0) error = TakeOwnerAndMode(out.get(), like);
  if (error == 0 && ::fsync(out.get()) != 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The rename itself reaches the disk only with its folder.
  const Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return 0;
}

// The leftovers of saves of the file and of its backup.
void RemoveLeftoversBeside(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string name = NameOf(path);
  const std::string backup = NameOf(BackupPathOf(path));
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsLeftoverTemporaryName(name, entry->d_name) || IsLeftoverTemporaryName(backup, entry->d_name)) {
      leftovers.emplace_back(entry->d_name);
    }
  }
  ::closedir(dir);
  for (const std::string& leftover : leftovers) {
    const std::string full = folder + "/" + leftover;
    struct stat st {};
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(full.c_str());
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw FileError(FailureText(errno, false));
  }
  RequireRegular(st);
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError(FailureText(errno, false));
  }
  if (::fstat(fd.get(), &st) != 0) throw FileError(FailureText(errno, false));
  RequireRegular(st);
  RequireSize(st);
  LockBefore(fd.get(), LOCK_SH, Clock::now() + kReadLockWait);
  return ReadAll(fd.get(), static_cast<size_t>(st.st_size));
}

FileUpdate::FileUpdate(std::string path) : path_(std::move(path)) {
  const auto deadline = Clock::now() + kWriteLockWait;
  struct stat st {};
  try {
    for (;;) {
      const bool exists = ::stat(path_.c_str(), &st) == 0;
      if (!exists && errno != ENOENT) throw FileError(FailureText(errno, true));
      if (exists) RequireRegular(st);
      const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (exists ? 0 : O_CREAT);
      Descriptor fd(::open(path_.c_str(), flags, 0666));
      if (fd.get() < 0) {
        // Gone between the two looks: another copy's save renamed over it.
        if (exists && errno == ENOENT && Clock::now() < deadline) continue;
        throw FileError(FailureText(errno, true));
      }
      if (::fstat(fd.get(), &st) != 0) throw FileError(FailureText(errno, true));
      RequireRegular(st);
      if (!LockBefore(fd.get(), LOCK_EX, deadline)) throw FileError(kLockTimeout);
      // Another copy's save may have put a new file in place while this one
      // waited; the lock that counts is the one on the file now there.
      struct stat now {};
      if (::stat(path_.c_str(), &now) == 0 && SameFile(now, st)) {
        fd_ = fd.release();
        created_ = !exists;
        break;
      }
      if (Clock::now() >= deadline) throw FileError(kLockTimeout);
    }
    // No write bit at all means the player made the file read-only; an
    // administrator, whom the system lets write anyway, is held to that too.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw FileError("읽기 전용 파일입니다.");
    if (::access(path_.c_str(), W_OK) != 0) throw FileError(FailureText(errno, true));
    RequireSize(st);
    content_ = ReadAll(fd_, static_cast<size_t>(st.st_size));
  } catch (...) {
    RemoveIfCreated();
    if (fd_ >= 0) ::close(fd_);
    throw;
  }
}

FileUpdate::~FileUpdate() {
  RemoveIfCreated();
  ::close(fd_);
}

void FileUpdate::Replace(const std::string& content, bool keepBackup) {
  // A link is written through: the new file goes beside the file it names.
  std::string target = path_;
  if (char* real = ::realpath(path_.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw FileError(FailureText(errno, true));
  // The previous file goes to the backup first; a file this update created
  // held nothing to keep.
  const std::string backup = BackupPathOf(path_);
  bool wayBack = created_ || (keepBackup && WriteByRenaming(backup, content_, st) == 0);
  int error = WriteByRenaming(target, content, st);
  if (error == kNoNewFile) {
    // In place, a save cut short leaves the file torn: only with a whole
    // backup beside it, the previous file or, when that is not worth
    // keeping, the earlier backup.
    if (!wayBack) wayBack = keepBackup ? WriteInPlace(backup, content_) == 0 : IsPlainFile(backup);
    if (!wayBack) throw FileError(kNoWayBack);
    error = WriteInPlace(target, content);
    if (error != 0) PutBackIfChanged(target);
  }
  if (error != 0) throw FileError(FailureText(error, true));
  replaced_ = true;
  content_ = content;
}

// Only a file written in place can have changed when a save failed: that one
// gets its old bytes back.
void FileUpdate::PutBackIfChanged(const std::string& target) const {
  std::string now;
  try {
    if (::lseek(fd_, 0, SEEK_SET) == 0) now = ReadAll(fd_, content_.size());
  } catch (const FileError&) {
  }
  if (now != content_) WriteInPlace(target, content_);
}

void FileUpdate::RemoveIfCreated() {
  if (!created_ || replaced_ || fd_ < 0) return;
  struct stat mine {};
  struct stat there {};
  if (::fstat(fd_, &mine) == 0 && mine.st_size == 0 && ::lstat(path_.c_str(), &there) == 0 && SameFile(mine, there)) {
    ::unlink(path_.c_str());
  }
  created_ = false;
}

bool IsLeftoverTemporaryName(const std::string& name, const std::string& candidate) {
  if (candidate.size() <= name.size() + 1 || candidate.compare(0, name.size(), name) != 0 ||
      candidate[name.size()] != '.') {
    return false;
  }
  const std::string_view rest = std::string_view(candidate).substr(name.size() + 1);
  if (!rest.starts_with("tmp.")) return false;
  const std::string_view numbers = rest.substr(4);
  const size_t dot = numbers.find('.');
  return dot != std::string_view::npos && AllDigits(numbers.substr(0, dot)) && AllDigits(numbers.substr(dot + 1));
}

std::string BackupPathOf(const std::string& path) { return path + ".bak"; }

void RemoveLeftoverTemporaryFiles(const std::string& path) {
  // Leftovers lie beside the file a link points to; older versions left them beside the link.
  std::vector<std::string> places = {path};
  if (char* target = ::realpath(path.c_str(), nullptr)) {
    if (target != path) places.emplace_back(target);
    std::free(target);
  }
  const auto removeAll = [&] {
    for (const std::string& place : places) RemoveLeftoversBeside(place);
  };
  const auto deadline = Clock::now() + kReadLockWait;
  for (;;) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Without a file no save is under way: a save creates the file first.
    if (fd.get() < 0) return removeAll();
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (!LockBefore(fd.get(), LOCK_EX, deadline)) return;
    // As for a save: another copy's save may have renamed a new file in place
    // meanwhile, and its temporary file is guarded by the lock on that one.
    struct stat now {};
    if (::stat(path.c_str(), &now) == 0 && SameFile(now, st)) return removeAll();
    if (Clock::now() >= deadline) return;
  }
}

}  // namespace zelvanta
