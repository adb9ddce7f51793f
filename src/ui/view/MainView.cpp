#include "ui/view/MainView.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <array>
#include <vector>

#include "model/Board.h"
#include "platform/Pictures.h"
#include "platform/view/Accessibility.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "ui/Assets.h"
#include "ui/BoardClicks.h"
#include "ui/PlayerPanel.h"
#include "ui/SpokenTexts.h"
#include "ui/view/BevelPanel.h"
#include "ui/view/BoardSquares.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace {

const QColor kSilver(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kCardBlue(0, 128, 255);
const QColor kOrange(255, 128, 0);
// aBlinkColor, steps 1..10.
const std::array<QColor, 11> kBlinkColours = {QColor(),         QColor(0xF9A4D9), QColor(0xF894D2), QColor(0xF885CD),
                                              QColor(0xF76FC4), QColor(0xF556BA), QColor(0xF332AB), QColor(0xF1109D),
                                              QColor(0xE90E97), QColor(0xDD0D8F), QColor(0xCE0D86)};

// The squares a player can own: where the mark sits on panBoard and, for
// lands, where the building picture sits (picture left -1: none).
struct SquarePlace {
  int square;
  int markLeft, markTop;
  int pictureLeft, pictureTop;
};
constexpr std::array<SquarePlace, 28> kSquarePlaces = {{
    {2, 92, 540, 57, 523},    {3, 92, 490, 57, 467},    {5, 92, 378, 57, 359},    {6, 92, 324, -1, 0},
    {7, 92, 270, 57, 253},    {9, 92, 160, 57, 143},    {10, 92, 108, 57, 89},    {12, 110, 88, 92, 55},
    {13, 166, 88, 148, 55},   {15, 276, 88, 260, 55},   {16, 334, 88, -1, 0},     {17, 390, 88, 372, 55},
    {19, 502, 88, 483, 54},   {20, 556, 88, 539, 54},   {22, 576, 106, 595, 87},  {23, 576, 158, 595, 141},
    {25, 576, 268, 595, 251}, {26, 576, 322, -1, 0},    {27, 576, 376, 595, 357}, {29, 576, 488, 595, 467},
    {30, 576, 538, 595, 521}, {32, 558, 559, -1, 0},    {33, 504, 559, -1, 0},    {35, 392, 559, 373, 577},
    {36, 336, 559, -1, 0},    {37, 278, 559, 261, 577}, {39, 168, 559, 149, 577}, {40, 112, 559, 93, 577},
}};

bool UprightSide(int square) { return square <= 10 || (square >= 22 && square <= 30); }

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Button, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

QLabel* TransparentLabel(QWidget* parent, const QString& name, const QRect& place, const QFont& font,
                         Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(alignment);
  SetTextColour(label, kYellow);
  // Clicks go through to the board picture beneath.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// A panel that shows one line of text centred on the player's colour.
QLabel* TextPanel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour, const QFont& font,
                  const QString& hint) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setToolTip(hint);
  SetBackground(label, colour);
  return label;
}

// The hand before a deed's buildings; the list's own font draws it tiny.
const QString kHand = QStringLiteral("☞");
QFont HandFont() { return PixelFont("DejaVu Sans", 16); }

// Deed-list lines far enough apart that their letters never touch, each
// with its hand drawn at a size that can be seen.
class DeedLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 15);
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* list = item.widget;
    QStyle* style = list ? list->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, list);

    painter->save();
    const bool selected = item.state & QStyle::State_Selected;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &item, list);
    const QStringList parts = text.split(kHand);
    for (int i = 0; i < parts.size(); ++i) {
      if (i > 0) {
        painter->setFont(HandFont());
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, kHand);
        place.setLeft(place.left() + QFontMetrics(HandFont()).horizontalAdvance(kHand));
      }
      painter->setFont(item.font);
      painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
      place.setLeft(place.left() + QFontMetrics(item.font).horizontalAdvance(parts[i]));
    }
    painter->restore();
  }
};

}  // namespace

struct MainView::Controls {
  BevelPanel* panBoard = nullptr;
  QLabel* ImgWall = nullptr;
  BoardSquares* squares = nullptr;
  std::array<QLabel*, kSquares + 1> lblOwner{};
  std::array<QLabel*, kSquares + 1> ImgStat{};
  QLabel* btnHorWall = nullptr;
  std::array<QLabel*, 4> btnHorWallFrame{};  // btnHorWall1..3
  BevelPanel* panStar = nullptr;
  QLabel* imgStar = nullptr;

  std::array<QLabel*, kMaxPlayers + 1> lblTop{}, lblName{}, lblMoney{}, lblMoney2{}, lblMoney3{};
  std::vector<QWidget*> thirdRow;

  std::array<QLabel*, kMaxPlayers + 1> panName{}, panMoney{}, panW_Name{}, panW_Num{};
  std::array<QLabel*, kMaxPlayers + 1> presence{};  // lblPresence1..3
  std::array<QCheckBox*, kMaxPlayers + 1> luckyTicket{}, escapeTicket{};
  std::array<QListWidget*, kMaxPlayers + 1> lstOwner{};

