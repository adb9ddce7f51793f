/*
 * Drives the real main window through Qt Test and checks what a player sees and what ends up in
 * the settings file. Each test builds its own program folder and a ProgramWindows with a fixed
 * random seed, takes frmMainform from it, and acts through menu actions, buttons or direct calls.
 * Dialogs block the call that opens them, so a handler or an answer is armed first and runs while
 * that call is still waiting. Board positions are set through testing::Arranged, because state()
 * gives a read-only view. The settings tests seed the file before the windows are built, then
 * compare it after the window has closed.
 */
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>
#include <type_traits>
#include <utility>

#include "flow/TurnCycle.h"
#include "flow/TurnOrder.h"
#include "flow/view/EscapeQuestion.h"
#include "flow/view/ProgramWindows.h"
#include "platform/AppInfo.h"
#include "platform/Ini.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "ui/view/MainView.h"

namespace zelvanta {

// The game is written by its own commands alone: the window and the dialogs
// are given it to read.
static_assert(std::is_same_v<decltype(std::declval<MainWindow&>().state()), const GameState&>);
// decltype on an unparenthesised member gives its declared type, so this fails to compile if the
// field becomes a copy or loses its const.
static_assert(std::is_same_v<decltype(DialogContext::state), const GameState&>);

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without the suffix. The helpers sit in the plain private section
// so that they are not run as tests.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Gives null when no action has that object name, so callers that dereference the result depend
  // on the menu names staying as they are.
  static QAction* Item(MainWindow& w, const char* name) { return w.findChild<QAction*>(name); }
  // Packs the checked speed items into decimal digits, so one comparison proves both which item is
  // checked and that no other is. Level 3 alone gives 3, levels 2 and 4 together would give 24,
  // and none gives 0.
  static int CheckedSpeed(MainWindow& w) {
    int checked = 0;
    for (int level = 1; level <= 5; ++level) {
      if (Item(w, ("HSpeed" + std::to_string(level)).c_str())->isChecked()) checked = checked * 10 + level;
    }
    return checked;
  }
  // A failed QVERIFY returns from this helper alone: the test is marked as failed, but its caller
  // carries on. The bytes are flushed when the QFile goes out of scope, so the file is complete on
  // return.
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // An unopenable file and an empty one both come back as an empty array.
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QString Shown(MainWindow& w, const QString& name) { return testing::Find<QLabel>(w, name)->text(); }
  static void StartGame(MainWindow& w, int players, const std::array<std::string, 4>& names) {
    testing::StartGameWithHeartbeatOff(w, players, names);
  }

 private slots:
  // Runs once before the first test, so the font substitutes and the zero pace scale are in place
  // for every window built here.
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  // A person in the black hole is asked about the ticket with a hint at
  // hand; the answer stays theirs.
  void theEscapeQuestionOffersAHint_data() {
    QTest::addColumn<bool>("use");
    QTest::newRow("used") << true;
    QTest::newRow("kept") << false;
  }

  void theEscapeQuestionOffersAHint() {
    QFETCH(bool, use);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.SetThinkingBudget({8, 30});
    w.show();
    testing::SetUpTwoPlayers(w, kHuman);
    // The turn is put together by hand: player 1 stands on the black hole square and holds a
    // ticket, the situation the question is about.
    GameState& s = testing::Arranged(w);
    s.position[1] = kBlackHoleSquare;
    s.blackHoleStay[1] = 2;
    s.escapeTicket[1] = true;

    QString hint;
    // Armed before UseEscapeTicket, which waits on the dialog. The hint text is copied out here,
    // while the dialog is certainly still open.
    testing::WhenModalOpens<EscapeQuestion>([&](EscapeQuestion* q) {
      QCOMPARE(q->windowTitle(), QString("행운권 사용"));
      QTest::mouseClick(q->btnHint, Qt::LeftButton);
      // A label that is still hidden yields an empty string, which then fails the startsWith check
      // below.
      hint = q->lblHint->isVisible() ? q->lblHint->accessibleName() : QString();
      QTest::mouseClick(use ? q->btnOk : q->btnCancel, Qt::LeftButton);
    });
    QCOMPARE(TakeNow(w.UseEscapeTicket(1)), use);
    QVERIFY2(hint.startsWith("고수라면 행운권을 ") && hint.contains("지금 쓰면 이길 확률 약 "), qPrintable(hint));
    // Holds for both rows: UseEscapeTicket reports the answer and leaves the ticket in the state,
    // even when the player chose to use it.
    QVERIFY(s.escapeTicket[1]);
  }

