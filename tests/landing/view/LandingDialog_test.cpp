/*
 * Checks the landing dialog from the resolved landing to the settled answer, for people and for
 * computers. A test arranges the game, lets ResolveLanding fill a LandingSheet, registers what to
 * do when the dialog opens, and then calls AnswerLanding, which returns after the dialog has
 * closed. The sheet is the link between these steps: it says whether there is an offer, and so
 * which buttons appear. Owners, cash and panels are compared afterwards, mostly on square 2, where
 * the land costs 24, and on square 4, where a fee of 80 leaves nothing to answer.
 */
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "flow/NewGame.h"
#include "flow/view/ProgramWindows.h"
#include "landing/Landing.h"
#include "landing/LandingTexts.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/PlayerPanel.h"
#include "ui/view/HelpWindow.h"

namespace zelvanta {

class LandingDialogTest : public QObject {
  Q_OBJECT

 private:
  // Two players with 680 each, player 1 to move; the heartbeat stays off so
  // only the dialog under test acts.
  static void NewGame(MainWindow& w, int typeOfPlayer1) {
    testing::SetUpTwoPlayers(w, typeOfPlayer1);
    w.ShowPlayer(1);
    w.ShowPlayer(2);
  }

  // Player 1 walks from square 1 onto sq with 1 and 2 on the dice.
  static void LandOn(MainWindow& w, int sq, LandingSheet& sheet) {
    // No token is moved; both positions are written by hand. The dice fit square 4 (1 + 3), while
    // the tests on square 2 keep the same dice, so the dialog has to show dice and squares just as
    // they were given.
    GameState& s = testing::Arranged(w);
    s.previousPosition[1] = 1;
    s.position[1] = sq;
    RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 1, 2, sheet));
  }

  // Widgets are looked up by object name, and findChild returns null when none matches, so a name
  // changed in a window must be changed here too.
  static SpeedButton* Button(QWidget* dialog, const char* name) { return dialog->findChild<SpeedButton*>(name); }
  static QString Text(QWidget* dialog, const char* name) { return dialog->findChild<QLabel*>(name)->text(); }
  static QString Panel(MainWindow& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }

  // What the open dialog shows of a sheet of player 1 who walked from square
  // 1 with 1 and 2 on the dice and had 680.
  static void CheckShownSheet(MainWindow& w, LandingDialog* d, const LandingSheet& sheet) {
    // Measured from the main window, so the check holds wherever that window stands on the screen.
    QCOMPARE(d->pos(), w.pos() + QPoint(95, 131));
    QCOMPARE(d->size(), QSize(493, 459));
    QCOMPARE(Text(d, "panPName"), QString("가람"));
    QCOMPARE(d->findChild<QLabel*>("panPName")->palette().color(QPalette::Window), QColor(0xEA, 0xCA, 0xEC));
    QCOMPARE(Text(d, "panCount"), QString("  1+2=3"));
    QCOMPARE(d->findChild<DiceWidget*>("RxDice2")->face(), 2);
    QCOMPARE(Text(d, "panMove"), QString("(1)⇒(%1)").arg(sheet.square));
    // This is the cash before the landing: on square 4 it still reads 680, although the player
    // ends with 600.
    QCOMPARE(Text(d, "panPrice_H"), QString("680 만원"));
    // The expected texts come from DescribeLanding and not from literals, so new wording needs no
    // change here, but the dialog must show it unaltered.
    QCOMPARE(Text(d, "panPrice_2"), QString::fromStdString(DescribeLanding(w.state(), sheet).amountLabel));
    QCOMPARE(Text(d, "panPrice_B"), QString::fromStdString(DescribeLanding(w.state(), sheet).amountText));
    QCOMPARE(Text(d, "lblMass1"), QString::fromStdString(DescribeLanding(w.state(), sheet).message));
    QVERIFY(!d->findChild<QLabel*>("imgStar")->pixmap().isNull());
    QVERIFY(!Button(d, "btnPlayerNum")->icon().isNull());
    // Yes and No appear together or not at all, and Next takes their place. The message is 52
    // pixels narrower beside an offer, 345 instead of 397.
    const bool offer = sheet.HasOffer();
    QCOMPARE(Button(d, "btnYes")->isVisible(), offer);
    QCOMPARE(Button(d, "btnNo")->isVisible(), offer);
    QCOMPARE(Button(d, "btnNext")->isVisible(), !offer);
    QCOMPARE(d->findChild<QLabel*>("lblMass1")->width(), offer ? 345 : 397);
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    // Must come before any dialog opens, because the tests wait only 100 or 200 ms and expect a
    // computer to have acted by then.
    Pace::SetScale(0.01);
  }

  void aHumanAnswersWithTheDialogsButtons_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("button");
    // The owner column is about square 2 in each row. In the fee row the player stands on square
    // 4, so square 2 must stay unowned, which is 0.
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("cash");
    QTest::newRow("Yes buys the land") << 2 << "btnYes" << 1 << 680 - 24;
    QTest::newRow("No declines it") << 2 << "btnNo" << 0 << 680;
    QTest::newRow("Next after the fund's fee") << 4 << "btnNext" << 0 << 680 - 80;
  }

  void aHumanAnswersWithTheDialogsButtons() {
    QFETCH(int, square);
    QFETCH(QString, button);
    QFETCH(int, owner);
    QFETCH(int, cash);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    NewGame(w, kHuman);
    LandingSheet sheet;
    LandOn(w, square, sheet);

    bool answered = false;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
      CheckShownSheet(w, d, sheet);
      // A human's dialog waits, however long the buttons blink.
      QTest::qWait(100);
      QVERIFY(d->isVisible());
      // The temporary byte array lives until the end of the full statement, so the pointer is
      // still valid during the lookup.
      QTest::mouseClick(Button(d, button.toUtf8().constData()), Qt::LeftButton);
      // Set last, because a failed QVERIFY leaves only the lambda and the test itself would run
      // on.
      answered = true;
    });
    TakeNow(w.AnswerLanding(sheet));

    QVERIFY(answered);
    QVERIFY(!windows.frmMove.isVisible());
    const GameState& s = w.state();
    QCOMPARE(s.owner[2], owner);
    QCOMPARE(s.cash[1], cash);
    // The state alone is not enough: the panel in the main window must have been refreshed after
    // the answer as well.
    QCOMPARE(Panel(w, "panMoney1"), QString::fromStdString(PanelTexts(w.state(), 1).money));
    QVERIFY(w.heartbeat().isEnabled());
    QVERIFY(!windows.frmMove.findChild<GameTimer*>("TimerMove")->isEnabled());
  }

  // The owner is paid before the lucky-ticket question is answered, so a
  // close without an answer must still charge the rent and keep the ticket.
  void theLuckyTicketQuestionClosedWithoutAnswerChargesTheRent_data() {
    QTest::addColumn<QString>("closer");
    QTest::newRow("token picture") << "btnPlayerNum";
    QTest::newRow("Escape") << "";
  }

  void theLuckyTicketQuestionClosedWithoutAnswerChargesTheRent() {
    QFETCH(QString, closer);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    NewGame(w, kHuman);
    GameState& s = testing::Arranged(w);
    // Both settings are needed for this question: the square belongs to the other player, and
    // player 1 holds a ticket.
    s.owner[2] = 2;
    s.rentTicket[1] = true;
    LandingSheet sheet;
    LandOn(w, 2, sheet);
    QCOMPARE(sheet.offerKind, kPayWithLuckyTicket);
    const int32_t rent = sheet.pendingRent;
    // With a rent of 0 the cash checks below would pass without any payment.
    QVERIFY(rent > 0);
    // Player 2 already has the rent at this point, while player 1 has yet to answer.
    QCOMPARE(s.cash[2], 680 + rent);

    bool asked = false;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
      // Proves both that the dialog opened and that it really put the question before it was
      // closed.
      asked = Button(d, "btnYes")->isVisible();
      if (closer.isEmpty()) {
        QTest::keyClick(d, Qt::Key_Escape);
      } else {
        QTest::mouseClick(Button(d, closer.toUtf8().constData()), Qt::LeftButton);
      }
    });
    TakeNow(w.AnswerLanding(sheet));

    QVERIFY(asked);
    QVERIFY(!windows.frmMove.isVisible());
    QCOMPARE(s.cash[1], 680 - rent);
    // Compared a second time, because closing the dialog must not pay the owner twice. What player
    // 1 loses is what player 2 gained, so the two still hold 1360 together.
    QCOMPARE(s.cash[2], 680 + rent);
    QVERIFY(s.rentTicket[1]);
  }

  // Help opens over the dialog and the offer waits for it, whoever plays:
  // a person answers afterwards, a computer's clock only goes on afterwards.
  void helpOpensOverTheDialogAndTheOfferStaysOpen_data() {
    QTest::addColumn<int>("player");
    // The cast matters: Qt Test requires the type streamed into a row to match the type of its
    // column, here int.
    QTest::newRow("person") << int(kHuman);
    QTest::newRow("computer") << int(kComputer);
  }

  void helpOpensOverTheDialogAndTheOfferStaysOpen() {
    QFETCH(int, player);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    NewGame(w, player);
    GameState& s = testing::Arranged(w);
    LandingSheet sheet;
    LandOn(w, 2, sheet);
    QVERIFY(sheet.HasOffer());

    bool helpOverOpenOffer = false;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
      // Registered inside the dialog's callback and before the click on help, so that it is in
      // place when the help window opens.
      testing::WhenModalOpens<HelpWindow>([&](HelpWindow* help) {
        // Long enough for a computer's dialog to have answered by itself.
        QTest::qWait(200);
        // The right help topic is shown (button 4, page 3) and the offer is untouched: the land
        // has no owner and no money has been spent.
        helpOverOpenOffer = help->btnHelp[4]->downState() && help->topicPages->currentIndex() == 3 && d->isVisible() &&
                            s.owner[2] == 0 && s.cash[1] == 680;
        help->RxSpeedButton16->click();
      });
      QTest::mouseClick(Button(d, "btnHelp"), Qt::LeftButton);
      // Only the person needs this click. The computer must accept by itself once help is closed,
      // and both rows end with the land bought and 656 left.
      if (player == kHuman) QTest::mouseClick(Button(d, "btnYes"), Qt::LeftButton);
    });
    TakeNow(w.AnswerLanding(sheet));

    QVERIFY(helpOverOpenOffer);
    QVERIFY(!windows.frmHelp.isVisible());
    QCOMPARE(s.owner[2], 1);
    QCOMPARE(s.cash[1], 680 - 24);
  }

  // The hint shows the strong computer's choice and the chances in words; the
  // person still answers. A computer's dialog has no hint.
  void aPersonsOfferShowsAHintAndStillWaits_data() {
    QTest::addColumn<int>("player");
    QTest::newRow("person") << int(kHuman);
    QTest::newRow("computer") << int(kComputer);
  }

  void aPersonsOfferShowsAHintAndStillWaits() {
    QFETCH(int, player);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.SetThinkingBudget({8, 30});
    w.show();
    NewGame(w, player);
    LandingSheet sheet;
    LandOn(w, 2, sheet);

    bool hintShown = false;
    bool stillWaiting = false;
    // Starts as true so that the computer's row fails if the dialog never opens; only the callback
    // can turn it to false.
    bool hintOffered = true;
    QString hint;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
      auto* button = d->findChild<QPushButton*>("btnHint");
      hintOffered = button->isVisible();
      // Without a hint there is nothing to press, and the computer's dialog is left to answer by
      // itself.
      if (!hintOffered) return;
      QTest::mouseClick(button, Qt::LeftButton);
      auto* label = d->findChild<QLabel*>("lblHint");
      // Read straight after the click without any wait, so the hint has to be complete when the
      // click returns.
      hint = label->text();
      // The label also carries the hint as its accessible name and takes the focus, so that a
      // screen reader can announce it.
      hintShown = label->isVisible() && label->accessibleName() == hint && QApplication::focusWidget() == label;
      QTest::qWait(100);
      // Asking for a hint must not count as an answer, even after a pause.
      stillWaiting = d->isVisible() && w.state().owner[2] == 0 && w.state().cash[1] == 680;
      QTest::mouseClick(Button(d, "btnNo"), Qt::LeftButton);
    });
    TakeNow(w.AnswerLanding(sheet));
    w.SetHeartbeat(false);

    QCOMPARE(hintOffered, player == kHuman);
    if (player != kHuman) return;
    QVERIFY(hintShown);
    QVERIFY(stillWaiting);
    // Only the fixed words are compared, not the chances or the recommended choice. If this fails,
    // the whole hint is printed.
    QVERIFY2(hint.startsWith("고수라면 ") && hint.contains("예를 고르면 이길 확률 약 ") &&
                 hint.contains("아니오를 고르면 약 "),
             qPrintable(hint));
    // The person pressed No, and that stands whatever the hint recommended.
    QCOMPARE(w.state().owner[2], 0);
  }

  // The strong computer thinks aside, then its dialog answers by itself.
  void aStrongComputersDialogAnswersByItself() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.SetThinkingBudget({8, 30});
    w.show();
    NewGame(w, kComputer);
    // Level and cash must be set before LandOn, because resolving the landing already decides
    // whether the player gets an offer.
    testing::Arranged(w).playerLevel[1] = kStrongLevel;
    testing::Arranged(w).cash[1] = 90;  // the fixed-rule computer would not be asked
    LandingSheet sheet;
    LandOn(w, 2, sheet);
    QVERIFY(sheet.HasOffer());

    TakeNow(w.AnswerLanding(sheet));
    w.SetHeartbeat(false);

    QVERIFY(!windows.frmMove.isVisible());
    const GameState& s = w.state();
    // Either choice is accepted, but owner and cash must agree: bought with 66 left, or declined
    // with 90 left. A charge without the land, or the land without a charge, fails.
    QVERIFY((s.owner[2] == 1 && s.cash[1] == 90 - 24) || (s.owner[2] == 0 && s.cash[1] == 90));
  }

  void aComputersDialogAnswersByItselfAndCloses_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("cash");
    QTest::newRow("offer accepted") << 2 << 1 << 680 - 24;
    QTest::newRow("fee, nothing to answer") << 4 << 0 << 680 - 80;
  }

  void aComputersDialogAnswersByItselfAndCloses() {
    QFETCH(int, square);
    QFETCH(int, owner);
    QFETCH(int, cash);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    NewGame(w, kComputer);
    LandingSheet sheet;
    LandOn(w, square, sheet);

    // No callback is registered, so this call returns only if the dialog closes on its own, with
    // or without an offer.
    TakeNow(w.AnswerLanding(sheet));

    // Read first and then switched off, so that the running game cannot change the owner, the cash
    // or the panel while they are compared.
    const bool heartbeat = w.heartbeat().isEnabled();
    w.SetHeartbeat(false);
    QVERIFY(heartbeat);
    QVERIFY(!windows.frmMove.isVisible());
    QCOMPARE(w.state().owner[2], owner);
    QCOMPARE(w.state().cash[1], cash);
    QCOMPARE(Panel(w, "panMoney1"), QString::fromStdString(PanelTexts(w.state(), 1).money));
  }
};

}  // namespace zelvanta

// Supplies main with a QApplication, which widgets need. The moc file is included below because a
// class with Q_OBJECT that is defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(zelvanta::LandingDialogTest)
#include "LandingDialog_test.moc"