  std::array<SpeedButton*, kMaxPlayers + 1> btnP_Order{}, btnHor{}, btnPlayer{};
  std::array<QWidget*, kMaxPlayers + 1> panUser{};
  QWidget* panControl = nullptr;
  SpeedButton* btnGo = nullptr;
  BevelPanel* panDice = nullptr;
  QWidget* panDice2 = nullptr;
  SpeedButton* btnGoStart = nullptr;
  DiceWidget* RxDice1 = nullptr;
  DiceWidget* RxDice2 = nullptr;
  SpeedButton* btnHelp = nullptr;
  SpeedButton* btnPause = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* statusMessage = nullptr;
  Announcer* announcer = nullptr;
};

MainView::MainView(QMainWindow& window, GameState& state, const ProgramSettings& settings, Random& random)
    : window_(window),
      state_(state),
      settings_(settings),
      random_(random),
      c_(std::make_unique<Controls>()),
      pictures_(new PicturesOnFirstShow(&window, settings.appDir, PicturesOnFirstShow::Decoding::kAhead)) {
  auto* central = new QWidget(&window_);
  central->setObjectName("frmMainformClient");
  central->setFont(GulimChe(13));
  window_.setCentralWidget(central);

  BuildBoard(central);
  BuildScoreboard();
  BuildPlayerPanels(central);
  BuildControlArea();
  BuildStatusBar();
  c_->announcer = new Announcer(central);

  Controls& c = *c_;
  connect(c.btnGo, &SpeedButton::activated, this, &MainView::bigStartClicked);
  // The dice roll over their button, which keeps the keyboard meanwhile.
  connect(c.btnGoStart, &SpeedButton::activated, this, [this] {
    if (!IsRolling()) emit diceClicked();
  });
  connect(c.RxDice2, &DiceWidget::stopped, this, &MainView::diceStopped);
  connect(c.btnPause, &SpeedButton::activated, this, &MainView::pauseClicked);
  // A game of computers can be halted at any moment, even mid-walk.
  Pace::AnswerDuringWaits(c.btnPause);
  connect(c.btnHelp, &SpeedButton::activated, this, &MainView::helpClicked);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    connect(c.btnPlayer[p], &SpeedButton::activated, this, [this, p] { emit sellClicked(p); });
    connect(c.btnHor[p], &SpeedButton::activated, this, [this, p] { emit sellClicked(p); });
    connect(c.btnP_Order[p], &SpeedButton::activated, this, &MainView::orderClicked);
  }
  connect(c.squares, &BoardSquares::cardWanted, this, &MainView::ShowSquareCard);
  connect(c.squares, &BoardSquares::cardDismissed, this, &MainView::HideSquareCard);
  // Tab follows the reading order: the board's squares, its two buttons,
  // the three player panels and the control area.
  QWidget* previous = c.squares->square(kSquares);
  for (QWidget* next :
       std::initializer_list<QWidget*>{c.btnHelp, c.btnPause, c.btnPlayer[1], c.btnPlayer[2], c.btnPlayer[3],
                                       c.btnP_Order[1], c.btnP_Order[2], c.btnP_Order[3], c.btnGoStart, c.btnGo}) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

MainView::~MainView() = default;

QPixmap MainView::DesignPicture(const std::string& path) const { return PictureOrEmpty(settings_.appDir, path); }

