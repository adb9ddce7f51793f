#pragma once

#include <QObject>

class QAction;

namespace zelvanta {

class MainWindow;

// Keeps the game being played for the next start (saves/ResumeGame.h) and
// offers it back: the 이어하기 item of the 파일 menu, and a question when the
// program starts with a game kept.
class GameKeeper : public QObject {
  Q_OBJECT
 public:
  GameKeeper(MainWindow& window, QAction* resumeItem);

  // The menu item goes with a game kept and none being played.
  void Refresh();
  // A roll has been played out: every few rolls the game is kept.
  void AfterRoll();
  // The game has ended: nothing is left to go on with.
  void GameEnded();
  // The exit: the game is kept unless a roll is half played (the last kept
  // state stands then). Throws IniWriteError.
  void AtExit(bool rollUnderWay);
  // At the start, with a game kept: go on with it?
  void OfferAtStart();
  void Resume();

 private:
  MainWindow& window_;
  QAction* resumeItem_;
  int rollsSinceKept_ = 0;
};

}  // namespace zelvanta
