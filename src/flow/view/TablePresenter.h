#pragma once

#include <string>

#include "effects/GameDisplay.h"
#include "model/GameState.h"
#include "net/Protocol.h"
#include "platform/ProgramSettings.h"

class QWidget;

namespace zelvanta {

class CuePlayer;
class MainView;
class NoticeWindow;

// The side of the main window the presenter reports back to.
class PresenterOwner {
 public:
  virtual ~PresenterOwner() = default;
  // What is shown here, passed on to the computers that joined the game.
  virtual void Echo(net::Shown what, int a, int b, int c, std::string_view text, std::string_view caption) = 0;
  // The program is ending: nothing more is shown or heard.
  virtual bool Leaving() const = 0;
  // A cue found no sound to play with: the sound menu shows sound off.
  virtual void SoundWentOff() = 0;
  // The winner's box asked for the chart of the game just ended.
  virtual void OpenRecordChart() = 0;
};

// Turns what the rules show into the table's cues, notices, boxes, status
// line, tokens, panels and scoreboard, in the order and at the pace they are
// asked for, and passes each on to the computers that joined. It shows and
// reads only: what the window does at the end of a roll or a game (keeping
// the game, the turn log, the save items) stays with the window.
class TablePresenter final : public GameDisplay {
 public:
  TablePresenter(QWidget& window, MainView& view, CuePlayer& cues, ProgramSettings& settings, const GameState& state,
                 PresenterOwner& owner);

  // The notice window, made after the main window.
  void ShowNoticesIn(NoticeWindow* notices) { notices_ = notices; }

  void PlayCue(Cue cue, CueStep step = CueStep::kOpenAndPlay) override;
  Later<void> Wait(int ms) override;
  Later<void> WaitSteps(int steps) override;
  Later<void> ShowNotice(std::string_view text, std::string_view caption, int steps) override;
  Later<void> ShowGoodNews(std::string_view text, std::string_view caption, int steps) override;
  // A notice for a time in milliseconds, as another computer tells it.
  void ShowNoticeFor(std::string_view text, std::string_view caption, int ms, bool goodNews);
  Later<void> Warn(std::string_view text) override;
  // The winner's message, which offers the record of the game just ended.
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
  void ShowDiceReady() override;
  void ShowGameOver() override;

 private:
  void Echo(net::Shown what, int a = 0, int b = 0, int c = 0, std::string_view text = {},
            std::string_view caption = {});
  // The window a box opens over: a dialog that is open, else the main window.
  QWidget* BoxParent() const;

  QWidget& window_;
  MainView& view_;
  CuePlayer& cues_;
  ProgramSettings& settings_;
  const GameState& state_;
  PresenterOwner& owner_;
  NoticeWindow* notices_ = nullptr;
};

}  // namespace zelvanta
