/*
 * Shows one landing and carries the answer to its LandingSession. The constructor builds the
 * widgets once; each landing then goes through Present, which resets the per-landing fields and
 * fills the widgets, before the dialog is shown modally for a person or beside the game for a
 * computer. Clicks and keys end in the button handlers, and the ticker drives the button colours
 * and a timed close. session_ points to a session owned elsewhere and is cleared once the dialog
 * has closed, so the answer handlers check it first. done() stops the ticker and closes the
 * session.
 */
#include "landing/view/LandingDialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>

#include "effects/QuietDisplay.h"
#include "landing/Landing.h"
#include "landing/LandingTexts.h"
#include "model/Board.h"
#include "platform/Pictures.h"
#include "platform/view/Accessibility.h"
#include "platform/view/DialogLoop.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "ui/SpokenTexts.h"
#include "ui/view/BevelPanel.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace {

constexpr int kTimerMoveMs = 500;
// The message starts at x = 4, so these widths end it at 349, before Yes at 354, and at 401,
// before Next at 404.
constexpr int kMessageWidthWithYesNo = 345;
constexpr int kMessageWidthWithNext = 397;

const QColor kColumnBrown(128, 64, 64);
const QColor kActiveCaption(0, 0, 128);
const QColor kNotebookWhite(255, 255, 255);
const QColor kFactFace(236, 233, 216);

QFont DialogFont(int pixels, bool bold = false) { return PixelFont("MS Sans Serif", pixels, bold); }

// A one-line panel with a raised edge and centred text.
QLabel* TextPanel(QWidget* parent, const char* name, const QRect& place, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Paint(label, kFactFace, Qt::black);
  return label;
}

// The yellow title of a line in the square's column.
QLabel* TitlePanel(QWidget* parent, const char* name, const QRect& place, const char* caption) {
  QLabel* title = TextPanel(parent, name, place, DialogFont(12, true));
  title->setText(caption);
  Paint(title, kActiveCaption, Qt::yellow);
  return title;
}

