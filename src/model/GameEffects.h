#pragma once

#include <string>

namespace zelvanta {

struct LandingSheet;

// What the rules ask of the world around them. The main window implements it
// with real windows, sounds and waits; tests and the headless game runner use
// recordings and answer the dialogs the way their timers would.
class GameEffects {
 public:
  virtual ~GameEffects() = default;

  // Sound cue by name. Modes: 0 open and play, 1 open, 2 play the open cue,
  // 3 close it.
  virtual void PlayWave(const std::string& cue, int mode) = 0;
  // Blocking wait: nothing else of the game runs meanwhile.
  virtual void Wait(int ms) = 0;
  // Timed notice over the main window; returns when it has been taken away.
  virtual void ShowNotice(const std::string& text, const std::string& caption, int ms) = 0;
  // Question with OK and Cancel; true for OK.
  virtual bool AskOkCancel(const std::string& text, const std::string& caption) = 0;
  // Warning with OK alone.
  virtual void Warn(const std::string& text) = 0;
  // Second panel of the status bar, painted at once.
  virtual void SetStatus(const std::string& text) = 0;

  // Token of player p put straight onto a square (no walk, no bonus).
  virtual void PlaceToken(int p, int square) = 0;
  // One step of a walk: the token on square, framed by mover frame 1..3.
  virtual void ShowWalkStep(int p, int square, int frame) = 0;
  // The mover picture taken away at the end of a walk.
  virtual void EndWalk() = 0;

  virtual void ShowPlayer(int p) = 0;
  virtual void ShowBoardMarks() = 0;
  virtual void ShowRanking() = 0;
  // The order button of player p pressed: p is the player to move.
  virtual void PressOrderButton(int p) = 0;
  virtual void SetHeartbeat(bool on) = 0;
  // Dice panel swapped back for the dice button after a roll.
  virtual void ShowDiceButton() = 0;
  // The game is over: the big start button comes back, the dice go away.
  virtual void ShowGameOver() = 0;
  // The pause button of a game of computers is down.
  virtual bool IsPaused() = 0;

  // Modal landing dialog for a prepared sheet; returns when it has closed.
  virtual void RunLandingDialog(LandingSheet& sheet) = 0;
  // Modal card picker for deck 1 (Moon) or 2 (Earth); returns the card drawn.
  virtual int PickCard(int deck) = 0;
  // Modal sale dialog opened by the heartbeat for a computer without cash.
  virtual void RunSaleDialog(int seller) = 0;
  // Starts the dice for the current player; the roll is resolved when they stop.
  virtual void RollDice() = 0;
};

}  // namespace zelvanta
