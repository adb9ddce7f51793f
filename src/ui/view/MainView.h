#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <utility>

#include "model/GameState.h"
#include "platform/ProgramSettings.h"
#include "platform/Random.h"

class QMainWindow;
class QPixmap;
class QString;

namespace zelvanta {

class PicturesOnFirstShow;

// Everything the main window shows below its menu: the board with marks,
// building pictures, tokens and scoreboard; the player panels; the control
// area with order buttons, start button and dice; the status bar. It reads
// the game state when asked, keeps no game data of its own and reports the
// clicks on its controls as signals. Controls keep their object names, by
// which tests and the accessibility tree find them.
//
//   MainView view(window, state, random);
//   connect(&view, &MainView::diceClicked, ...);
//   view.ShowGameInProgress();   // after a new or a restored game
class MainView : public QObject {
  Q_OBJECT
 public:
  MainView(QMainWindow& window, const GameState& state, const ProgramSettings& settings, Random& random);
  ~MainView() override;

  // The view operations the rules ask for.
  void ShowPlayer(int p);
  void ShowBoardMarks();
  void ClearBoardMarks();
  void ShowRanking();
  void PlaceToken(int p, int square);
  void ShowWalkStep(int p, int square, int frame);
  void EndWalk();
  // spoken: what a reader hears instead of the text, when it reads badly.
  void SetStatus(const QString& text, const QString& spoken = {});
  // Words for a screen reader alone, the status line unchanged.
  void Say(const QString& text);

  // The whole window brought up to the state of a game just started or
  // restored: tokens, names, panels, the third seat, the pause button of a
  // game of computers, the dice button and the scoreboard.
  void ShowGameInProgress();
  // The player whose order button is down (3 when neither 1 nor 2 is).
  int PlayerToMove() const;
  void ShowPlayerToMove(int p);
  // Heartbeat blink: names back to their colours, then the current player's
  // order-button caption and name panel in the blink colour (step 1..10);
  // step 0 only resets.
  void Blink(int currentPlayer, int step);

  // The dice of player p start rolling in place of the dice button.
  void StartDice(int p);
  // Both faces, once the second die has stopped.
  std::pair<int, int> DiceFaces() const;
  void ShowDiceReady();
  void ShowGameOver();
  bool IsRolling() const;
  // The dice stop where they are and report nothing: the roll is abandoned.
  void StopDice();
  // The dice stop on the faces thrown where the game is hosted.
  void ShowDiceFaces(int die1, int die2);
  // A word over player p's panel on how its seat at another computer stands
  // ("연결 끊김"); empty takes it away.
  void ShowPresence(int p, const QString& text);

  bool IsPaused() const;
  // The pause button's picture follows its state.
  void ShowPauseState();
  // The control area answers clicks once a game has been set up.
  void EnableControls();
  void HideSquareCard();
  void ShowSquareCard(int square);

  // The keyboard: the dice button (or the start button before and after a
  // game) takes the focus, or is pressed as by a click.
  void FocusMainButton();
  void PressMainButton();

 signals:
  void bigStartClicked();
  void diceClicked();
  void diceStopped();
  void pauseClicked();
  void helpClicked();
  // A player's deed button or token: that player's deeds are for sale.
  void sellClicked(int player);
  // An order button pressed by hand.
  void orderClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Controls;
  void BuildBoard(QWidget* central);
  void BuildSquareMarks(QWidget* board);
  void BuildBoardButtons(QWidget* board);
  void BuildTokens(QWidget* board);
  void BuildScoreboard();
  void BuildPlayerPanels(QWidget* central);
  void BuildControlArea();
  void BuildStatusBar();
  QPixmap DesignPicture(const std::string& path) const;
  // Owner mark and, on a built land, the building picture of square i.
  void ShowSquareMark(int i);
  void ColourDice(int p);
  // The square's name, or its number before the board is laid out.
  QString SquareLabel(int square) const;
  // The focus is on a die, or nowhere in the window.
  bool DiceHaveFocus() const;
  void ShowThirdSeat();
  void ClearSeat(int p);
  void NameTickets(int p, const QString& who);
  void ShowOrderCaption(int p, const QString& suffix = {});

  // Mouse-down on the board picture, a building picture or the deed card:
  // left button only.
  void onBoardPressed(Qt::MouseButton button, int x, int y);
  void onBuildingPressed(int square, Qt::MouseButton button);
  void onCardPressed(Qt::MouseButton button);

  QMainWindow& window_;
  const GameState& state_;
  const ProgramSettings& settings_;
  Random& random_;
  std::unique_ptr<Controls> c_;
  PicturesOnFirstShow* pictures_;
};

}  // namespace zelvanta
