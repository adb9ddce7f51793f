#include "landing/view/CardPicker.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include "landing/CardDecks.h"
#include "platform/Pictures.h"
#include "platform/view/Accessibility.h"
#include "platform/view/DialogLoop.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "ui/view/BevelPanel.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace {

constexpr int kComputerClockMs = 500;
constexpr int kWidth = 708;
// With the dialog's frame these are windows 293 and 480 pixels high: the
// title and the cards alone, and everything with the drawn card below.
constexpr int kCardsOnlyHeight = 266;
constexpr int kOpenHeight = 453;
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

// A card back that looks the same whether the cards can be picked or not.
SpeedButton* CardBack(QWidget* parent, const char* name, PicturesOnFirstShow& pictures, const std::string& path) {
  SpeedButton* holder = MakePictureButton(parent, name, QRect(0, 0, 139, 74), QPixmap());
  pictures.Add(path, [holder](const QPixmap& picture) {
    holder->setPicture(picture);
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Disabled);
    holder->setIcon(icon);
  });
  holder->hide();
  return holder;
}

}  // namespace

CardPicker::CardPicker(const DialogContext& context) : GameDialog(context) {
  setObjectName("frmMoon");
  setWindowTitle("  ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(GulimChe(13));
  SetClientHeight(kOpenHeight);

  auto* title = new TitleLine(this);
  title->setObjectName("panTitle");
  title->setGeometry(0, 0, kWidth, 31);
  title->setFont(GulimChe(19, true));
  title->setAlignment(Qt::AlignCenter);
  pictures_->Add(pictures::kPickerTitle, [title](const QPixmap& band) { title->setBand(band); });
  QPalette gold = title->palette();
  gold.setColor(QPalette::WindowText, kTitleGold);
  title->setPalette(gold);
  panTitle_ = title;

  panButton_ = MakePanel(this, "panButton", QRect(0, 31, kWidth, 235), kPickerPink);
  KeepColoursWhenDisabled(panButton_);
  // The card picked stays framed, so the player sees which one it was.
  panButton_->setStyleSheet(
      "QToolButton { border: 3px solid transparent; border-radius: 7px; }"
      "QToolButton:checked { border-color: #C0307A; background: #F4A6D0; }");
  btnGlyphMoon_ = CardBack(this, "btnGlyphMoon", *pictures_, pictures::kMoonBack);
  btnGlyphEarth_ = CardBack(this, "btnGlyphEarth", *pictures_, pictures::kEarthBack);
  for (int k = 1; k <= 15; ++k) {
    auto* card = new SpeedButton(panButton_);
    card->setObjectName(QStringLiteral("btnMoon%1").arg(k));
    card->setGeometry(kCardLefts[(k - 1) % 5], kCardTops[(k - 1) / 5], 139, 74);
    card->setGroupIndex(1);
    card->setText(k == 1 ? " " : "주사위");
    card->setToolButtonStyle(Qt::ToolButtonIconOnly);
    card->setAccessibleName(QStringLiteral("카드 %1").arg(k));
    connect(card, &SpeedButton::activated, this, &CardPicker::onCardClicked);
    if (k == 1) firstCard_ = card;
  }

  BevelPanel* lowerPanel = MakePanel(this, "Panel3", QRect(0, 266, kWidth, 187), kPickerPink);
  BevelPanel* drawnCardFrame = MakePanel(lowerPanel, "Panel2", QRect(4, 4, 329, 178), kCardFrame);
  drawnCardFrame->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, 0);
  imgMoon_ = new QLabel(drawnCardFrame);
  imgMoon_->setObjectName("imgMoon");
  imgMoon_->setGeometry(4, 4, 321, 170);
  imgMoon_->setScaledContents(true);
  imgMoon_->setAccessibleName("뽑은 카드");
  auto* decoration = new QLabel(lowerPanel);
  decoration->setObjectName("Image1");
  decoration->setGeometry(338, 4, 363, 177);
  decoration->setScaledContents(true);
  pictures_->Add(decoration, pictures::kPickerDecoration);
  decoration->setAccessibleName("보너스 카드 그림");

  SpeedButton* ok = MakePictureButton(lowerPanel, "RxSpeedButton16", QRect(656, 136, 45, 44), QPixmap());
  pictures_->Add(ok, pictures::kOkButton);
  ok->setAutoRaise(true);
  ok->setToolTip("확인");
  ok->setAccessibleName("확인");
  connect(ok, &SpeedButton::activated, this, &CardPicker::onOkClicked);
  SpeedButton* help = MakePictureButton(lowerPanel, "btnHelp", QRect(611, 136, 45, 44), QPixmap());
  pictures_->Add(help, pictures::kHelpButton);
  help->setAutoRaise(true);
  help->setModalResult(QDialogButtonBox::No);
  help->setToolTip("도움말");
  help->setAccessibleName("도움말");
  help->setShortcut(QKeySequence(Qt::Key_F1));
  connect(help, &SpeedButton::activated, this, &CardPicker::onHelpClicked);
  okButton_ = ok;
  QWidget::setTabOrder(help, ok);
  announcer_ = new Announcer(this);

  computerClock_ = new GameTimer(kComputerClockMs, this);
  computerClock_->setObjectName("Timer1");
  connect(computerClock_, &GameTimer::tick, this, &CardPicker::onTimer);
}

