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
  void Wait(int ms) override { shown_->Wait(ms); }
  void WaitSteps(int steps) override { shown_->WaitSteps(steps); }
  void ShowNotice(const std::string& text, const std::string& caption, int steps) override {
    shown_->ShowNotice(text, caption, steps);
  }
  void ShowGoodNews(const std::string& text, const std::string& caption, int steps) override {
    shown_->ShowGoodNews(text, caption, steps);
  }
  void Warn(const std::string& text) override { shown_->Warn(text); }
  void Congratulate(const std::string& text) override { shown_->Congratulate(text); }
  void SetStatus(const std::string& text) override { shown_->SetStatus(text); }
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
