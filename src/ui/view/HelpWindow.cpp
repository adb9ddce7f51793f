/*
 * Builds and shows the help window: topic buttons on the left, a stack of pages on the right. The
 * constructor makes every page at once, but pictures and rule texts are filled in when first
 * shown, so positions are worked out from computed heights rather than from laid-out text.
 * OpenTopic shows the window beside the game and returns, while OpenOverDialog runs it modally
 * until it is closed. Both choose the page through SelectTopic, which relies on topic n being page
 * n - 1 and on the keys page being added last.
 */
#include "ui/view/HelpWindow.h"

#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "platform/Pictures.h"
#include "platform/view/Look.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/SpeedButton.h"
#include "ui/Centring.h"
#include "ui/view/BevelPanel.h"
#include "ui/view/Widgets.h"

namespace zelvanta {
namespace {

// In the order of BuildingCard's numbers, so picture n takes entry n - 1.
const char* const kBuildingNames[] = {"기지 1개", "기지 2개", "기지 3개", "호텔"};

const QColor kGreen(147, 201, 55);
constexpr int kMemoWidth = 617;
constexpr int kMemoLeft = 7;
// Lines of 16 pixel letters, with room above and below them; an empty line
// only parts two paragraphs.
constexpr int kTextLine = 19;
// Both heights serve twice in AddMemo, for the memo's size and for its line format; the two uses
// must agree or the text no longer fits.
constexpr int kBlankLine = 8;

// The topic chosen stands out from the others.
const char* const kTopicStyle =
    "QToolButton { background: #fbfbf4; color: #203000; border: 1px solid #6f8f2a; border-radius: 3px; }"
    "QToolButton:hover { background: #ffffff; }"
    "QToolButton:checked { background: #ffd75a; color: #4a2400; border: 2px solid #a0522d; }";

// Makes the label now and leaves its file to the first showing. The place is fixed beforehand and
// the picture scaled to it, so a late picture moves nothing.
QLabel* Picture(QWidget* parent, const QRect& place, PicturesOnFirstShow& pictures, const std::string& path,
                const QString& description) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  label->setScaledContents(true);
  pictures.Add(label, path);
  label->setAccessibleName(description);
  return label;
}

// A deed card is 166 by 240 here; the page builders count on the 240 when they stand cards on the
// bottom edge.
QLabel* Card(QWidget* parent, int left, int top, PicturesOnFirstShow& pictures, int square) {
  return Picture(parent, QRect(left, top, 166, 240), pictures, pictures::DeedCard(square),
                 QStringLiteral("권리증서 %1").arg(square));
}

QLabel* Sign(QWidget* parent, int left, int top, const QString& text, int pixels) {
  auto* label = new QLabel(text, parent);
  label->setFont(GulimChe(pixels, true));
  label->move(left, top);
  // Measured when first seen: its large letters are needed nowhere else.
  OnFirstShow(label, [label] { label->adjustSize(); });
  return label;
}

// Bank notes spread like a hand of cards, each turned a little further.
class NoteFan : public QWidget {
 public:
  // The count is fixed here because it sets the angles; notes that have not arrived are null
  // pixmaps and draw nothing.
  NoteFan(QWidget* parent, size_t count) : QWidget(parent), notes_(count) { setAccessibleName("지폐"); }

  // The index must be below the count given to the constructor.
  void setNote(size_t i, const QPixmap& note) {
    notes_[i] = note;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The notes turn about a point in the middle, 8 pixels above the lower edge.
    const QPointF pivot(width() / 2.0, height() - 8.0);
    const double step = 14.0;
    // Centres the fan: five notes start at -14 * 4 / 2 = -28 degrees and go on through -14, 0 and
    // 14 to 28.
    const double first = -step * (static_cast<double>(notes_.size()) - 1) / 2;
    // The first note ends on top.
    for (size_t i = notes_.size(); i-- > 0;) {
      painter.save();
      painter.translate(pivot);
      painter.rotate(first + step * static_cast<double>(i));
      // In the turned coordinates a note spans 136 to 8 above the pivot, so the lower ends stay a
      // little apart from the turning point.
      painter.drawPixmap(QRectF(-27.5, -128.0 - 8.0, 55.0, 128.0), notes_[i], QRectF(notes_[i].rect()));
      painter.restore();
    }
  }

