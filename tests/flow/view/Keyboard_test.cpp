#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include "flow/TurnOrder.h"
#include "flow/view/GameRecordWindow.h"
#include "flow/view/ProgramWindows.h"
#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "model/Board.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "saves/SavedGame.h"
#include "support/view/WindowTesting.h"
#include "ui/view/HelpTexts.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/MainView.h"

namespace zelvanta {

// The game played with the keyboard alone: every key goes to whatever has
// the focus, as a keyboard's would.
class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeModalWidget();
    if (!target) target = QApplication::activeWindow();
    QVERIFY2(target, "nothing takes the keys");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  // A window manager gives the keyboard back to the main window once a
  // dialog over it has closed; the offscreen platform leaves that to us.
  static void BackTo(QWidget& window) {
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
  }
  // A dialog's keys go to it once it is the active window. Checks inside a
  // dialog are recorded and compared after it has closed, so that a failing
  // one cannot leave it open.
  static void WaitActive(QWidget* dialog) {
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
      qWarning("%s never became the active window", qPrintable(dialog->objectName()));
    }
  }
  static QString FocusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("(none)");
  }

  // Answers by key whatever is up: the landing dialog with Escape (no, or
  // next), the card picker with Space (a card, then OK), message boxes with
  // Enter.
  class KeyAnswers : public QObject {
   public:
    KeyAnswers() {
      connect(&timer_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (qobject_cast<LandingDialog*>(modal)) {
          ++landings;
          Press(Qt::Key_Escape);
        } else if (qobject_cast<CardPicker*>(modal)) {
          Press(Qt::Key_Space);
        } else if (qobject_cast<QMessageBox*>(modal)) {
          Press(Qt::Key_Return);
        }
      });
      timer_.start(2);
    }
    int landings = 0;

   private:
    QTimer timer_;
  };

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.01);
  }

  void twoPeopleStartAGameAndTakeTheirTurnsByKey() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(11));
    MainWindow& w = windows.frmMainform;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(FocusName(), QString("btnGo"));

    // Enter on the start button; in the new-game dialog the names are typed
    // and Enter starts.
    QStringList fields;
    testing::WhenModalOpens<NewGameDialog>([&](NewGameDialog* start) {
      WaitActive(start);
      for (const char* name : {"Sun", "Moon"}) {
        fields << FocusName();
        Press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), name);
        for (int k = 0; k < 3; ++k) Press(Qt::Key_Tab);
      }
      Press(Qt::Key_Return);
    });
    Press(Qt::Key_Return);
    QCOMPARE(fields, QStringList({"P_Name1", "P_Name2"}));
    GameState& s = testing::Arranged(w);
    QCOMPARE(s.playerCount, 2);
    QCOMPARE(s.playerName[1], std::string("Sun"));
    QCOMPARE(s.playerName[2], std::string("Moon"));
    BackTo(w);
    QCOMPARE(FocusName(), QString("btnGoStart"));

    // Space rolls for whoever is to move, until both have had a turn; the
    // keyboard is back on the dice button after each.
    KeyAnswers answers;
    bool secondPlayerRolled = false;
    for (int rolls = 0; rolls < 6 && !secondPlayerRolled; ++rolls) {
      const int mover = s.currentPlayer;
      const int before = s.position[mover];
      Press(Qt::Key_Space);
      QTRY_VERIFY_WITH_TIMEOUT(!w.view().IsRolling(), 10000);
      QVERIFY(s.position[mover] != before || s.position[mover] == kBlackHoleSquare);
      BackTo(w);
      QCOMPARE(FocusName(), QString("btnGoStart"));
      QCOMPARE(w.findChild<QLabel*>("statusMessage")->text(), QString::fromStdString(DicePrompt(s)));
      secondPlayerRolled = mover == 2;
    }
    QVERIFY(secondPlayerRolled);
    QVERIFY(answers.landings >= 2);

    // Enter rolls as well where no button has the focus: Tab goes on from
    // the dice button round to the board.
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("square1"));
    const int mover = s.currentPlayer;
    const int before = s.position[mover];
    Press(Qt::Key_Enter);
    QTRY_VERIFY_WITH_TIMEOUT(!w.view().IsRolling(), 10000);
    QVERIFY(s.position[mover] != before || s.position[mover] == kBlackHoleSquare);
  }

  // The board's squares are walked with the arrows; the square reached shows
  // its card, and Escape puts it away.
  void arrowsWalkTheBoardAndShowEachCard() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget* card = w.findChild<QWidget*>("panStar");
    Press(Qt::Key_Tab);  // from the start button round to the board
    QCOMPARE(FocusName(), QString("square1"));
    QVERIFY(card->isVisible());
    const struct {
      int key;
      const char* square;
    } steps[] = {{Qt::Key_Home, "square1"},      {Qt::Key_Left, "square40"}, {Qt::Key_Right, "square1"},
                 {Qt::Key_PageDown, "square11"}, {Qt::Key_Down, "square12"}, {Qt::Key_PageUp, "square2"},
                 {Qt::Key_End, "square40"},      {Qt::Key_Up, "square39"}};
    for (const auto& step : steps) {
      Press(step.key);
      QCOMPARE(FocusName(), QString(step.square));
      QVERIFY(card->isVisible());
    }
    QCOMPARE(card->pos(), QPoint(108, 306));
    Press(Qt::Key_Escape);
    QVERIFY(!card->isVisible());
  }

  void landingAnswersByKey_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("cash");
    QTest::newRow("Y buys") << 2 << int(Qt::Key_Y) << 1 << 680 - 24;
    QTest::newRow("Enter buys") << 2 << int(Qt::Key_Return) << 1 << 680 - 24;
    QTest::newRow("N declines") << 2 << int(Qt::Key_N) << 0 << 680;
    QTest::newRow("Escape declines") << 2 << int(Qt::Key_Escape) << 0 << 680;
    QTest::newRow("Enter after the fee") << 4 << int(Qt::Key_Return) << 0 << 680 - 80;
    QTest::newRow("Escape after the fee") << 4 << int(Qt::Key_Escape) << 0 << 680 - 80;
    QTest::newRow("Y means nothing without an offer") << 4 << int(Qt::Key_Y) << -1 << 680 - 80;
  }

  void landingAnswersByKey() {
    QFETCH(int, square);
    QFETCH(int, key);
    QFETCH(int, owner);
    QFETCH(int, cash);
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::SetUpTwoPlayers(w, kHuman);
    GameState& s = testing::Arranged(w);
    s.previousPosition[1] = 1;
    s.position[1] = square;
    LandingSheet sheet;
    RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 1, 2, sheet));

    bool stillOpen = false;
    QString title;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
      WaitActive(d);
      title = d->windowTitle();
      Press(key);
      stillOpen = d->isVisible();
      if (stillOpen) Press(Qt::Key_Return);
    });
    TakeNow(w.AnswerLanding(sheet));
    QCOMPARE(title, QString::fromStdString(Catalogue().squareName[square] + "에 도착 - 가람"));
    QCOMPARE(stillOpen, owner < 0);
    QCOMPARE(s.owner[square], std::max(owner, 0));
    QCOMPARE(s.cash[1], cash);
  }

  // Enter answers yes wherever Tab has put the focus, except on 아니오
  // itself; the token, whose click declines, is no stop.
  void enterAnswersYesWhereverTheFocusIs() {
    QStringList stops;
    QList<bool> bought;
    for (int tabs = 0; tabs < 4; ++tabs) {
      testing::ProgramFolder folder(false);
      ProgramWindows windows(folder.path(), Random(5));
      MainWindow& w = windows.frmMainform;
      w.show();
      testing::SetUpTwoPlayers(w, kHuman);
      GameState& s = testing::Arranged(w);
      s.previousPosition[1] = 1;
      s.position[1] = 2;
      LandingSheet sheet;
      RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 1, 2, sheet));

      testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
        WaitActive(d);
        for (int k = 0; k < tabs; ++k) Press(Qt::Key_Tab);
        stops << FocusName();
        testing::WhenModalOpens<HelpWindow>([](HelpWindow* help) { help->reject(); });
        Press(Qt::Key_Return);
        if (d->isVisible()) d->findChild<SpeedButton*>("btnNo")->click();
      });
      TakeNow(w.AnswerLanding(sheet));
      bought << (s.owner[2] == 1);
    }
    QCOMPARE(stops, QStringList({"btnYes", "btnNo", "btnHelp", "btnHint"}));
    QCOMPARE(bought, QList<bool>({true, false, true, true}));
  }

  // Every shortcut of the windows and every menu's Alt key is on the help
  // page of keys; the record has a key of its own.
  void theHelpPageListsEveryKey() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    QString page;
    for (const std::string& line : KeyboardHelpLines()) page += QString::fromStdString(line) + "\n";
    QStringList missing;
    const auto check = [&](const QKeySequence& key) {
      if (key.isEmpty()) return;
      const QString text = key.toString(QKeySequence::PortableText);
      const QRegularExpression listed("(^|[\\s*,(])" + QRegularExpression::escape(text) + " (:|/|또는)");
      if (!page.contains(listed)) missing << text;
    };
    const QList<QWidget*> windowsOfTheGame = {&w,
                                              &windows.frmStart,
                                              &windows.frmMove,
                                              &windows.frmMoon,
                                              &windows.frmSale,
                                              &windows.frmHelp,
                                              &windows.frmSave,
                                              &windows.frmMessage};
    for (QWidget* window : windowsOfTheGame) {
      for (const QAction* action : window->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) check(key);
      }
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) check(button->shortcut());
    }
    for (const QAction* menu : w.menuBar()->actions()) {
      const qsizetype mnemonic = menu->text().indexOf('&');
      if (mnemonic >= 0) check(QKeySequence(QStringLiteral("Alt+") + menu->text().at(mnemonic + 1).toUpper()));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    QVERIFY(!w.findChild<QAction*>("mnRecord")->shortcut().isEmpty());

    QVERIFY(QTest::qWaitForWindowActive(&w));
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    Press(Qt::Key_R, Qt::ControlModifier);
    QVERIFY(w.frmRecord() && w.frmRecord()->isVisible());
  }

  // Ctrl+N with a game under way asks first: Cancel keeps the game, OK goes
  // on to the new-game dialog.
  void aNewGameByKeyAsksBeforeTheGameIsLost() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});
    GameState& s = testing::Arranged(w);
    s.cash[1] = 123;

    bool answered = false;
    int dialogs = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->button(answered ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        answered = true;
      } else if (auto* start = qobject_cast<NewGameDialog*>(modal)) {
        ++dialogs;
        start->findChild<QPushButton*>("btnStart")->click();
      }
    });
    watch.start(5);

    Press(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(answered);
    QCOMPARE(dialogs, 0);
    QCOMPARE(s.cash[1], 123);
    QCOMPARE(s.playerName[1], std::string("가람"));

    BackTo(w);
    Press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(dialogs, 1);
    QCOMPARE(s.playerName[1], std::string("Player 1"));
    QCOMPARE(s.cash[1], 680);
  }

  // Arrows move over the face-down cards, Escape changes nothing, Enter picks
  // and then, on OK, closes.
  void aCardIsPickedByKey() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::SetUpTwoPlayers(w, kHuman);

    QStringList focus;
    QString described;
    QString title;
    bool escapeKeptItOpen = false;
    bool pickedTheFocusedCard = false;
    testing::WhenModalOpens<CardPicker>([&](CardPicker* d) {
      WaitActive(d);
      title = d->windowTitle();
      for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        Press(key);
        focus << FocusName();
      }
      Press(Qt::Key_Escape);
      escapeKeptItOpen = d->isVisible() && d->drawnCard() == 0;
      Press(Qt::Key_Space);
      pickedTheFocusedCard = d->findChild<SpeedButton*>("btnMoon7")->downState();
      focus << FocusName();
      described = d->findChild<QLabel*>("imgMoon")->accessibleDescription();
      Press(Qt::Key_Return);
    });
    const int card = TakeNow(w.PickCard(kEarthDeck));
    QCOMPARE(title, QString("지구 보너스 카드 고르기"));
    QVERIFY(pickedTheFocusedCard);
    // The last stop is OK, where the keyboard goes once the card is drawn.
    QCOMPARE(focus, QStringList(
                        {"btnMoon2", "btnMoon3", "btnMoon8", "btnMoon13", "btnMoon12", "btnMoon7", "RxSpeedButton16"}));
    QVERIFY(escapeKeptItOpen);
    QVERIFY(card >= 1 && card <= kCardsPerDeck);
    QCOMPARE(described, QString::fromStdString(CardText(kEarthDeck, card)));
    QVERIFY(!w.frmMoon().isVisible());
  }

  // Ctrl+S opens the save dialog; the arrows reach the second slot and its
  // save button (and walk the column of save buttons), Enter saves after the
  // question, Escape closes.
  void aGameIsSavedByKey() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    testing::StartGameWithHeartbeatOff(w, 2, {"", "가람", "나래", ""});

    const std::string firstSlot = SlotCaption(w.settings().configFile, 1);
    QStringList path;
    QString title;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* d) {
      WaitActive(d);
      title = d->windowTitle();
      path << FocusName();
      Press(Qt::Key_Down);
      path << FocusName();
      Press(Qt::Key_Right);
      path << FocusName();
      // Down the column of save buttons and back.
      Press(Qt::Key_Down);
      path << FocusName();
      Press(Qt::Key_Up);
      testing::WhenModalOpens<QMessageBox>([](QMessageBox* box) {
        WaitActive(box);
        Press(Qt::Key_Return);
      });
      Press(Qt::Key_Return);
      Press(Qt::Key_Escape);
    });
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(title, QString("게임 저장"));
    QCOMPARE(path, QStringList({"btnMemo1", "btnMemo2", "btnSave2", "btnSave3"}));
    QVERIFY(!w.frmSave().isVisible());
    QVERIFY(QString::fromStdString(SlotCaption(w.settings().configFile, 2)).contains(QRegularExpression("^\\d{4}-")));
    QCOMPARE(SlotCaption(w.settings().configFile, 1), firstSlot);
  }

  // Help: F1 opens it; the arrows walk the topics and Space shows one, down
  // to the page of keys.
  void helpIsReadByKey() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Press(Qt::Key_F1);
    HelpWindow& help = w.frmHelp();
    QVERIFY(help.isVisible());
    BackTo(help);
    // Whichever topic it shows, the walk starts from the first.
    help.findChild<QWidget*>("btnHelp1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusName(), QString("btnHelp1"));
    for (int k = 0; k < 8; ++k) Press(Qt::Key_Down);
    QCOMPARE(FocusName(), QString("btnKeys"));
    Press(Qt::Key_Space);
    QVERIFY(help.btnKeys->downState());
    QCOMPARE(help.topicPages->currentWidget()->objectName(), QString("HelpKeys"));
    const QString keys = help.topicPages->currentWidget()->findChild<QTextEdit*>()->toPlainText();
    for (const char* key :
         {"Space", "Enter", "F1", "Ctrl+N", "Ctrl+S", "Ctrl+O", "Ctrl+Q", "Ctrl+D", "Esc", "Y", "N"}) {
      QVERIFY2(keys.contains(key), key);
    }
    Press(Qt::Key_Escape);
    QVERIFY(!help.isVisible());
  }

  // H shows the strong computer's hint where the reader reads it; the offer
  // stays open for the person's own answer.
  void landingHintByKey() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.SetThinkingBudget({8, 30});
    w.show();
    testing::SetUpTwoPlayers(w, kHuman);
    GameState& s = testing::Arranged(w);
    s.previousPosition[1] = 1;
    s.position[1] = 2;
    LandingSheet sheet;
    RunAtOnce(ResolveLanding(s, w, w.dialogContext().random, 1, 2, sheet));

    bool hintRead = false;
    bool stillOpen = false;
    testing::WhenModalOpens<LandingDialog>([&](LandingDialog* d) {
      WaitActive(d);
      Press(Qt::Key_H);
      auto* hint = d->findChild<QLabel*>("lblHint");
      hintRead = hint->isVisible() && QApplication::focusWidget() == hint && hint->text().startsWith("고수라면");
      stillOpen = d->isVisible();
      Press(Qt::Key_N);
    });
    TakeNow(w.AnswerLanding(sheet));
    w.SetHeartbeat(false);
    QVERIFY(hintRead);
    QVERIFY(stillOpen);
    QCOMPARE(s.owner[2], 0);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::KeyboardTest)
#include "Keyboard_test.moc"