void MainView::BuildBoard(QWidget* central) {
  Controls& c = *c_;
  c.panBoard = MakePanel(central, "panBoard", QRect(0, 0, 684, 662), kSilver);
  c.panBoard->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 4);
  QWidget* board = c.panBoard;

  c.ImgWall = new QLabel(board);
  c.ImgWall->setObjectName("ImgWall");
  c.ImgWall->setGeometry(6, 6, 672, 650);
  c.ImgWall->setAccessibleName("게임판");
  // Stretched once here, if it must be, rather than at every paint.
  pictures_->Add(pictures::kBoard, [wall = c.ImgWall](const QPixmap& picture) {
    if (picture.isNull()) return;
    QPixmap stretched =
        picture.scaled(QSize(672, 650) * picture.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(picture.devicePixelRatio());
    wall->setPixmap(stretched);
  });
  c.ImgWall->installEventFilter(this);
  c.squares = new BoardSquares(board, c.ImgWall->geometry(), state_);

  for (const SquarePlace& place : kSquarePlaces) {
    const int i = place.square;
    if (place.pictureLeft >= 0) {
      auto* picture = new QLabel(board);
      picture->setObjectName(QStringLiteral("ImgStat%1").arg(i));
      const QSize size = UprightSide(i) ? QSize(31, 52) : QSize(52, 30);
      picture->setGeometry(QRect(QPoint(place.pictureLeft, place.pictureTop), size));
      picture->setScaledContents(true);
      picture->setAccessibleName(SquareLabel(i) + "의 건물");
      picture->setAccessibleDescription(QtText(BuildingsText(0)));
      picture->setProperty("square", i);
      picture->installEventFilter(this);
      c.ImgStat[i] = picture;
    }
  }
  for (const SquarePlace& place : kSquarePlaces) {
    const int i = place.square;
    const bool rightColumn = i >= 22 && i <= 30;
    c.lblOwner[i] =
        TransparentLabel(board, QStringLiteral("lblOwner%1").arg(i), QRect(place.markLeft, place.markTop, 16, 15),
                         GulimChe(15), (rightColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    c.lblOwner[i]->setAccessibleName(SquareLabel(i) + "의 소유 표시");
    c.lblOwner[i]->setAccessibleDescription("주인 없음");
  }

  c_->btnHelp = new SpeedButton(board);
  c_->btnHelp->setObjectName("btnHelp");
  c_->btnHelp->setGeometry(532, 436, 41, 41);
  pictures_->Add(c_->btnHelp, pictures::kHelpButton);
  c_->btnHelp->setToolTip("도움말");
  c_->btnHelp->setAccessibleName("도움말");

  c_->btnPause = new SpeedButton(board);
  c_->btnPause->setObjectName("btnPause");
  c_->btnPause->setGeometry(491, 436, 41, 41);
  c_->btnPause->setGroupIndex(2);
  c_->btnPause->setAllowAllUp(true);
  // The running picture; the pause handler swaps it with the paused one.
  pictures_->Add(c_->btnPause, pictures::kPauseStop);
  c_->btnPause->setToolTip("게임 중단 / 계속(컴퓨터만 게임을 할 때...)");
  c_->btnPause->setAccessibleName(c_->btnPause->toolTip());
  c_->btnPause->hide();

  c.btnHorWall = new QLabel(board);
  c.btnHorWall->setObjectName("btnHorWall");
  c.btnHorWall->resize(37, 37);
  c.btnHorWall->setAttribute(Qt::WA_TransparentForMouseEvents);
  c.btnHorWall->setAccessibleName("움직이는 말");
  c.btnHorWall->hide();
  for (int f = 1; f <= 3; ++f) {
    auto* frame = new QLabel(board);
    frame->setObjectName(QStringLiteral("btnHorWall%1").arg(f));
    frame->resize(37, 37);
    pictures_->Add(frame, pictures::MoverFrame(f));
    frame->setAccessibleName("움직이는 말");
    frame->hide();
    c.btnHorWallFrame[f] = frame;
  }

  for (int p = 1; p <= kMaxPlayers; ++p) {
    auto* token = new SpeedButton(board);
    token->setObjectName(QStringLiteral("btnHor%1").arg(p));
    token->resize(23, 23);
    pictures_->Add(token, pictures::Token(p));
    token->setToolTip(QStringLiteral("[%1] 번 게임자의 말").arg(p));
    token->setAccessibleName(token->toolTip());
    // The player's sell button does what the token does; Tab passes the tokens by.
    token->setFocusPolicy(Qt::NoFocus);
    token->hide();
    c_->btnHor[p] = token;
  }

  c.panStar = MakePanel(board, "panStar", QRect(108, 304, 177, 251), kCardBlue);
  c.panStar->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 3);
  c.panStar->setAccessibleName("권리증서 카드");
  c.panStar->installEventFilter(this);
  c.imgStar = new QLabel(c.panStar);
  c.imgStar->setObjectName("imgStar");
  c.imgStar->setGeometry(5, 5, 167, 241);
  c.imgStar->setScaledContents(true);
  pictures_->Add(c.imgStar, pictures::DeedCard(2));
  c.imgStar->setAccessibleName("권리증서 카드");
  c.imgStar->installEventFilter(this);
  c.panStar->hide();
}

void MainView::BuildScoreboard() {
  Controls& c = *c_;
  QWidget* board = c.panBoard;
  const QFont font = GulimChe(13);
  auto frame = [&](const QString& name, int left, int top, int width) {
    auto* bevel = new BevelFrame(board);
    bevel->setObjectName(name);
    bevel->setGeometry(left, top, width, 19);
    return bevel;
  };
  auto label = [&](const QString& name, int left, int top, int width, Qt::Alignment alignment) {
    return TransparentLabel(board, name, QRect(left, top, width, 13), font, alignment | Qt::AlignVCenter);
  };

  frame("Bevel1", 322, 478, 99);
  frame("Bevel20", 422, 478, 47);
  frame("Bevel21", 470, 478, 47);
  frame("Bevel22", 518, 478, 55);
  label("Label11", 324, 481, 93, Qt::AlignHCenter)->setText("게임자");
  label("Label12", 424, 481, 41, Qt::AlignHCenter)->setText("현금");
  label("Label13", 472, 481, 41, Qt::AlignHCenter)->setText("증서");
  label("Label14", 520, 481, 49, Qt::AlignHCenter)->setText("총자산");

  // Row frames by row and column, as the board was designed.
  static const char* const kRowFrames[4][5] = {{},
                                               {"Bevel2", "Bevel5", "Bevel8", "Bevel11", "Bevel17"},
                                               {"Bevel3", "Bevel6", "Bevel9", "Bevel12", "Bevel18"},
                                               {"Bevel3_1", "Bevel3_2", "Bevel3_3", "Bevel3_4", "Bevel3_5"}};
  static const char* const kMarks[] = {"", "①", "②", "③"};
  for (int k = 1; k <= kMaxPlayers; ++k) {
    const int top = 478 + 20 * k;
    std::vector<QWidget*> row = {frame(kRowFrames[k][0], 322, top, 21), frame(kRowFrames[k][1], 344, top, 77),
                                 frame(kRowFrames[k][2], 422, top, 47), frame(kRowFrames[k][3], 470, top, 47),
                                 frame(kRowFrames[k][4], 518, top, 55)};
    c.lblTop[k] = label(QStringLiteral("lblTop%1").arg(k), 326, top + 3, 14, Qt::AlignHCenter);
    c.lblTop[k]->setText(kMarks[k]);
    c.lblName[k] = label(QStringLiteral("lblName%1").arg(k), 347, top + 3, 71, Qt::AlignHCenter);
    c.lblMoney[k] = label(QStringLiteral("lblMoney%1").arg(k), 424, top + 3, 41, Qt::AlignRight);
    c.lblMoney2[k] = label(QStringLiteral("lblMoney2%1").arg(k), 472, top + 3, 41, Qt::AlignRight);
    c.lblMoney3[k] = label(QStringLiteral("lblMoney3%1").arg(k), 520, top + 3, 49, Qt::AlignRight);
    if (k == 3) {
      row.insert(row.end(), {c.lblTop[k], c.lblName[k], c.lblMoney[k], c.lblMoney2[k], c.lblMoney3[k]});
      c.thirdRow = row;
    }
  }
  // The tokens, the mover picture and the card stay above the scoreboard;
  // the squares' focus frames above the tokens, under the card.
  c.btnHorWall->raise();
  for (int p = 1; p <= kMaxPlayers; ++p) c_->btnHor[p]->raise();
  c.squares->raise();
  c.panStar->raise();
}

void MainView::BuildPlayerPanels(QWidget* central) {
  Controls& c = *c_;
  auto* panRight = MakePanel(central, "panRight", QRect(684, 0, 332, 662), kSilver);
  panRight->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 4);
  auto* panUMain = MakePanel(panRight, "panUMain", QRect(6, 6, 320, 560), kSilver);
  c_->panControl = MakePanel(panRight, "panControl", QRect(6, 566, 320, 90), kSilver);

  for (int p = 1; p <= kMaxPlayers; ++p) {
    const QColor colour = PlayerColour(p);
    // Panels 2 and 3 sit their texts one pixel lower (and mostly one further right).
    const int down = p == 1 ? 0 : 1;
    auto* user = MakePanel(panUMain, QStringLiteral("panUser%1").arg(p), QRect(1, 1 + 186 * (p - 1), 318, 186), colour);
    pictures_->Add(pictures::PlayerPanel(p), [user](const QPixmap& picture) { user->setPicture(picture); });
    c_->panUser[p] = user;

    auto* sell = new SpeedButton(user);
    sell->setObjectName(QStringLiteral("btnPlayer%1").arg(p));
    sell->setGeometry(4, 4, 41, 37);
    pictures_->Add(sell, pictures::SellButton(p));
    sell->setToolTip("게임자의 권리증서를 은행이나 다른 게임자에게 팔 고 현금을 확보합니다.");
    sell->setAccessibleName(QStringLiteral("[%1] 번 게임자의 권리증서 판매").arg(p));
    c_->btnPlayer[p] = sell;

    c.panName[p] = TextPanel(user, QStringLiteral("panName%1").arg(p), QRect(101, 5 + down, 104, 15), colour,
                             GulimChe(13, true), QStringLiteral("[%1] 번 게임자의 이름입니다").arg(p));
    c.panMoney[p] = TextPanel(user, QStringLiteral("panMoney%1").arg(p), QRect(102 + down, 26 + down, 103, 12), colour,
                              GulimChe(12), "현금 / 총자산 보유액");
    c.panW_Name[p] = TextPanel(user, QStringLiteral("panW_Name%1").arg(p), QRect(102 + down, 45 + down, 103, 12),
                               colour, GulimChe(12), QStringLiteral("[%1] 번 게임자의 현재 위치 이름").arg(p));
    c.panW_Num[p] = TextPanel(user, QStringLiteral("panW_Num%1").arg(p), QRect(6, 44, 38, 14), colour, GulimChe(12),
                              QStringLiteral("[%1] 번 게임자의 현재 위치 번호").arg(p));

    auto* tickets = MakePanel(user, QStringLiteral("panLucky%1").arg(p), QRect(214, 27, 97, 28), colour);
    tickets->setBevels(BevelPanel::Bevel::None, BevelPanel::Bevel::None, 0);
    auto ticket = [&](int digit, const char* caption, const char* hint) {
      auto* box = new QCheckBox(caption, tickets);
      box->setObjectName(QStringLiteral("chkLucky_%1%2").arg(p).arg(digit));
      box->setGeometry(2, 14 * (digit - 1), 94, 14);
      box->setFont(GulimChe(12));
      box->setToolTip(hint);
      SetBackground(box, colour);
      return box;
    };
    c.luckyTicket[p] = ticket(1, "임대료 지불", "1회에 한하여 임대료를 대신할 수 있습니다.");
    c.escapeTicket[p] = ticket(2, "블랙홀 탈출", "블랙홀에 있을 때 이 행운권으로 블랙홀을 탈출할 수 있습니다.");
    NameTickets(p, QStringLiteral("[%1] 번 게임자").arg(p));
    // Display only: the tickets are set by the rules, never by a click.
    tickets->setEnabled(false);
    KeepColoursWhenDisabled(tickets);

    auto* list = new QListWidget(user);
    list->setObjectName(QStringLiteral("lstOwner%1").arg(p));
    list->setGeometry(8, 83, 305, 96);
    list->setFrameShape(QFrame::NoFrame);
    list->setFont(GulimChe(13));
    list->setItemDelegate(new DeedLineDelegate(list));
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    list->setToolTip("본인 소유의 권리증서 및 기지수와 호텔");
    SetBackground(list, colour);
    c.lstOwner[p] = list;

    // How a seat played from another computer stands, over the tickets.
    auto* presence = new QLabel(user);
    presence->setObjectName(QStringLiteral("lblPresence%1").arg(p));
    presence->setGeometry(214, 5, 97, 18);
    presence->setAlignment(Qt::AlignCenter);
    presence->setFont(GulimChe(12, true));
    Paint(presence, QColor(0x80, 0, 0), Qt::white);
    presence->hide();
    c.presence[p] = presence;

    KeepColoursWhenDisabled(user);
    user->setEnabled(false);
  }
}

