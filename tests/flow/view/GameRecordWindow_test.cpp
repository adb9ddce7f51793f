/*
 * Checks the game record window by making moves in a game and comparing what the window shows,
 * saves and tells a screen reader with the record's own text. All but the last test work through
 * the program's windows: they start a two-person game in the main window, change its state or run
 * moves at once, open the record and read the window that frmRecord() returns. The last test needs
 * no main window; it plays a headless game into a record and looks for the players' colours in the
 * pixels of the chart.
 */
#include "flow/view/GameRecordWindow.h"

#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include "flow/HeadlessGame.h"
#include "flow/Heartbeat.h"
#include "flow/Movement.h"
#include "flow/TurnOrder.h"
#include "flow/view/FortuneChart.h"
#include "flow/view/ProgramWindows.h"
#include "platform/view/Fonts.h"
#include "platform/view/Look.h"
#include "platform/view/Pace.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

class GameRecordWindowTest : public QObject {
  Q_OBJECT

 private:
  // Lists are indexed by player number from 1, so entry 0 is filler; with two players, the last
  // entry belongs to nobody in the game.
  static NewGameSetup TwoPeople() {
    NewGameSetup setup;
    setup.players = 2;
    setup.names = {"", "가람", "나래", ""};
    setup.types = {0, kHuman, kHuman, kHuman};
    setup.money = {0, 680, 680, 680};
    return setup;
  }
  // The record ends its last line with a newline, which the text box does not show, so one
  // character is dropped before the two are compared.
  static QString Shown(const GameRecord& record) {
    QString text = QtText(record.Text());
    text.chop(1);
    return text;
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  // 게임 → 게임 기록 shows the running game's record; while open it takes
  // every new line, keeping the newest in view unless the reader scrolled up.
  void menuOpensTheRecordAndItFollowsTheGame() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(11));
    MainWindow& w = windows.frmMainform;
    w.show();
    w.StartNewGame(TwoPeople());
    QVERIFY(!w.frmRecord());
    // Moved before the window exists, so the window must also show lines recorded earlier. Player
    // 1 goes 5 squares from square 1, hence the 6 in the expected line.
    RunAtOnce(MoveToken(testing::Arranged(w), w, 1, 5));
    testing::Find<QAction>(w, "mnRecord")->trigger();
    GameRecordWindow* window = w.frmRecord();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->tabs->currentIndex(), int(GameRecordWindow::kLinesTab));
    QCOMPARE(window->lines->toPlainText(), Shown(w.record()));
    QVERIFY(window->lines->toPlainText().endsWith("가람: 출발(1)에서 우주선-머큐리(6)까지 이동"));

    // Enough moves to overflow the box. Without a scroll range, value and maximum would both be 0
    // and the check that the newest line is in view would prove nothing.
    for (int step = 0; step < 60; ++step) RunAtOnce(MoveToken(testing::Arranged(w), w, 1, 1));
    QApplication::processEvents();
    QCOMPARE(window->lines->toPlainText(), Shown(w.record()));
    QScrollBar* bar = window->lines->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    // Stands in for a reader who has scrolled up: the next line must be added without moving the
    // bar from 0.
    bar->setValue(0);
    RunAtOnce(MoveToken(testing::Arranged(w), w, 1, 1));
    QApplication::processEvents();
    QCOMPARE(bar->value(), 0);
    QCOMPARE(window->lines->toPlainText(), Shown(w.record()));

    // Selectable, and what a screen reader is given is the record itself.
    QVERIFY(window->lines->isReadOnly());
    QVERIFY(window->lines->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window->lines);
    QVERIFY(reader && reader->textInterface());
    QCOMPARE(reader->text(QAccessible::Name), QString("게임 기록"));
    QVERIFY(reader->textInterface()->text(0, reader->textInterface()->characterCount()).contains("우주선-머큐리(6)"));
  }

  // A new or restored game empties the open window and starts it afresh.
  void restoredGameStartsANewRecordInTheOpenWindow() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(11));
    MainWindow& w = windows.frmMainform;
    w.show();
    w.StartNewGame(TwoPeople());
    RunAtOnce(MoveToken(testing::Arranged(w), w, 1, 5));
    testing::Find<QAction>(w, "mnRecord")->trigger();
    // Hands the game its own state back, so the money is still 680 each. The exact comparison
    // below fails if the line of the earlier move survives.
    w.ShowRestoredGame(w.state());
    QApplication::processEvents();
    QCOMPARE(w.frmRecord()->lines->toPlainText(), QString("── 저장된 게임을 불러옴 · 가람 680만원, 나래 680만원 ──"));
    w.SetHeartbeat(false);
  }

  // The record is saved through the file dialog as UTF-8 text; a file that
  // cannot be written is refused with a warning.
  void savesTheRecordAsUtf8Text() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(11));
    MainWindow& w = windows.frmMainform;
    w.show();
    w.StartNewGame(TwoPeople());
    RunAtOnce(MoveToken(testing::Arranged(w), w, 2, 7));
    testing::Find<QAction>(w, "mnRecord")->trigger();
    GameRecordWindow* window = w.frmRecord();

    QTemporaryDir dir;
    const QString path = dir.filePath("기록.txt");
    // Set up before the click, because the dialog is modal and has to be answered while the click
    // is still being handled.
    testing::WhenModalOpens<QFileDialog>([path](QFileDialog* dialog) {
      dialog->selectFile(path);
      // QFileDialog makes accept() protected, so it is called through QDialog, where it is public;
      // being virtual, it still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    });
    window->btnSave->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Raw bytes are compared, so a byte order mark, changed line endings or a lost final newline
    // would fail here.
    QCOMPARE(bytes, QByteArray::fromStdString(w.record().Text()));
    QVERIFY(QString::fromUtf8(bytes).contains("나래: 출발(1)에서 달(8)까지 이동\n"));

    QString warning;
    testing::AnswerNextMessageBox(QMessageBox::Ok, &warning);
    // The folder in this path was never made, so the file cannot be opened. SaveTo is called
    // directly, without the file dialog, and must return false as well as warn.
    QVERIFY(!window->SaveTo(dir.filePath("없는 폴더/기록.txt")));
    // In the game's own words, not the system's English.
    QCOMPARE(warning, "게임 기록을 저장하지 못했습니다.\n" + dir.filePath("없는 폴더/기록.txt") +
                          "\n파일이 들어갈 폴더가 없습니다.");
    w.SetHeartbeat(false);
  }

  // The winner's message offers the record; taking it opens the chart.
  void winnerMessageOffersTheRecord() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(11));
    MainWindow& w = windows.frmMainform;
    w.show();
    w.StartNewGame(TwoPeople());
    // Leaves player 1 as the only one still in the game, which gives the announcement below a
    // winner.
    testing::Arranged(w).bankrupt[2] = true;
    QString text;
    testing::WhenModalOpens<QMessageBox>([&text](QMessageBox* box) {
      text = box->text();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == "게임 기록 보기") button->click();
      }
    });
    RunAtOnce(AnnounceWinnerIfWon(testing::Arranged(w), w));
    QCOMPARE(text, QString("축하합니다.!!!  가람님이 게임에서 승리하였습니다..."));
    GameRecordWindow* window = w.frmRecord();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->tabs->currentIndex(), int(GameRecordWindow::kChartTab));
    QVERIFY(window->lines->toPlainText().contains("[1턴] 가람: 게임에서 승리!"));
    w.SetHeartbeat(false);
  }

  // The third view charts each player's chance of winning after every round,
  // in words for a screen reader too.
  void chancesViewFollowsTheRounds() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(11));
    MainWindow& w = windows.frmMainform;
    w.SetThinkingBudget({8, 30});
    w.show();
    w.StartNewGame(TwoPeople());
    // With 60 against 680, player 1 is clearly ahead, so the strict comparison of chances after
    // the round is sure of its direction.
    testing::Arranged(w).cash[2] = 60;
    // Two turns make one full round for two players. That gives two points: points[0] from before
    // it and points[1] after round 1, the one the description reads out.
    for (int turn = 0; turn < 2; ++turn) NextPlayer(testing::Arranged(w), w);
    testing::Find<QAction>(w, "mnRecord")->trigger();
    GameRecordWindow* window = w.frmRecord();
    window->tabs->setCurrentIndex(GameRecordWindow::kChancesTab);
    QCOMPARE(window->tabs->tabText(GameRecordWindow::kChancesTab), QString("승률"));
    QCOMPARE(window->tabs->currentWidget(), window->chances);

    const Fortune& f = w.record().fortune();
    QVERIFY(f.chances);
    QCOMPARE(f.points.size(), size_t(2));
    QCOMPARE(f.points[0].chance[1] + f.points[0].chance[2], 100);
    QVERIFY(f.points[1].chance[1] > f.points[1].chance[2]);
    const QString said = window->chances->accessibleDescription();
    QCOMPARE(
        said,
        QString("1라운드 후 승률: 가람 약 %1%, 나래 약 %2%").arg(f.points[1].chance[1]).arg(f.points[1].chance[2]));
    QCOMPARE(window->chances->accessibleName(), QString("승률"));
    w.SetHeartbeat(false);
  }

  // The chart of a real game, drawn offscreen, shows all three players'
  // colours among its lines.
  void chartDrawsEachPlayerInTheirColour() {
    HeadlessGame game(5, 3);
    GameRecord record;
    // The record has to be attached before play starts, or it would miss the game.
    game.KeepRecord(record);
    game.Play(20000);
    FortuneChartView chart(record, nullptr);
    chart.resize(800, 450);
    const QImage shot = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shot.isNull());

    // Below the heading, where only the plot is.
    QSet<QRgb> seen;
    // Starting at row 70 keeps colours in the heading from satisfying the check on the lines.
    for (int y = 70; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) seen.insert(shot.pixel(x, y) & 0xFFFFFF);
    }
    // A blank or plainly filled picture would have only a few colours.
    QVERIFY(seen.size() > 50);
    for (int p = 1; p <= 3; ++p)
      QVERIFY2(seen.contains(PlayerColour(p).rgb() & 0xFFFFFF), qPrintable(QString::number(p)));
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::GameRecordWindowTest)
#include "GameRecordWindow_test.moc"
