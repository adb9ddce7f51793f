/*
 * Checks what the accessibility interface and the announcers give to a listener. Announcements are
 * caught by a QSignalSpy on Announcer::said, set up before the action that should speak; names are
 * read by walking the tree of accessible elements. Each test opens its own windows on a fresh
 * folder, arranges the game state directly and then runs a landing, a roll or a dialog. Callbacks
 * for modal dialogs are armed first, since the call that opens the dialog waits for it to close.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <functional>

#include "flow/view/ProgramWindows.h"
#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "landing/LandingTexts.h"
#include "platform/view/Accessibility.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/SpokenTexts.h"
#include "ui/view/MainView.h"

namespace zelvanta {

// What a player who cannot see the screen hears, through the accessibility
// interface alone.
class ScreenReaderTest : public QObject {
  Q_OBJECT

 private:
  // Qt keeps the returned interface in its own cache, so callers must not delete it.
  static QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

  // The names a reader finds in the window: every element not out of sight.
  static QStringList Names(QWidget* window) {
    QStringList names;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
      for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // An invisible element is skipped together with everything below it, so a child of a
        // hidden panel is not listed either.
        if (!child || child->state().invisible) continue;
        names << child->text(QAccessible::Name);
        walk(child);
      }
    };
    // The walk adds children only, so the window's own name is not in the list.
    walk(Accessible(window));
    return names;
  }

  // Puts player 1 on the square and resolves the landing into the sheet. Answering it is left to
  // the caller, who passes the sheet to AnswerLanding and can look at it in between.
  static void LandOn(MainWindow& w, int square, LandingSheet& sheet) {
    GameState& s = testing::Arranged(w);
    s.previousPosition[1] = 1;
    s.position[1] = square;
    RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 1, 2, sheet));
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.01);
  }

  // The offer and the money lines are said as the dialog opens, each time,
  // even when the same landing comes twice.
  void theLandingDialogSaysItsMessageAndMoney() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::SetUpTwoPlayers(w, kHuman);
    QSignalSpy said(windows.frmMove.findChild<Announcer*>(), &Announcer::said);

    QString expected;
    for (int time = 0; time < 2; ++time) {
      LandingSheet sheet;
      LandOn(w, 2, sheet);
      // Taken before the landing is answered, from the same state and sheet the dialog is about to
      // show.
      expected = QString::fromStdString(DescribeLanding(w.state(), sheet).message).trimmed();
      // Refusing leaves the square unsold, so the second round makes the same offer again.
      testing::WhenModalOpens<LandingDialog>([](LandingDialog* d) { d->findChild<SpeedButton*>("btnNo")->click(); });
      TakeNow(w.AnswerLanding(sheet));
    }
    QCOMPARE(said.count(), 2);
    // Index 1 is the repeat, the announcement that would be lost if a message equal to the last
    // one were dropped.
    const QString spoken = said.at(1).at(0).toString();
    QVERIFY(!expected.isEmpty());
    QVERIFY2(spoken.startsWith(expected), qPrintable(spoken));
    QVERIFY2(spoken.contains("현재금액 680 만원") && spoken.contains("24 만원"), qPrintable(spoken));
  }

  // The keyboard stays on the dice button while the dice turn; the result is
  // said once both have stopped.
  void theDiceKeepTheFocusAndTheRollIsSaid() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(7));
    MainWindow& w = windows.frmMainform;
    w.show();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below need this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    auto* dice = testing::Find<SpeedButton>(w, "btnGoStart");
    QCOMPARE(QApplication::focusWidget(), dice);
    auto* status = w.findChild<Announcer*>("announcer");
    QSignalSpy said(status, &Announcer::said);
    // Whatever comes up after the walk is closed at once.
    QTimer closer;
    // The timer also fires inside the event loop of a modal dialog, which is how it can close one
    // that is holding up the game. With no dialog open the casts give null and nothing happens.
    connect(&closer, &QTimer::timeout, [] {
      if (auto* d = qobject_cast<LandingDialog*>(QApplication::activeModalWidget())) d->reject();
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    closer.start(5);

    QStringList focusWhileRolling;
    QTimer watch;
    // Samples the focus about every millisecond, but only while the dice turn; moments without a
    // focus widget are not recorded.
    connect(&watch, &QTimer::timeout, [&] {
      if (w.view().IsRolling() && QApplication::focusWidget()) {
        focusWhileRolling << QApplication::focusWidget()->objectName();
      }
    });
    watch.start(1);
    QTest::keyClick(dice, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!w.view().IsRolling(), 10000);
    watch.stop();

    // Without a sample the next comparison would be 0 against 0 and prove nothing. With samples,
    // equal sizes mean that every one of them was the dice button.
    QVERIFY(!focusWhileRolling.isEmpty());
    QCOMPARE(focusWhileRolling.filter("btnGoStart").size(), focusWhileRolling.size());
    const int die1 = testing::Find<DiceWidget>(w, "RxDice1")->face();
    const int die2 = testing::Find<DiceWidget>(w, "RxDice2")->face();
    // The expected line is built from the faces the dice stopped on, so it does not depend on
    // which roll the seed gives.
    QCOMPARE(said.at(0).at(0).toString(), "가람: " + QString::fromStdString(RollSpoken(die1, die2)));
  }

  // A computer's purchase, rent and sale are said as they happen.
  void theComputersDealsAreSaid() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    // Index 0 of both lists is filler; seat 1, the one LandOn moves, is the computer.
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""}, {0, kComputer, kHuman, kHuman});
    GameState& s = testing::Arranged(w);
    QSignalSpy said(w.findChild<Announcer*>("newsAnnouncer"), &Announcer::said);

    LandingSheet sheet;
    LandOn(w, 2, sheet);
    TakeNow(w.AnswerLanding(sheet));
    // Turned off again after each deal, so that the game does not play on between the arranged
    // steps.
    w.SetHeartbeat(false);
    QCOMPARE(s.owner[2], 1);
    // Square 6 now belongs to player 2, so the computer's next landing there costs rent instead of
    // bringing an offer.
    s.owner[6] = 2;
    LandOn(w, 6, sheet);
    TakeNow(w.AnswerLanding(sheet));
    w.SetHeartbeat(false);
    // A negative balance makes the computer raise money. It gives up square 2, bought above, whose
    // owner goes back to 0.
    s.cash[1] = -5;
    TakeNow(w.RaiseCash(1));
    w.SetHeartbeat(false);
    QCOMPARE(s.owner[2], 0);

    QStringList news;
    for (const QList<QVariant>& line : said) news << line.at(0).toString();
    // One line for each deal, in the order they were made: purchase, rent, sale.
    QCOMPARE(news.size(), 3);
    QVERIFY2(news[0].startsWith("가람: ") && news[0].contains("구입"), qPrintable(news[0]));
    QVERIFY2(news[1].contains("나래에게") && news[1].contains("임대료"), qPrintable(news[1]));
    QVERIFY2(news[2].startsWith("가람: ") && news[2].contains("은행"), qPrintable(news[2]));
  }

  // A reader browsing the sale dialog meets its controls in the order Tab
  // takes them: sellers, buyers, the deeds, the price, the four buttons.
  void theSaleDialogIsBrowsedInTabOrder() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 3, {"", "가람", "나래", "다온"});
    testing::Arranged(w).owner[2] = 1;

    QStringList browsed;
    QStringList tabbed;
    testing::WhenModalOpens<SaleDialog>([&](SaleDialog* d) {
      // Tab moves the focus only in the active window.
      if (!QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }))
        qWarning("the sale dialog is not active");
      // Lists, parents before children, the widgets Tab could stop at: visible, enabled, with the
      // TabFocus bit in their policy. A widget with a focus proxy is left out because the focus
      // goes to its proxy. The walk goes on below elements that are not listed, as they may hold
      // controls.
      std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
          QAccessibleInterface* child = iface->child(i);
          if (!child) continue;
          auto* control = qobject_cast<QWidget*>(child->object());
          if (control && control->isVisible() && control->isEnabled() && !control->focusProxy() &&
              (control->focusPolicy() & Qt::TabFocus)) {
            browsed << control->objectName();
          }
          walk(child);
        }
      };
      walk(Accessible(d));
      QWidget* first = testing::Find<QWidget>(*d, "btnPlayer1");
      first->setFocus(Qt::TabFocusReason);
      // Ends when Tab comes round to the first button or the focus is lost. The limit of 30 stops
      // a chain that never returns to its start.
      for (QWidget* at = first; tabbed.size() < 30;) {
        tabbed << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (!at || at == first) break;
      }
      d->reject();
    });
    w.onSellDeedsClicked(1);
    // Keeps the comparison from passing on two lists cut short.
    QVERIFY(tabbed.size() > 8);
    QCOMPARE(browsed, tabbed);
  }

  // Names say whose and what: the player-type boxes, the ticket boxes, the
  // sale dialog of two players, the picker before a pick, the backgrounds.
  void namesDoNotSoundAlike() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();

    QStringList types;
    testing::WhenModalOpens<NewGameDialog>([&](NewGameDialog* d) {
      // Seats 1 and 2 now hold different kinds, which shows that the name carries the current
      // choice as well as the seat.
      testing::Find<QComboBox>(*d, "P_Type2")->setCurrentIndex(1);
      for (const char* box : {"P_Type1", "P_Type2", "cboP_Count"}) {
        types << Accessible(testing::Find<QComboBox>(*d, box))->text(QAccessible::Name);
      }
      d->reject();
    });
    w.onNewGameMenu();
    QCOMPARE(types, QStringList({"게임자 1 종류: 사람", "게임자 2 종류: 컴퓨터", "게임자 수: 2 명"}));

    // Seat 3 gets a name although only two play, so that the checks below can tell if it turns up
    // in the sale dialog.
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", "Player 3"});
    // The first digit of the object name is the seat and the second the ticket: 21 is player 2's
    // rent ticket, 12 player 1's black hole ticket.
    QCOMPARE(Accessible(testing::Find<QCheckBox>(w, "chkLucky_21"))->text(QAccessible::Name),
             QString("나래의 행운권: 임대료 지불"));
    QCOMPARE(Accessible(testing::Find<QCheckBox>(w, "chkLucky_12"))->text(QAccessible::Name),
             QString("가람의 행운권: 블랙홀 탈출"));
    QVERIFY(Accessible(testing::Find<QCheckBox>(w, "chkLucky_32"))->text(QAccessible::Name).startsWith("[3]"));

    QStringList sale;
    testing::WhenModalOpens<SaleDialog>([&](SaleDialog* d) {
      sale = Names(d);
      d->reject();
    });
    w.onSellDeedsClicked(1);
    QVERIFY(sale.contains("판매자: 가람") && sale.contains("구매자: 나래"));
    // filter matches parts of a string, so an empty result means that no name even contains the
    // third player's.
    QCOMPARE(sale.filter("Player 3"), QStringList());
    QCOMPARE(sale.filter("3번"), QStringList());

    QStringList beforePick;
    QStringList afterPick;
    testing::WhenModalOpens<CardPicker>([&](CardPicker* d) {
      beforePick = Names(d);
      d->findChild<SpeedButton*>("btnMoon3")->click();
      afterPick = Names(d);
      d->findChild<SpeedButton*>("RxSpeedButton16")->click();
    });
    TakeNow(w.PickCard(kMoonDeck));
    // Names skips what is out of sight, so the confirm button counts as absent until a card is
    // picked. contains on a list wants the whole name to match.
    QVERIFY(!beforePick.contains("확인"));
    QVERIFY(afterPick.contains("확인"));

    // Backgrounds and name plates are passed by.
    for (QWidget* picture : {static_cast<QWidget*>(testing::Find<QLabel>(windows.frmMove, "Image1")),
                             static_cast<QWidget*>(testing::Find<QLabel>(windows.frmSale, "Image2")),
                             static_cast<QWidget*>(testing::Find<QLabel>(windows.frmSale, "Image3"))}) {
      QAccessibleInterface* iface = Accessible(picture);
      QVERIFY2(iface->state().invisible && iface->text(QAccessible::Name).isEmpty(),
               qPrintable(picture->objectName() + " " + iface->text(QAccessible::Name)));
    }
  }
};

}  // namespace zelvanta

// Supplies a main that creates the QApplication these widgets need and runs the private slots as
// tests.
QTEST_MAIN(zelvanta::ScreenReaderTest)
#include "ScreenReader_test.moc"