 private:
  std::vector<QPixmap> notes_;
};

}  // namespace

HelpWindow::HelpWindow(QWidget* mainWindow, GameDisplay& effects, const std::string& appDir)
    : QDialog(mainWindow),
      mainWindow_(mainWindow),
      effects_(effects),
      appDir_(appDir),
      pictures_(new PicturesOnFirstShow(this, appDir)) {
  setObjectName("frmHelp");
  setWindowTitle("Zelvanta게임 도움말!!!");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(827, 459);
  setFont(GulimChe(13));
  // Left modeless so that the game can be used beside it; exec in OpenOverDialog makes it modal
  // for that run.
  setModal(false);

  auto* left = new BevelPanel(this);
  left->setObjectName("Panel1");
  left->setGeometry(0, 0, 185, 459);
  left->setColour(kGreen);
  left->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 3);
  Picture(left, QRect(4, 5, 177, 31), *pictures_, pictures::kHelpContents, "차례");

  for (int k = kAimTopic; k <= kHelpTopics; ++k) {
    const auto topic = static_cast<HelpTopic>(k);
    auto* button = new SpeedButton(left);
    button->setObjectName(QStringLiteral("btnHelp%1").arg(topic));
    // Rows are 30 apart: topic 1 at 36, topic 8 at 246, the hidden ninth at 276.
    button->setGeometry(4, 36 + 30 * (topic - 1), 176, 28);
    button->setFont(GulimChe(16, true));
    button->setText(HelpTopicCaption(topic));
    button->setGroupIndex(1);
    button->setStyleSheet(kTopicStyle);
    // The topic is captured by value, as the loop variable is gone when the button is pressed.
    connect(button, &SpeedButton::activated, this, [this, topic] { onTopicClicked(topic); });
    btnHelp[topic] = button;
  }
  // Hidden but still made, since the keys button takes its geometry below.
  btnHelp[kHelpTopics]->hide();
  btnKeys = new SpeedButton(left);
  btnKeys->setObjectName("btnKeys");
  btnKeys->setGeometry(btnHelp[kHelpTopics]->geometry());
  btnKeys->setFont(GulimChe(16, true));
  btnKeys->setText("키보드");
  // The same group as the topic buttons, as the keys page is one more choice among them.
  btnKeys->setGroupIndex(1);
  btnKeys->setStyleSheet(kTopicStyle);
  connect(btnKeys, &SpeedButton::activated, this, [this] { onTopicClicked(kKeysTopic); });

  RxSpeedButton16 = new SpeedButton(left);
  RxSpeedButton16->setObjectName("RxSpeedButton16");
  RxSpeedButton16->setGeometry(134, 410, 45, 44);
  pictures_->Add(RxSpeedButton16, pictures::kCloseButton);
  RxSpeedButton16->setAccessibleName("닫기");
  RxSpeedButton16->setToolTip("닫기");
  connect(RxSpeedButton16, &SpeedButton::activated, this, &HelpWindow::onCloseClicked);

  auto* right = new BevelPanel(this);
  right->setObjectName("Panel2");
  right->setGeometry(185, 0, 642, 459);
  right->setColour(kGreen);
  right->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 3);
  Picture(right, QRect(5, 5, 632, 31), *pictures_, pictures::kHelpTitle, "도움말 내용");

  topicPages = new QStackedWidget(right);
  topicPages->setObjectName("Notebook1");
  topicPages->setGeometry(5, 36, 632, 418);
  // The order matters: the numbered pages take indexes 0 to 9, the keys page goes after them, and
  // the first selection needs all buttons and pages in place.
  BuildPages();
  BuildKeysPage();
  BuildWindow();
}

// Goes through SelectTopic rather than the click handler, so no cue sounds while the window is
// being built.
void HelpWindow::BuildWindow() { SelectTopic(kAimTopic); }

