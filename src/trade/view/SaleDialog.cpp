/*
 * Mirrors a SaleSession into widgets and passes the user's choices back to it; the rules of a sale
 * live in the session. Most handlers change the session and then call Refresh, which reads it all
 * again and so also undoes a choice the session refused. Selling, giving up and the timer's step
 * are coroutines held in decision_, and deciding_ keeps a second one from starting while one
 * waits. The clock runs from OnShown to OnClosed, and done refuses to close the window during a
 * wait. When host_.SellsElsewhere() is true, the questions are asked here but the answer is sent
 * through the host instead of being carried out.
 */
#include "trade/view/SaleDialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QStyledItemDelegate>

#include "platform/Pictures.h"
#include "platform/view/Accessibility.h"
#include "platform/view/Look.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "ui/SpokenTexts.h"
#include "ui/view/BevelPanel.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace {

// The session counts these ticks: an asked computer's deed is put up on the third, after about
// three seconds, and sold on the sixth.
constexpr int kTimerMs = 1000;
constexpr char kDecisionUnderWay[] = "앞의 판매가 아직 끝나지 않았습니다. 대답을 기다리는 중입니다.";
// Lines tall enough for the "_" padding to stay inside them, the chosen
// line's too.
constexpr int kListLine = 19;
// Twelve lines of 19 pixels make 228, less what the list's own frame takes. From its top at 140
// the list ends at 368, just above the cash panel at 372.
constexpr int kListHeight = 228;
// Speed buttons that end the dialog carry the classic "cancel" result.
constexpr int kModalCancel = 2;

const QColor kFace(226, 222, 242);
const QColor kHeading(52, 40, 104);
const QColor kGold(255, 212, 84);
const QColor kWell(204, 198, 230);
const QColor kCashFace(250, 248, 255);
const QColor kInk(28, 24, 56);

// The order must match NoteCounts::count, because ShowNotes pairs pictures and counts by index
// alone.
constexpr std::array<int, 5> kNoteValues = {100, 50, 10, 5, 1};

// A panel that carries one line of text.
QLabel* CaptionPanel(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                     QFrame::Shadow shadow, const QColor& face, const QColor& text) {
  auto* panel = new QLabel(caption, parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(shadow);
  panel->setLineWidth(1);
  panel->setAlignment(Qt::AlignCenter);
  Paint(panel, face, text);
  return panel;
}

BevelPanel* PicturePanel(QWidget* parent, const QString& name, const QRect& place) {
  auto* panel = new BevelPanel(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setColour(kWell);
  panel->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 1);
  return panel;
}

QGroupBox* Group(QWidget* parent, const QString& name, const QRect& place, const QString& caption) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(name);
  group->setGeometry(place);
  // Its caption's letters are loaded when the dialog is first opened.
  OnFirstShow(group, [group] { group->setFont(GulimChe(13, true)); });
  return group;
}

// The deed list keeps its lines kListLine pixels apart whatever the font's height.
class FixedLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Only the height is replaced; the width still comes from the text and font.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kListLine);
  }
};

}  // namespace