// A line of the money block: no edge, on the notebook's white.
QLabel* MoneyLine(QWidget* parent, const char* name, const QRect& place, const char* caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(PixelFont("굴림체", 13, true));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// A modal result of 0 leaves the dialog open when the button is pressed, which help relies on.
SpeedButton* Button(QWidget* parent, const QString& name, const QRect& place, int modalResult) {
  auto* button = new SpeedButton(parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setAutoRaise(true);
  button->setModalResult(modalResult);
  return button;
}

}  // namespace

LandingDialog::LandingDialog(const DialogContext& context) : GameDialog(context) {
  setObjectName("frmMove");
  setWindowTitle("   ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(493, 459);
  setFont(DialogFont(11));

  BevelPanel* Panel1 = MakePanel(this, "Panel1", QRect(0, 0, 493, 459), kColumnBrown);
  // The background is made first because Qt draws later siblings above earlier ones.
  QLabel* Image1 = MakePicture(Panel1, "Image1", QRect(0, 0, 493, 459), "배경");
  pictures_->Add(Image1, pictures::kLandingBackground);
  MarkDecorative(Image1);

  // BuildColourSets comes last of these: it copies pictures onto the answer buttons that
  // BuildNotebook creates.
  BuildHeader(Panel1);
  BuildSquareColumn(Panel1);
  BuildNotebook(Panel1);
  BuildColourSets(Panel1);

  btnHelp_ = Button(Panel1, "btnHelp", QRect(450, 2, 41, 41), 0);
  pictures_->Add(btnHelp_, pictures::kHelpButton);
  btnHelp_->setToolTip("도움말");
  btnHelp_->setAccessibleName("도움말");
  btnHelp_->setShortcut(QKeySequence(Qt::Key_F1));
  connect(btnHelp_, &SpeedButton::activated, this, &LandingDialog::onHelpClicked);
  // Enter on help answers as anywhere else; F1 or Space opens help.
  btnHelp_->installEventFilter(this);

  announcer_ = new Announcer(this);

  btnHint_ = new QPushButton("힌트(H)", Panel1);
  btnHint_->setObjectName("btnHint");
  btnHint_->setGeometry(392, 8, 54, 30);
  btnHint_->setFont(DialogFont(12, true));
  btnHint_->setAccessibleName("힌트");
  btnHint_->setAccessibleDescription("고수 컴퓨터라면 어떻게 할지와 이길 확률을 알려 줍니다");
  btnHint_->setFocusPolicy(Qt::TabFocus);
  // Enter on it answers yes like everywhere in the dialog; Space shows the hint.
  btnHint_->setAutoDefault(false);
  connect(btnHint_, &QPushButton::clicked, this, &LandingDialog::onHintClicked);
  // The hint fits between the top row and the square's column: it ends at y = 84 and the column
  // starts at 86.
  lblHint_ = TextPanel(Panel1, "lblHint", QRect(173, 44, 305, 40), DialogFont(12));
  lblHint_->setWordWrap(true);
  // A label takes no focus by default; onHintClicked moves the focus here so that a screen reader
  // can read the hint.
  lblHint_->setFocusPolicy(Qt::StrongFocus);
  lblHint_->hide();

  // showEvent starts this timer; done() and an open help window stop it.
  ticker_ = new GameTimer(kTimerMoveMs, this);
  ticker_->setObjectName("TimerMove");
  connect(ticker_, &GameTimer::tick, this, &LandingDialog::onTimer);
}

void LandingDialog::BuildHeader(QWidget* panel) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Hidden holders of the players' token pictures, from which FillFromSheet copies one to
    // btnPlayerNum_. The array is indexed by player number, so it is filled from slot 1.
    SpeedButton* holder =
        Button(panel, QStringLiteral("btnPlayer%1").arg(p), QRect(4 + 40 * (p - 1), 4, 41, 39), QDialogButtonBox::Yes);
    pictures_->Add(holder, pictures::Token(p));
    holder->hide();
    btnPlayer_[p] = holder;
  }
  btnPlayerNum_ = Button(panel, "btnPlayerNum", QRect(80, 122, 41, 39), QDialogButtonBox::Yes);
  btnPlayerNum_->setAccessibleName("게임자의 말");
  // Its click closes without an answer: no key may press it by chance.
  btnPlayerNum_->setFocusPolicy(Qt::NoFocus);
  connect(btnPlayerNum_, &SpeedButton::activated, this, &LandingDialog::onTokenClicked);

  panPName_ = TextPanel(panel, "panPName", QRect(28, 162, 143, 31), DialogFont(16, true));

  // Player 1's colour is only a start value; FillFromSheet recolours the dice panel for each
  // landing.
  panDice_ = MakePanel(panel, "panDice", QRect(28, 198, 143, 82), PlayerColour(1));
  die1_ = new DiceWidget(50, random_, panDice_);
  die1_->setObjectName("RxDice1");
  die1_->setGeometry(6, 6, 66, 66);
  die2_ = new DiceWidget(100, random_, panDice_);
  die2_->setObjectName("RxDice2");
  die2_->setGeometry(70, 6, 66, 66);
  die1_->setAccessibleName("주사위 1");
  die2_->setAccessibleName("주사위 2");

  panCount_ = TextPanel(panel, "panCount", QRect(28, 280, 143, 27), DialogFont(19, true));
  panDouble_ = TextPanel(panel, "panDouble", QRect(28, 307, 143, 27), DialogFont(16, true));
}

