#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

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

}  // namespace zelvanta::testing