// The session is copied in, but the copy refers to the same GameState and GameEffects as the
// original, so a sale made here changes the running game.
SaleDialog::SaleDialog(const DialogContext& context, const SaleSession& session)
    : GameDialog(context), session_(session), computerClock_(kTimerMs, this) {
  setObjectName("frmSale");
  setWindowTitle(" ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(695, 474);
  setFont(GulimChe(13));
  Paint(this, kFace, kInk);

  // The builders come first because the tab chain and the raising loop below need the finished
  // widgets.
  BuildTitle();
  BuildSeller();
  BuildDeedPictures();
  BuildBuyer();
  BuildPrice();
  BuildButtons();

  computerClock_.setObjectName("Timer1");
  connect(&computerClock_, &GameTimer::tick, this, &SaleDialog::onTimer);
  // Tab reads the dialog row by row: sellers and buyers, the deeds and the
  // price, the four buttons.
  QWidget* previous = btnPlayer_[kMaxPlayers];
  for (QWidget* next : std::initializer_list<QWidget*>{btnBuy_[kBank], btnBuy_[1], btnBuy_[2], btnBuy_[3], deedList_,
                                                       priceBox_, btnYes_, btnPasan_, btnHelp_, btnClose_, btnHint_}) {
    // Each call puts one widget directly after the one before it, so the chain holds only if
    // previous moves along with every step.
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
  // A screen reader browses in the same order, row by row, both columns.
  for (const char* name :
       {"panTitle", "GroupBox2", "GroupBox1", "Panel4", "lstOwner1", "Panel8", "Panel7", "Panel27", "GroupBox3",
        "panMoney1", "Panel6", "btnYes", "btnPasan", "btnHelp", "btnClose", "btnHint"}) {
    // Raising a widget puts it last among its siblings, so raising them in turn leaves them in the
    // listed order. The names must equal the object names set by the builders; one that is not
    // found is skipped.
    if (auto* part = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) part->raise();
  }
  OnFirstShow(this, [this] { Refresh(); });
}

SaleDialog::~SaleDialog() = default;

void SaleDialog::BuildTitle() {
  auto* panTitle = new BevelPanel(this);
  panTitle->setObjectName("panTitle");
  panTitle->setGeometry(0, 0, 695, 40);
  panTitle->setColour(kHeading);
  panTitle->setBevels(BevelPanel::Bevel::None, BevelPanel::Bevel::None, 0);
  QLabel* image = MakePicture(panTitle, "Image1", QRect(0, 0, 695, 40), "권리증서 판매");
  pictures_->Add(image, pictures::kSaleTitle);
}

void SaleDialog::BuildSeller() {
  QGroupBox* group = Group(this, "GroupBox2", QRect(6, 44, 336, 70), "판매자");
  for (int p = 1; p <= kMaxPlayers; ++p) {
    SpeedButton* button =
        MakePictureButton(group, QStringLiteral("btnPlayer%1").arg(p), QRect(10 + 45 * (p - 1), 22, 41, 37), QPixmap(),
                          QStringLiteral("%1번 게임자가 팝니다").arg(p));
    pictures_->Add(button, pictures::Token(p));
    // Sellers use group 1 and buyers group 2, which keeps the two choices independent of each
    // other.
    button->setGroupIndex(1);
    connect(button, &SpeedButton::activated, this, [this, p] { onSellerClicked(p); });
    btnPlayer_[p] = button;
  }
  QLabel* plate = MakePicture(group, "Image2", QRect(150, 27, 176, 28), "이름판");
  pictures_->Add(plate, pictures::kNamePlate);
  // The plate is only a background. The label laid over it carries the name, so the picture has
  // nothing to tell a screen reader.
  MarkDecorative(plate);
  sellerName_ = new QLabel(group);
  sellerName_->setObjectName("panName1");
  sellerName_->setGeometry(plate->geometry().adjusted(12, 0, -12, 0));
  sellerName_->setFont(GulimChe(14, true));
  sellerName_->setAlignment(Qt::AlignCenter);

  CaptionPanel(this, "Panel4", QRect(6, 118, 336, 22), "권리증서", QFrame::Raised, kHeading, kGold)
      ->setFont(GulimChe(14, true));

  deedList_ = new QListWidget(this);
  deedList_->setObjectName("lstOwner1");
  deedList_->setGeometry(6, 140, 336, kListHeight);
  deedList_->setFont(GulimChe(16));
  // A view does not take ownership of its delegate, so the list is also made its parent and
  // deletes it.
  deedList_->setItemDelegate(new FixedLineDelegate(deedList_));
  deedList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  deedList_->setToolTip("팔 권리증서를 고르세요");
  deedList_->setAccessibleName("권리증서 목록");
  // Mouse events of a list arrive at its viewport, not at the list itself, so the filter has to
  // sit there.
  deedList_->viewport()->installEventFilter(this);
  // Arrow keys choose a line as a click does; a mouse click is taken on release.
  connect(deedList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Pressing the mouse can already change the current row. While listPressed_ is set that change
    // is ignored, and eventFilter reports the line once on release; otherwise one click would
    // select twice and play its cue twice.
    if (!listPressed_) onDeedLineClicked(row);
  });

  sellerCash_ = CaptionPanel(this, "panMoney1", QRect(6, 372, 336, 26), QString(), QFrame::Sunken, kCashFace, kInk);
  sellerCash_->setFont(GulimChe(15, true));

  BevelPanel* notes = PicturePanel(this, "Panel6", QRect(6, 402, 336, 66));
  cashNotes_ = BuildNotes(notes, "imgMon_", "lblMon_", 16, 9);
}

void SaleDialog::BuildDeedPictures() {
  BevelPanel* card = PicturePanel(this, "Panel8", QRect(350, 118, 116, 165));
  // Both pictures start empty; ShowDeedPictures fills them from the deed the session shows.
  imgStar_ = MakePicture(card, "imgStar", QRect(3, 3, 110, 159), "권리증서 카드");

  CaptionPanel(this, "Panel7", QRect(471, 118, 218, 22), "기지 / 호텔", QFrame::Raised, kHeading, kGold)
      ->setFont(GulimChe(14, true));
  BevelPanel* building = PicturePanel(this, "Panel27", QRect(471, 142, 218, 141));
  imgStat_ = MakePicture(building, "imgStat", QRect(3, 3, 212, 135), "기지 / 호텔");
}

void SaleDialog::BuildBuyer() {
  QGroupBox* group = Group(this, "GroupBox1", QRect(350, 44, 339, 70), "구매자");
  // Left to right: the bank, then players 1 to 3.
  for (int b = kBank; b <= kMaxPlayers; ++b) {
    // The bank is index 0 in btnBuy_ and in the session, although its object name ends in 4. Using
    // b for the column as well puts the bank at x = 10 and player 3 at 145, ending at 186, before
    // the name plate at 192.
    const QString name = b == kBank ? QString("btnBuy4") : QStringLiteral("btnBuy%1").arg(b);
    const QString hint = b == kBank ? QString("우주 은행에 팝니다") : QStringLiteral("%1번 게임자에게 팝니다").arg(b);
    SpeedButton* button = MakePictureButton(group, name, QRect(10 + 45 * b, 22, 41, 37), QPixmap(), hint);
    pictures_->Add(button, b == kBank ? std::string(pictures::kBank) : pictures::Token(b));
    // Set once here because Refresh renames only the buttons of players 1 to 3.
    if (b == kBank) button->setAccessibleName("구매자: 우주 은행");
    button->setGroupIndex(2);
    connect(button, &SpeedButton::activated, this, [this, b] { onBuyerClicked(b); });
    btnBuy_[b] = button;
  }
  QLabel* plate = MakePicture(group, "Image3", QRect(192, 17, 139, 26), "이름판");
  pictures_->Add(plate, pictures::kNamePlate);
  MarkDecorative(plate);
  panBuyName_ = new QLabel(group);
  panBuyName_->setObjectName("panBuyName");
  panBuyName_->setGeometry(plate->geometry().adjusted(10, 0, -10, 0));
  panBuyName_->setFont(GulimChe(14, true));
  panBuyName_->setAlignment(Qt::AlignCenter);
  buyerCash_ = CaptionPanel(group, "panMoney2", QRect(192, 45, 139, 20), QString(), QFrame::Sunken, kCashFace, kInk);
  buyerCash_->setFont(GulimChe(13, true));
}

void SaleDialog::BuildPrice() {
  QGroupBox* group = Group(this, "GroupBox3", QRect(350, 287, 339, 112), "판매금액");
  priceBox_ = new QSpinBox(group);
  priceBox_->setObjectName("P_SelMoney");
  priceBox_->setGeometry(16, 20, 150, 30);
  // The same limits as SaleSession::SetPrice, so the session never clamps a value that the field
  // accepted.
  priceBox_->setRange(0, kMaxSalePrice);
  priceBox_->setSingleStep(1);
  priceBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  OnFirstShow(priceBox_, [this] { priceBox_->setFont(GulimChe(18, true)); });
  priceBox_->setToolTip("판매자가 받을 금액");
  priceBox_->setAccessibleName("판매금액");
  priceBox_->installEventFilter(this);
  // The spin box's inner text field receives its own mouse events, so a filter on the box alone
  // would miss clicks on the digits.
  priceField_ = priceBox_->findChild<QLineEdit*>();
  if (priceField_) priceField_->installEventFilter(this);
  connect(priceBox_, &QSpinBox::valueChanged, this, [this](int value) {
    // Nothing of a sale changes in the middle of a wait: the field goes back.
    if (Pace::IsWaiting()) {
      // Refresh writes the session's price back with the box's signals blocked, so this handler is
      // not entered again.
      Refresh();
      return;
    }
    // Only the price notes depend on the price, so they alone are redrawn. A full Refresh would
    // also write into the field while the user is typing.
    session_.SetPrice(value);
    ShowNotes(priceNotes_, session_.PriceNotes());
  });

  auto* unit = new QLabel("만원", group);
  unit->setObjectName("Label6");
  unit->setGeometry(172, 20, 48, 30);
  unit->setFont(GulimChe(15, true));

  priceNotes_ = BuildNotes(group, "imgDon_", "lblDon_", 16, 58);
}

SaleDialog::NoteRow SaleDialog::BuildNotes(QWidget* parent, const QString& picturePrefix, const QString& countPrefix,
                                           int left, int top) {
  NoteRow row;
  for (size_t i = 0; i < kNoteValues.size(); ++i) {
    const int value = kNoteValues[i];
    // Notes stand 64 apart and are 48 wide: with left = 16 they start at 16, 80, 144, 208 and 272.
    // The note picture and its empty slot share this place, and ShowNotes makes just one of them
    // visible.
    const QRect place(left + 64 * static_cast<int>(i), top, 48, 26);
    row.note[i] = MakePicture(parent, picturePrefix + QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')), place,
                              QStringLiteral("%1만원권").arg(value));
    pictures_->Add(row.note[i], pictures::Note(value));
    // Names run from 01 to 05 for the notes and from 11 to 15 for the empty slots, while each
    // count label is named by its note's value, such as lblMon_100.
    row.empty[i] = MakePicture(parent, picturePrefix + QStringLiteral("%1").arg(i + 11), place, "빈 자리");
    pictures_->Add(row.empty[i], pictures::Note(0));
    row.count[i] = new QLabel("0", parent);
    row.count[i]->setObjectName(countPrefix + QString::number(value));
    row.count[i]->setGeometry(place.left(), place.bottom() + 3, place.width(), 18);
    row.count[i]->setAlignment(Qt::AlignCenter);
    row.count[i]->setFont(GulimChe(14, true));
  }
  return row;
}

// A computer's deeds may be looked at, but the sale and the bankruptcy are
// the computer's own: the buttons say so and do nothing for a person.
void SaleDialog::ShowWhoDecides() {
  // Asked again on every Refresh because choosing another seller can change the answer. The
  // buttons stay enabled so that their tooltips can give the reason; the session itself turns a
  // press down.
  const bool person = session_.PersonMayDecide();
  const QString computers =
      QStringLiteral("컴퓨터의 권리증서는 볼 수만 있습니다. 판매와 파산은 컴퓨터가 스스로 결정합니다.");
  btnYes_->setToolTip(person ? QStringLiteral("고른 권리증서를 구매자에게 팝니다") : computers);
  btnPasan_->setToolTip(person ? QStringLiteral("판매자가 파산(게임포기)을 신청합니다") : computers);
  btnYes_->setAccessibleDescription(btnYes_->toolTip());
  btnPasan_->setAccessibleDescription(btnPasan_->toolTip());
}

void SaleDialog::BuildButtons() {
  // This button and the bankruptcy button get no modal result: a declined question must leave the
  // dialog open, so their coroutines call reject() themselves when it is time to close.
  btnYes_ = MakePictureButton(this, "btnYes", QRect(350, 409, 121, 54), QPixmap(), "고른 권리증서를 구매자에게 팝니다");
  pictures_->Add(btnYes_, pictures::kSellGlyph);
  btnYes_->setText("판매 결정!");
  btnYes_->setAccessibleName("판매 결정");
  btnYes_->setAccessibleDescription(btnYes_->toolTip());
  btnYes_->setFont(GulimChe(15, true));
  connect(btnYes_, &SpeedButton::activated, this, &SaleDialog::onSellClicked);

  btnPasan_ =
      MakePictureButton(this, "btnPasan", QRect(475, 409, 121, 54), QPixmap(), "판매자가 파산(게임포기)을 신청합니다");
  pictures_->Add(btnPasan_, pictures::kBankruptGlyph);
  btnPasan_->setText("파산 결정!");
  btnPasan_->setAccessibleName("파산 결정");
  btnPasan_->setAccessibleDescription(btnPasan_->toolTip());
  btnPasan_->setFont(GulimChe(15, true));
  connect(btnPasan_, &SpeedButton::activated, this, &SaleDialog::onBankruptClicked);

  btnHelp_ = MakePictureButton(this, "btnHelp", QRect(600, 413, 43, 46), QPixmap(), "도움말");
  pictures_->Add(btnHelp_, pictures::kHelpButton);
  btnHelp_->setModalResult(kModalCancel);
  btnHelp_->setShortcut(QKeySequence(Qt::Key_F1));
  connect(btnHelp_, &SpeedButton::activated, this, &SaleDialog::onHelpClicked);

  btnClose_ = MakePictureButton(this, "btnClose", QRect(644, 413, 45, 46), QPixmap(), "닫기");
  pictures_->Add(btnClose_, pictures::kCloseButton);
  // The modal result is what ends the dialog; onCloseClicked only brings the player panels up to
  // date.
  btnClose_->setModalResult(kModalCancel);
  connect(btnClose_, &SpeedButton::activated, this, &SaleDialog::onCloseClicked);

  btnHint_ = new QPushButton("힌트(H)", this);
  btnHint_->setObjectName("btnHint");
  btnHint_->setGeometry(630, 6, 58, 28);
  btnHint_->setFont(GulimChe(13, true));
  btnHint_->setShortcut(QKeySequence(Qt::Key_H));
  btnHint_->setAccessibleName("힌트");
  btnHint_->setAccessibleDescription("고수 컴퓨터라면 어느 권리증서를 팔지와 이길 확률을 알려 줍니다");
  connect(btnHint_, &QPushButton::clicked, this, &SaleDialog::onHintClicked);
  lblHint_ = new QLabel(this);
  lblHint_->setObjectName("lblHint");
  // The same rectangle as the building panel, so the hint covers that panel while shown. The
  // filled background keeps the picture from showing through.
  lblHint_->setGeometry(471, 142, 218, 141);
  lblHint_->setWordWrap(true);
  lblHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblHint_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblHint_->setAutoFillBackground(true);
  lblHint_->setFocusPolicy(Qt::StrongFocus);
  lblHint_->hide();
}

// Operations -----------------------------------------------------------------

void SaleDialog::PrepareSale(int p) {
  session_.PrepareSale(p);
  Refresh();
}

void SaleDialog::AskSeat(int p, const SaleAnswer& answer) {
  // From here on PersonMayDecide is false and the sale moves only through onTimer.
  session_.AskSeat(p, answer);
  Refresh();
}

// Copies the whole session into the controls and changes nothing in the session, so it can be
// called at any time and repeatedly.
void SaleDialog::Refresh() {
  ShowWhoDecides();
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // A click may already have changed how the buttons look. Setting every one from the session
    // puts the mark back when the choice was refused.
    btnPlayer_[p]->setDownState(session_.Seller() == p);
    btnPlayer_[p]->setEnabled(session_.SellerEnabled(p));
  }
  for (int b = kBank; b <= kMaxPlayers; ++b) {
    btnBuy_[b]->setDownState(session_.Buyer() == b);
    btnBuy_[b]->setEnabled(session_.BuyerEnabled(b));
  }
  ShowElided(sellerName_, QtText(session_.SellerTitle()));
  const int seller = session_.Seller();
  setWindowTitle(IsPlayer(seller) ? QtText("권리증서 판매 - " + state_.playerName[seller]) : "권리증서 판매");
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const std::string& name = state_.playerName[p];
    const QString who = name.empty() ? QStringLiteral("%1번 게임자").arg(p) : QtText(name);
    btnPlayer_[p]->setAccessibleName("판매자: " + who);
    btnBuy_[p]->setAccessibleName("구매자: " + who);
    // A seat nobody plays in is no seller or buyer to show or to read out.
    btnPlayer_[p]->setVisible(p <= state_.playerCount);
    btnBuy_[p]->setVisible(p <= state_.playerCount);
  }
  sellerCash_->setText(QtText(session_.SellerCash()));
  ShowElided(panBuyName_, QtText(session_.BuyerName()));
  buyerCash_->setText(QtText(session_.BuyerCash()));

  const std::vector<std::string>& lines = session_.Lines();
  // Without this, clear() and setCurrentRow() would report a row change, which would select a
  // line, reset the price to the bank value and call Refresh again from inside itself.
  const QSignalBlocker listQuiet(deedList_);
  // The list is rebuilt only when a line differs, so an ordinary Refresh, such as the one after
  // each tick, leaves the items in place.
  bool same = deedList_->count() == static_cast<int>(lines.size());
  for (int i = 0; same && i < deedList_->count(); ++i) same = deedList_->item(i)->text() == QtText(lines[i]);
  if (!same) {
    deedList_->clear();
    for (const std::string& line : lines) deedList_->addItem(QtText(line));
  }
  // With no deeds the session's line is -1, which leaves no row current.
  deedList_->setCurrentRow(session_.SelectedLine());

  // Keeps setValue from running the valueChanged handler, which is meant for the user's own
  // changes.
  const QSignalBlocker priceQuiet(priceBox_);
  priceBox_->setValue(session_.Price());

  ShowNotes(cashNotes_, session_.CashNotes());
  ShowNotes(priceNotes_, session_.PriceNotes());
  ShowDeedPictures();
  btnHint_->setVisible(session_.PersonMayDecide() && session_.entryCount > 0);
  // A hint belongs to the seller it was asked for, so it goes when another seller is chosen or
  // when the hint button is not on screen.
  if (!btnHint_->isVisible() || hintSeller_ != seller) lblHint_->hide();
}