void LandingDialog::BuildSquareColumn(QWidget* panel) {
  BevelPanel* Panel5 = MakePanel(panel, "Panel5", QRect(173, 86, 131, 248), kColumnBrown);
  panMove_ = TextPanel(Panel5, "panMove", QRect(4, 4, 123, 23), DialogFont(19, true));
  TitlePanel(Panel5, "Panel3", QRect(4, 32, 123, 17), "권리권자");
  panOName_ = TextPanel(Panel5, "panOName", QRect(4, 49, 123, 17), DialogFont(12, true));
  TitlePanel(Panel5, "Panel28", QRect(4, 70, 123, 17), "토지독점");
  monopolyMark_ = TextPanel(Panel5, "panFOwner", QRect(4, 87, 123, 17), DialogFont(12, true));
  TitlePanel(Panel5, "Panel4", QRect(4, 147, 123, 17), "기지 / 호텔");
  BevelPanel* Panel27 = MakePanel(Panel5, "Panel27", QRect(4, 164, 123, 80), kFactFace);
  imgStat_ = MakePicture(Panel27, "imgStat", QRect(4, 4, 115, 72), "기지 / 호텔");

  BevelPanel* Panel6 = MakePanel(panel, "Panel6", QRect(304, 86, 174, 248), kColumnBrown);
  imgStar_ = MakePicture(Panel6, "imgStar", QRect(4, 4, 166, 240), "권리증서");
}

void LandingDialog::BuildNotebook(QWidget* panel) {
  auto* aNotebook1 = new QStackedWidget(panel);
  aNotebook1->setObjectName("aNotebook1");
  aNotebook1->setGeometry(24, 334, 457, 113);
  auto* page = new QWidget(aNotebook1);
  page->setObjectName("Default");
  Paint(page, kNotebookWhite, Qt::black);
  aNotebook1->addWidget(page);

  MoneyLine(page, "panPrice_1", QRect(4, 6, 275, 19), "현재금액 ");
  cashLine_ = MoneyLine(page, "panPrice_H", QRect(280, 6, 173, 19), "");
  // Only a starting caption: FillFromSheet replaces it with the rule's own label, such as the
  // words of a rent.
  amountCaption_ = MoneyLine(page, "panPrice_2", QRect(4, 26, 275, 19), "구매금액 ");
  amountLine_ = MoneyLine(page, "panPrice_B", QRect(280, 26, 173, 19), "");
  MoneyLine(page, "panPrice_3", QRect(4, 46, 275, 19), "잔액 ");
  remainderLine_ = MoneyLine(page, "panPrice_R", QRect(280, 46, 173, 19), "");

  message_ = new QLabel(page);
  message_->setObjectName("lblMass1");
  message_->setGeometry(4, 84, kMessageWidthWithNext, 21);
  QFont message = DialogFont(13, true);
  message.setUnderline(true);
  message_->setFont(message);
  message_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette red = message_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  message_->setPalette(red);

  btnYes_ = Button(page, "btnYes", QRect(354, 68, 48, 43), QDialogButtonBox::Yes);
  btnYes_->setAccessibleName("예");
  connect(btnYes_, &SpeedButton::activated, this, &LandingDialog::onYesClicked);
  btnNo_ = Button(page, "btnNo", QRect(404, 68, 48, 43), QDialogButtonBox::No);
  btnNo_->setAccessibleName("아니오");
  connect(btnNo_, &SpeedButton::activated, this, &LandingDialog::onNoClicked);
  // Next shares No's place, because FillFromSheet shows either Yes and No or Next alone.
  btnNext_ = Button(page, "btnNext", QRect(404, 68, 48, 43), QDialogButtonBox::Ignore);
  btnNext_->setAccessibleName("다음");
  connect(btnNext_, &SpeedButton::activated, this, &LandingDialog::onNextClicked);
}

void LandingDialog::BuildColourSets(QWidget* panel) {
  const char* const names[] = {"Green", "Red", "Blue"};
  const char* const colours[] = {"green", "red", "blue"};
  // kinds, results and handlers run in step over k: 1 is yes, 2 is no, 3 is next. Index 0 is a
  // filler, so that k also serves as the number in the object name.
  const char* const kinds[] = {"", "yes", "no", "next"};
  const int results[] = {0, QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Ignore};
  const std::array<void (LandingDialog::*)(), 4> handlers = {
      nullptr, &LandingDialog::onYesClicked, &LandingDialog::onNoClicked, &LandingDialog::onNextClicked};
  for (int set = 0; set < 3; ++set) {
    for (int k = 1; k <= 3; ++k) {
      SpeedButton* button =
          Button(panel, QStringLiteral("btn%1%2").arg(names[set]).arg(k), QRect(0, 0, 48, 43), results[k]);
      pictures_->Add(button, pictures::AnswerButton(colours[set], kinds[k]));
      // Kept hidden, since these buttons serve as picture sources for ShowColourSet.
      button->hide();
      connect(button, &SpeedButton::activated, this, handlers[k]);
      colourButtons_[set][k] = button;
    }
  }
  // The pictures may not be loaded yet, so Present repeats this after its first load.
  ShowColourSet(LandingDialogClock::kGreen);
}