  void startsIdleWithItsMenuAndWritesTheSettingsAtExit() {
    testing::ProgramFolder folder;
    {
      ProgramWindows windows(folder.path(), Random(1));
      MainWindow& w = windows.frmMainform;
      w.show();
      QCOMPARE(w.windowTitle(), QString("Zelvanta게임!!!"));
      // Equal minimum and maximum sizes mean the window cannot be resized.
      QCOMPARE(w.minimumSize(), w.maximumSize());
      QCOMPARE(w.width(), 1016);
      QCOMPARE(testing::Find<QLabel>(w, "statusMessage")->text(),
               QString("Zelvanta 게임을 시작합니다. 아래의 버튼을 눌러 시작하세요!!!"));
      QCOMPARE(CheckedSpeed(w), 3);
      QCOMPARE(w.settings().stepDelay, 300);
      QVERIFY(Item(w, "mnSEnable")->isChecked());
      QVERIFY(!Item(w, "mnSDisable")->isChecked());
      QVERIFY(testing::Find<SpeedButton>(w, "btnGo")->isVisible());
      QVERIFY(!testing::Find<QWidget>(w, "panDice2")->isVisible());
      QVERIFY(!w.heartbeat().isEnabled());
      const char* const items[] = {"N2",      "Save1",     "Restore1",   "N7",       "N9",      "HSpeed1",
                                   "HSpeed5", "mnSEnable", "mnSDisable", "mnuHelp1", "mnuHelp8"};
      for (const char* name : items) QVERIFY2(Item(w, name), name);
      // The ampersand marks the keyboard mnemonic and is part of the action's text, so it has to
      // appear in the comparison.
      QCOMPARE(Item(w, "N7")->text(), QString("끝내기(&X)"));
      QCOMPARE(Item(w, "mnuHelp3")->text(), QString("우주선/견우성/직녀성(&2)"));

      Item(w, "HSpeed1")->trigger();
      QCOMPARE(CheckedSpeed(w), 1);
      QCOMPARE(w.settings().stepDelay, 100);
      // Goes back to level 3, the value the file is expected to hold after the exit.
      Item(w, "HSpeed3")->trigger();

      QString question;
      testing::AnswerNextMessageBox(QMessageBox::Ok, &question);
      QVERIFY(w.close());
      QCOMPARE(question, QString("      Zelvanta게임을 종료할까요???        "));
    }
    // The settings, then where the window was left.
    const QString written = QString::fromUtf8(ReadFile(folder.config()));
    // Without the multiline option, ^ and $ anchor to the whole text, so an extra section, an
    // extra key or another order fails. The coordinates may be negative, as on a screen to the
    // left of the main one.
    QVERIFY2(
        written.contains(QRegularExpression("^\\[Main\\]\nSpeed=3\nSound=1\nSoftSound=0\nWindowPos=-?\\d+,-?\\d+\n$")),
        qPrintable(written));
  }