void MainView::BuildControlArea() {
  QWidget* area = c_->panControl;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    auto* order = new SpeedButton(area);
    order->setObjectName(QStringLiteral("btnP_Order%1").arg(p));
    static const int kTops[] = {0, 4, 32, 59};
    order->setGeometry(4, kTops[p], 161, 27);
    order->setGroupIndex(1);
    order->setFont(GulimChe(13, true));
    pictures_->Add(order, pictures::Token(p));
    // The caption stays empty until a game names the player.
    order->setAccessibleName(QStringLiteral("[%1] 번 게임자 차례").arg(p));
    c_->btnP_Order[p] = order;
  }
  c_->btnP_Order[1]->setDownState(true);

  auto* dice = MakePanel(area, "panDice", QRect(168, 4, 147, 82), kOrange);
  c_->RxDice1 = new DiceWidget(50, random_, dice);
  c_->RxDice1->setObjectName("RxDice1");
  c_->RxDice1->setGeometry(5, 8, 66, 66);
  c_->RxDice2 = new DiceWidget(100, random_, dice);
  c_->RxDice2->setObjectName("RxDice2");
  c_->RxDice2->setGeometry(76, 8, 66, 66);
  // Only the second die's stop resolves the roll: the first must be final by then.
  c_->RxDice2->stopAfter(c_->RxDice1);
  dice->hide();
  c_->panDice = dice;

  auto* diceButtonPanel = MakePanel(area, "panDice2", QRect(168, 4, 147, 82), kSilver);
  c_->btnGoStart = new SpeedButton(diceButtonPanel);
  c_->btnGoStart->setObjectName("btnGoStart");
  c_->btnGoStart->setGeometry(0, 0, 147, 81);
  c_->btnGoStart->setText("주사위");
  c_->btnGoStart->setFont(GulimChe(16, true));
  pictures_->Add(c_->btnGoStart, pictures::kDice);
  c_->btnGoStart->setToolTip("누르면 두개의 주사위를 던집니다...");
  c_->btnGoStart->setAccessibleDescription("Space 또는 Enter로 던집니다");
  c_->RxDice1->setAccessibleName("주사위 1");
  c_->RxDice2->setAccessibleName("주사위 2");
  diceButtonPanel->hide();
  c_->panDice2 = diceButtonPanel;

  c_->btnGo = new SpeedButton(area);
  c_->btnGo->setObjectName("btnGo");
  c_->btnGo->setGeometry(4, 4, 311, 82);
  pictures_->Add(c_->btnGo, pictures::kStartButton);
  c_->btnGo->setToolTip("Zelvanta 게임을 시작합니다....");
  c_->btnGo->setAccessibleName(c_->btnGo->toolTip());
}