// AnswerOnTimer calls this with the colour set each tick reports, which is what makes the answer
// buttons blink.
void LandingDialog::ShowColourSet(LandingDialogClock::ColourSet colours) {
  const auto& set = colourButtons_[colours];
  btnYes_->copyPictureFrom(set[1]);
  btnNo_->copyPictureFrom(set[2]);
  btnNext_->copyPictureFrom(set[3]);
}

// The caller's session must stay alive for the whole call. The pointer is dropped once the dialog
// has closed, so a late click or tick finds no session to act on.
void LandingDialog::ShowLanding(LandingSession& session) {
  Present(session);
  if (session.PersonMayAnswer()) {
    exec();
  } else {
    RunBesideTheGame(*this);
  }
  session_ = nullptr;
}

// Returns true after Yes or Next, false after No or the token: Present clears saidYes_ and only
// the Yes and Next handlers set it. The copies and the session are locals that live through
// exec(), and session_ is cleared before they go.
bool LandingDialog::AskLanding(const LandingSheet& sheet) {
  // The answer is carried out where the game is: here it runs on a copy.
  GameState copy = state_;
  LandingSheet shown = sheet;
  QuietDisplay quiet;
  LandingSession session(copy, quiet, shown);
  Present(session);
  exec();
  session_ = nullptr;
  return saidYes_;
}

void LandingDialog::Present(LandingSession& session) {
  // The token and the answer buttons copy their pictures from hidden
  // buttons, so those pictures are put in place before the first filling.
  if (!pictures_->Loaded()) {
    pictures_->Load();
    ShowColourSet(LandingDialogClock::kGreen);
  }
  // From here on the handlers act on this session. The clock and saidYes_ start afresh, so nothing
  // from the previous landing counts.
  session_ = &session;
  clock_.Reset();
  saidYes_ = false;
  const bool computer = !session.PersonMayAnswer();
  const LandingSheet& sheet = session.sheet();
  ShowWhoAnswers(computer);
  // A computer's dialog is looked at, not answered: the keyboard stays
  // where the person left it, and a screen reader is told what it says.
  setAttribute(Qt::WA_ShowWithoutActivating, computer);
  // In Qt, changing a window flag hides the window, so this is done only when the value really
  // changes, and before the dialog is shown.
  if (windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) != computer) {
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, computer);
  }
  // Kept for onHintClicked, which asks about the offer as it stood when the landing was presented.
  offer_ = OfferOf(sheet);
  btnHint_->setVisible(!computer && sheet.HasOffer());
  lblHint_->hide();
  move(host_.MainTopLeft() + QPoint(95, 131));
  FillFromSheet(sheet);
}