// Adds the rule text of one page and sizes the memo to hold it. The height comes from counting
// lines, so a caller can place pictures under the memo before any text is laid out.
QTextEdit* HelpWindow::AddMemo(QWidget* page, int pageIndex) {
  auto* memo = new QTextEdit(page);
  memo->setObjectName(QStringLiteral("Memo%1").arg(pageIndex + 1));
  memo->setFrameShape(QFrame::NoFrame);
  // The lines are broken where the text says, never by the memo.
  memo->setLineWrapMode(QTextEdit::NoWrap);
  memo->setAcceptRichText(false);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With both scroll bars off nothing beyond the computed height could be scrolled to by a bar.
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, kGreen);
  palette.setColor(QPalette::Text, Qt::black);
  memo->setPalette(palette);
  memo->setAccessibleName(HelpTopicCaption(static_cast<HelpTopic>(pageIndex + 1)));
  // Tab moves on rather than typing into the page.
  memo->setTabChangesFocus(true);
  const QString text = QString::fromStdString(HelpPageText(pageIndex));
  const QStringList lines = text.split('\n');
  auto lineHeight = [](const QString& line) { return line.trimmed().isEmpty() ? kBlankLine : kTextLine; };
  // With a document margin of 4 the frame takes 10; three text lines and one blank line then give
  // 10 + 57 + 8 = 75.
  int height = 2 * static_cast<int>(memo->document()->documentMargin()) + 2;
  for (const QString& line : lines) height += lineHeight(line);
  // The text is laid out when its page is first seen: nine pages of Hangul
  // laid out at start-up would hold up the main window.
  OnFirstShow(memo, [memo, text, lineHeight] {
    // Runs after AddMemo has returned, which is why the text and the height rule are captured by
    // value.
    memo->setFont(GulimChe(16));
    memo->setPlainText(text);
    // One edit for all lines: the page is laid out once, not once a line.
    QTextCursor edit(memo->document());
    edit.beginEditBlock();
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
      QTextBlockFormat format = block.blockFormat();
      // Fixed heights make the laid-out text match the sum taken above, whatever the font's own
      // spacing.
      format.setLineHeight(lineHeight(block.text()), QTextBlockFormat::FixedHeight);
      edit.setPosition(block.position());
      edit.setBlockFormat(format);
    }
    edit.endEditBlock();
  });
  memo->setGeometry(kMemoLeft, 2, kMemoWidth, height);
  return memo;
}

void HelpWindow::BuildPages() {
  std::vector<QWidget*> pages;
  for (int i = 0; i < kHelpPages; ++i) {
    auto* page = new QWidget(topicPages);
    page->setObjectName(QStringLiteral("Help%1").arg(i + 1));
    topicPages->addWidget(page);
    pages.push_back(page);
  }
  PicturesOnFirstShow& later = *pictures_;
  // Adds the memo to the page as well as measuring it, so it must be called once for a page.
  auto memoBottom = [&](int page) {
    QTextEdit* memo = AddMemo(pages[page], page);
    // QRect's bottom is its last row inside, so one more is the first free row.
    return memo->geometry().bottom() + 1;
  };

  // Page 1: the aim of the game.
  {
    QTextEdit* memo = AddMemo(pages[0], 0);
    memo->setReadOnly(true);
    // Stands 2 pixels above the lower edge of the 418 pixel page: 418 - 274 - 2 = 142.
    Picture(pages[0], QRect(kMemoLeft, 418 - 274 - 2, 618, 274), later, pictures::kHelpGoal, "게임의 목적");
  }
  // Page 2: start, lands and rent.
  {
    // Cards stand at 418 - 240 - 2 = 176 unless the memo reaches lower: a memo ending at 150
    // leaves them at 176, one ending at 190 pushes them to 190.
    const int top = std::max(memoBottom(1), 418 - 240 - 2);
    Card(pages[1], 40, top, later, 1);
    Card(pages[1], 232, top, later, 12);
    Card(pages[1], 424, top, later, 40);
  }
  // Page 3: spaceships and the two stars.
  {
    const int top = std::max(memoBottom(2), 418 - 240 - 2) + 4;
    Card(pages[2], 40, top, later, 6);
    Card(pages[2], 232, top, later, 32);
    Card(pages[2], 424, top, later, 33);
  }
  // Page 4: from the land card to one, two, three bases and the hotel.
  memoBottom(3);
  // The call before this is made for the memo alone; the pictures use fixed places.
  BuildBuildingsPage(pages[3]);
  // Page 5: Earth and Moon, with the two ticket cards.
  {
    const int top = memoBottom(4) + 6;
    Card(pages[4], kMemoLeft, top, later, 8);
    // Starts at 120 while the first card runs to 173, so it overlaps that card and, being the
    // later sibling, lies on top.
    Card(pages[4], 120, top + 40, later, 14);
    Picture(pages[4], QRect(300, top, 321, 173), later, pictures::BonusCard(kMoonDeck, 13), "행운권 카드");
    Picture(pages[4], QRect(306, 418 - 173 - 2, 321, 173), later, pictures::BonusCard(kEarthDeck, 1),
            "블랙홀 탈출 카드");
  }
  // Page 6: the Red Cross dues and the environment fund.
  {
    // The lower bound is 138 here, which leaves more room beneath the cards than on the other
    // pages.
    const int top = std::max(memoBottom(5) + 20, 418 - 240 - 40);
    Card(pages[5], 120, top, later, 38);
    Card(pages[5], 346, top, later, 4);
  }
  // Page 7: the space station and the black hole.
  {
    const int top = std::max(memoBottom(6) + 6, 418 - 240 - 2);
    Card(pages[6], 120, top, later, 11);
    Card(pages[6], 346, top, later, 31);
  }
  // Page 8: deeds and buildings traded for bank notes.
  memoBottom(7);
  // As on page 4, the memo's lower edge is not used.
  BuildTradePage(pages[7]);
}