void MainView::BuildStatusBar() {
  c_->StatusBar1 = new QStatusBar(&window_);
  c_->StatusBar1->setObjectName("StatusBar1");
  c_->StatusBar1->setSizeGripEnabled(false);
  c_->StatusBar1->setFixedHeight(21);
  c_->StatusBar1->setFont(GulimChe(13));
  auto* hint = new QLabel("☞ 설명", c_->StatusBar1);
  hint->setObjectName("StatusBar1Panel0");
  hint->setFixedWidth(100);
  hint->setAlignment(Qt::AlignCenter);
  hint->setFrameStyle(QFrame::Panel | QFrame::Raised);
  c_->StatusBar1->addWidget(hint);
  c_->statusMessage = new QLabel(c_->StatusBar1);
  c_->statusMessage->setObjectName("statusMessage");
  c_->statusMessage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  c_->StatusBar1->addWidget(c_->statusMessage, 1);
  window_.setStatusBar(c_->StatusBar1);
}

void MainView::ShowPlayer(int p) {
  if (!IsPlayer(p)) return;
  // A seat nobody plays in (all of them before the first game) stays empty.
  if (p > state_.playerCount) {
    ClearSeat(p);
    return;
  }
  Controls& c = *c_;
  const PlayerPanelTexts texts = PanelTexts(state_, p);
  ShowElided(c.panName[p], QString::fromStdString(texts.name));
  c.panMoney[p]->setText(QString::fromStdString(texts.money));
  c.panW_Num[p]->setText(QString::fromStdString(texts.positionNumber));
  c.panW_Name[p]->setText(QString::fromStdString(texts.positionName));
  c.luckyTicket[p]->setChecked(texts.luckyTicket);
  c.escapeTicket[p]->setChecked(texts.escapeTicket);
  NameTickets(p, QtText(texts.name));
  c.lstOwner[p]->clear();
  for (const std::string& line : texts.deedLines) c.lstOwner[p]->addItem(QString::fromStdString(line));
  c.lstOwner[p]->setAccessibleName(QStringLiteral("%1의 권리증서").arg(QtText(texts.name)));
  c.btnPlayer[p]->setAccessibleName(QStringLiteral("%1의 권리증서 판매").arg(QtText(texts.name)));
  c.btnPlayer[p]->setAccessibleDescription(QtText(PlayerSummary(texts)));
  if (texts.bankrupt) {
    ShowOrderCaption(p, QString::fromStdString(texts.orderMark));
    c_->btnHor[p]->hide();
  } else {
    for (int i = 1; i <= kSquares; ++i) {
      if (state_.owner[i] == p) ShowSquareMark(i);
    }
  }
  c_->panUser[p]->repaint();
}

