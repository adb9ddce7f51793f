// Draws the windows of a game in progress into PNG files, for the README and
// for looking the windows over:  zelvanta_screenshots <program folder> <output folder>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "flow/HeadlessGame.h"
#include "flow/view/GameRecordWindow.h"
#include "flow/view/ProgramWindows.h"
#include "landing/Landing.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "ui/view/MainView.h"

namespace {

using namespace zelvanta;

// Starts a real game for the names and player types, then edits a copy of its state and hands that
// back to the window. Players count from 1, so slot 0 of each list is filler.
void SetUpMidGame(MainWindow& w) {
  NewGameSetup setup;
  setup.players = 3;
  setup.names = {"", "은하", "별님", "컴퓨터"};
  setup.types = {0, kHuman, kHuman, kComputer};
  setup.money = {0, 680, 680, 680};
  w.StartNewGame(setup);
  GameState s = w.state();
  // Square, owner, buildings: {12, 2, 4} gives square 12 to player 2 with a building value of 4.
  const int owned[][3] = {{2, 1, 2},  {3, 1, 1},  {6, 2, 0},  {9, 3, 0},  {12, 2, 4}, {13, 2, 3},
                          {16, 1, 0}, {19, 3, 1}, {22, 1, 0}, {25, 2, 0}, {27, 2, 2}, {32, 3, 0},
                          {33, 3, 0}, {37, 1, 0}, {39, 3, 2}, {40, 3, 4}};
  for (const auto& [square, owner, buildings] : owned) {
    s.owner[square] = owner;
    s.buildings[square] = buildings;
  }
  const int positions[] = {0, 17, 24, 31};
  const int cash[] = {0, 412, 1250, 96};
  for (int p = 1; p <= 3; ++p) {
    s.position[p] = positions[p];
    s.cash[p] = cash[p];
  }
  s.blackHoleStay[3] = 2;
  s.rentTicket[1] = true;
  s.escapeTicket[2] = true;
  s.currentPlayer = 2;
  // Until this call the edits live only in the local copy; the drawing calls below come after it
  // so that they work on the restored game.
  w.ShowRestoredGame(s);
  for (int p = 1; p <= 3; ++p) {
    w.PlaceToken(p, positions[p]);
    w.ShowPlayer(p);
  }
  w.ShowBoardMarks();
  w.ShowRanking();
  w.ShowPlayerToMove(2);
  // The name is written out by hand and has to match player 2 in the setup, who is also the player
  // to move.
  w.SetStatus("[별님]님!!!     주사위 버튼을 눌러 주세요!!!");
}

// Pending events are handled first, so that layout and repaints are done before the grab. A failed
// write is reported and the run goes on to the next picture.
void Save(QWidget& widget, const QString& path) {
  QApplication::processEvents();
  if (!widget.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QApplication has already taken out the options it knows, such as -platform, so only the two
  // folders are counted.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <program folder> <output folder>\n", argv[0]);
    return 2;
  }
  InstallFontSubstitutes();
  Pace::SetScale(0.0);
  const QString out = QString::fromLocal8Bit(argv[2]);
  // Saving a picture does not create folders, so the output folder has to exist before the first
  // Save.
  QDir().mkpath(out);
  // absolutePath ends without a slash, hence the one added. The fixed seed gives the random source
  // the same start on each run.
  ProgramWindows windows(QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString() + "/", Random(7));
  MainWindow& w = windows.frmMainform;
  w.show();
  Save(w, out + "/start.png");

  SetUpMidGame(w);
  Save(w, out + "/game.png");

  // The record window over the story of a seeded game of computers.
  HeadlessGame story(5, 3);
  GameRecord record;
  record.KeepChances({});
  // The record is attached before play starts, so that it can follow the game from its first move.
  story.KeepRecord(record);
  story.Play(20000);
  GameRecordWindow recordWindow(w.dialogContext(), record);
  // One window serves three pictures; each Open picks the tab for the Save after it.
  recordWindow.Open(GameRecordWindow::kLinesTab);
  Save(recordWindow, out + "/record.png");
  recordWindow.Open(GameRecordWindow::kChartTab);
  Save(recordWindow, out + "/chart.png");
  recordWindow.Open(GameRecordWindow::kChancesTab);
  Save(recordWindow, out + "/chances.png");
  recordWindow.hide();

  windows.frmHelp.OpenFromMenu(kBuildingTopic);
  Save(windows.frmHelp, out + "/help.png");
  windows.frmHelp.hide();

  // The landing dialog over a rent, the sale dialog for player 1: both modal,
  // drawn once open and then closed.
  QTimer::singleShot(50, [&] {
    // Runs from the event loop of the open dialog, because ShowLanding below holds main until the
    // dialog closes. Without the reject at the end the program would wait there for a user.
    Save(windows.frmMove, out + "/landing.png");
    windows.frmMove.findChild<QAbstractButton*>("btnHint")->click();
    Save(windows.frmMove, out + "/landing-hint.png");
    windows.frmMove.reject();
  });
  // The landing is shown over a copy of the game: the picture is all it is for.
  GameState s = w.state();
  s.currentPlayer = 2;
  // From 9 to 13 is four squares, matching the 2 and 2 passed to ResolveLanding.
  s.previousPosition[2] = 9;
  s.position[2] = 13;
  LandingSheet sheet;
  // The sheet goes through ResolveLanding before the session is built on it.
  RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 2, 2, sheet));
  LandingSession landing(s, w, sheet);
  windows.frmMove.ShowLanding(landing);

  QTimer::singleShot(50, [&] {
    Save(windows.frmSale, out + "/sale.png");
    windows.frmSale.reject();
  });
  // A single-shot timer fires once, so each of the two sale calls needs its own, queued just
  // before it.
  w.onSellDeedsClicked(3);
  QTimer::singleShot(50, [&] {
    windows.frmSale.findChild<QAbstractButton*>("btnHint")->click();
    Save(windows.frmSale, out + "/sale-hint.png");
    windows.frmSale.reject();
  });
  w.onSellDeedsClicked(1);

  // The card picker after a pick.
  QTimer::singleShot(50, [&] {
    windows.frmMoon.findChild<QAbstractButton*>("btnMoon8")->click();
    // The second timer lets the event loop run between the pick and the picture. The last click
    // follows the Save, since PickCard has to return before main can end.
    QTimer::singleShot(50, [&] {
      Save(windows.frmMoon, out + "/picker.png");
      windows.frmMoon.findChild<QAbstractButton*>("RxSpeedButton16")->click();
    });
  });
  windows.frmMoon.PickCard(kMoonDeck);
  return 0;
}
