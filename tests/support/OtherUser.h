#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <initializer_list>

namespace zelvanta::testing {

// The user the tests become when they run as root, so that file modes count.
constexpr uid_t kUnprivilegedUser = 65534;

// Runs `body` in a child process: as kUnprivilegedUser when the tests run as
// root (root ignores file modes), else as the tests' own user. Returns the
// body's result, or -1 when the child could not become that user or died.
inline int RunUnprivileged(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedUser) != 0 || ::setuid(kUnprivilegedUser) != 0)) {
      ::_exit(255);
    }
    ::_exit(body());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// Makes `folder` refuse new files to the user RunUnprivileged becomes while
// `files` stay that user's to write: as root by giving the files away, else by
// taking the folder's write bit. Undone by AcceptNewFiles.
inline bool RefuseNewFiles(const std::filesystem::path& folder, std::initializer_list<std::filesystem::path> files) {
  if (::geteuid() != 0) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return true;
  }
  for (const auto& file : files) {
    if (::chown(file.c_str(), kUnprivilegedUser, kUnprivilegedUser) != 0) return false;
  }
  return true;
}

inline void AcceptNewFiles(const std::filesystem::path& folder) {
  if (::geteuid() != 0) std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace zelvanta::testing
