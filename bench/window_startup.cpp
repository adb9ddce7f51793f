// Start-up of the game's windows: from process start to the first paint of the
// main window, printed in milliseconds, with the peak memory so far in KiB. With "minimal" it does the same for a
// bare QMainWindow, the yardstick bench/startup.sh compares against.
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "flow/view/ProgramWindows.h"
#include "platform/view/Fonts.h"

namespace {

// Milliseconds since this process started, from /proc.
double SinceProcessStart() {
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
long PeakKiB() {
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

// The first paint of anything inside the shown window.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget*& window) : window_(window) {}
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (event->type() == QEvent::Paint && !done_ && widget && window_ && widget->window() == window_) {
      done_ = true;
      std::printf("%.1f %ld\n", SinceProcessStart(), PeakKiB());
      // exit(), not quit(): quit() would ask the game to close, and it asks back.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

 private:
  QWidget*& window_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool minimal = argc > 1 && std::string(argv[1]) == "minimal";
  std::unique_ptr<QMainWindow> bare;
  std::unique_ptr<zelvanta::ProgramWindows> windows;
  QWidget* shown = nullptr;
  FirstPaint probe(shown);
  app.installEventFilter(&probe);
  if (minimal) {
    bare = std::make_unique<QMainWindow>();
    bare->setFixedSize(1024, 730);
    shown = bare.get();
  } else {
    zelvanta::InstallFontSubstitutes();
    const std::string dir = argc > 2 ? argv[2] : QCoreApplication::applicationDirPath().toStdString() + "/../bin";
    windows = std::make_unique<zelvanta::ProgramWindows>(QDir(QString::fromStdString(dir)).absolutePath().toStdString(),
                                                         zelvanta::Random(1));
    shown = &windows->frmMainform;
  }
  shown->show();
  return QApplication::exec();
}