void MainView::ShowBoardMarks() {
  ClearBoardMarks();
  for (int i = 1; i <= kSquares; ++i) {
    if (state_.owner[i] > 0) ShowSquareMark(i);
  }
}

void MainView::ClearBoardMarks() {
  Controls& c = *c_;
  for (int i = 1; i <= kSquares; ++i) {
    if (c.lblOwner[i]) {
      c.lblOwner[i]->clear();
      c.lblOwner[i]->setAccessibleName(SquareLabel(i) + "의 소유 표시");
      c.lblOwner[i]->setAccessibleDescription("주인 없음");
    }
    if (c.ImgStat[i]) {
      c.ImgStat[i]->clear();
      c.ImgStat[i]->setAccessibleName(SquareLabel(i) + "의 건물");
      c.ImgStat[i]->setAccessibleDescription(QtText(BuildingsText(0)));
    }
  }
}

QString MainView::SquareLabel(int square) const {
  const std::string& name = Catalogue().squareName[square];
  return name.empty() ? QStringLiteral("%1번 칸").arg(square) : QtText(name);
}

void MainView::ShowSquareMark(int i) {
  Controls& c = *c_;
  if (!c.lblOwner[i]) return;
  const int owner = state_.owner[i];
  c.lblOwner[i]->setText(QString::fromStdString(OwnerMark(owner)));
  c.lblOwner[i]->setAccessibleDescription(IsPlayer(owner) ? QtText(state_.playerName[owner] + " 소유")
                                                          : QStringLiteral("주인 없음"));
  const int buildings = state_.buildings[i];
  if (buildings > 0 && Catalogue().kind[i] == kLand && c.ImgStat[i]) {
    // A picture that cannot be loaded is skipped: the control keeps what it showed.
    const PictureLoad load = LoadPicture(settings_.appDir, pictures::BoardBuilding(i, buildings));
    if (load.picture) {
      c.ImgStat[i]->setPixmap(*load.picture);
      c.ImgStat[i]->setAccessibleDescription(QtText(BuildingsText(buildings)));
    }
  }
}

void MainView::ShowRanking() {
  Controls& c = *c_;
  const Scoreboard scoreboard = Ranking(state_);
  for (QWidget* widget : c.thirdRow) widget->setVisible(scoreboard.thirdRowShown);
  for (size_t k = 0; k < scoreboard.rows.size() && k < kMaxPlayers; ++k) {
    const RankingRow& row = scoreboard.rows[k];
    const int r = static_cast<int>(k) + 1;
    c.lblTop[r]->setText(QString::fromStdString(row.mark));
    ShowElided(c.lblName[r], QString::fromStdString(row.name));
    c.lblMoney[r]->setText(QString::fromStdString(row.cashText));
    c.lblMoney2[r]->setText(QString::fromStdString(row.deedText));
    c.lblMoney3[r]->setText(QString::fromStdString(row.totalText));
  }
}