void SaleDialog::ShowNotes(const NoteRow& row, const NoteCounts& notes) {
  for (size_t i = 0; i < kNoteValues.size(); ++i) {
    // For a price of 260 the counts are 2, 1, 1, 0 and 0: the 100, 50 and 10 notes show, and the 5
    // and 1 places show the empty slot.
    row.note[i]->setVisible(notes.noteShown[i]);
    row.empty[i]->setVisible(!notes.noteShown[i]);
    row.count[i]->setText(QtText(notes.count[i]));
  }
}

void SaleDialog::ShowDeedPictures() {
  const int square = session_.ShownDeed();
  const int stat = IsSquare(square) ? state_.buildings[square] : 0;
  // The building count is compared as well as the square, because it can change while the same
  // deed stays selected.
  if (square == picturedDeed_ && stat == picturedStat_) return;
  // Remembered before loading, so a picture that cannot be loaded is not tried again on every
  // Refresh.
  picturedDeed_ = square;
  picturedStat_ = stat;
  // Cleared first so that a missing picture leaves an empty place, not the card of the deed shown
  // before.
  imgStar_->clear();
  imgStat_->clear();
  imgStar_->setAccessibleDescription(QString());
  imgStat_->setAccessibleDescription(QString());
  if (!IsSquare(square)) return;
  const std::string& dir = settings_.appDir;
  if (const auto card = LoadPicture(dir, pictures::DeedCard(square)).picture) imgStar_->setPixmap(*card);
  imgStar_->setAccessibleDescription(QtText(DeedCardText(square)));
  imgStat_->setAccessibleDescription(QtText(BuildingsText(stat)));
  // Bare land has no building picture, but its description has been set above.
  if (stat > 0) {
    if (const auto building = LoadPicture(dir, pictures::BuildingCard(stat)).picture) imgStat_->setPixmap(*building);
  }
}

