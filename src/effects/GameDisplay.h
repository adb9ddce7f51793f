#pragma once

#include <string>
#include <type_traits>

#include "effects/GameEvent.h"
#include "effects/Later.h"
#include "platform/Cues.h"

namespace zelvanta {

// What the rules show the players while they change the state: sounds, the
// pace of play, notices, the status line, the tokens and the board. The main
// window shows it all; the headless runner shows nothing; tests record it.
class GameDisplay {
 public:
  virtual ~GameDisplay() = default;

  virtual void PlayCue(Cue cue, CueStep step = CueStep::kOpenAndPlay) = 0;
  // A pause in the game: the turn goes on once it is over, and nothing else
  // of the game runs meanwhile.
  virtual Later<void> Wait(int ms) = 0;
  // The same, as long as `steps` walked squares take at the chosen speed.
  virtual Later<void> WaitSteps(int steps) = 0;
  // Timed notice over the board, shown as long as `steps` walked squares
  // take; over when it has been taken away.
  virtual Later<void> ShowNotice(std::string_view text, std::string_view caption, int steps) = 0;
  // A refusal, shown until the player acknowledges it.
  virtual Later<void> Warn(std::string_view text) = 0;
  // Good news (a bonus, a lucky escape; the winner) told like a notice or a
  // warning but under a friendly sign. A display that makes no difference
  // tells it like any other.
  virtual Later<void> ShowGoodNews(std::string_view text, std::string_view caption, int steps) {
    return ShowNotice(text, caption, steps);
  }
  virtual Later<void> Congratulate(std::string_view text) { return Warn(text); }
  // The status line, painted at once.
  virtual void SetStatus(std::string_view text) = 0;
  // The status line tells player p's roll. A display makes the text only if
  // it shows it: a roll is the commonest thing in a game.
  virtual void ShowRollResult(int p, int die1, int die2) = 0;

  // Token of player p put straight onto a square (no walk, no bonus).
  virtual void PlaceToken(int p, int square) = 0;
  // One step of a walk: the token on square, framed by mover frame 1..3.
  virtual void ShowWalkStep(int p, int square, int frame) = 0;
  virtual void EndWalk() = 0;

  virtual void ShowPlayer(int p) = 0;
  virtual void ShowBoardMarks() = 0;
  virtual void ShowRanking() = 0;
  // Player p is the one to move.
  virtual void ShowPlayerToMove(int p) = 0;
  // The roll is over: the dice make way for the dice button, and the status
  // line asks the player to move to press it.
  virtual void ShowDiceReady() = 0;
  // The game is over: the big start button comes back, the dice go away.
  virtual void ShowGameOver() = 0;

  // Something worth a line in the game's record, made by `make` from `args`
  // only while a record is kept: without one it costs a test, so the rules
  // report freely even in the fastest headless games.
  //   fx.Record(events::Walk, p, from, to);
  template <typename... Params>
  void Record(GameEvent (*make)(Params...), std::type_identity_t<Params>... args) {
    if (recordSink_) recordSink_->Add(make(args...));
  }
  // The record that takes the events from now on; nullptr for none.
  void KeepRecordIn(GameEventSink* sink) { recordSink_ = sink; }

  // False for a display whose waits take no time and show nothing: the
  // walk, the commonest thing in a game, then skips asking for them.
  bool WaitsTakeTime() const { return waitsTakeTime_; }

 protected:
  void TakeNoTimeForWaits() { waitsTakeTime_ = false; }

 private:
  GameEventSink* recordSink_ = nullptr;
  bool waitsTakeTime_ = true;
};

}  // namespace zelvanta
