/*
 * Runs a modal picker of fifteen face-down cards and reveals the picture of the one drawn.
 * PickCard prepares the deck and blocks in exec; the show event then leads to FormShow, which
 * starts the timer and unlocks the cards. A click, or the timer on a computer's turn, ends in
 * btnMoon1Click, which stores the draw in nCard and opens the lower part. Closing passes through
 * done, which stops the timer before PickCard hands nCard back.
 */
#include "landing/view/TfrmMoon.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include "flow/view/TfrmMainform.h"
#include "landing/CardDecks.h"
#include "platform/Pictures.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "ui/view/BevelPanel.h"
#include "ui/view/TfrmHelp.h"

namespace zelvanta {
namespace {

constexpr int kTimer1Ms = 500;
constexpr int kHelpTopic = 5;  // "지구와 달"
constexpr int kWidth = 708;
// With the dialog's frame these are windows 293 and 480 pixels high: the
// title and the cards alone, and everything with the drawn card below.
constexpr int kCardsOnlyHeight = 266;
// Panel3 starts at 266 and is 187 high, which gives 453; the title (31) and the card panel (235)
// make up the 266 above it.
constexpr int kOpenHeight = 453;
// Steps of 140 across and 76 down leave gaps of 1 and 2 pixels between cards of 139 by 74.
constexpr int kCardLefts[] = {4, 144, 284, 424, 564};
constexpr int kCardTops[] = {4, 80, 156};

const QColor kPickerPink(0xEA, 0xCA, 0xEC);
const QColor kCardFrame(0xFF, 0x80, 0xFF);
const QColor kTitleGold(255, 214, 90);

// The title line: its text over the band picture.
class TitleLine : public QLabel {
 public:
  using QLabel::QLabel;
  void setBand(const QPixmap& band) {
    band_ = band;
    update();
  }

 protected:
  // The band is stretched over the whole label first, so the text drawn by QLabel lands on top; in
  // the other order the band would cover it.
  void paintEvent(QPaintEvent* event) override {
    if (!band_.isNull()) {
      QPainter painter(this);
      painter.drawPixmap(rect(), band_);
    }
    QLabel::paintEvent(event);
  }