// Handlers -------------------------------------------------------------------

void SaleDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example after minimising. Treating it as
  // an opening would reset the tick count and play the greeting again.
  if (!event->spontaneous()) OnShown();
}

void SaleDialog::OnShown() {
  const QSize own = frameGeometry().size();
  move(host_.CentredOnMain(own));
  // The clock also runs when a person opened the dialog; Tick then returns kIdle without counting.
  computerClock_.setEnabled(true);
  session_.Shown();
  Refresh();
  // The keyboard starts on the deeds to sell.
  deedList_->setFocus();
}

// Accepting, rejecting and the window's close button all end up here, so this is the one place
// where closing can be held back.
void SaleDialog::done(int result) {
  // The window's close button is not input the wait holds back: the sale
  // under way finishes before the dialog can close.
  if (Pace::IsWaiting()) return;
  // A dialog that is not on screen was not greeted, so it gets no thanks and has no clock to stop.
  if (isVisible()) OnClosed();
  QDialog::done(result);
}

void SaleDialog::OnClosed() {
  computerClock_.setEnabled(false);
  session_.Closed();
  // repaint() draws the parent at once instead of waiting for the event loop.
  parentWidget()->repaint();
}

void SaleDialog::onSellerClicked(int p) {
  // A change of seller rebuilds the deed list and sets the buyer back to the bank. The returned
  // bool is not needed, because Refresh shows the session's state either way.
  session_.ChooseSeller(p);
  Refresh();
}

