#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "flow/TurnOrder.h"
#include "flow/view/ProgramWindows.h"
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
    Player() {
      connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
      timer_.start(2);
    }
    int landings = 0;
    QStringList messages;

   private:
    static void Click(QWidget* dialog, const char* name) {
      if (auto* button = dialog->findChild<SpeedButton*>(name); button && button->isVisible()) button->click();
    }
    void Answer() {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        box->button(QMessageBox::Ok)->click();
      } else if (auto* move = qobject_cast<TfrmMove*>(modal)) {
        ++landings;
        Click(move, "btnNo");
        Click(move, "btnNext");
      } else if (auto* moon = qobject_cast<TfrmMoon*>(modal)) {
        Click(moon, "btnMoon7");
        Click(moon, "RxSpeedButton16");
      }
    }
    QTimer timer_;
  };

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.01);
  }

  void twoPeoplePlayTurnsThroughTheirButtons() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(11));
    TfrmMainform& w = windows.frmMainform;
    w.show();

    testing::WhenModalOpens<TfrmStart>([](TfrmStart* start) {
      start->findChild<QLineEdit*>("P_Name1")->setText("  해  ");
      start->findChild<QLineEdit*>("P_Name2")->setText("달");
      start->findChild<QSpinBox*>("P_Money2")->setValue(500);
      start->findChild<QPushButton*>("btnStart")->click();
    });
    QTest::mouseClick(testing::Find<SpeedButton>(w, "btnGo"), Qt::LeftButton);
    GameState& s = w.state();
    QCOMPARE(s.playerCount, 2);
    QCOMPARE(s.playerName[1], std::string("해"));
    QCOMPARE(s.cash[2], 500);
    QVERIFY(testing::Find<QWidget>(w, "panDice2")->isVisible());
    QVERIFY(!testing::Find<SpeedButton>(w, "btnGo")->isVisible());
    QCOMPARE(testing::Find<QLabel>(w, "statusMessage")->text(), QString("[해]님!!!     주사위 버튼을 눌러 주세요!!!"));

    Player player;
    int turns = 0;
    while (turns < 8) {
      const int mover = s.currentPlayer;
      const int doubles = s.doublesInARow;
      if (s.cash[mover] <= 0) break;
      QTest::mouseClick(testing::Find<SpeedButton>(w, "btnGoStart"), Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(testing::Find<QWidget>(w, "panDice2")->isVisible(), 10000);
      ++turns;
      const int d1 = testing::Find<DiceWidget>(w, "RxDice1")->face();
      const int d2 = testing::Find<DiceWidget>(w, "RxDice2")->face();
      QVERIFY(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6);
      // Another roll after a double, unless it was the third or from the black hole.
      const bool again = d1 == d2 && doubles < 2 && s.previousPosition[mover] != 31 && s.position[mover] != 31;
      if (!again) QVERIFY(s.currentPlayer != mover || s.position[mover] == 31);
      QCOMPARE(testing::Find<QLabel>(w, "statusMessage")->text(), QString::fromStdString(DicePrompt(s)));
      QVERIFY(testing::Find<SpeedButton>(w, QString("btnP_Order%1").arg(s.currentPlayer))->downState());
      for (int p = 1; p <= 2; ++p) {
        const auto* number = w.findChild<QLabel*>(QString("panW_Num%1").arg(p));
        QCOMPARE(number->text().toInt(), s.position[p]);
        QCOMPARE(testing::Find<SpeedButton>(w, QString("btnHor%1").arg(p))->pos(),
                 QPoint(s.tokenLeft[p][s.position[p]], s.tokenTop[p][s.position[p]]));
      }
      QVERIFY(w.heartbeat().isEnabled());
    }
    QVERIFY(turns >= 2);
    QVERIFY(player.landings >= 1);
    for (int p = 1; p <= 2; ++p) QCOMPARE(w.findChild<QListWidget*>(QString("lstOwner%1").arg(p))->count(), 0);
  }

  void aPersonWhoGivesUpOnTheirTurnLeavesTheComputersPlaying() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(3));
    TfrmMainform& w = windows.frmMainform;
    w.show();
    Pace::SetScale(0.0);
    NewGameSetup setup;
    setup.players = 3;
    setup.names = {"", "사람", "알파", "베타"};
    setup.types = {0, kHuman, kComputer, kComputer};
    setup.money = {0, 680, 680, 680};
    w.StartNewGame(setup);
    GameState& s = w.state();
    s.cash[1] = 0;
    Player player;
    // No cash: the roll is refused and the heartbeat stops.
    QTest::mouseClick(testing::Find<SpeedButton>(w, "btnGoStart"), Qt::LeftButton);
    QVERIFY(!w.heartbeat().isEnabled());
    testing::WhenModalOpens<TfrmSale>([](TfrmSale* sale) { sale->findChild<SpeedButton*>("btnPasan")->click(); });
    QTest::mouseClick(testing::Find<SpeedButton>(w, "btnPlayer1"), Qt::LeftButton);
    QVERIFY(s.bankrupt[1]);
    QTRY_VERIFY_WITH_TIMEOUT(s.position[2] != 1 && s.position[3] != 1, 20000);
    Pace::SetScale(0.01);
  }

  void twoComputersPlayToTheWinner() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    TfrmMainform& w = windows.frmMainform;
    w.show();
    Pace::SetScale(0.0);
    NewGameSetup setup;
    setup.players = 2;
    setup.names = {"", "알파", "베타", ""};
    setup.types = {0, kComputer, kComputer, kHuman};
    setup.money = {0, 680, 680, 680};
    Player player;
    w.StartNewGame(setup);
    // Late in a game: player 1 holds every deed with the best buildings,
    // player 2 has little cash left and nothing to sell.
    GameState& s = w.state();
    for (int square = 1; square <= kSquares; ++square) {
      const int kind = s.kind[square];
      if (kind != kLand && kind != kSpaceship && kind != kStar) continue;
      s.owner[square] = 1;
      s.buildings[square] = kind == kLand ? 4 : 0;
    }
    s.cash[2] = 30;
    w.ShowBoardMarks();
    QVERIFY(testing::Find<SpeedButton>(w, "btnPause")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w.state().gameOver, 240000);
    QTRY_VERIFY_WITH_TIMEOUT(!player.messages.isEmpty(), 5000);
    const int winner = w.state().bankrupt[1] ? 2 : 1;
    QVERIFY(!w.state().bankrupt[winner]);
    QCOMPARE(player.messages.last(), "축하합니다.!!!  " + QString::fromStdString(w.state().playerName[winner]) +
                                         "님이 게임에서 승리하였습니다...");
    QCOMPARE(player.messages.count(player.messages.last()), 1);
    QVERIFY(testing::Find<SpeedButton>(w, "btnGo")->isVisible());
    QVERIFY(!testing::Find<QWidget>(w, "panDice2")->isVisible());
    Pace::SetScale(0.01);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::GamePlayTest)
#include "GamePlay_test.moc"
