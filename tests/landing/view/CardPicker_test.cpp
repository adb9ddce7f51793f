/*
 * Drives the card picker through the full set of program windows, once as a person with mouse and
 * keys and once as a computer left to itself. Each test arranges a two-player game, registers a
 * WhenModalOpens callback, and only then starts the call that opens the picker, since that call
 * comes back only after the picker has closed. What the callback sees is carried out in local
 * variables and checked afterwards, together with the card that reached the game.
 */
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include "flow/NewGame.h"
#include "flow/view/ProgramWindows.h"
#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "landing/LandingTexts.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/view/HelpWindow.h"

namespace zelvanta {

class CardPickerTest : public QObject {
  Q_OBJECT

 private:
  static void NewGame(MainWindow& w, int typeOfPlayer1) { testing::SetUpTwoPlayers(w, typeOfPlayer1); }

  static SpeedButton* Button(QWidget* dialog, const QString& name) { return dialog->findChild<SpeedButton*>(name); }
  static QWidget* Widget(QWidget* dialog, const char* name) { return dialog->findChild<QWidget*>(name); }

  // The picker shows the title and the cards only, ready for a pick.
  static void CheckReadyToPick(CardPicker* d, Deck deck) {
    // A failed QCOMPARE or QVERIFY returns from this helper only and the caller runs on, so a
    // caller that depends on the outcome has to ask QTest::currentTestFailed.
    QCOMPARE(d->height(), 266);
    QCOMPARE(d->width(), 708);
    QCOMPARE(d->findChild<QLabel*>("panTitle")->text(), QString::fromStdString(DeckTitle(deck)));
    QVERIFY(Widget(d, "panButton")->isEnabled());
    QVERIFY(!Button(d, "btnMoon15")->icon().isNull());
    QCOMPARE(Button(d, "btnMoon15")->geometry(), QRect(564, 156, 139, 74));
  }

  // After the pick: the card is drawn and shown below the cards.
  static void CheckPicked(CardPicker* d) {
    QVERIFY(d->drawnCard() >= 1 && d->drawnCard() <= kCardsPerDeck);
    // The picker grows from 266 to 453, so 187 more pixels are in view once a card is drawn.
    QCOMPARE(d->height(), 453);
    QVERIFY(!Widget(d, "panButton")->isEnabled());
    QVERIFY(!d->findChild<QLabel*>("imgMoon")->pixmap().isNull());
  }

 private slots:
  // Qt Test calls this slot once before the first test, so the fonts and the shortened pace hold
  // for the whole class.
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.01);
  }

  void aHumansPickerTakesOneCardAndWaitsForOkOrHelp_data() {
    // Both rows must give the drawn card back to the caller; the help row must also leave the help
    // window open.
    QTest::addColumn<QString>("closer");
    QTest::newRow("OK") << "RxSpeedButton16";
    QTest::newRow("help") << "btnHelp";
  }

  void aHumansPickerTakesOneCardAndWaitsForOkOrHelp() {
    QFETCH(QString, closer);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    NewGame(w, kHuman);

    int drawn = 0;
    bool okWithoutCardDidNothing = false;
    bool secondPressChangedNothing = false;
    bool stayedOpen = false;
    testing::WhenModalOpens<CardPicker>([&](CardPicker* d) {
      CheckReadyToPick(d, kMoonDeck);
      // OK lies out of sight until a card is drawn, but the accessibility
      // interface can still press it: it must not close the picker cardless.
      Button(d, "RxSpeedButton16")->click();
      // A drawnCard of 0 means that no card has been taken yet.
      okWithoutCardDidNothing = d->isVisible() && d->drawnCard() == 0 && Widget(d, "panButton")->isEnabled();
      QTest::mouseClick(Button(d, "btnMoon3"), Qt::LeftButton);
      drawn = d->drawnCard();
      CheckPicked(d);
      QTest::mouseClick(Button(d, "btnMoon7"), Qt::LeftButton);
      // The number alone could repeat by chance on a second draw, so the pressed state is compared
      // too: button 3 stays down and button 7 stays up.
      secondPressChangedNothing =
          d->drawnCard() == drawn && Button(d, "btnMoon3")->downState() && !Button(d, "btnMoon7")->downState();
      // Neither the timer nor Escape closes a human's picker.
      QTest::qWait(100);
      QTest::keyClick(d, Qt::Key_Escape);
      stayedOpen = d->isVisible();
      QTest::mouseClick(Button(d, closer), Qt::LeftButton);
    });
    const int card = TakeNow(w.PickCard(kMoonDeck));

    QVERIFY(okWithoutCardDidNothing);
    QVERIFY(drawn >= 1);
    QCOMPARE(card, drawn);
    QVERIFY(secondPressChangedNothing);
    QVERIFY(stayedOpen);
    QVERIFY(!windows.frmMoon.isVisible());
    // The picker is a member of ProgramWindows and outlives its closing, so its timer can still be
    // asked; it must not run on while the picker is hidden.
    QVERIFY(!windows.frmMoon.findChild<GameTimer*>("Timer1")->isEnabled());
    HelpWindow& help = windows.frmHelp;
    QCOMPARE(help.isVisible(), closer == "btnHelp");
    if (help.isVisible()) {
      // Button index and page index differ by one: button 5 belongs to page 4.
      QVERIFY(help.btnHelp[5]->downState());
      QCOMPARE(help.topicPages->currentIndex(), 4);
    }
  }

  // The whole landing of a computer on an Earth square: the picker picks
  // and closes by itself, then the landing dialog shows the card and closes.
  void aComputersPickerPicksAndClosesByItself() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    NewGame(w, kComputer);
    GameState& s = testing::Arranged(w);
    // The squares agree with the dice passed to ResolveLanding below: 11 + 1 + 2 = 14.
    s.previousPosition[1] = 11;
    s.position[1] = 14;

    bool ready = false;
    // Nothing is clicked here, so the landing can only finish if the picker draws and closes
    // without help.
    testing::WhenModalOpens<CardPicker>([&](CardPicker* d) {
      CheckReadyToPick(d, kEarthDeck);
      // Stays false if a check in the helper failed or if the picker never opened.
      ready = !QTest::currentTestFailed();
    });
    LandingSheet sheet;
    RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 1, 2, sheet));

    QVERIFY(ready);
    CardPicker& picker = windows.frmMoon;
    QVERIFY(!picker.isVisible());
    QVERIFY(picker.drawnCard() >= 1 && picker.drawnCard() <= kCardsPerDeck);
    QVERIFY(!picker.findChild<QLabel*>("imgMoon")->pixmap().isNull());
    QCOMPARE(DescribeLanding(s, sheet).amountLabel, std::string("지구 보너스"));
    // Ties the two windows together: the message on the sheet must be the text of the very card
    // the picker drew.
    QCOMPARE(DescribeLanding(s, sheet).message, CardText(kEarthDeck, picker.drawnCard()));

    TakeNow(w.AnswerLanding(sheet));
    // Stops the heartbeat before the labels are read, so the game cannot move on and change them.
    w.SetHeartbeat(false);
    QVERIFY(!windows.frmMove.isVisible());
    QCOMPARE(windows.frmMove.findChild<QLabel*>("lblMass1")->text(),
             QString::fromStdString(DescribeLanding(s, sheet).message));
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::CardPickerTest)
#include "CardPicker_test.moc"
