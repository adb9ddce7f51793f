/*
 * Plays turns and whole games through the real main window and checks the game state against what
 * the window shows. Modal dialogs run event loops of their own while the test function stands
 * still, so they are answered from timers: either a helper object that polls the active modal
 * widget, or a handler armed before the action that opens the dialog. The pace of waits and walks
 * is shared by the whole program; it is set to 0.01 once, and a test that changes it sets it back
 * at its end for the next one.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "flow/Heartbeat.h"
#include "flow/TurnCycle.h"
#include "flow/TurnOrder.h"
#include "flow/view/ProgramWindows.h"
#include "model/Board.h"
#include "platform/Pictures.h"
#include "platform/view/DiceWidget.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/view/MainView.h"

namespace zelvanta {

// Whole games through the real windows, offscreen and with time scaled down.
class GamePlayTest : public QObject {
  Q_OBJECT

 private:
  // Answers whatever modal window a human would be facing: the landing
  // dialog with No or Next, the card picker with a card and OK, message
  // boxes with OK. Counts the landing dialogs it answered.
  class Player : public QObject {
   public:
    // The timer keeps firing inside a dialog's own event loop, which is what lets this object
    // answer while the test is blocked. It needs no Q_OBJECT, as it declares no signals or slots
    // and connects a lambda.
    Player() {
      connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
      timer_.start(2);
    }
    int landings = 0;
    QStringList messages;

   private:
    // A button that is missing or hidden is passed over, so Answer can try one button after
    // another without knowing which of them the dialog offers just now.
    static void Click(QWidget* dialog, const char* name) {
      if (auto* button = dialog->findChild<SpeedButton*>(name); button && button->isVisible()) button->click();
    }
    // With no modal window open each cast gives null and the tick does nothing. The text of a
    // message box is noted before the click, since the click ends the box.
    void Answer() {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        box->button(QMessageBox::Ok)->click();
      } else if (auto* move = qobject_cast<LandingDialog*>(modal)) {
        // Counted per tick that finds a landing in front, so a dialog that is still open at the
        // next tick counts again. The number is good for "at least one", not for an exact count.
        ++landings;
        Click(move, "btnNo");
        Click(move, "btnNext");
      } else if (auto* moon = qobject_cast<CardPicker*>(modal)) {
        // The card comes first, because the second button confirms the choice.
        Click(moon, "btnMoon7");
        Click(moon, "RxSpeedButton16");
      }
    }
    QTimer timer_;
  };

  // Closes any dialog a game action opened and notes it; answers a landing
  // like Player does.
  class Watcher : public QObject {
   public:
    Watcher() {
      connect(&timer_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // These dialogs are rejected rather than filled in, so that noting them changes nothing in
        // the game under test.
        if (qobject_cast<NewGameDialog*>(modal) || qobject_cast<SaveDialog*>(modal) ||
            qobject_cast<SaleDialog*>(modal)) {
          opened << modal->objectName();
          static_cast<QDialog*>(modal)->reject();
        } else if (auto* move = qobject_cast<LandingDialog*>(modal)) {
          opened << move->objectName();
          for (const char* name : {"btnNo", "btnNext"}) {
            if (auto* button = move->findChild<SpeedButton*>(name); button && button->isVisible()) button->click();
          }
        } else if (auto* moon = qobject_cast<CardPicker*>(modal)) {
          opened << moon->objectName();
          moon->findChild<SpeedButton*>("btnMoon7")->click();
          moon->findChild<SpeedButton*>("RxSpeedButton16")->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
          // OK is preferred; a box without it gets Cancel, so a question that offers no OK does
          // not block the test.
          box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        }
      });
      timer_.start(1);
    }
    QStringList opened;

   private:
    QTimer timer_;
  };

  // The lists are indexed by player number: entry 0 is unused, and entry 3 is only filler in a
  // game of two.
  static void StartGame(MainWindow& w, int type1, int type2) {
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""}, {0, type1, type2, kHuman});
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.01);
  }

  void twoPeoplePlayTurnsThroughTheirButtons() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(11));
    MainWindow& w = windows.frmMainform;
    w.show();

    // Armed before the click on btnGo: the checks right after that click already read the new
    // game, so the dialog has to be filled in and closed while the click is still being handled.
    // The blanks around the first name must be gone in the game, "  해  " becoming "해".
    testing::WhenModalOpens<NewGameDialog>([](NewGameDialog* start) {
      start->findChild<QLineEdit*>("P_Name1")->setText("  해  ");
      start->findChild<QLineEdit*>("P_Name2")->setText("달");
      start->findChild<QSpinBox*>("P_Money2")->setValue(500);
      start->findChild<QPushButton*>("btnStart")->click();
    });
    QTest::mouseClick(testing::Find<SpeedButton>(w, "btnGo"), Qt::LeftButton);
    GameState& s = testing::Arranged(w);
    QCOMPARE(s.playerCount, 2);
    QCOMPARE(s.playerName[1], std::string("해"));
    QCOMPARE(s.cash[2], 500);
    QVERIFY(testing::Find<QWidget>(w, "panDice2")->isVisible());
    QVERIFY(!testing::Find<SpeedButton>(w, "btnGo")->isVisible());
    QCOMPARE(testing::Find<QLabel>(w, "statusMessage")->text(), QString("[해]님!!!     주사위 버튼을 눌러 주세요!!!"));

    Player player;
    int turns = 0;
    while (turns < 8) {
      // Both are read before the roll, because playing the turn changes them and the rule for
      // another roll depends on the values before it.
      const int mover = s.currentPlayer;
      const int doubles = s.doublesInARow;
      // A player without cash is refused the roll, so the loop would wait for a turn that never
      // comes. The check for at least two turns after the loop keeps an early stop from passing as
      // a success.
      if (s.cash[mover] <= 0) break;
      QTest::mouseClick(testing::Find<SpeedButton>(w, "btnGoStart"), Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(!w.view().IsRolling(), 10000);
      ++turns;
      const int d1 = testing::Find<DiceWidget>(w, "RxDice1")->face();
      const int d2 = testing::Find<DiceWidget>(w, "RxDice2")->face();
      QVERIFY(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6);
      // Another roll after a double, unless it was the third or from the black hole.
      const bool again = d1 == d2 && doubles < 2 && s.previousPosition[mover] != 31 && s.position[mover] != 31;
      // Tested in one direction only. After 3 and 4 no further roll is due, so the turn must have
      // passed on unless the mover stands on square 31; after a first 3 and 3 elsewhere nothing is
      // asserted about who is next.
      if (!again) QVERIFY(s.currentPlayer != mover || s.position[mover] == 31);
      QCOMPARE(testing::Find<QLabel>(w, "statusMessage")->text(), QString::fromStdString(DicePrompt(s)));
      QVERIFY(testing::Find<SpeedButton>(w, QString("btnP_Order%1").arg(s.currentPlayer))->downState());
      for (int p = 1; p <= 2; ++p) {
        // The number label and the token's place must both follow the state. The place depends on
        // the player as well as the square.
        const auto* number = w.findChild<QLabel*>(QString("panW_Num%1").arg(p));
        QCOMPARE(number->text().toInt(), s.position[p]);
        QCOMPARE(testing::Find<SpeedButton>(w, QString("btnHor%1").arg(p))->pos(),
                 QPoint(TokenPlaceOn(p, s.position[p]).left, TokenPlaceOn(p, s.position[p]).top));
      }
      QVERIFY(w.heartbeat().isEnabled());
    }
    QVERIFY(turns >= 2);
    QVERIFY(player.landings >= 1);
    // Player answers landings with No or Next, so no deed is bought and both lists must still be
    // empty.
    for (int p = 1; p <= 2; ++p) QCOMPARE(w.findChild<QListWidget*>(QString("lstOwner%1").arg(p))->count(), 0);
  }

  void aPersonWhoGivesUpOnTheirTurnLeavesTheComputersPlaying() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    Pace::SetScale(0.0);
    NewGameSetup setup;
    setup.players = 3;
    setup.names = {"", "사람", "알파", "베타"};
    setup.types = {0, kHuman, kComputer, kComputer};
    setup.money = {0, 680, 680, 680};
    w.StartNewGame(setup);
    GameState& s = testing::Arranged(w);
    s.cash[1] = 0;
    Player player;
    // No cash: the roll is refused and the heartbeat stops.
    QTest::mouseClick(testing::Find<SpeedButton>(w, "btnGoStart"), Qt::LeftButton);
    QVERIFY(!w.heartbeat().isEnabled());
    // The handler must be in place before btnPlayer1 is clicked, as that click opens the sale
    // dialog, and btnPasan in it is what makes the player bankrupt.
    testing::WhenModalOpens<SaleDialog>([](SaleDialog* sale) { sale->findChild<SpeedButton*>("btnPasan")->click(); });
    QTest::mouseClick(testing::Find<SpeedButton>(w, "btnPlayer1"), Qt::LeftButton);
    QVERIFY(s.bankrupt[1]);
    // The heartbeat was seen stopped above and the test does not start it again, so both computers
    // can leave square 1 only if giving up sets the game going.
    QTRY_VERIFY_WITH_TIMEOUT(s.position[2] != 1 && s.position[3] != 1, 20000);
    Pace::SetScale(0.01);
  }

  // Whatever triggers them (the accessibility interface reaches menu items
  // and buttons at any time), no game action runs in the middle of a walk.
  void noGameActionRunsDuringAWalk_data() {
    // Each row is the object name of a menu action or a button; the test looks for an action first
    // and takes a button otherwise.
    QTest::addColumn<QString>("trigger");
    for (const char* trigger : {"N2", "Restore1", "N9", "btnGoStart", "btnP_Order2", "btnPlayer1", "btnGo"}) {
      QTest::newRow(trigger) << trigger;
    }
  }

  void noGameActionRunsDuringAWalk() {
    QFETCH(QString, trigger);
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartGame(w, kHuman, kHuman);
    // A step delay of 20 at full pace makes the walk last long enough for the 1 ms poll to fall
    // inside one of its waits.
    w.settings().stepDelay = 20;
    Pace::SetScale(1.0);
    Watcher watcher;

    bool triggered = false;
    bool acted = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (triggered || !Pace::IsWaiting()) return;
      triggered = true;
      if (auto* action = w.findChild<QAction*>(trigger)) {
        action->trigger();
      } else {
        testing::Find<SpeedButton>(w, trigger)->click();
      }
      // Judged here, straight after the trigger, and not at the end: the landing that follows the
      // walk may add its own dialog to the watcher's list. The signs of an action are a noted
      // dialog, rolling dice, or player 2's order button down while player 1 is still walking.
      acted = !watcher.opened.isEmpty() || w.view().IsRolling() ||
              testing::Find<SpeedButton>(w, "btnP_Order2")->downState();
    });
    poll.start(1);
    LandingSheet sheet;
    // The dice are given as 2 and 4, so the token goes from square 1 to 1 + 2 + 4 = 7 whatever the
    // random source holds. The poll fires during the waits inside this call.
    RunAtOnce(ResolveRoll(testing::Arranged(w), w, windows.frmMainform.dialogContext().random, sheet, 2, 4));
    Pace::SetScale(0.01);

    QVERIFY(triggered);
    QVERIFY2(!acted, qPrintable(watcher.opened.join(",")));
    QCOMPARE(w.state().position[1], 7);
    QCOMPARE(w.state().playerName[1], std::string("가람"));
  }

  // Once the exit is confirmed no roll resolves, even one whose dice were
  // still rolling: no landing opens and the token stays where it was.
  void confirmingTheExitWhileTheDiceRollEndsThere() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartGame(w, kHuman, kHuman);
    // Slow enough that the dice are still rolling when the exit is asked for, which the check
    // after the click confirms.
    Pace::SetScale(0.3);
    QTest::mouseClick(testing::Find<SpeedButton>(w, "btnGoStart"), Qt::LeftButton);
    QVERIFY(w.view().IsRolling());
    testing::AnswerNextMessageBox(QMessageBox::Ok);
    QVERIFY(w.close());
    Watcher watcher;
    // Gives the abandoned roll time to go on if it were going to; without the wait an unmoved
    // token would prove nothing.
    QTest::qWait(600);
    Pace::SetScale(0.01);
    QVERIFY2(watcher.opened.isEmpty(), qPrintable(watcher.opened.join(",")));
    QCOMPARE(w.state().position[1], kStartSquare);
    QVERIFY(!w.heartbeat().isEnabled());
  }

  // A game of computers paused while one of them is thinking (or walking)
  // holds at once: the button shows it, and that computer does not roll.
  void aPauseDuringAComputersWaitHoldsItsRoll_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("Space on the focused button") << true;
  }

  void aPauseDuringAComputersWaitHoldsItsRoll() {
    QFETCH(bool, byKey);
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartGame(w, kComputer, kComputer);
    w.settings().stepDelay = 25;
    Pace::SetScale(1.0);
    auto* pause = testing::Find<SpeedButton>(w, "btnPause");
    QVERIFY(pause->isVisible());
    // The key identifies the icon's present picture, so a different key later shows that the
    // button has changed its look.
    const qint64 running = pause->icon().cacheKey();
    // Space is sent to the window and reaches whichever widget has the focus, so the window must
    // be active and the button focused.
    w.activateWindow();
    pause->setFocus();

    bool clicked = false;
    bool shownAtOnce = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (clicked || !Pace::IsWaiting()) return;
      clicked = true;
      // Through the window system, as a player's click or key comes.
      if (byKey) {
        QTest::keyClick(w.windowHandle(), Qt::Key_Space);
      } else {
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, pause->mapTo(&w, pause->rect().center()));
      }
      // Read before control returns to the computer's wait, so it proves that the button changes
      // at once and not only when the wait is over.
      shownAtOnce = pause->downState() && pause->icon().cacheKey() != running;
    });
    poll.start(1);
    // Called directly, as StartGame leaves the heartbeat off. The computer's wait runs inside this
    // call, which is where the poll presses pause; on return the dice must be still and the token
    // unmoved.
    w.onHeartbeat();
    Pace::SetScale(0.01);

    QVERIFY(clicked);
    QVERIFY(shownAtOnce);
    QVERIFY(!w.view().IsRolling());
    QCOMPARE(w.state().position[1], kStartSquare);
  }

  // The end of a game: the scoreboard is brought up to date, the status line
  // names the winner, the pause button goes, and the winner's message
  // carries the sign of good news.
  void theEndOfAGameShowsTheWinnerEverywhere() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    Pace::SetScale(0.0);
    StartGame(w, kComputer, kComputer);
    GameState& s = testing::Arranged(w);
    s.cash[1] = 2000;
    // Puts the 2000 on the scoreboard, so the "0" and "ⅹ" expected below can only come from a
    // later update.
    w.ShowRanking();
    // Player 1 gives up with the cash in hand; nothing refreshed the board since.
    s.bankrupt[1] = true;
    // The turn stands with the player who has given up. Only player 2 is left, so the next
    // heartbeat has to end the game.
    s.currentPlayer = 1;

    QString message;
    QImage sign;
    testing::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      message = box->text();
      // Copied while the box is open, because the box is not available once it has been answered.
      sign = box->iconPixmap().toImage();
      box->button(QMessageBox::Ok)->click();
    });
    w.onHeartbeat();
    Pace::SetScale(0.01);

    QCOMPARE(message, QString("축하합니다.!!!  나래님이 게임에서 승리하였습니다..."));
    const QImage goodNews(QString::fromStdString(folder.path() + pictures::kGoodNews));
    // Images in different formats can compare unequal even when they look the same, so the file's
    // picture is converted to the format of the one shown.
    QCOMPARE(sign, goodNews.convertToFormat(sign.format()));
    QCOMPARE(testing::Find<QLabel>(w, "lblTop1")->text(), QString("ⅹ"));
    QCOMPARE(testing::Find<QLabel>(w, "lblMoney1")->text(), QString("0"));
    QCOMPARE(testing::Find<QLabel>(w, "lblTop2")->text(), QString("②"));
    QCOMPARE(testing::Find<QLabel>(w, "statusMessage")->text(),
             QString("축하합니다!!!  [나래]님이 게임에서 승리하였습니다!!!"));
    QVERIFY(!testing::Find<SpeedButton>(w, "btnPause")->isVisible());
    QVERIFY(testing::Find<SpeedButton>(w, "btnGo")->isVisible());
  }

  void twoComputersPlayToTheWinner() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    Pace::SetScale(0.0);
    NewGameSetup setup;
    setup.players = 2;
    setup.names = {"", "알파", "베타", ""};
    setup.types = {0, kComputer, kComputer, kHuman};
    setup.money = {0, 680, 680, 680};
    // Created before the game starts, so that no dialog of this self-playing game can come up
    // unanswered.
    Player player;
    w.StartNewGame(setup);
    // Late in a game: player 1 holds every deed with the best buildings,
    // player 2 has little cash left and nothing to sell.
    GameState& s = testing::Arranged(w);
    // Gives player 1 the squares of the three kinds that can be owned here, with 4 in buildings on
    // land and 0 on the others. Together with a cash of 30 instead of 680 for player 2, this
    // brings the end within the time limit.
    for (int square = 1; square <= kSquares; ++square) {
      const int kind = Catalogue().kind[square];
      if (kind != kLand && kind != kSpaceship && kind != kStar) continue;
      s.owner[square] = 1;
      s.buildings[square] = kind == kLand ? 4 : 0;
    }
    s.cash[2] = 30;
    // The state was changed directly, behind the window's back, so the board has to be redrawn
    // from it.
    w.ShowBoardMarks();
    QVERIFY(testing::Find<SpeedButton>(w, "btnPause")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w.state().gameOver, 240000);
    // The game can be marked as over before the winner's message has been answered, so the message
    // gets a wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!player.messages.isEmpty(), 5000);
    // The winner is read from the state, as player 1's lead does not guarantee the result. The
    // next check rules out that both are bankrupt.
    const int winner = w.state().bankrupt[1] ? 2 : 1;
    QVERIFY(!w.state().bankrupt[winner]);
    QCOMPARE(player.messages.last(), "축하합니다.!!!  " + QString::fromStdString(w.state().playerName[winner]) +
                                         "님이 게임에서 승리하였습니다...");
    // The winner is announced once; a heartbeat that ended the game a second time would show up
    // here as a second copy.
    QCOMPARE(player.messages.count(player.messages.last()), 1);
    QVERIFY(testing::Find<SpeedButton>(w, "btnGo")->isVisible());
    QVERIFY(!testing::Find<QWidget>(w, "panDice2")->isVisible());
    Pace::SetScale(0.01);
  }
};

}  // namespace zelvanta

// Creates the application and runs initTestCase first, then the test slots in the order they are
// declared, each once per row of its _data slot if it has one. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(zelvanta::GamePlayTest)
#include "GamePlay_test.moc"
