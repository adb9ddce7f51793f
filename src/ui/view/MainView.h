#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "model/GameState.h"
#include "platform/Random.h"

class QLabel;
class QMainWindow;
class QPixmap;
class QStatusBar;
class QWidget;

namespace zelvanta {

class DiceWidget;
class SpeedButton;

// Everything the main window shows below its menu: the board with marks,
// building pictures, tokens and scoreboard; the player panels; the control
// area with order buttons, start button and dice; the status bar. It reads
// the game state when asked and keeps no game data of its own.
class MainView : public QObject {
  Q_OBJECT
 public:
  MainView(QMainWindow& window, GameState& state, Random& random);
  ~MainView() override;

  // The view operations.
  void ShowPlayer(int p);
  void ShowBoardMarks();
  void ClearBoardMarks();
  void ShowRanking();
  void ShowSquareCard(int square);
  void PlaceToken(int p, int square);
  void ShowWalkStep(int p, int square, int frame);
  void EndWalk();
  void SetStatus(const QString& text);
  // Heartbeat blink: names back to their colours, then the current player's
  // order-button caption and name panel in the blink colour (step 1..10);
  // step 0 only resets.
  void Blink(int currentPlayer, int step);
  // Colour of the dice panel and dice for the rolling player.
  void ColourDice(int p);

  // Mouse-down handlers of the board picture, the building pictures and the
  // card panel: left button only.
  void ImgWallMouseDown(Qt::MouseButton button, int x, int y);
  void ImgStat2MouseDown(int square, Qt::MouseButton button);
  void panStarMouseDown(Qt::MouseButton button);
  void imgStarMouseDown(Qt::MouseButton button);

  // Controls the game flow drives (all owned by the window).
  SpeedButton* btnP_Order[kMaxPlayers + 1] = {};
  SpeedButton* btnHor[kMaxPlayers + 1] = {};
  SpeedButton* btnPlayer[kMaxPlayers + 1] = {};
  QWidget* panUser[kMaxPlayers + 1] = {};
  QWidget* panControl = nullptr;
  SpeedButton* btnGo = nullptr;
  QWidget* panDice = nullptr;
  QWidget* panDice2 = nullptr;
  SpeedButton* btnGoStart = nullptr;
  DiceWidget* RxDice1 = nullptr;
  DiceWidget* RxDice2 = nullptr;
  SpeedButton* btnHelp = nullptr;
  SpeedButton* btnPause = nullptr;
  QWidget* panStar = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* statusMessage = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Controls;
  void BuildBoard(QWidget* central);
  void BuildScoreboard();
  void BuildPlayerPanels(QWidget* central);
  void BuildControlArea();
  void BuildStatusBar();
  QPixmap DesignPicture(const std::string& path) const;
  // Owner mark and, on a built land, the building picture of square i.
  void ShowSquareMark(int i);

  QMainWindow& window_;
  GameState& state_;
  Random& random_;
  std::unique_ptr<Controls> c_;
};

}  // namespace zelvanta
