#pragma once

#include <string>

#include "effects/GameDisplay.h"

namespace zelvanta {

// A host (or any Base that is a GameDisplay) that leaves the showing to
// another display: every call goes on to the display given. The record the
// rules report to stays the host's own.
//
//   class MainWindow : public ForwardedDisplay<GameHost> { ... ShowThrough(presenter); }
template <class Base>
class ForwardedDisplay : public Base {
 public:
  void PlayCue(Cue cue, CueStep step = CueStep::kOpenAndPlay) override { shown_->PlayCue(cue, step); }
  Later<void> Wait(int ms) override { return shown_->Wait(ms); }
  Later<void> WaitSteps(int steps) override { return shown_->WaitSteps(steps); }
  Later<void> ShowNotice(std::string_view text, std::string_view caption, int steps) override {
    return shown_->ShowNotice(text, caption, steps);
  }
  Later<void> ShowGoodNews(std::string_view text, std::string_view caption, int steps) override {
    return shown_->ShowGoodNews(text, caption, steps);
  }
  Later<void> Warn(std::string_view text) override { return shown_->Warn(text); }
  Later<void> Congratulate(std::string_view text) override { return shown_->Congratulate(text); }
  void SetStatus(std::string_view text) override { shown_->SetStatus(text); }
  void ShowRollResult(int p, int die1, int die2) override { shown_->ShowRollResult(p, die1, die2); }
  void PlaceToken(int p, int square) override { shown_->PlaceToken(p, square); }
  void ShowWalkStep(int p, int square, int frame) override { shown_->ShowWalkStep(p, square, frame); }
  void EndWalk() override { shown_->EndWalk(); }
  void ShowPlayer(int p) override { shown_->ShowPlayer(p); }
  void ShowBoardMarks() override { shown_->ShowBoardMarks(); }
  void ShowRanking() override { shown_->ShowRanking(); }
  void ShowPlayerToMove(int p) override { shown_->ShowPlayerToMove(p); }
  void ShowDiceReady() override { shown_->ShowDiceReady(); }
  void ShowGameOver() override { shown_->ShowGameOver(); }

 protected:
  void ShowThrough(GameDisplay& display) { shown_ = &display; }

 private:
  GameDisplay* shown_ = nullptr;
};

}  // namespace zelvanta
