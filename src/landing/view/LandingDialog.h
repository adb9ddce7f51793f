#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "landing/DialogClocks.h"
#include "landing/LandingSession.h"
#include "landing/LandingSheet.h"
#include "ui/view/GameDialog.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace zelvanta {

class Announcer;
class BevelPanel;
class DiceWidget;
class GameTimer;
class PicturesOnFirstShow;
class SpeedButton;

// The landing dialog: shows the sheet the square's rule has filled and
// forwards the answer to the rules. A computer's dialog is answered by its
// own timer.
class LandingDialog : public GameDialog {
  Q_OBJECT
 public:
  explicit LandingDialog(const DialogContext& context);

  // Shows the landing the game lent, modally; returns once the dialog has
  // closed. A person's landing waits for the buttons; a computer's shows
  // the seat's answer once its pause is over. The answer is carried out
  // through the session.
  void ShowLanding(LandingSession& session);
  // A landing of a game hosted on another computer, shown to the person
  // whose landing it is: their answer, true for 예 (or 다음), which the host
  // carries out. Nothing here changes.
  bool AskLanding(const LandingSheet& sheet);

  // Handlers.
  void onYesClicked();
  void onNoClicked();
  void onNextClicked();
  void onHelpClicked();
  // The strong computer's hint for a person's offer; the person still answers.
  void onHintClicked();
  void onTokenClicked();
  void onTimer();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowWhoAnswers(bool computer);
  void Present(LandingSession& session);
  void BuildHeader(QWidget* panel);
  void BuildSquareColumn(QWidget* panel);
  void BuildNotebook(QWidget* panel);
  void BuildColourSets(QWidget* panel);
  void FillFromSheet(const LandingSheet& sheet);
  void ShowColourSet(LandingDialogClock::ColourSet colours);
  Task<void> AnswerOnTimer();

  LandingDialogClock clock_;
  LandingSession* session_ = nullptr;  // while a landing is shown
  // The answer being carried out (a hotel takes its time): the dialog stays
  // until it is over.
  Task<void> answer_;

  std::array<SpeedButton*, 4> btnPlayer_{};  // btnPlayer1..3
  SpeedButton* btnPlayerNum_ = nullptr;
  QLabel* panPName_ = nullptr;
  BevelPanel* panDice_ = nullptr;
  DiceWidget* die1_ = nullptr;
  DiceWidget* die2_ = nullptr;
  QLabel* panCount_ = nullptr;
  QLabel* panDouble_ = nullptr;
  QLabel* panMove_ = nullptr;
  QLabel* panOName_ = nullptr;
  QLabel* monopolyMark_ = nullptr;
  QLabel* imgStat_ = nullptr;
  QLabel* imgStar_ = nullptr;
  QLabel* amountCaption_ = nullptr;
  QLabel* cashLine_ = nullptr;
  QLabel* amountLine_ = nullptr;
  QLabel* remainderLine_ = nullptr;
  QLabel* message_ = nullptr;
  SpeedButton* btnYes_ = nullptr;
  SpeedButton* btnNo_ = nullptr;
  SpeedButton* btnNext_ = nullptr;
  SpeedButton* btnHelp_ = nullptr;
  QPushButton* btnHint_ = nullptr;
  QLabel* lblHint_ = nullptr;
  Offer offer_;           // of the landing shown
  bool saidYes_ = false;  // the person pressed 예 or 다음
  // Green, red and blue pictures of Yes, No and Next: [set][1..3].
  std::array<std::array<SpeedButton*, 4>, 3> colourButtons_{};
  GameTimer* ticker_ = nullptr;
  Announcer* announcer_ = nullptr;
  // The message and the money lines as a reader hears them.
  QString spoken_;
};

}  // namespace zelvanta