 private:
  QPixmap band_;
};

BevelPanel* Panel(QWidget* parent, const char* name, const QRect& place, const QColor& colour) {
  auto* panel = new BevelPanel(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setColour(colour);
  return panel;
}

SpeedButton* PictureButton(QWidget* parent, const QString& name, const QRect& place, const QPixmap& picture) {
  auto* button = new SpeedButton(parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setPicture(picture);
  return button;
}

// A card back that looks the same whether the cards can be picked or not.
SpeedButton* CardBack(QWidget* parent, const char* name, const QPixmap& picture) {
  SpeedButton* holder = PictureButton(parent, name, QRect(0, 0, 139, 74), picture);
  QIcon icon(picture);
  // Without a pixmap of its own for the disabled mode, QIcon would derive a greyed one once a draw
  // disables the cards.
  icon.addPixmap(picture, QIcon::Disabled);
  holder->setIcon(icon);
  // Never shown: it only holds a picture for SetupDeck to copy onto the real cards.
  holder->hide();
  return holder;
}

}  // namespace

TfrmMoon::TfrmMoon(TfrmMainform& main) : QDialog(&main), main_(main) {
  setObjectName("frmMoon");
  setWindowTitle("  ");
  // CustomizeWindowHint drops the default title-bar buttons, so the frame offers no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(GulimChe(13));
  SetClientHeight(kOpenHeight);
  const std::string& dir = main_.state().appDir;

  auto* title = new TitleLine(this);
  title->setObjectName("panTitle");
  title->setGeometry(0, 0, kWidth, 31);
  title->setFont(GulimChe(19, true));
  title->setAlignment(Qt::AlignCenter);
  title->setBand(PictureOrEmpty(dir, pictures::kPickerTitle));
  QPalette gold = title->palette();
  gold.setColor(QPalette::WindowText, kTitleGold);
  title->setPalette(gold);
  panTitle_ = title;

  panButton_ = Panel(this, "panButton", QRect(0, 31, kWidth, 235), kPickerPink);
  KeepColoursWhenDisabled(panButton_);
  // The card picked stays framed, so the player sees which one it was.
  panButton_->setStyleSheet(
      "QToolButton { border: 3px solid transparent; border-radius: 7px; }"
      "QToolButton:checked { border-color: #C0307A; background: #F4A6D0; }");
  btnGlyphMoon_ = CardBack(this, "btnGlyphMoon", PictureOrEmpty(dir, pictures::kMoonBack));
  btnGlyphEarth_ = CardBack(this, "btnGlyphEarth", PictureOrEmpty(dir, pictures::kEarthBack));
  for (int k = 1; k <= 15; ++k) {
    auto* card = new SpeedButton(panButton_);
    card->setObjectName(QStringLiteral("btnMoon%1").arg(k));
    // Five cards to a row: k = 8 gives column 7 % 5 = 2 and row 7 / 5 = 1, so it sits at (284,
    // 80).
    card->setGeometry(kCardLefts[(k - 1) % 5], kCardTops[(k - 1) / 5], 139, 74);
    card->setGroupIndex(1);
    card->setText(k == 1 ? " " : "주사위");
    card->setToolButtonStyle(Qt::ToolButtonIconOnly);
    card->setAccessibleName(QStringLiteral("카드 %1").arg(k));
    // All fifteen cards share one slot that is not told which was pressed, so the position picked
    // has no influence on the card drawn.
    connect(card, &SpeedButton::activated, this, &TfrmMoon::btnMoon1Click);
    if (k == 1) btnMoon1_ = card;
  }

  BevelPanel* Panel3 = Panel(this, "Panel3", QRect(0, 266, kWidth, 187), kPickerPink);
  BevelPanel* Panel2 = Panel(Panel3, "Panel2", QRect(4, 4, 329, 178), kCardFrame);
  Panel2->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, 0);
  imgMoon_ = new QLabel(Panel2);
  imgMoon_->setObjectName("imgMoon");
  imgMoon_->setGeometry(4, 4, 321, 170);
  imgMoon_->setScaledContents(true);
  imgMoon_->setAccessibleName("뽑은 카드");
  auto* Image1 = new QLabel(Panel3);
  Image1->setObjectName("Image1");
  Image1->setGeometry(338, 4, 363, 177);
  Image1->setScaledContents(true);
  Image1->setPixmap(PictureOrEmpty(dir, pictures::kPickerDecoration));

  SpeedButton* ok =
      PictureButton(Panel3, "RxSpeedButton16", QRect(656, 136, 45, 44), PictureOrEmpty(dir, pictures::kOkButton));
  ok->setAutoRaise(true);
  ok->setToolTip("확인");
  ok->setAccessibleName("확인");
  connect(ok, &SpeedButton::activated, this, &TfrmMoon::RxSpeedButton16Click);
  SpeedButton* help =
      PictureButton(Panel3, "btnHelp", QRect(611, 136, 45, 44), PictureOrEmpty(dir, pictures::kHelpButton));
  help->setAutoRaise(true);
  help->setModalResult(QDialogButtonBox::No);
  help->setToolTip("도움말");
  help->setAccessibleName("도움말");
  connect(help, &SpeedButton::activated, this, &TfrmMoon::btnHelpClick);

  Timer1_ = new GameTimer(kTimer1Ms, this);
  Timer1_->setObjectName("Timer1");
  connect(Timer1_, &GameTimer::tick, this, &TfrmMoon::Timer1Timer);
}

int TfrmMoon::PickCard(int deck) {
  SetupDeck(deck);
  exec();
  return nCard;
}

// Must run before the dialog is shown, because FormShow and the draw both read nDeck. Any deck
// other than kMoonDeck gets the Earth back.
void TfrmMoon::SetupDeck(int deck) {
  nDeck = deck;
  // The first card takes the new back before the loop, which copies from it to the other fourteen.
  btnMoon1_->copyPictureFrom(deck == kMoonDeck ? btnGlyphMoon_ : btnGlyphEarth_);
  panTitle_->setText(QString::fromStdString(DeckTitle(deck)));
  for (int k = 1; k <= 15; ++k) {
    auto* card = findChild<SpeedButton*>(QStringLiteral("btnMoon%1").arg(k));
    if (!card) continue;
    if (k > 1) card->copyPictureFrom(btnMoon1_);
    // Last landing's card lies face down again with the others.
    card->setChecked(false);
  }
  // At this height Panel3, with its OK and help buttons, lies wholly below the client area until a
  // card is drawn.
  SetClientHeight(kCardsOnlyHeight);
}

void TfrmMoon::SetClientHeight(int height) { setFixedSize(kWidth, height); }

// The card panel's enabled state is the only record of a draw: btnMoon1Click disables it and
// FormShow enables it again. Disabling it for another reason would make a draw look finished.
bool TfrmMoon::CardDrawn() const { return !panButton_->isEnabled(); }

void TfrmMoon::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Running FormShow then would unlock the cards again in the middle of a landing.
  if (!event->spontaneous()) FormShow();
}

void TfrmMoon::FormShow() {
  move(main_.CenterLeft(frameGeometry().width()), main_.CenterTop(frameGeometry().height()));
  Timer1_->setEnabled(true);
  clock_.Reset();
  main_.PlayCue(Cue::kHello);
  panButton_->setEnabled(true);
  panTitle_->setText(QString::fromStdString(DeckTitle(nDeck)));
}

// Reached from a press on any card and from Timer1Timer, so both kinds of player draw by the same
// path.
void TfrmMoon::btnMoon1Click() {
  // One card per landing, whichever way the second press comes.
  if (CardDrawn()) return;
  main_.PlayCue(Cue::kDing);
  // Locked before the draw and the resizing, so that whatever follows already sees CardDrawn() as
  // true.
  panButton_->setEnabled(false);
  nCard = DrawCard(main_.random());
  // The draw stands even if its picture cannot be loaded, since nCard is already set.
  if (PictureLoad card = LoadPicture(main_.state().appDir, pictures::BonusCard(nDeck, nCard)); card.picture) {
    imgMoon_->setPixmap(*card.picture);
  }
  // The frame's share is measured while the old size still holds. With a 293 pixel window around
  // 266 it is 27, and the opened window is centred as 453 + 27 = 480; x stays as it was.
  const int frame = frameGeometry().height() - height();
  SetClientHeight(kOpenHeight);
  move(x(), main_.CenterTop(kOpenHeight + frame));
}

void TfrmMoon::Timer1Timer() {
  const GameState& s = main_.state();
  // IsPlayer is tested first because currentPlayer is then used as an index into playerType.
  const bool computer = IsPlayer(s.currentPlayer) && s.playerType[s.currentPlayer] == kComputer;
  switch (clock_.Tick(computer)) {
    case CardPickerClock::kPick:
      btnMoon1Click();
      break;
    case CardPickerClock::kClose:
      done(QDialog::Accepted);
      break;
    case CardPickerClock::kNone:
      break;
  }
}

// OK: the picker closes with the result OK.
void TfrmMoon::RxSpeedButton16Click() { done(QDialog::Accepted); }

void TfrmMoon::btnHelpClick() { main_.frmHelp().OpenFromDialog(kHelpTopic); }

// QDialog sends Escape and close requests here; doing nothing keeps the picker open until done is
// called by OK or the timer.
void TfrmMoon::reject() {}

void TfrmMoon::done(int result) {
  // Must precede QDialog::done, which hides the dialog and would make this test false. The test
  // also keeps the goodbye cue from playing for a dialog that is not on screen.
  if (isVisible()) FormClose();
  QDialog::done(result);
}

void TfrmMoon::FormClose() {
  Timer1_->setEnabled(false);
  clock_.Reset();
  main_.PlayCue(Cue::kGoodbye);
}

}  // namespace zelvanta