  // Cancelling must stop the close before anything is saved: the folder starts without a settings
  // file and must still have none.
  void cancellingTheExitChangesNothing() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::AnswerNextMessageBox(QMessageBox::Cancel);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QVERIFY(!QFile::exists(folder.config()));
  }

  // Each row gives the file's bytes, the checked menu level, the step delay, the sound flag and
  // the speed saved at exit. Text that is no number falls back to level 3. A number outside 1 to 5
  // is treated differently: 0 and 6 check no item, run at a delay of 800 and are saved as 5.
  void settingsFileIsReadByTheRules_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("written");
    QTest::newRow("empty") << QByteArray() << 3 << 300 << true << 3;
    // The length is passed explicitly because the data starts with a zero byte, where a plain C
    // string would end.
    QTest::newRow("garbage") << QByteArray("\x00\xff\xfe[[[\x8c\n=\x01", 10) << 3 << 300 << true << 3;
    QTest::newRow("not a number") << QByteArray("[Main]\nSpeed=abc\n") << 3 << 300 << true << 3;
    QTest::newRow("zero") << QByteArray("[Main]\nSpeed=0\n") << 0 << 800 << true << 5;
    // Also shows that section and key names are matched without regard to case.
    QTest::newRow("six") << QByteArray("[main]\nSPEED=6\n") << 0 << 800 << true << 5;
    QTest::newRow("hex") << QByteArray("[Main]\nSpeed=0x2\nSound=0\n") << 2 << 200 << false << 2;
    // Speed takes a $ prefix for hexadecimal as well as 0x, and a Sound value of 5 counts as on.
    QTest::newRow("dollar hex") << QByteArray("[Main]\nSpeed=$3\nSound=5\n") << 3 << 300 << true << 3;
    QByteArray longLine(100000, 'x');
    QTest::newRow("long line") << QByteArray("[Main]\nSpeed=4\n" + longLine + "\n") << 4 << 500 << true << 4;
  }

  void settingsFileIsReadByTheRules() {
    QFETCH(QByteArray, content);
    QFETCH(int, checked);
    QFETCH(int, delay);
    QFETCH(bool, sound);
    QFETCH(int, written);
    testing::ProgramFolder folder;
    WriteFile(folder.config(), content);
    {
      ProgramWindows windows(folder.path(), Random(1));
      MainWindow& w = windows.frmMainform;
      w.show();
      QCOMPARE(CheckedSpeed(w), checked);
      QCOMPARE(w.settings().stepDelay, delay);
      QCOMPARE(w.settings().soundOn, sound);
      testing::AnswerNextMessageBox(QMessageBox::Ok);
      QVERIFY(w.close());
    }
    // The fallbacks differ from every expected value, -1 for the speed and the opposite flag for
    // the sound, so a key missing from the saved file fails instead of passing by default.
    const std::string file = folder.config().toStdString();
    QCOMPARE(IniReadInteger(file, "Main", "Speed", -1), written);
    QCOMPARE(IniReadBool(file, "Main", "Sound", !sound), sound);
  }

  void aHugeSettingsFileStillStarts() {
    testing::ProgramFolder folder;
    // Over 10 MiB of another section comes before [Main], so Speed=2 is found only if the reader
    // gets through all of it.
    QByteArray big("[Other]\n");
    while (big.size() < 10 * 1024 * 1024) big += "key=value value value value value value value\n";
    WriteFile(folder.config(), big + "[Main]\nSpeed=2\n");
    ProgramWindows windows(folder.path(), Random(1));
    windows.frmMainform.show();
    QCOMPARE(CheckedSpeed(windows.frmMainform), 2);
  }

  void anUnwritableSettingsFileIsReportedAndTheExitCompletes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "파일 자리에 폴더가 있습니다.";
    QTest::newRow("pipe") << "pipe"
                          << "보통 파일이 아닙니다 (파이프나 장치 파일).";
    QTest::newRow("read-only") << "read-only"
                               << "읽기 전용 파일입니다.";
  }

  void anUnwritableSettingsFileIsReportedAndTheExitCompletes() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    testing::ProgramFolder folder;
    const QByteArray path = QFile::encodeName(folder.config());
    // A directory takes the settings file's own path, so it can be neither read nor replaced as a
    // file.
    if (kind == "folder") QVERIFY(QDir().mkpath(folder.config()));
    if (kind == "pipe") QCOMPARE(::mkfifo(path.constData(), 0644), 0);  // would hang a blocking open
    if (kind == "read-only") {
      WriteFile(folder.config(), "[Main]\nSpeed=2\n");
      // Reading stays allowed, which is why this row starts at speed 2 while the other two start
      // at the default of 3.
      QVERIFY(QFile::setPermissions(folder.config(), QFile::ReadOwner | QFile::ReadGroup));
    }
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    QCOMPARE(CheckedSpeed(w), kind == "read-only" ? 2 : 3);
    Item(w, "HSpeed1")->trigger();
    QString question;
    QString warning;
    // Two boxes are expected during close, the exit question and the save warning, so two answers
    // are armed. Which one captures which text is not assumed: the report is picked out below by
    // the file name it contains.
    testing::AnswerNextMessageBox(QMessageBox::Ok, &question);
    testing::AnswerNextMessageBox(QMessageBox::Ok, &warning);
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    const QString reported = question.contains("Config.INI") ? question : warning;
    QCOMPARE(reported, "설정을 저장하지 못했습니다.\n" + folder.config() + "\n" + reason);
    // The failed save must leave the old contents whole, although the speed was changed to level 1
    // in the window.
    if (kind == "read-only") QCOMPARE(ReadFile(folder.config()), QByteArray("[Main]\nSpeed=2\n"));
  }

  void leftoversOfInterruptedSavesAreRemovedAtStart() {
    testing::ProgramFolder folder;
    WriteFile(folder.config(), "[Main]\nSpeed=2\n");
    WriteFile(folder.config() + ".tmp.4242.7", "");
    WriteFile(folder.config() + ".backup", "[Main]\n");
    ProgramWindows windows(folder.path(), Random(1));
    windows.frmMainform.show();
    const QDir dir = QFileInfo(folder.config()).dir();
    // The pattern matches all three files written above, so the list proves that the .tmp file
    // went and the .backup file stayed. entryList sorts by name, which fixes the order compared.
    QCOMPARE(dir.entryList({"Config.INI*"}, QDir::Files), QStringList({"Config.INI", "Config.INI.backup"}));
    QCOMPARE(CheckedSpeed(windows.frmMainform), 2);
  }

  void theSettingsLiveInTheFileGivenAtStart() {
    testing::ProgramFolder folder;
    QTemporaryDir own;
    const QString config = own.filePath("Config.INI");
    // Written with CRLF line ends, so the carriage return after the 2 must not spoil the number.
    WriteFile(config, "[Main]\r\nSpeed=2\r\n");
    {
      ProgramWindows windows(folder.path(), Random(1), config.toStdString());
      MainWindow& w = windows.frmMainform;
      w.show();
      QCOMPARE(CheckedSpeed(w), 2);
      Item(w, "HSpeed4")->trigger();
      testing::AnswerNextMessageBox(QMessageBox::Ok);
      QVERIFY(w.close());
    }
    QCOMPARE(IniReadInteger(config.toStdString(), "Main", "Speed", 0), 4);
    // The default location stays untouched when a path is given, so both the reading and the
    // saving went to that path.
    QVERIFY(!QFile::exists(folder.config()));
  }

  void theAboutBoxNamesTheGameItsReleaseAndLicenceWhileTheComputersWait() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    w.SetHeartbeat(true);
    QString title;
    QString text;
    // Starts as true so that the check below also fails if the handler never ran.
    bool heartbeatWhileOpen = true;
    int iconGap = 0;
    testing::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text() + "\n" + box->informativeText();
      // These object names belong to Qt's own message box, not to this program, so a Qt release
      // that renames them would break the lookup.
      const QLabel* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
      const QWidget* words = box->findChild<QLabel*>("qt_msgbox_label");
      // Measures from the right edge of the icon's picture to the left edge of the text, both
      // mapped to the box's coordinates because the labels may have different parents. A picture
      // ending at x 76 with text starting at 90 gives a gap of 14.
      iconGap = words->mapTo(box, QPoint(0, 0)).x() - icon->mapTo(box, QPoint(icon->pixmap().width(), 0)).x();
      heartbeatWhileOpen = w.heartbeat().isEnabled();
      box->button(QMessageBox::Ok)->click();
    });
    Item(w, "mnuAbout")->trigger();
    QCOMPARE(title, QString("Zelvanta 정보"));
    QVERIFY2(text.contains("Zelvanta") && text.contains(app_info::kVersion) &&
                 text.contains(QString::fromUtf8(app_info::kLicenseName)) && text.contains("보드게임") &&
                 !text.contains("LicenseRef"),
             qPrintable(text));
    // The icon stands close beside the text, not across a wide gap.
    QCOMPARE_LT(iconGap, 40);
    QVERIFY(!heartbeatWhileOpen);
    QVERIFY(w.heartbeat().isEnabled());
  }

  // Seats nobody plays in stay empty whatever refreshes the panels: all of
  // them before the first game (the sale dialog opened from the menu
  // refreshes them), the third one in a game of two.
  void emptySeatsStayEmpty() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    testing::WhenModalOpens<SaleDialog>([](SaleDialog* sale) { sale->reject(); });
    w.onSellDeedsMenu();
    for (int p = 1; p <= 3; ++p) {
      for (const char* panel : {"panName%1", "panMoney%1", "panW_Num%1", "panW_Name%1"}) {
        QCOMPARE(Shown(w, QString(panel).arg(p)), QString());
      }
    }

    // Index 0 is unused, as seats count from 1. Seat 3 is given a name although two people play,
    // so its empty panel must follow from the number of players and not from a blank name.
    StartGame(w, 2, {"", "가람", "나래", "Player 3"});
    w.ShowPlayer(3);
    for (const char* panel : {"panName3", "panMoney3", "panW_Num3", "panW_Name3"}) QCOMPARE(Shown(w, panel), QString());
    QCOMPARE(testing::Find<SpeedButton>(w, "btnP_Order3")->text(), QString());
    QVERIFY(!testing::Find<QWidget>(w, "panUser3")->isEnabled());
    QVERIFY(!testing::Find<SpeedButton>(w, "btnP_Order3")->isEnabled());
  }

  // A long name is cut the same way wherever it shows, and is read whole
  // in the tooltip and by a screen reader.
  void longNamesAreCutAlikeAndReadWhole() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    const QString name = "가나다라마바사아자차카타파하가나다라마바";
    StartGame(w, 2, {"", name.toStdString(), "ABCDEFGHIJKLMNOPQRST", ""});
    testing::Arranged(w).bankrupt[2] = true;
    // The flag was written straight into the state, so the panel has to be refreshed before the
    // bankruptcy mark can show.
    w.ShowPlayer(2);
    // Hides the class's Shown helper within this test, which is why the labels are read through
    // Find here.
    struct Shown {
      QWidget* control;
      QString text;
      QString whole;
    };
    auto* order1 = testing::Find<SpeedButton>(w, "btnP_Order1");
    auto* order2 = testing::Find<SpeedButton>(w, "btnP_Order2");
    const Shown shown[] = {
        {testing::Find<QLabel>(w, "panName1"), testing::Find<QLabel>(w, "panName1")->text(), name},
        {testing::Find<QLabel>(w, "lblName1"), testing::Find<QLabel>(w, "lblName1")->text(), name},
        {order1, order1->text(), name},
        {order2, order2->text(), "ABCDEFGHIJKLMNOPQRST[파산]"},
    };
    for (const Shown& s : shown) {
      const QString what = s.control->objectName() + ": " + s.text;
      QVERIFY2(s.text.contains("…") && s.text != s.whole, qPrintable(what));
      // At least the first two characters must survive the cut, so a label reduced to a bare
      // ellipsis fails.
      QVERIFY2(s.text.startsWith(s.whole.left(2)), qPrintable(what));
      QCOMPARE(s.control->toolTip(), s.whole);
      QVERIFY2(s.control->accessibleName().contains(s.whole), qPrintable(s.control->accessibleName()));
    }
    // The bankruptcy mark stays whole after the cut name.
    QVERIFY(order2->text().endsWith("…[파산]"));
    // Cut to the room the label has: nothing spills over its frame.
    for (const char* label : {"panName1", "lblName1"}) {
      auto* l = testing::Find<QLabel>(w, label);
      QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), label);
    }
  }

  // Three doubles send the player to the black hole: the panel shows the
  // true stay at once.
  void threeDoublesShowTheTrueStay() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartGame(w, 2, {"", "가람", "나래", ""});
    // Two doubles are already counted, so the 4 and 4 passed to ResolveRoll make the third. The
    // dice are given directly, so the outcome does not hang on the random seed.
    testing::Arranged(w).doublesInARow = 2;
    LandingSheet sheet;
    Random random(3);
    RunAtOnce(ResolveRoll(testing::Arranged(w), w, random, sheet, 4, 4));
    w.heartbeat().setEnabled(false);
    QCOMPARE(w.state().position[1], kBlackHoleSquare);
    QCOMPARE(Shown(w, "panW_Name1"), QString("블랙홀[0]"));
  }

  // Pressing another player's order button hands the turn over, and the
  // status line asks that player for the roll.
  void theStatusLineFollowsTheOrderButtons() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartGame(w, 3, {"", "가람", "나래", "다솜"});
    // Each press names a different player from the press before it, and the last one comes back
    // round to player 1.
    for (int p : {2, 3, 1}) {
      QTest::mouseClick(testing::Find<SpeedButton>(w, QString("btnP_Order%1").arg(p)), Qt::LeftButton);
      QCOMPARE(w.state().currentPlayer, p);
      QCOMPARE(Shown(w, "statusMessage"), QString::fromStdString(DicePrompt(w.state())));
    }
  }

  void aMissingSoundSwitchesSoundOffSilently() {
    testing::ProgramFolder folder(false);
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    QVERIFY(w.settings().soundOn);
    // No box answer is armed, so a modal warning here would hold up the test. The failed cue must
    // switch the setting off and move the menu's check mark along with it.
    w.PlayCue(Cue::kDing);
    QVERIFY(!w.settings().soundOn);
    QVERIFY(Item(w, "mnSDisable")->isChecked());
    QVERIFY(!Item(w, "mnSEnable")->isChecked());
    // The switch-off is not final: the menu can turn sound on again, even though the sound is
    // still missing.
    Item(w, "mnSEnable")->trigger();
    QVERIFY(w.settings().soundOn);
  }
};

}  // namespace zelvanta

// Creates the application object and runs the slots. The .moc include after it is required because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(zelvanta::MainWindowTest)
#include "MainWindow_test.moc"