void SaleDialog::onBuyerClicked(int b) {
  session_.ChooseBuyer(b);
  Refresh();
}

void SaleDialog::onDeedLineClicked(int line) {
  // During a wait the session keeps its line, and the Refresh below moves the highlight back to
  // it. Otherwise a click on the line already chosen still counts: it puts the bank value back
  // into the price.
  if (!Pace::IsWaiting()) session_.SelectLine(line);
  Refresh();
}

// This and the two arrow handlers only play a cue; the price itself changes through valueChanged.
void SaleDialog::onPriceFieldClicked() { cues_.PlayCue(Cue::kDing); }

void SaleDialog::onPriceUpClicked() { cues_.PlayCue(Cue::kDing); }

void SaleDialog::onPriceDownClicked() { cues_.PlayCue(Cue::kDing); }

// Returns true, after telling the user, when an earlier decision is still waiting. Callers must
// then leave decision_ alone, since assigning to it would replace the coroutine under way.
bool SaleDialog::Deciding() {
  if (!deciding_) return false;
  cues_.PlayCue(Cue::kRefused);
  // No box over the question under way: a cue and a word.
  cues_.Say(kDecisionUnderWay);
  return true;
}

void SaleDialog::onSellClicked() {
  if (Deciding()) return;
  decision_ = SellAndShow();
}

