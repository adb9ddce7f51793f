#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace zelvanta {

// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C) handed to the event
// loop: quit runs there, between two events, where the game may write its
// settings and close. One at a time; the signals' former handling comes back
// when it goes.
class QuitSignals {
 public:
  explicit QuitSignals(std::function<void()> quit);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  std::function<void()> quit_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zelvanta
