#include <QAction>
#include <QLabel>
#include <QtTest>

#include "flow/view/GameRecordWindow.h"
#include "flow/view/ProgramWindows.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/view/MainView.h"

namespace zelvanta {

// One owner of the game and one notion of a turn under way, tried through the
// real windows at the moments that used to go wrong.
class GameBusyTest : public QObject {
  Q_OBJECT

 private:
  static QAction* Item(MainWindow& w, const char* name) { return testing::Find<QAction>(w, name); }
  static int CountLines(const GameRecord& record, const std::string& part) {
    int n = 0;
    for (size_t i = 0; i < record.size(); ++i) n += record.Line(i).find(part) != std::string::npos ? 1 : 0;
    return n;
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  // Before any game there is nobody to sell, give up or win.
  void noSaleWithoutAGame() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    QVERIFY(!Item(w, "N9")->isEnabled());
    QVERIFY(!Item(w, "mnSellOwn")->isEnabled());
    bool opened = false;
    QTimer::singleShot(200, &w, [&] {
      opened = windows.frmSale.isVisible();
      windows.frmSale.reject();
    });
    w.onSellDeedsClicked(1);
    QTest::qWait(300);
    QVERIFY(!opened);
    QVERIFY(!w.heartbeat().isEnabled());
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    QVERIFY(Item(w, "N9")->isEnabled());
    QVERIFY(Item(w, "mnSellOwn")->isEnabled());
  }