void MainView::ShowSquareCard(int square) {
  const std::optional<CardPlace> place = CardPosition(square);
  if (!place) return;
  Controls& c = *c_;
  const PictureLoad load = LoadPicture(settings_.appDir, pictures::DeedCard(square));
  if (load.exists && !load.picture) {
    c.panStar->hide();
    return;
  }
  // A missing card leaves the card shown before.
  if (load.picture) {
    c.imgStar->setPixmap(*load.picture);
    c.imgStar->setAccessibleName(QtText(Catalogue().squareName[square] + " 카드"));
    c.imgStar->setAccessibleDescription(QtText(DeedCardText(square)));
  }
  c.panStar->move(place->left, place->top);
  c.panStar->show();
  c.panStar->raise();
}

void MainView::PlaceToken(int p, int square) {
  // Any number other than 1 or 2 means player 3's token.
  const int q = p == 1 || p == 2 ? p : 3;
  if (!IsSquare(square)) return;
  const TokenPlace at = TokenPlaceOn(q, square);
  c_->btnHor[q]->move(at.left, at.top);
  const std::string& name = state_.playerName[q];
  c_->btnHor[q]->setAccessibleName(QtText((name.empty() ? "[" + std::to_string(q) + "] 번 게임자" : name) + "의 말, " +
                                          Catalogue().squareName[square]));
}

void MainView::ShowWalkStep(int p, int square, int frame) {
  Controls& c = *c_;
  const int q = p == 1 || p == 2 ? p : 3;
  PlaceToken(q, square);
  if (frame >= 1 && frame <= 3) c.btnHorWall->setPixmap(c.btnHorWallFrame[frame]->pixmap());
  c.btnHorWall->move(c_->btnHor[q]->x() - 7, c_->btnHor[q]->y() - 7);
  c.btnHorWall->show();
  c.btnHorWall->repaint();
  c_->btnHor[q]->repaint();
}

void MainView::EndWalk() { c_->btnHorWall->hide(); }

void MainView::SetStatus(const QString& text, const QString& spoken) {
  c_->statusMessage->setText(text);
  c_->statusMessage->repaint();
  c_->announcer->Say(spoken.isEmpty() ? text : spoken);
}

void MainView::Say(const QString& text) { c_->announcer->Say(text); }

void MainView::Blink(int currentPlayer, int step) {
  Controls& c = *c_;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    SetTextColour(c_->btnP_Order[p], Qt::black);
    SetBackground(c.panName[p], PlayerColour(p));
  }
  if (!IsPlayer(currentPlayer) || step < 1 || step > 10) return;
  SetTextColour(c_->btnP_Order[currentPlayer], kBlinkColours[step]);
  SetBackground(c.panName[currentPlayer], kBlinkColours[step]);
}

void MainView::ColourDice(int p) {
  if (!IsPlayer(p)) return;
  c_->panDice->setColour(PlayerColour(p));
  SetBackground(c_->RxDice1, PlayerColour(p));
  SetBackground(c_->RxDice2, PlayerColour(p));
}

void MainView::ShowGameInProgress() {
  Controls& c = *c_;
  const bool three = state_.playerCount == 3;
  c.panStar->hide();
  c.btnPause->setDownState(false);
  ShowPauseState();
  c.btnPause->hide();
  ClearBoardMarks();
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlaceToken(p, IsSquare(state_.position[p]) ? state_.position[p] : kStartSquare);
    if (p < 3 || three) ShowOrderCaption(p);
  }
  c.btnHor[1]->show();
  c.btnHor[2]->show();
  ShowPlayerToMove(IsPlayer(state_.currentPlayer) ? state_.currentPlayer : 1);
  c.panUser[1]->setEnabled(true);
  c.panUser[2]->setEnabled(true);
  for (int p = 1; p <= kMaxPlayers; ++p) ShowPlayer(p);
  ShowThirdSeat();
  bool allComputers = true;
  for (int p = 1; p <= state_.playerCount; ++p) allComputers = allComputers && state_.playerType[p] == kComputer;
  c.btnPause->setVisible(allComputers);
  c.btnGo->hide();
  c.panDice->hide();
  c.panDice2->show();
  ShowRanking();
}

// In a game of two the third seat stays empty and answers nothing.
void MainView::ShowThirdSeat() {
  Controls& c = *c_;
  const bool three = state_.playerCount == 3;
  c.btnPlayer[3]->setEnabled(three);
  c.panUser[3]->setEnabled(three);
  c.btnP_Order[3]->setEnabled(three);
  c.btnHor[3]->setVisible(three && !state_.bankrupt[3]);
  if (!three) ClearSeat(3);
}

void MainView::ClearSeat(int p) {
  Controls& c = *c_;
  c.btnP_Order[p]->setText(QString());
  c.btnP_Order[p]->setToolTip(QString());
  c.btnP_Order[p]->setAccessibleName(QStringLiteral("[%1] 번 게임자 차례").arg(p));
  for (QLabel* label : {c.panName[p], c.panMoney[p], c.panW_Name[p], c.panW_Num[p]}) label->clear();
  c.panName[p]->setToolTip(QStringLiteral("[%1] 번 게임자의 이름입니다").arg(p));
  c.panName[p]->setAccessibleName(QString());
  c.lstOwner[p]->clear();
  c.luckyTicket[p]->setChecked(false);
  c.escapeTicket[p]->setChecked(false);
  NameTickets(p, QStringLiteral("[%1] 번 게임자").arg(p));
}

