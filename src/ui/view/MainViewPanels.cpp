/*
 * Builds the column of player panels on the right of the main window and keeps it in step with the
 * game state. BuildPlayerPanels makes the widgets and stores their pointers in the shared Controls
 * struct, where the other methods look them up, so it has to run before them. ShowPlayer rewrites
 * one seat from state_, or hands a seat beyond playerCount to ClearSeat. The order and token
 * buttons used here are not made here and must also exist before a seat is shown or cleared. Deed
 * lines go into each list as plain text, and DeedLineDelegate draws them.
 */
#include "ui/view/MainView.h"
#include "ui/view/MainViewParts.h"

namespace zelvanta {
namespace {

// The hand before a deed's buildings; the list's own font draws it tiny.
const QString kHand = QStringLiteral("☞");
QFont HandFont() { return PixelFont("DejaVu Sans", 16); }

// Deed-list lines far enough apart that their letters never touch, each
// with its hand drawn at a size that can be seen.
class DeedLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The width is the style's own, but the height is fixed at 15 pixels whatever the font. A
    // frameless list 96 pixels high then shows six whole lines, 6 * 15 = 90.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 15);
  }
  // Works in two passes: the style draws the item without its text, which gives the background and
  // the selection, then the text is drawn over it piece by piece, switching fonts at each hand.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // The text is kept in a local first and cleared here, or the style would draw it as well and
    // the line would appear twice.
    item.text.clear();
    const QWidget* list = item.widget;
    // An option may carry no widget; the application's style stands in then.
    QStyle* style = list ? list->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, list);

    // The view uses the same painter for other rows, so the pen and font set below must not leak
    // out.
    painter->save();
    const bool selected = item.state & QStyle::State_Selected;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &item, list);
    // A line with no hand gives one part and is drawn plainly. "A☞B" gives two, and the hand that
    // split() removed is drawn again before every part but the first. A line that starts with a
    // hand has an empty first part, which takes no width.
    const QStringList parts = text.split(kHand);
    for (int i = 0; i < parts.size(); ++i) {
      if (i > 0) {
        painter->setFont(HandFont());
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, kHand);
        // The hand is measured in the font it was drawn in. With the left edge at 4 and an advance
        // of 14, the next part starts at 18.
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

using namespace main_view;

void MainView::BuildPlayerPanels(QWidget* central) {
  Controls& c = *c_;
  auto* panRight = MakePanel(central, "panRight", QRect(684, 0, 332, 662), kSilver);
  panRight->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 4);
  auto* panUMain = MakePanel(panRight, "panUMain", QRect(6, 6, 320, 560), kSilver);
  // Sits directly under panUMain: 6 + 560 = 566, and 566 + 90 = 656 leaves the same 6 pixels at
  // the bottom of panRight's 662.
  c_->panControl = MakePanel(panRight, "panControl", QRect(6, 566, 320, 90), kSilver);

  for (int p = 1; p <= kMaxPlayers; ++p) {
    const QColor colour = PlayerColour(p);
    // Panels 2 and 3 sit their texts one pixel lower (and mostly one further right).
    const int down = p == 1 ? 0 : 1;
    // The panels stack without gaps at tops 1, 187 and 373; the third ends at 559, just inside
    // panUMain's 560. A taller panel or a further seat needs panUMain enlarged too.
    auto* user = MakePanel(panUMain, QStringLiteral("panUser%1").arg(p), QRect(1, 1 + 186 * (p - 1), 318, 186), colour);
    // The pointer is captured by value, as the local variable is gone once this turn of the loop
    // ends.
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
      // Box 1 sits at top 0 and box 2 at 14, which fills the 28 pixels of the tickets panel.
      box->setGeometry(2, 14 * (digit - 1), 94, 14);
      box->setFont(GulimChe(12));
      box->setToolTip(hint);
      SetBackground(box, colour);
      return box;
    };
    c.luckyTicket[p] = ticket(1, "임대료 지불", "1회에 한하여 임대료를 대신할 수 있습니다.");
    c.escapeTicket[p] = ticket(2, "블랙홀 탈출", "블랙홀에 있을 때 이 행운권으로 블랙홀을 탈출할 수 있습니다.");
    // Comes after both boxes are stored, because NameTickets reads their captions through
    // Controls.
    NameTickets(p, QStringLiteral("[%1] 번 게임자").arg(p));
    // Display only: the tickets are set by the rules, never by a click.
    tickets->setEnabled(false);
    KeepColoursWhenDisabled(tickets);

    auto* list = new QListWidget(user);
    list->setObjectName(QStringLiteral("lstOwner%1").arg(p));
    list->setGeometry(8, 83, 305, 96);
    list->setFrameShape(QFrame::NoFrame);
    list->setFont(GulimChe(13));
    // setItemDelegate() does not take ownership; the list as parent is what deletes the delegate.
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
    // Disabling a panel disables its children too, so the sell button answers nothing until the
    // panel is enabled. The tickets were disabled on their own, so they stay disabled even then.
    user->setEnabled(false);
  }
}