Task<void> SaleDialog::SellAndShow() {
  // The guard lives in the coroutine, so it spans every co_await and ends on each way out, the
  // early co_return included.
  const UnderWay deciding(deciding_);
  if (host_.SellsElsewhere()) {
    // Read before the wait, so the answer is sent for the seller who was asked.
    const int seller = session_.Seller();
    const std::optional<SaleAnswer> answer = co_await session_.SaleToSend();
    if (answer) {
      host_.SendSale(seller, *answer);
      // Nothing was sold in this session, so there is no new list to show and the dialog closes. A
      // declined question skips this and leaves it open.
      reject();
    }
    co_return;
  }
  // The outcome is not needed: sold or declined, the dialog stays open, and Refresh shows the
  // deeds that remain.
  co_await session_.Sell();
  Refresh();
}

void SaleDialog::onCloseClicked() { session_.RefreshPanels(); }

void SaleDialog::onBankruptClicked() {
  if (Deciding()) return;
  decision_ = GiveUpAndShow();
}

Task<void> SaleDialog::GiveUpAndShow() {
  const UnderWay deciding(deciding_);
  if (host_.SellsElsewhere()) {
    const int seller = session_.Seller();
    const bool givesUp = co_await session_.GiveUpToSend();
    if (givesUp) {
      host_.SendSale(seller, {SaleAnswer::kGiveUp});
      reject();
    }
    co_return;
  }
  // True only after both confirmations and when the seller was not already bankrupt; in every
  // other case the dialog stays open.
  const bool bankrupt = co_await session_.DeclareBankrupt();
  Refresh();
  if (bankrupt) reject();
}

