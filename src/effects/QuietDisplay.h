#pragma once

#include "effects/GameDisplay.h"

namespace zelvanta {

// Shows nothing and takes no time: for rules run where nobody watches (the
// headless runner) or on a copy of the game whose outcome is decided and
// shown elsewhere. `Shows` is GameDisplay or a class built on it.
template <typename Shows>
class ShowsNothing : public Shows {
 public:
  ShowsNothing() { this->TakeNoTimeForWaits(); }
  void PlayCue(Cue, CueStep) override {}
  Later<void> Wait(int) override { return {}; }
  Later<void> WaitSteps(int) override { return {}; }
  Later<void> ShowNotice(std::string_view, std::string_view, int) override { return {}; }
  Later<void> Warn(std::string_view) override { return {}; }
  void SetStatus(std::string_view) override {}
  void ShowRollResult(int, int, int) override {}
  void PlaceToken(int, int) override {}
  void ShowWalkStep(int, int, int) override {}
  void EndWalk() override {}
  void ShowPlayer(int) override {}
  void ShowBoardMarks() override {}
  void ShowRanking() override {}
  void ShowPlayerToMove(int) override {}
  void ShowDiceReady() override {}
  void ShowGameOver() override {}
};

using QuietDisplay = ShowsNothing<GameDisplay>;

}  // namespace zelvanta
