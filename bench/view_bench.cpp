// Times the main window's two heaviest views: painting the whole board with
// every mark and building picture, and one player panel with seven deeds.
// Usage: view_bench [program folder]  (default: ../bin beside this program)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "model/Board.h"
#include "platform/view/Fonts.h"
#include "platform/view/SpeedButton.h"
#include "ui/view/MainView.h"

namespace {

// Sets up a fixed three-player game, shows it in a real main window and times four drawing calls
// on it, each by the median of many runs in microseconds. The order matters: the platform is
// chosen before QApplication exists, and the squares are dealt out before the view is made and
// first shown. The timed calls then run one after another on that same window and state.
double MedianMicroseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  QElapsedTimer clock;
  for (int i = 0; i < runs; ++i) {
    clock.start();
    work();
    times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so the default has to be set
  // first. A value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zelvanta::InstallFontSubstitutes();
  const QString folder = argc > 1 ? QString(argv[1]) : QDir(QCoreApplication::applicationDirPath()).filePath("../bin");

  zelvanta::GameState state;
  zelvanta::ProgramSettings settings;
  settings.appDir = QDir(folder).absolutePath().toStdString() + "/";
  zelvanta::InitBoard(state);
  state.playerCount = 3;
  state.playerName = {"", "하나", "두리", "세나"};
  state.cash = {0, 1234, 567, 89};
  state.position = {0, 12, 31, 27};
  state.blackHoleStay[2] = 2;
  // Every square that can be owned is owned; every land carries buildings.
  for (int i = 1; i <= zelvanta::kSquares; ++i) {
    const int kind = zelvanta::Catalogue().kind[i];
    if (kind != zelvanta::kLand && kind != zelvanta::kSpaceship && kind != zelvanta::kStar) continue;
    // Owners run from 1 to 3 and buildings from 1 to 4: a land square 6 gets owner 1 and 3
    // buildings.
    state.owner[i] = 1 + i % 3;
    if (kind == zelvanta::kLand) state.buildings[i] = 1 + i % 4;
  }
  // Player 1 holds exactly seven deeds.
  int held = 0;
  for (int i = 1; i <= zelvanta::kSquares; ++i) {
    // The && raises the count only on player 1's squares. The eighth and later ones pass to player
    // 2, so no square loses its owner.
    if (state.owner[i] == 1 && ++held > 7) state.owner[i] = 2;
  }

  zelvanta::Random random(1);
  // Declared after the state and settings and before the view, so the view is destroyed first and
  // what it was given outlives it.
  QMainWindow window;
  zelvanta::MainView view(window, state, settings, random);
  window.resize(1016, 705);
  window.show();
  state.playerCount = 3;
  state.currentPlayer = 1;
  view.ShowGameInProgress();
  view.ShowBoardMarks();
  QWidget* board = window.findChild<QWidget*>("panBoard");

  // grab renders the widget into a pixmap at once, so each run includes a full paint without
  // waiting for the event loop.
  const double paint = MedianMicroseconds(300, [&] { board->grab(); });
  // The timing loop processes no events itself, so a repaint that the call merely queues is not
  // part of the figure.
  const double marks = MedianMicroseconds(300, [&] { view.ShowBoardMarks(); });
  const double player = MedianMicroseconds(1000, [&] { view.ShowPlayer(1); });
  const double ranking = MedianMicroseconds(1000, [&] { view.ShowRanking(); });

  std::printf("pictures from %s\n", settings.appDir.c_str());
  std::printf("board painted with all marks and buildings (grab of panBoard): median %8.1f us\n", paint);
  std::printf("ShowBoardMarks, 28 marks and 22 building pictures:           median %8.1f us\n", marks);
  std::printf("ShowPlayer with seven deeds:                                 median %8.1f us\n", player);
  std::printf("ShowRanking, three players:                                  median %8.1f us\n", ranking);
  return 0;
}
