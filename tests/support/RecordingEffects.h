#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "effects/GameHost.h"
#include "landing/LandingSheet.h"

namespace zelvanta::testing {

// Records every request of the rules as one line of text ("wave:띵:0",
// "notice:text|caption|1200", "goodnews:text|caption|1200", ...) and answers questions from scripted queues.
class RecordingEffects : public GameHost {
 public:
  std::vector<std::string> log;
  std::deque<bool> okAnswers;     // empty: OK
  std::deque<int> cards;          // empty: card 1
  std::deque<bool> buyerAnswers;  // empty: the buyer declines
  bool paused = false;
  bool heartbeat = false;
  int stepDelay = 100;  // ms a walked square takes, as at a speed the menu offers
  // Waits take no time and are not asked for where the rules may skip them,
  // as on the headless runner's display.
  void TakeNoTime() { TakeNoTimeForWaits(); }
  // Waits take time: each is held here until the test completes it.
  bool holdWaits = false;
  std::deque<Completion<void>> heldWaits;
  int currentOrderButton = 0;
  std::function<void(LandingSheet&)> onLandingDialog;
  std::function<void(int)> onSaleDialog;
  std::function<void()> onRollDice;

  void PlayCue(Cue cue, CueStep step) override;
  Later<void> Wait(int ms) override;
  Later<void> WaitSteps(int steps) override;
  Later<void> ShowNotice(std::string_view text, std::string_view caption, int steps) override;
  Later<bool> Confirm(std::string_view text, std::string_view caption) override;
  Later<void> Warn(std::string_view text) override;
  Later<void> ShowGoodNews(std::string_view text, std::string_view caption, int steps) override;
  Later<void> Congratulate(std::string_view text) override;
  void SetStatus(std::string_view text) override;
  void ShowRollResult(int p, int die1, int die2) override;
  void PlaceToken(int p, int square) override;
  void ShowWalkStep(int p, int square, int frame) override;
  void EndWalk() override;
  void ShowPlayer(int p) override;
  void ShowBoardMarks() override;
  void ShowRanking() override;
  void ShowPlayerToMove(int p) override;
  void SetHeartbeat(bool on) override;
  void ShowDiceReady() override;
  void ShowGameOver() override;
  bool IsPaused() override;
  Later<void> AnswerLanding(LandingSheet& sheet) override;
  Later<bool> UseEscapeTicket(int p) override;
  Later<int> PickCard(Deck deck) override;
  Later<void> RaiseCash(int seller) override;
  Later<bool> BuyerAccepts(int buyer, int seller, int square, int32_t price) override;
  void StartRoll() override;

  // Lines of the log that start with prefix, in order.
  std::vector<std::string> Lines(const std::string& prefix) const;
  // The sound cues played, in order, without their modes.
  std::vector<std::string> Cues() const;
  bool Contains(const std::string& line) const;
};

}  // namespace zelvanta::testing
