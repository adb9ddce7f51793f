#pragma once

// What the start-up benchmarks measure at the first paint of a window: the
// time since launch, the peak memory and the processor time used so far.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {

// Milliseconds since the launch: from the time in ZELVANTA_LAUNCHED_NS (the
// real-time clock in nanoseconds, set by whoever starts this program), else
// since the process started by /proc, which counts in steps of 10 ms.
inline double SinceLaunch() {
  if (const char* launched = std::getenv("ZELVANTA_LAUNCHED_NS")) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowNs = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    return (nowNs - std::stod(launched)) / 1e6;
  }
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < 22 && stat >> field; ++i) {
  }
  const double startTicks = std::stod(field);
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  return (uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Peak resident memory of this process in KiB, from /proc.
inline long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> value;
      return value;
    }
  }
  return 0;
}

// Processor time of this process so far, user and system, in milliseconds:
// unlike the time since launch, it does not grow when other programs hold
// the processor.
inline double ProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Prints "<ms since launch> <peak KiB> <processor ms>" at the first paint of
// anything inside the watched window, then ends the program.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget*& window) : window_(window) {}
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (event->type() == QEvent::Paint && !done_ && widget && window_ && widget->window() == window_) {
      done_ = true;
      std::printf("%.1f %ld %.1f\n", SinceLaunch(), PeakKiB(), ProcessorMs());
      // exit(), not quit(): quit() would ask the game to close, and it asks back.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

 private:
  QWidget*& window_;
  bool done_ = false;
};

}  // namespace bench
