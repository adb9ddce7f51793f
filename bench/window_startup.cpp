// Start-up of the game's windows: from process start to the first paint of the
// main window, printed in milliseconds, with the peak memory so far in KiB. The
// game starts as the program does (Qt's Korean texts, font substitutes, window
// icon, all eight windows). With "minimal" it does the same for a bare
// QMainWindow showing a Hangul label, the yardstick bench/startup.sh compares
// against.
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "flow/view/ProgramWindows.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"
#include "platform/view/QtKorean.h"

namespace {

// Milliseconds since the launch: from the time in ZELVANTA_LAUNCHED_NS (the
// real-time clock in nanoseconds, set by whoever starts this program), else
// since the process started by /proc, which counts in steps of 10 ms.
double SinceLaunch() {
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
      std::printf("%.1f %ld\n", SinceLaunch(), PeakKiB());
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
  QTranslator qtKorean;
  QWidget* shown = nullptr;
  FirstPaint probe(shown);
  app.installEventFilter(&probe);
  if (minimal) {
    bare = std::make_unique<QMainWindow>();
    bare->setFixedSize(1024, 730);
    bare->setCentralWidget(new QLabel(QStringLiteral("우주 여행을 떠나요"), bare.get()));
    shown = bare.get();
  } else {
    zelvanta::InstallQtKorean(qtKorean);
    zelvanta::InstallFontSubstitutes();
    const std::string dir = argc > 2 ? argv[2] : QCoreApplication::applicationDirPath().toStdString() + "/../bin";
    QApplication::setWindowIcon(QIcon(QString::fromStdString(dir + "/" + zelvanta::pictures::kAppIcon)));
    windows = std::make_unique<zelvanta::ProgramWindows>(QDir(QString::fromStdString(dir)).absolutePath().toStdString(),
                                                         zelvanta::Random(1));
    shown = &windows->frmMainform;
  }
  shown->show();
  return QApplication::exec();
}
