/*
 * Shows a growing game record as text and as two charts, and saves the text on request. The window
 * only reads the record it refers to, so that record must outlive it. linesShown_ counts the lines
 * already in the text box; following the game appends from there on, while a restart empties the
 * box and counts again from zero. Charts are refreshed only on the tab in view, and changing tabs
 * brings them up to date.
 */
#include "flow/view/GameRecordWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "flow/view/FortuneChart.h"
#include "platform/FileAccess.h"
#include "platform/view/KoreanFileDialog.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"

namespace zelvanta {

GameRecordWindow::GameRecordWindow(const DialogContext& context, const GameRecord& record)
    : QDialog(context.parent), record_(record), host_(context.host), appDir_(context.settings.appDir) {
  setObjectName("frmRecord");
  setWindowTitle("게임 기록");
  setModal(false);
  setFont(PixelFont("굴림", 13));
  resize(760, 540);

  tabs = new QTabWidget(this);
  tabs->setObjectName("tabRecord");
  tabs->setAccessibleName("게임 기록");

  auto* page = new QWidget;
  lines = new QPlainTextEdit(page);
  lines->setObjectName("memRecord");
  lines->setReadOnly(true);
  // Read-only text still takes the keyboard caret, so a screen reader can
  // walk it line by line and a player can select and copy.
  lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lines->setFont(PixelFont("굴림", 14));
  lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  lines->setAccessibleName("게임 기록");
  lines->setAccessibleDescription("게임에서 일어난 일이 한 줄씩, 가장 최근의 일이 맨 아래에 있습니다");
  btnSave = new QPushButton("텍스트 파일로 저장...", page);
  btnSave->setObjectName("btnSaveRecord");
  btnSave->setAccessibleName("게임 기록을 텍스트 파일로 저장");
  connect(btnSave, &QPushButton::clicked, this, &GameRecordWindow::onSaveClicked);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addWidget(lines);
  auto* saveRow = new QHBoxLayout;
  saveRow->addStretch();
  saveRow->addWidget(btnSave);
  pageLayout->addLayout(saveRow);
  tabs->addTab(page, "게임 기록");

  // Created without a parent because addTab puts the chart inside the tab widget, which then owns
  // it.
  chart = new FortuneChartView(record_, nullptr);
  tabs->addTab(chart, "자산 그래프");
  chances = new FortuneChartView(record_, nullptr, ChartMeasure::kChances);
  tabs->addTab(chances, "승률");
  // A chart is drawn only while it is in view.
  connect(tabs, &QTabWidget::currentChanged, this, [this](int) {
    chart->Follow();
    chances->Follow();
  });

  btnClose = new QPushButton("닫기", this);
  btnClose->setObjectName("btnCloseRecord");
  // Hiding keeps the window alive with its text, line count and position for the next Open.
  connect(btnClose, &QPushButton::clicked, this, &QDialog::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch();
  closeRow->addWidget(btnClose);
  layout->addLayout(closeRow);
}

void GameRecordWindow::Open(Tab tab) {
  tabs->setCurrentIndex(tab);
  Follow();
  // Centred the first time only, so a window the player has moved reopens where it was left.
  if (!placed_) {
    placed_ = true;
    move(host_.CentredOnMain(frameGeometry().size()));
  }
  show();
  raise();
  activateWindow();
}

void GameRecordWindow::Follow() {
  // A count beyond the record's size means the record began again. Restart sets the count to 0 and
  // calls back here, which ends the recursion and appends everything. A new record that has
  // already grown as long as the old one isn't noticed this way, so whoever begins a record anew
  // must call Restart.
  if (linesShown_ > record_.size()) Restart();
  if (linesShown_ < record_.size()) {
    QScrollBar* bar = lines->verticalScrollBar();
    // Read before appending, because the new lines raise the maximum and a reader at the bottom
    // would then seem to have scrolled up.
    const bool atBottom = bar->value() >= bar->maximum();
    QString added;
    for (; linesShown_ < record_.size(); ++linesShown_) {
      if (!added.isEmpty()) added += '\n';
      added += QtText(record_.Line(linesShown_));
    }
    lines->appendPlainText(added);
    if (atBottom) bar->setValue(bar->maximum());
  }
  if (tabs->currentWidget() == chart) chart->Follow();
  if (tabs->currentWidget() == chances) chances->Follow();
}

void GameRecordWindow::Restart() {
  lines->clear();
  linesShown_ = 0;
  chart->Reload();
  chances->Reload();
  Follow();
}

bool GameRecordWindow::SaveTo(const QString& path) {
  try {
    FileUpdate(path.toStdString()).Replace(record_.Text(), false);
  } catch (const FileError& error) {
    AskInBox(this, appDir_, windowTitle(), "게임 기록을 저장하지 못했습니다.\n" + path + "\n" + QtText(error.what()),
             MessageSign::kWarning);
    return false;
  }
  return true;
}

void GameRecordWindow::onSaveClicked() {
  const QString path = AskSaveFileName(this, "게임 기록 저장", QDir::home().filePath("게임 기록.txt"),
                                       "텍스트 파일 (*.txt);;모든 파일 (*)");
  // An empty path means no file was chosen. The result can be dropped because SaveTo shows its own
  // warning on failure.
  if (!path.isEmpty()) SaveTo(path);
}

}  // namespace zelvanta