void HelpWindow::BuildBuildingsPage(QWidget* page) {
  PicturesOnFirstShow& later = *pictures_;
  const int top = 418 - 240 - 2;
  Card(page, kMemoLeft, top, later, 12);
  // The cards form a diamond around this height: one base at the left, two at the top, three at
  // the right and the hotel at the bottom.
  const int middle = top + 85;
  Sign(page, 180, middle + 12, "→", 37);
  // With top at 176 the middle is 261; the second card is then at 176 and the hotel at 346, ending
  // at 416 level with the deed card.
  const QRect one(222, middle, 120, 70), two(352, middle - 85, 120, 70), three(482, middle, 120, 70),
      hotel(352, middle + 85, 120, 70);
  const QRect places[] = {one, two, three, hotel};
  for (int n = 1; n <= 4; ++n) Picture(page, places[n - 1], later, pictures::BuildingCard(n), kBuildingNames[n - 1]);
  Sign(page, 262, middle - 52, "↗", 37);
  Sign(page, 518, middle - 52, "↘", 37);
  Sign(page, 518, middle + 70, "↙", 37);
}

void HelpWindow::BuildTradePage(QWidget* page) {
  PicturesOnFirstShow& later = *pictures_;
  const int top = 418 - 240 - 2;
  Card(page, kMemoLeft, top, later, 40);
  for (int n = 1; n <= 4; ++n) {
    // Four cards 60 apart begin at 178 and end at 358 + 58 = 416, the lower edge of the deed card
    // beside them.
    Picture(page, QRect(186, top + 2 + 60 * (n - 1), 108, 58), later, pictures::BuildingCard(n), kBuildingNames[n - 1]);
  }
  Sign(page, 304, top + 80, "⇔", 64);
  // The order is that of the fan: 100 is the leftmost note and, drawn last, the top one.
  const int values[] = {100, 50, 10, 5, 1};
  auto* fan = new NoteFan(page, std::size(values));
  for (size_t i = 0; i < std::size(values); ++i) {
    // Each note reaches the fan through a callback, with its slot captured by value; until then
    // the slot stays blank.
    later.Add(pictures::TallNote(values[i]), [fan, i](const QPixmap& note) { fan->setNote(i, note); });
  }
  fan->setGeometry(400, top, 226, 240);
}