void SaleDialog::onTimer() {
  // Ticks are dropped silently while a decision waits. The clock keeps firing during the notice on
  // the sixth tick, for example, and those ticks must neither count nor start a second sale.
  if (deciding_) return;
  decision_ = TickAndShow();
}

Task<void> SaleDialog::TickAndShow() {
  const UnderWay deciding(deciding_);
  const TickOutcome outcome = co_await session_.Tick(host_.IsPaused());
  Refresh();
  // The third tick has just put up the computer's deed; painting it at once lets people see it
  // before the sale.
  if (outcome == TickOutcome::kRepaint) repaint();
  if (outcome == TickOutcome::kClose) reject();
}

void SaleDialog::onHelpClicked() { host_.OpenHelp(kSaleTopic); }

void SaleDialog::onHintClicked() {
  if (!btnHint_->isVisible()) return;
  // Remembered so that Refresh can tell when the hint no longer belongs to the seller on show.
  hintSeller_ = session_.Seller();
  const QString text = QtText(host_.HintForSale(hintSeller_));
  lblHint_->setText(text);
  lblHint_->setAccessibleName(text);
  lblHint_->show();
  // The constructor raised the building panel above this label, so without raising it the hint
  // would stay hidden behind that panel.
  lblHint_->raise();
  lblHint_->setFocus();
}