// The six ticket boxes read alike by their captions: each says whose it is.
void MainView::NameTickets(int p, const QString& who) {
  c_->luckyTicket[p]->setAccessibleName(who + "의 행운권: " + c_->luckyTicket[p]->text());
  c_->escapeTicket[p]->setAccessibleName(who + "의 행운권: " + c_->escapeTicket[p]->text());
}

// The name on the order button, cut to the room beside the token, with the
// suffix (the bankruptcy mark) always whole.
void MainView::ShowOrderCaption(int p, const QString& suffix) {
  SpeedButton* order = c_->btnP_Order[p];
  const QString name = QString::fromStdString(state_.playerName[p]);
  const int room = order->width() - order->iconSize().width() - 16;
  order->setText(Elided(order->font(), name, room, suffix));
  order->setToolTip(name + suffix);
  order->setAccessibleName(name + suffix + " 차례");
}

int MainView::PlayerToMove() const {
  if (c_->btnP_Order[1]->downState()) return 1;
  if (c_->btnP_Order[2]->downState()) return 2;
  return 3;
}

void MainView::ShowPlayerToMove(int p) { c_->btnP_Order[IsPlayer(p) ? p : 1]->setDownState(true); }

void MainView::StartDice(int p) {
  Controls& c = *c_;
  ColourDice(p);
  // Over the dice button, which stays where it is with the keyboard: a
  // reader is not taken to a face that is still turning.
  c.panDice->show();
  c.panDice->raise();
  c.panDice->repaint();
  c.RxDice1->start();
  c.RxDice2->start();
}

std::pair<int, int> MainView::DiceFaces() const {
  c_->RxDice1->repaint();
  c_->RxDice2->repaint();
  return {c_->RxDice1->face(), c_->RxDice2->face()};
}

void MainView::ShowDiceReady() {
  const bool focusWithDice = DiceHaveFocus();
  c_->panDice2->show();
  if (focusWithDice) c_->btnGoStart->setFocus();
  c_->panDice->hide();
}

void MainView::ShowGameOver() {
  const bool focusWithDice = DiceHaveFocus() || c_->btnGoStart->hasFocus();
  c_->btnGo->show();
  if (focusWithDice) c_->btnGo->setFocus();
  c_->panDice->hide();
  c_->panDice2->hide();
  c_->btnPause->hide();
}

void MainView::StopDice() {
  c_->RxDice1->abandon();
  c_->RxDice2->abandon();
}

void MainView::ShowDiceFaces(int die1, int die2) {
  StopDice();
  c_->RxDice1->setFace(die1);
  c_->RxDice2->setFace(die2);
}

void MainView::ShowPresence(int p, const QString& text) {
  if (!IsPlayer(p)) return;
  QLabel* label = c_->presence[p];
  label->setText(text);
  label->setAccessibleName(text.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(c_->panName[p]->text(), text));
  label->setVisible(!text.isEmpty());
  label->raise();
}

bool MainView::DiceHaveFocus() const {
  const QWidget* focus = window_.focusWidget();
  return focus == nullptr || focus == c_->RxDice1 || focus == c_->RxDice2;
}

void MainView::FocusMainButton() {
  if (c_->panDice2->isVisible()) {
    c_->btnGoStart->setFocus();
  } else if (c_->btnGo->isVisible()) {
    c_->btnGo->setFocus();
  }
}

void MainView::PressMainButton() {
  for (SpeedButton* button : {c_->btnGoStart, c_->btnGo}) {
    if (button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  }
}

bool MainView::IsRolling() const { return c_->panDice->isVisible(); }

bool MainView::IsPaused() const { return c_->btnPause->downState(); }

void MainView::ShowPauseState() {
  c_->btnPause->setPicture(DesignPicture(IsPaused() ? pictures::kPauseStart : pictures::kPauseStop));
}

void MainView::EnableControls() { c_->panControl->setEnabled(true); }

void MainView::HideSquareCard() { c_->panStar->hide(); }

bool MainView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const Controls& c = *c_;
  const QPoint at = mouse->position().toPoint();
  if (watched == c.ImgWall) {
    onBoardPressed(mouse->button(), at.x(), at.y());
  } else if (watched == c.panStar || watched == c.imgStar) {
    onCardPressed(mouse->button());
  } else if (watched->property("square").isValid()) {
    onBuildingPressed(watched->property("square").toInt(), mouse->button());
  } else {
    return QObject::eventFilter(watched, event);
  }
  return true;
}

void MainView::onBoardPressed(Qt::MouseButton button, int x, int y) {
  if (button != Qt::LeftButton) return;
  const int square = SquareAt(x, y);
  if (square > 0) ShowSquareCard(square);
}

void MainView::onBuildingPressed(int square, Qt::MouseButton button) {
  if (button == Qt::LeftButton) ShowSquareCard(square);
}

void MainView::onCardPressed(Qt::MouseButton button) {
  if (button == Qt::LeftButton) c_->panStar->hide();
}

}  // namespace zelvanta
