/*
 * Carries a signal out of its handler as one byte through a socket pair, whose other end wakes the
 * event loop to call quit_. The pair and the former handlings are file-wide because a handler
 * receives no object.
 */
#include "platform/view/QuitSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <iterator>

namespace zelvanta {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The write end is all a signal handler may touch.
int pipeEnds[2] = {-1, -1};
struct sigaction former[std::size(kSignals)];

void OnSignal(int number) {
  const char byte = static_cast<char>(number);
  const int saved = errno;
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : quit_(std::move(quit)) {
  // Non-blocking, so the draining read ends once the pair is empty. On failure notifier_ stays
  // null and the signals are left alone.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    quit_();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &former[i]);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  // The handlers go first, so none can write to a closed descriptor.
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &former[i], nullptr);
  notifier_.reset();
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

}  // namespace zelvanta