// Only watches: every path hands the event on to the base class, so the widgets still handle their
// own clicks.
bool SaleDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
    return QDialog::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const bool left = mouse->button() == Qt::LeftButton;

  if (watched == deedList_->viewport()) {
    if (type == QEvent::MouseButtonPress) {
      // The filter runs before the list handles the press, so the flag is already set when the
      // current row changes. Any mouse button sets it and any release clears it, or the arrow keys
      // would stay ignored.
      listPressed_ = true;
    } else if (listPressed_) {
      // The line under the press is current by now; the click itself follows.
      listPressed_ = false;
      // A release outside the list, or of another button, selects nothing in the session.
      if (left && deedList_->viewport()->rect().contains(mouse->position().toPoint())) {
        onDeedLineClicked(deedList_->currentRow());
      }
    }
  } else if (watched == priceBox_ && type == QEvent::MouseButtonPress && left && priceBox_->isEnabled()) {
    // The style can tell the arrows apart only from an option that describes the box as drawn, so
    // its frame and button symbols are copied in before the hit test.
    QStyleOptionSpinBox option;
    option.initFrom(priceBox_);
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = priceBox_->buttonSymbols();
    option.frame = priceBox_->hasFrame();
    const QStyle::SubControl hit =
        priceBox_->style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, mouse->position().toPoint(), priceBox_);
    if (hit == QStyle::SC_SpinBoxUp) onPriceUpClicked();
    if (hit == QStyle::SC_SpinBoxDown) onPriceDownClicked();
  } else if (watched == priceField_ && type == QEvent::MouseButtonRelease && left) {
    onPriceFieldClicked();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelvanta
