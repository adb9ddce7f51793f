/*
 * Carries out what the rules want shown: most calls are first echoed to the owner for the joined
 * computers, then handed to the view, the cue player or a box. The methods returning Later do
 * their waiting or asking inside the call and return an empty result. Cues, waits, notices and
 * boxes are skipped once the owner is leaving; status and board calls are not. ShowNoticesIn must
 * have been called before the first notice.
 */
#include "flow/view/TablePresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "flow/TurnOrder.h"
#include "platform/CuePlayer.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"
#include "platform/view/Pace.h"
#include "ui/SpokenTexts.h"
#include "ui/view/MainView.h"
#include "ui/view/NoticeWindow.h"

namespace zelvanta {

TablePresenter::TablePresenter(QWidget& window, MainView& view, CuePlayer& cues, ProgramSettings& settings,
                               const GameState& state, PresenterOwner& owner)
    : window_(window), view_(view), cues_(cues), settings_(settings), state_(state), owner_(owner) {}

void TablePresenter::Echo(net::Shown what, int a, int b, int c, std::string_view text, std::string_view caption) {
  owner_.Echo(what, a, b, c, text, caption);
}

QWidget* TablePresenter::BoxParent() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : &window_;
}

void TablePresenter::PlayCue(Cue cue, CueStep step) {
  if (owner_.Leaving()) return;
  // Echoed whatever soundOn says here, so the joined computers get the cue even when this one is
  // silent.
  Echo(net::Shown::kCue, static_cast<int>(cue), static_cast<int>(step));
  if (cues_.Play(settings_.appDir, settings_.soundOn, cue, step)) owner_.SoundWentOff();
}

Later<void> TablePresenter::Wait(int ms) {
  if (!owner_.Leaving()) Pace::Wait(ms);
  return {};
}

// stepDelay is read at each call, so a new speed counts from the next wait: 3 steps at a delay of
// 200 wait 600 ms.
Later<void> TablePresenter::WaitSteps(int steps) { return Wait(steps * settings_.stepDelay); }

Later<void> TablePresenter::ShowNotice(std::string_view text, std::string_view caption, int steps) {
  ShowNoticeFor(text, caption, steps * settings_.stepDelay, false);
  return {};
}

Later<void> TablePresenter::ShowGoodNews(std::string_view text, std::string_view caption, int steps) {
  ShowNoticeFor(text, caption, steps * settings_.stepDelay, true);
  return {};
}

void TablePresenter::ShowNoticeFor(std::string_view text, std::string_view caption, int ms, bool goodNews) {
  if (owner_.Leaving()) return;
  // The time goes out in milliseconds, already multiplied by this computer's stepDelay, so the
  // receiver needs no step setting of its own.
  Echo(goodNews ? net::Shown::kGoodNews : net::Shown::kNotice, ms, 0, 0, text, caption);
  notices_->ShowNotice(QtText(text), QtText(caption), ms, goodNews);
  if (auto* board = window_.findChild<QWidget*>("ImgWall")) board->repaint();
}

// Not echoed, unlike Congratulate: the warning stays on this computer.
Later<void> TablePresenter::Warn(std::string_view text) {
  if (owner_.Leaving()) return {};
  AskInBox(BoxParent(), settings_.appDir, window_.windowTitle(), QtText(text), MessageSign::kWarning);
  return {};
}

Later<void> TablePresenter::Congratulate(std::string_view text) {
  if (owner_.Leaving()) return {};
  // Sent before the box opens, because exec returns only when the box is closed here.
  Echo(net::Shown::kCongratulate, 0, 0, 0, text);
  QMessageBox box(BoxParent());
  box.setWindowTitle(window_.windowTitle());
  box.setText(QtText(text));
  box.setStandardButtons(QMessageBox::Ok);
  DressAsGameBox(box);
  ShowSign(box, settings_.appDir, MessageSign::kGoodNews);
  QPushButton* showRecord = box.addButton("게임 기록 보기", QMessageBox::ActionRole);
  box.exec();
  if (box.clickedButton() == showRecord) owner_.OpenRecordChart();
  return {};
}

void TablePresenter::SetStatus(std::string_view text) {
  Echo(net::Shown::kStatus, 0, 0, 0, text);
  view_.SetStatus(QtText(text));
}

void TablePresenter::ShowRollResult(int p, int die1, int die2) {
  Echo(net::Shown::kRollResult, p, die1, die2);
  // The second text names the player with the spoken roll; a p that IsPlayer refuses takes
  // playerName[0], which keeps the index inside the array.
  view_.SetStatus(QtText(RollResultText(state_, p, die1, die2)),
                  QtText(state_.playerName[IsPlayer(p) ? p : 0] + ": " + RollSpoken(die1, die2)));
}

void TablePresenter::PlaceToken(int p, int square) {
  Echo(net::Shown::kPlaceToken, p, square);
  view_.PlaceToken(p, square);
}

void TablePresenter::ShowWalkStep(int p, int square, int frame) {
  Echo(net::Shown::kWalkStep, p, square, frame);
  view_.ShowWalkStep(p, square, frame);
}

void TablePresenter::EndWalk() {
  Echo(net::Shown::kEndWalk);
  view_.EndWalk();
}

void TablePresenter::ShowPlayer(int p) {
  Echo(net::Shown::kPlayer, p);
  view_.ShowPlayer(p);
}

void TablePresenter::ShowBoardMarks() {
  Echo(net::Shown::kBoardMarks);
  view_.ShowBoardMarks();
}

void TablePresenter::ShowRanking() {
  Echo(net::Shown::kRanking);
  view_.ShowRanking();
}

void TablePresenter::ShowPlayerToMove(int p) {
  Echo(net::Shown::kPlayerToMove, p);
  view_.ShowPlayerToMove(p);
}

void TablePresenter::ShowDiceReady() {
  Echo(net::Shown::kDiceReady);
  view_.ShowDiceReady();
  // SetStatus echoes too, so the joined computers get kDiceReady and then the prompt made from
  // this state.
  SetStatus(DicePrompt(state_));
}

void TablePresenter::ShowGameOver() {
  Echo(net::Shown::kGameOver);
  view_.ShowGameOver();
}

}  // namespace zelvanta
