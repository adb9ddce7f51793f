// Pacing of the real windows at real speed: how long a walk of n squares
// takes against n times the speed delay, when the second die reports its
// stop after a roll starts, the CPU used while the game waits for a human's
// roll, and the wall time of computer turns at speed level 1.
//
//   window_pacing <program folder>   (needs a display: run under xvfb-run)
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "flow/Movement.h"
#include "flow/view/ProgramWindows.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Fonts.h"
#include "ui/view/MainView.h"

namespace {

using namespace zelvanta;

constexpr int kComputerPlayMs = 180000;
constexpr int kIdleMs = 30000;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void StartGame(MainWindow& w, int type) {
  NewGameSetup setup;
  setup.players = 2;
  setup.names = {"", "하나", "둘", ""};
  setup.types = {0, type, type, kHuman};
  setup.money = {0, 680, 680, 680};
  w.StartNewGame(setup);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  InstallFontSubstitutes();
  ProgramWindows windows(QDir(argv[1]).absolutePath().toStdString() + "/", Random(3));
  MainWindow& w = windows.frmMainform;
  w.show();
  QApplication::processEvents();
  w.SetSound(false);
  StartGame(w, kHuman);
  w.SetHeartbeat(false);

  for (int level : {1, 5}) {
    w.SetSpeed(level);
    for (int squares : {2, 7, 12}) {
      std::vector<double> runs;
      for (int i = 0; i < 3; ++i) {
        GameState s = w.state();
        s.position[1] = 2;  // no start bonus on the way
        QElapsedTimer clock;
        clock.start();
        RunAtOnce(MoveToken(s, w, 1, squares));
        runs.push_back(clock.nsecsElapsed() / 1e6);
      }
      const double expected = squares * w.settings().stepDelay;
      std::printf("walk level %d, %2d squares: median %.1f ms, expected %.0f ms (%+.2f %%)\n", level, squares,
                  Median(runs), expected, (Median(runs) - expected) / expected * 100);
    }
  }

  auto* die1 = w.findChild<DiceWidget*>("RxDice1");
  auto* die2 = w.findChild<DiceWidget*>("RxDice2");
  QObject::disconnect(&w.view(), &MainView::diceStopped, &w, nullptr);
  std::vector<double> stops;
  for (int i = 0; i < 10; ++i) {
    QElapsedTimer clock;
    double stoppedAt = -1;
    QMetaObject::Connection probe =
        QObject::connect(die2, &DiceWidget::stopped, [&] { stoppedAt = clock.nsecsElapsed() / 1e6; });
    clock.start();
    die1->start();
    die2->start();
    while (stoppedAt < 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(probe);
    stops.push_back(stoppedAt);
  }
  std::printf("second die stops after: median %.1f ms, min %.1f, max %.1f (10 rolls)\n", Median(stops),
              *std::min_element(stops.begin(), stops.end()), *std::max_element(stops.begin(), stops.end()));

  // Waiting for a human's roll: the heartbeat blinks the name, nothing else.
  w.SetHeartbeat(true);
  const double cpuBefore = CpuSeconds();
  QElapsedTimer idle;
  idle.start();
  QEventLoop loop;
  QTimer::singleShot(kIdleMs, &loop, &QEventLoop::quit);
  loop.exec();
  std::printf("CPU while waiting for a roll: %.2f %% of a core over %.1f s\n",
              (CpuSeconds() - cpuBefore) / (idle.elapsed() / 1000.0) * 100, idle.elapsed() / 1000.0);

  // Two computers at speed level 1 for a while: rolls per minute of play.
  w.SetSpeed(1);
  int rolls = 0;
  QObject::connect(&w.view(), &MainView::diceStopped, &w, &MainWindow::onDiceStopped);
  QObject::connect(die2, &DiceWidget::stopped, [&] { ++rolls; });
  QTimer answerer;  // the winner's message box, should the game end
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  answerer.start(200);
  StartGame(w, kComputer);
  QElapsedTimer play;
  play.start();
  QEventLoop game;
  QTimer::singleShot(kComputerPlayMs, &game, &QEventLoop::quit);
  game.exec();
  const double minutes = play.elapsed() / 60000.0;
  std::printf("two computers at speed 1: %d rolls in %.1f min, %.1f s per roll%s\n", rolls, minutes,
              minutes * 60 / std::max(rolls, 1), w.state().gameOver ? " (game over)" : "");
  return 0;
}
