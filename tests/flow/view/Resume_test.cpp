#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "flow/Heartbeat.h"
#include "flow/view/ProgramWindows.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "saves/ResumeGame.h"
#include "support/view/WindowTesting.h"
#include "ui/view/MainView.h"

namespace zelvanta {

// 이어하기: the game being played outlives the program, outside the five
// slots, and comes back at the next start or from the 파일 menu.
class ResumeTest : public QObject {
  Q_OBJECT

 private:
  static QAction* ResumeItem(MainWindow& w) { return testing::Find<QAction>(w, "mnResume"); }

  // A game of two people under way, then the program left.
  static void PlayAndLeave(const testing::ProgramFolder& folder) {
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    GameState& s = testing::Arranged(w);
    s.cash[1] = 432;
    s.owner[12] = 2;
    s.position[2] = 12;
    s.currentPlayer = 2;
    w.ShowPlayerToMove(2);
    testing::AnswerNextMessageBox(QMessageBox::Ok);
    QVERIFY(w.close());
  }

  // Answers the question at the start with the button of that caption.
  static void AnswerTheOffer(const QString& button, QString* text) {
    testing::WhenModalOpens<QMessageBox>([button, text](QMessageBox* box) {
      *text = box->text();
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == button) b->click();
      }
    });
  }

  static void CheckTheGameCameBack(MainWindow& w) {
    const GameState& s = w.state();
    QCOMPARE(s.playerCount, 2);
    QCOMPARE(s.playerName[1], std::string("가람"));
    QCOMPARE(s.cash[1], 432);
    QCOMPARE(s.owner[12], 2);
    QCOMPARE(s.currentPlayer, 2);
    QVERIFY(w.heartbeat().isEnabled());
    QVERIFY(!testing::Find<SpeedButton>(w, "btnGo")->isVisible());
    QVERIFY(!ResumeItem(w)->isEnabled());
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.01);
  }

  // The exit keeps the game; the next start asks, and 이어하기 brings it back.
  // The five slots hold nothing.
  void theNextStartOffersTheGameLeft() {
    testing::ProgramFolder folder(false);
    PlayAndLeave(folder);
    const std::string config = folder.path() + "Config.INI";
    for (int n = 1; n <= kSlotCount; ++n) QCOMPARE(SlotCaption(config, n), std::string(kEmptySlotMarker));

    ProgramWindows windows(folder.path(), Random(4));
    MainWindow& w = windows.frmMainform;
    QString offer;
    AnswerTheOffer("이어하기", &offer);
    w.show();
    QTRY_VERIFY(w.state().playerCount == 2);
    QVERIFY2(offer.contains("가람, 나래"), qPrintable(offer));
    CheckTheGameCameBack(w);
  }

  // 나중에 leaves it for the 파일 menu's 이어하기; a new game started and
  // ended leaves nothing to go on with.
  void theFileMenuOffersItLater() {
    testing::ProgramFolder folder(false);
    PlayAndLeave(folder);

    ProgramWindows windows(folder.path(), Random(4));
    MainWindow& w = windows.frmMainform;
    QString offer;
    AnswerTheOffer("나중에", &offer);
    w.show();
    QTRY_VERIFY(!offer.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(w.state().playerCount, 0);
    QVERIFY(ResumeItem(w)->isEnabled());
    ResumeItem(w)->trigger();
    CheckTheGameCameBack(w);

    GameState& s = testing::Arranged(w);
    s.bankrupt[1] = true;
    w.heartbeat().setEnabled(false);
    testing::AnswerNextMessageBox(QMessageBox::Ok);
    RunAtOnce(AnnounceWinnerIfWon(s, w));
    QVERIFY(!ResumeItem(w)->isEnabled());
    QCOMPARE(KeptGameLine(w.settings().configFile), std::nullopt);
  }

  // Every few rolls the game is kept without leaving.
  void aGameIsKeptEveryFewRolls() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(9));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* d = qobject_cast<LandingDialog*>(modal)) d->reject();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) box->accept();
      if (auto* picker = qobject_cast<CardPicker*>(modal)) {
        picker->findChild<SpeedButton*>("btnMoon1")->click();
        picker->findChild<SpeedButton*>("RxSpeedButton16")->click();
      }
    });
    closer.start(5);

    QList<bool> kept;
    for (int roll = 1; roll <= kRollsBetweenKeeps; ++roll) {
      w.heartbeat().setEnabled(false);
      testing::Arranged(w).cash[w.state().currentPlayer] = 680;
      testing::Find<SpeedButton>(w, "btnGoStart")->click();
      QTRY_VERIFY_WITH_TIMEOUT(!w.view().IsRolling(), 10000);
      kept << KeptGameLine(w.settings().configFile).has_value();
    }
    w.heartbeat().setEnabled(false);
    QList<bool> expected(kRollsBetweenKeeps, false);
    expected.back() = true;
    QCOMPARE(kept, expected);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::ResumeTest)
#include "Resume_test.moc"