void LandingDialog::FillFromSheet(const LandingSheet& sheet) {
  // Players other than 2 and 3 fall back to 1, so a sheet with player 0 still gets a colour and a
  // token picture.
  const int p = sheet.player == 2 || sheet.player == 3 ? sheet.player : 1;
  const QColor colour = PlayerColour(p);
  for (QWidget* w : {static_cast<QWidget*>(panPName_), static_cast<QWidget*>(panCount_),
                     static_cast<QWidget*>(panDouble_), static_cast<QWidget*>(die1_), static_cast<QWidget*>(die2_)}) {
    Paint(w, colour, Qt::black);
  }
  panDice_->setColour(colour);
  btnPlayerNum_->copyPictureFrom(btnPlayer_[p]);
  const LandingTexts texts = DescribeLanding(state_, sheet);
  ShowElided(panPName_, QtText(texts.playerName));
  setWindowTitle(
      QtText(Catalogue().squareName[IsSquare(sheet.square) ? sheet.square : 0] + "에 도착 - " + texts.playerName));
  btnPlayerNum_->setAccessibleName(QtText(texts.playerName + "의 말"));

  const std::string& dir = settings_.appDir;
  // Picture and description change together, and only after a successful load, so the description
  // fits the picture on show.
  if (PictureLoad card = LoadPicture(dir, pictures::DeedCard(sheet.cardSquare)); card.picture) {
    imgStar_->setPixmap(*card.picture);
    imgStar_->setAccessibleDescription(QtText(DeedCardText(sheet.cardSquare)));
  }
  if (PictureLoad buildings = LoadPicture(dir, pictures::BuildingCard(sheet.buildingCount)); buildings.picture) {
    imgStat_->setPixmap(*buildings.picture);
    imgStat_->setAccessibleDescription(QtText(BuildingsText(sheet.buildingCount)));
  }

  die1_->setFace(sheet.die1);
  die2_->setFace(sheet.die2);
  panCount_->setText(QtText(texts.countLine));
  panDouble_->setText(QtText(texts.doubleLine));
  panMove_->setText(QtText(texts.moveLine));
  panOName_->setText(QtText(texts.ownerLine));
  monopolyMark_->setText(QtText(texts.monopolyMark));
  cashLine_->setText(QtText(texts.cashText));
  amountCaption_->setText(QtText(texts.amountLabel));
  amountLine_->setText(QtText(texts.amountText));
  remainderLine_->setText(QtText(texts.remainderText));
  message_->setText(QtText(texts.message));
  // Only stored here; showEvent says it once the window is up.
  spoken_ = QtText(MessageWithAmounts(
      texts.message,
      {{"현재금액", texts.cashText}, {texts.amountLabel, texts.amountText}, {"잔액", texts.remainderText}}));

  const bool offer = sheet.HasOffer();
  btnYes_->setVisible(offer);
  btnNo_->setVisible(offer);
  btnNext_->setVisible(!offer);
  message_->resize(offer ? kMessageWidthWithYesNo : kMessageWidthWithNext, message_->height());
}