void HelpWindow::BuildKeysPage() {
  auto* page = new QWidget(topicPages);
  page->setObjectName("HelpKeys");
  // Must stay the last page added, because the keys topic is found by the stack's last index.
  topicPages->addWidget(page);
  auto* memo = new QTextEdit(page);
  memo->setObjectName("MemoKeys");
  memo->setGeometry(kMemoLeft, 2, kMemoWidth, 410);
  memo->setFont(GulimChe(14));
  memo->setFrameShape(QFrame::NoFrame);
  memo->setReadOnly(true);
  memo->setTabChangesFocus(true);
  memo->setAccessibleName("키보드 사용법");
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, kGreen);
  palette.setColor(QPalette::Text, Qt::black);
  memo->setPalette(palette);
  // Headings in bold with room above them; each line a loose paragraph.
  QTextCursor cursor(memo->document());
  cursor.beginEditBlock();
  bool first = true;
  for (const std::string& line : KeyboardHelpLines()) {
    // A heading is known by its opening bracket. Reading front() requires that no help line is
    // empty.
    const bool heading = line.front() == '[';
    QTextBlockFormat paragraph;
    paragraph.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
    paragraph.setTopMargin(heading && !first ? 8 : 0);
    paragraph.setBottomMargin(2);
    QTextCharFormat text;
    text.setFontWeight(heading ? QFont::Bold : QFont::Normal);
    if (first) {
      // A new document already holds one block, so the first line formats that one; inserting a
      // block would leave an empty line on top.
      cursor.setBlockFormat(paragraph);
    } else {
      cursor.insertBlock(paragraph);
    }
    cursor.insertText(QString::fromStdString(line), text);
    first = false;
  }
  cursor.endEditBlock();
  // Inserting the text must not leave the view at its end, so the page opens at its first line.
  memo->moveCursor(QTextCursor::Start);
}

void HelpWindow::SelectTopic(HelpTopic topic) {
  if (topic == kKeysTopic) {
    btnKeys->setDownState(true);
    // The numbered pages fill indexes 0 to 9, so this is index 10.
    topicPages->setCurrentIndex(topicPages->count() - 1);
    return;
  }
  // The hidden ninth topic is never selected.
  if (topic < 1 || topic > kHelpTextPages) return;
  // No click has happened, so the button is pressed in by hand to match the page.
  btnHelp[topic]->setDownState(true);
  topicPages->setCurrentIndex(topic - 1);
}

// Shows the window without waiting for it to close. cueFirst decides whether the cue is asked for
// before the window appears or after it has the focus.
void HelpWindow::OpenTopic(HelpTopic topic, bool cueFirst) {
  SelectTopic(topic);
  if (cueFirst) effects_.PlayCue(Cue::kSeeHelp);
  show();
  raise();
  activateWindow();
  // The keyboard starts on the topic shown.
  for (SpeedButton* button : findChildren<SpeedButton*>()) {
    // Follows the button that is down rather than the topic argument, so it also works for topic
    // 0, where the page is kept.
    if (button->downState()) button->setFocus();
  }
  if (!cueFirst) effects_.PlayCue(Cue::kSeeHelp);
}

// Selects and focuses while the window is hidden; Qt remembers the focus widget and applies it
// when exec shows the window.
void HelpWindow::OpenOverDialog(HelpTopic topic) {
  SelectTopic(topic);
  // A window opened before from the menu comes back on top, answering.
  hide();
  effects_.PlayCue(Cue::kSeeHelp);
  // The keyboard starts on the topic shown, as when opened otherwise.
  for (SpeedButton* button : findChildren<SpeedButton*>()) {
    if (button->downState()) button->setFocus();
  }
  // Blocks in its own event loop until the dialog is hidden or closed.
  exec();
}

void HelpWindow::onTopicClicked(HelpTopic topic) {
  effects_.PlayCue(Cue::kDing);
  // Changes the page alone and leaves the down state to the button pressed. Topic 3 shows index 2.
  topicPages->setCurrentIndex(topic == kKeysTopic ? topicPages->count() - 1 : topic - 1);
}

void HelpWindow::onCloseClicked() {
  effects_.PlayCue(Cue::kDing);
  // Hiding keeps the pages and the chosen topic for the next opening, and it also ends the loop of
  // exec.
  hide();
}

void HelpWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising;
  // skipping them leaves the window where the player moved it.
  if (!event->spontaneous()) OnShown();
}

void HelpWindow::OnShown() {
  // Frame sizes are used for both windows so that title bars and borders count in the centring.
  // They are read at each showing, as the main window may have moved.
  const QRect main = mainWindow_->frameGeometry();
  const QSize own = frameGeometry().size();
  move(CentreLeft(main.x(), main.width(), own.width()), CentreTop(main.y(), main.height(), own.height()));
}

}  // namespace zelvanta