int CardPicker::PickCard(Deck deck, int computerCard) {
  computerCard_ = computerCard;
  SetupDeck(deck);
  if (computerCard != 0) {
    RunBesideTheGame(*this);
  } else {
    exec();
  }
  return card_;
}

void CardPicker::SetupDeck(Deck deck) {
  // The cards copy the deck's back from a hidden button: its picture first.
  pictures_->Load();
  deck_ = deck;
  setWindowTitle(deck == kMoonDeck ? "달 보너스 카드 고르기" : "지구 보너스 카드 고르기");
  imgMoon_->setAccessibleDescription(QString());
  firstCard_->copyPictureFrom(deck == kMoonDeck ? btnGlyphMoon_ : btnGlyphEarth_);
  panTitle_->setText(QString::fromStdString(DeckTitle(deck)));
  for (int k = 1; k <= 15; ++k) {
    auto* card = findChild<SpeedButton*>(QStringLiteral("btnMoon%1").arg(k));
    if (!card) continue;
    if (k > 1) card->copyPictureFrom(firstCard_);
    // Last landing's card lies face down again with the others.
    card->setChecked(false);
  }
  SetClientHeight(kCardsOnlyHeight);
  // Out of sight below the cards until one is drawn, and out of a reader's.
  okButton_->hide();
}

void CardPicker::SetClientHeight(int height) { setFixedSize(kWidth, height); }

bool CardPicker::CardDrawn() const { return !panButton_->isEnabled(); }

void CardPicker::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) OnShown();
}

void CardPicker::OnShown() {
  move(host_.CentredOnMain(frameGeometry().size()));
  computerClock_->setEnabled(true);
  clock_.Reset();
  cues_.PlayCue(Cue::kHello);
  panButton_->setEnabled(true);
  panTitle_->setText(QString::fromStdString(DeckTitle(deck_)));
  // The keyboard starts on the first card; the arrows move over the others.
  firstCard_->setFocus();
}

void CardPicker::onCardClicked() {
  // A computer's card is its own to pick.
  if (computerCard_ != 0 || CardDrawn() || drawing_) return;
  // A card drawn elsewhere takes a moment to come: one pick meanwhile.
  drawing_ = true;
  const int card = draw_ ? draw_() : DrawCard(random_);
  drawing_ = false;
  TurnOver(card);
}

void CardPicker::TurnOver(int card) {
  // One card per landing, whichever way the second press comes.
  if (CardDrawn()) return;
  cues_.PlayCue(Cue::kDing);
  panButton_->setEnabled(false);
  card_ = card;
  if (PictureLoad card = LoadPicture(settings_.appDir, pictures::BonusCard(deck_, card_)); card.picture) {
    imgMoon_->setPixmap(*card.picture);
  }
  const QString text = QString::fromStdString(CardText(deck_, card_));
  imgMoon_->setAccessibleDescription(text);
  const int frame = frameGeometry().height() - height();
  SetClientHeight(kOpenHeight);
  move(x(), host_.CentredOnMain(QSize(width(), kOpenHeight + frame)).y());
  // The cards are done with: the keyboard goes on to OK.
  okButton_->show();
  okButton_->setFocus();
  announcer_->Say(text);
}

void CardPicker::onTimer() {
  switch (clock_.Tick(computerCard_ != 0)) {
    case CardPickerClock::kPick:
      TurnOver(computerCard_);
      break;
    case CardPickerClock::kClose:
      done(QDialog::Accepted);
      break;
    case CardPickerClock::kNone:
      break;
  }
}

// OK: the picker closes with the result OK, once a card has been drawn.
void CardPicker::onOkClicked() {
  if (computerCard_ == 0) done(QDialog::Accepted);
}

void CardPicker::onHelpClicked() { host_.OpenHelp(kEarthAndMoonTopic); }

void CardPicker::reject() {}

void CardPicker::done(int result) {
  // OK and help sit out of sight until a card is drawn, but a press can
  // still reach them (the accessibility interface): no card, no closing.
  if (isVisible() && !CardDrawn()) return;
  if (isVisible()) OnClosed();
  QDialog::done(result);
}

void CardPicker::OnClosed() {
  computerClock_->setEnabled(false);
  clock_.Reset();
  cues_.PlayCue(Cue::kGoodbye);
}

}  // namespace zelvanta