// Enter on a control that is no answer answers yes (or next), as the
// keyboard help says; on an answer button it presses that button.
bool LandingDialog::eventFilter(QObject* watched, QEvent* event) {
  // The constructor installs this filter on the help button. Returning true consumes Enter there,
  // so help is not pressed as well.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      keyPressEvent(key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Keys no button took: Y or Enter answer yes (or next), N or Escape no (or
// next), each through the button a click would press; H asks for the hint.
void LandingDialog::keyPressEvent(QKeyEvent* event) {
  // A visible Yes means an open offer. Without one, Y and N do nothing, while Enter and Escape
  // both press Next.
  const bool offer = btnYes_->isVisible();
  SpeedButton* answer = nullptr;
  switch (event->key()) {
    case Qt::Key_Y:
      if (offer) answer = btnYes_;
      break;
    case Qt::Key_N:
      if (offer) answer = btnNo_;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      answer = offer ? btnYes_ : btnNext_;
      break;
    case Qt::Key_Escape:
      answer = offer ? btnNo_ : btnNext_;
      break;
    case Qt::Key_H:
      if (btnHint_->isVisible() && !event->isAutoRepeat()) btnHint_->click();
      return;
    default:
      QDialog::keyPressEvent(event);
      return;
  }
  // Key repeats are dropped, so an Enter still held down from an earlier dialog does not answer
  // this one.
  if (answer && !event->isAutoRepeat()) answer->click();
}

void LandingDialog::onYesClicked() {
  if (!session_ || !session_->PersonMayAnswer()) return;
  // A Yes can take time, as with a building's wait; a second press meanwhile would replace the
  // task held in answer_.
  if (answer_.Waiting()) return;
  saidYes_ = true;
  answer_ = session_->Yes();
}

void LandingDialog::onNoClicked() {
  // saidYes_ keeps the false that Present gave it, which is what AskLanding returns for a No.
  if (session_ && session_->PersonMayAnswer()) session_->No();
}

void LandingDialog::onNextClicked() {
  if (!session_ || !session_->PersonMayAnswer()) return;
  // Next accepts the landing as shown, so AskLanding reports it like a Yes.
  saidYes_ = true;
  session_->Next();
}

// A computer's buttons still blink, but a click neither answers nor closes.
void LandingDialog::ShowWhoAnswers(bool computer) {
  // The same dialog serves people and computers in turn, so each call sets results and tooltips
  // for either case; otherwise a person's buttons would stay dead after a computer's landing.
  const std::pair<SpeedButton*, int> buttons[] = {{btnYes_, QDialogButtonBox::Yes},
                                                  {btnNo_, QDialogButtonBox::No},
                                                  {btnNext_, QDialogButtonBox::Ignore},
                                                  {btnPlayerNum_, QDialogButtonBox::Yes}};
  for (const auto& [button, result] : buttons) {
    button->setModalResult(computer ? 0 : result);
    button->setToolTip(computer ? QStringLiteral("컴퓨터가 스스로 결정합니다.") : QString());
  }
}

// Help opens over the dialog; the question stays open, and a computer's
// clock waits until the help window is closed.
void LandingDialog::onHelpClicked() {
  ticker_->setEnabled(false);
  host_.OpenHelpOver(kBuildingTopic);
  // The dialog may have closed while help was open. done() has then stopped the ticker, and
  // starting it again would make it tick with no landing on show.
  if (isVisible()) ticker_->setEnabled(true);
}

void LandingDialog::onHintClicked() {
  if (!session_ || !btnHint_->isVisible()) return;
  const QString text = QtText(host_.HintForOffer(offer_));
  lblHint_->setText(text);
  lblHint_->setAccessibleName(text);
  lblHint_->show();
  lblHint_->setFocus();
}

void LandingDialog::onTokenClicked() {
  // Settles the landing with neither yes nor no; saidYes_ stays false.
  if (session_ && session_->PersonMayAnswer()) session_->SettleWithoutAnswer();
}

void LandingDialog::onTimer() {
  // Ticks are skipped while an answer is under way, so a tick cannot start a second one or
  // overwrite its task.
  if (!session_ || answer_.Waiting()) return;
  answer_ = AnswerOnTimer();
}

Task<void> LandingDialog::AnswerOnTimer() {
  // The session decides what the tick means: which colour set to show and whether to close. It may
  // suspend here, and answer_ holds the task meanwhile.
  const LandingSession::Tick tick = co_await session_->OnTimer(clock_);
  ShowColourSet(tick.colours);
  // close() reaches done() through QDialog, so the session is closed on this path too.
  if (tick.close) close();
}

void LandingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimised window. They are
  // no new landing, so ticker, focus and speech are left alone.
  if (event->spontaneous()) return;
  ticker_->setEnabled(true);
  // The keyboard starts on the first answer, where a person answers.
  if (session_ && session_->PersonMayAnswer()) (btnYes_->isVisibleTo(this) ? btnYes_ : btnNext_)->setFocus();
  // A reader hears the title and the answer button; the offer and the money
  // are said with them.
  announcer_->SayAgain(spoken_);
}

// Every way of closing passes here: the answer buttons, the token picture,
// the computer's timer, Escape and the window system. A close that gave no
// answer is settled like one before the dialog goes.
void LandingDialog::done(int result) {
  // An answer under way (a building's wait) finishes before the dialog closes.
  if (Pace::IsWaiting()) return;
  // Only a dialog on show has a landing to settle, so a repeated done() skips this. The session is
  // closed before QDialog::done ends exec(), because ShowLanding and AskLanding drop session_
  // right after that.
  if (isVisible()) {
    ticker_->setEnabled(false);
    if (session_) session_->Close();
    clock_.Reset();
  }
  QDialog::done(result);
}

}  // namespace zelvanta