// Refreshes the whole seat from state_, so it can be called again after any change. A number that
// is no player's is ignored.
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
  // The list is rebuilt each time; without the clear, the deeds would pile up with every refresh.
  c.lstOwner[p]->clear();
  for (const std::string& line : texts.deedLines) c.lstOwner[p]->addItem(QString::fromStdString(line));
  c.lstOwner[p]->setAccessibleName(QStringLiteral("%1의 권리증서").arg(QtText(texts.name)));
  c.btnPlayer[p]->setAccessibleName(QStringLiteral("%1의 권리증서 판매").arg(QtText(texts.name)));
  c.btnPlayer[p]->setAccessibleDescription(QtText(PlayerSummary(texts)));
  // A bankrupt player gets the order mark as caption and loses the token. For others, the mark of
  // each square they own is refreshed; squares of other owners are left alone.
  if (texts.bankrupt) {
    ShowOrderCaption(p, QString::fromStdString(texts.orderMark));
    c_->btnHor[p]->hide();
  } else {
    for (int i = 1; i <= kSquares; ++i) {
      if (state_.owner[i] == p) ShowSquareMark(i);
    }
  }
  // repaint() draws at once instead of waiting for the event loop, so the change shows even if the
  // caller goes on working.
  c_->panUser[p]->repaint();
}

// In a game of two the third seat stays empty and answers nothing.
void MainView::ShowThirdSeat() {
  Controls& c = *c_;
  const bool three = state_.playerCount == 3;
  c.btnPlayer[3]->setEnabled(three);
  c.panUser[3]->setEnabled(three);
  c.btnP_Order[3]->setEnabled(three);
  // Both conditions matter: ShowPlayer hides a bankrupt player's token, and testing only for three
  // players would bring it back.
  c.btnHor[3]->setVisible(three && !state_.bankrupt[3]);
  if (!three) ClearSeat(3);
}

// Empties what ShowPlayer wrote and returns to the wording that names the seat by number. It does
// not enable, disable or hide anything.
void MainView::ClearSeat(int p) {
  Controls& c = *c_;
  c.btnP_Order[p]->setText(QString());
  c.btnP_Order[p]->setToolTip(QString());
  c.btnP_Order[p]->setAccessibleName(QStringLiteral("[%1] 번 게임자 차례").arg(p));
  for (QLabel* label : {c.panName[p], c.panMoney[p], c.panW_Name[p], c.panW_Num[p]}) label->clear();
  // Clearing the label is not enough, since ShowElided also put the player's name in the tooltip
  // and the accessible name.
  c.panName[p]->setToolTip(QStringLiteral("[%1] 번 게임자의 이름입니다").arg(p));
  c.panName[p]->setAccessibleName(QString());
  c.lstOwner[p]->clear();
  c.luckyTicket[p]->setChecked(false);
  c.escapeTicket[p]->setChecked(false);
  NameTickets(p, QStringLiteral("[%1] 번 게임자").arg(p));
}

// The six ticket boxes read alike by their captions: each says whose it is.
void MainView::NameTickets(int p, const QString& who) {
  // For who = "[2] 번 게임자" the first box reads "[2] 번 게임자의 행운권: 임대료 지불".
  c_->luckyTicket[p]->setAccessibleName(who + "의 행운권: " + c_->luckyTicket[p]->text());
  c_->escapeTicket[p]->setAccessibleName(who + "의 행운권: " + c_->escapeTicket[p]->text());
}

// An empty text hides the label and drops its accessible name; any other text shows it.
void MainView::ShowPresence(int p, const QString& text) {
  if (!IsPlayer(p)) return;
  QLabel* label = c_->presence[p];
  label->setText(text);
  // The name is read back from the seat's panel, so the name should be on display before the
  // presence is.
  label->setAccessibleName(text.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(c_->panName[p]->text(), text));
  label->setVisible(!text.isEmpty());
  label->raise();
}

}  // namespace zelvanta