  // Every passed turn used to be recorded as the next player's own, so each
  // turn closed a round.
  void aRoundIsEveryPlayersTurnNotEveryTurn() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 3, {"", "별", "달", "해"}, {0, kComputer, kComputer, kComputer});
    w.heartbeat().setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(CountLines(w.record(), "[13턴]") > 0 || w.state().gameOver, 60000);
    w.heartbeat().setEnabled(false);
    const int rounds = CountLines(w.record(), "라운드");
    // Three players make about four rounds of twelve turns; one going bankrupt
    // early (the cards are drawn from the clock) makes it up to seven. One
    // round a turn was the fault.
    QVERIFY2(rounds >= 3 && rounds <= 8, qPrintable(QString("%1 rounds in 12 turns").arg(rounds)));
  }

  // A person's sale dialog stays theirs while a computer without cash is to move.
  void aPersonsSaleDialogIsNotTakenOver() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "로봇", ""}, {0, kHuman, kComputer, kHuman});
    GameState& s = testing::Arranged(w);
    s.currentPlayer = 2;
    w.ShowPlayerToMove(2);
    s.cash[2] = 0;
    s.owner[2] = 2;
    w.heartbeat().setEnabled(true);
    bool sawItsOwnSeller = false;
    testing::WhenModalOpens<SaleDialog>([&](SaleDialog* dialog) {
      QTest::qWait(1500);
      sawItsOwnSeller = testing::Find<QLabel>(*dialog, "panName1")->text().contains("가람") &&
                        QApplication::activeModalWidget() == dialog;
      dialog->reject();
    });
    Item(w, "N9")->trigger();
    QVERIFY(sawItsOwnSeller);
    QCOMPARE(s.owner[2], 2);
    QVERIFY2(w.heartbeat().isEnabled(), "the game goes on once the person has closed the dialog");
  }

  // A person looks at a computer's deeds but cannot sell them or give up for it.
  void aPersonDecidesNothingForAComputer() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "로봇", ""}, {0, kHuman, kComputer, kHuman});
    GameState& s = testing::Arranged(w);
    s.owner[2] = 2;
    const GameState before = s;
    QString tip;
    testing::WhenModalOpens<SaleDialog>([&](SaleDialog* dialog) {
      auto* sell = testing::Find<SpeedButton>(*dialog, "btnYes");
      tip = sell->toolTip();
      QTest::mouseClick(sell, Qt::LeftButton);
      QTest::mouseClick(testing::Find<SpeedButton>(*dialog, "btnPasan"), Qt::LeftButton);
      QTest::qWait(100);
      if (dialog->isVisible()) dialog->reject();
    });
    w.onSellDeedsClicked(2);
    QCOMPARE(s.owner, before.owner);
    QCOMPARE(s.cash, before.cash);
    QVERIFY(!s.bankrupt[2]);
    QVERIFY(tip.contains("컴퓨터가 스스로"));
  }

  // A new game asked for while the dice turn waits for the turn to end: no
  // dialog opens over the landing, and the old roll never reaches the new game.
  void aNewGameWaitsForTheRollUnderWay() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(2));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    QString modalAtLanding;
    bool newGameAfterLanding = false;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* dialog) {
      QTest::qWait(300);
      modalAtLanding = QApplication::activeModalWidget()->objectName();
      // The game under way is not given up unasked.
      testing::AnswerNextMessageBox(QMessageBox::Ok);
      testing::WhenModalOpens<NewGameDialog>([&](NewGameDialog* start) {
        newGameAfterLanding = true;
        start->reject();
      });
      dialog->close();
    });
    w.onDiceClicked();
    Item(w, "N2")->trigger();
    QVERIFY(w.IsBusy());
    QTRY_VERIFY_WITH_TIMEOUT(newGameAfterLanding, 10000);
    QCOMPARE(modalAtLanding, QString("frmMove"));
    QVERIFY(!w.IsBusy());
  }

  // Joining another computer's game also waits for the turn: its question and
  // its dialog open only after the landing is settled.
  void joiningAGameWaitsForTheRollUnderWay() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(2));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    bool landed = false;
    bool busyAtJoin = true;
    QString openAtJoin;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* dialog) {
      landed = true;
      testing::AnswerNextMessageBox(QMessageBox::Ok);
      dialog->close();
    });
    QTimer joinWatch;
    QObject::connect(&joinWatch, &QTimer::timeout, [&] {
      auto* join = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!join || join->objectName() != "frmJoin") return;
      openAtJoin = join->objectName();
      busyAtJoin = w.IsBusy();
      join->reject();
    });
    joinWatch.start(5);
    w.onDiceClicked();
    Item(w, "mnJoin")->trigger();
    QVERIFY(w.IsBusy());
    QTRY_VERIFY_WITH_TIMEOUT(openAtJoin == "frmJoin", 10000);
    QVERIFY(landed);
    QVERIFY(!busyAtJoin);
    QVERIFY(!w.joinedTable());
  }

  // The exit question open when the dice stop: the roll waits for the answer,
  // and a confirmed exit ends it unplayed.
  void theExitQuestionHoldsTheRoll() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    const GameState before = w.state();
    bool landingOpened = false;
    testing::WhenModalOpens<LandingDialog>(
        [&](LandingDialog* dialog) {
          landingOpened = true;
          dialog->close();
        },
        &w);
    testing::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      QTest::qWait(500);
      box->button(QMessageBox::Ok)->click();
    });
    w.onDiceClicked();
    w.close();
    QTest::qWait(300);
    QVERIFY(!landingOpened);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.state().position, before.position);
    QCOMPARE(w.state().cash, before.cash);
  }

  // Every click on the pause button counts, also while a computer's landing
  // dialog is open (about two seconds of every computer turn).
  void thePauseButtonAnswersDuringAComputersLanding() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(6));
    MainWindow& w = windows.frmMainform;
    w.show();
    Pace::SetScale(1.0);
    testing::StartGameWithHeartbeatOff(w, 2, {"", "별", "달", ""}, {0, kComputer, kComputer, kHuman});
    w.SetSpeed(1);
    auto* pause = testing::Find<SpeedButton>(w, "btnPause");
    QVERIFY(pause->isVisible());
    bool tried = false;
    bool pausedDuringLanding = false;
    bool resumedDuringLanding = false;
    bool pausedByKey = false;
    bool resumedByKey = false;
    // The landing runs inside the heartbeat's turn: look from a timer there.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (tried || !windows.frmMove.isVisible()) return;
      tried = true;
      // Through the window system, which holds back clicks a modal dialog blocks.
      const QPoint at = pause->mapTo(&w, pause->rect().center());
      QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
      pausedDuringLanding = w.view().IsPaused();
      QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
      resumedDuringLanding = !w.view().IsPaused();
      // P typed into the computer's dialog, should it have the keyboard.
      QTest::keyClick(windows.frmMove.windowHandle(), Qt::Key_P);
      pausedByKey = w.view().IsPaused();
      QTest::keyClick(windows.frmMove.windowHandle(), Qt::Key_P);
      resumedByKey = !w.view().IsPaused();
      w.heartbeat().setEnabled(false);
    });
    watch.start(20);
    w.heartbeat().setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(tried && !windows.frmMove.isVisible() && !w.IsBusy(), 30000);
    w.heartbeat().setEnabled(false);
    Pace::SetScale(0.0);
    QVERIFY(pausedDuringLanding);
    QVERIFY(resumedDuringLanding);
    QVERIFY(pausedByKey);
    QVERIFY(resumedByKey);
  }

  // Ctrl+Q pressed while the token walks: the question comes at once, over
  // the walk, its OK takes a real click, and the program is gone within the
  // farewell's two seconds.
  void anExitAskedDuringAWalkIsAskedAndEndsTheProgram() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(2));
    MainWindow& w = windows.frmMainform;
    w.show();
    Pace::SetScale(1.0);
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    w.SetSpeed(1);
    bool pressed = false;
    QString question;
    QElapsedTimer sinceAnswer;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!pressed && Pace::IsWaiting() && w.IsBusy()) {
        pressed = true;
        // As from the keyboard, not from inside this watch.
        QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.windowHandle(), Qt::Key_Q, Qt::ControlModifier); });
        return;
      }
      // The walk ended without a question: the landing is put away so that
      // the test can say so.
      if (windows.frmMove.isVisible()) windows.frmMove.close();
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !question.isEmpty()) return;
      question = box->text();
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
      sinceAnswer.start();
    });
    watch.start(10);
    w.onDiceClicked();
    QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 3000);
    watch.stop();
    Pace::SetScale(0.0);
    QCOMPARE(question, QString("      Zelvanta게임을 종료할까요???        "));
    QVERIFY2(sinceAnswer.elapsed() < 3000, qPrintable(QString::number(sinceAnswer.elapsed())));
  }

  // A box asked for over the exit question (the accessibility interface
  // reaches menu items that a question blocks) does not stack over it: 확인
  // still ends the program at once.
  void nothingOpensOverTheExitQuestion_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Zelvanta 정보") << "mnuAbout";
    QTest::newRow("화면 크기") << "mnScreen150";
  }
  void nothingOpensOverTheExitQuestion() {
    QFETCH(QString, item);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(2));
    MainWindow& w = windows.frmMainform;
    w.show();
    QMessageBox* question = nullptr;
    QWidget* inFront = nullptr;
    bool questionInFront = false;
    QElapsedTimer sinceAnswer;
    testing::WhenModalOpens<QMessageBox>(
        [&](QMessageBox* box) {
          question = box;
          // Each from a timer of its own: a box that opens runs a loop.
          QTimer::singleShot(0, &w, [&] { Item(w, item.toUtf8().constData())->trigger(); });
          QTimer::singleShot(300, &w, [&] {
            inFront = QApplication::activeModalWidget();
            questionInFront = inFront == question;
            sinceAnswer.start();
            question->button(QMessageBox::Ok)->click();
            // Whatever opened over the question is put away after a while,
            // so that the test can say how long the program stayed.
            if (QWidget* over = inFront; over && over != question) {
              QTimer::singleShot(3000, over, [over] { over->close(); });
            }
          });
        },
        &w);
    QVERIFY(w.close());
    QVERIFY(question);
    QVERIFY2(questionInFront, "a box stacked over the exit question");
    QVERIFY2(sinceAnswer.elapsed() < 2500, qPrintable(QString::number(sinceAnswer.elapsed())));
  }

  // The window's own questions hold a game of computers: nothing is played
  // beneath them.
  void theWindowsOwnQuestionsHoldTheGame_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("answer");
    QTest::newRow("게임 참가") << "mnJoin" << int(QMessageBox::Cancel);
    QTest::newRow("화면 크기") << "mnScreen150" << int(QMessageBox::Ok);
  }
  void theWindowsOwnQuestionsHoldTheGame() {
    QFETCH(QString, item);
    QFETCH(int, answer);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(8));
    MainWindow& w = windows.frmMainform;
    w.show();
    Pace::SetScale(0.05);
    testing::StartGameWithHeartbeatOff(w, 2, {"", "별", "달", ""}, {0, kComputer, kComputer, kHuman});
    size_t atOpen = 0;
    size_t atAnswer = 0;
    bool asked = false;
    testing::WhenModalOpens<QMessageBox>(
        [&](QMessageBox* box) {
          atOpen = w.record().size();
          QTest::qWait(800);
          atAnswer = w.record().size();
          asked = true;
          box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
        },
        &w);
    w.heartbeat().setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(w.record().size() > 3, 10000);
    Item(w, item.toUtf8().constData())->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
    w.heartbeat().setEnabled(false);
    QTRY_VERIFY_WITH_TIMEOUT(!w.IsBusy(), 10000);
    Pace::SetScale(0.0);
    QVERIFY(!w.state().gameOver);
    QCOMPARE(atAnswer, atOpen);
  }

  // P and the pause button pause a game of computers whichever of the
  // game's windows is in front: the record window as well as the board.
  void thePauseAnswersWithTheRecordWindowInFront() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(6));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "별", "달", ""}, {0, kComputer, kComputer, kHuman});
    Item(w, "mnRecord")->trigger();
    QWidget* record = w.frmRecord();
    QVERIFY(record);
    QVERIFY(QTest::qWaitForWindowActive(record));
    QVERIFY(!w.view().IsPaused());
    QTest::keyClick(record->windowHandle(), Qt::Key_P);
    QVERIFY(w.view().IsPaused());
    QTest::keyClick(record->windowHandle(), Qt::Key_P);
    QVERIFY(!w.view().IsPaused());
    // A click on the board's pause button with the record in front.
    auto* pause = testing::Find<SpeedButton>(w, "btnPause");
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, pause->mapTo(&w, pause->rect().center()));
    QVERIFY(w.view().IsPaused());
  }

  // The restore item, reached while the save dialog is open, leaves it alone.
  void anOpenSaveDialogStaysASaveDialog() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(4));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    QString titleBefore;
    QString titleAfter;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      titleBefore = dialog->windowTitle();
      Item(w, "Restore1")->trigger();
      QTest::qWait(100);
      titleAfter = dialog->windowTitle();
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      dialog->reject();
    });
    Item(w, "Save1")->trigger();
    QVERIFY(!titleBefore.isEmpty());
    QCOMPARE(titleAfter, titleBefore);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::GameBusyTest)
#include "GameBusy_test.moc"
