/*
 * Drives the save dialog through the program's real windows, built on a ProgramFolder and a
 * Random(3). A test first arranges a game or a settings file, then registers a handler with
 * WhenModalOpens, and only then opens the dialog, because the opening call returns once the dialog
 * has closed. Inside the handler, answers to message boxes are in turn registered before the click
 * that raises them. What the handler sees is copied into locals, and most checks on it follow
 * after the opening call. Some tests put saves in place with WriteSlot, so that restoring does not
 * depend on the dialog's own saving.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include "flow/NewGame.h"
#include "flow/view/ProgramWindows.h"
#include "model/Board.h"
#include "platform/Ini.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "saves/SavedGame.h"
#include "support/view/WindowTesting.h"
#include "ui/view/MainView.h"

namespace zelvanta {

class SaveDialogTest : public QObject {
  Q_OBJECT

 private:
  // The lists are indexed by player number, so entry 0 is filler and players 1 to 3 fill the rest:
  // two humans, then a computer. Later checks rely on these names, types and amounts.
  static void StartThreePlayerGame(MainWindow& w) {
    NewGameSetup setup;
    setup.players = 3;
    setup.names = {"", "똠이", "Player 2", "셋"};
    setup.types = {0, kHuman, kHuman, kComputer};
    setup.money = {0, 680, 500, 300};
    w.StartNewGame(setup);
  }
  // The name must match the button's object name exactly. findChild gives null otherwise, and
  // callers use the result directly.
  static SpeedButton* Button(QWidget& w, const QString& name) { return w.findChild<SpeedButton*>(name); }
  // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
  // the same to a comparison.
  static QByteArray ReadConfig(const testing::ProgramFolder& folder) {
    QFile file(folder.config());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  void savingShowsTheCaptionAndTheSummary() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartThreePlayerGame(w);
    // A negative amount, so that the summary has to carry the sign through: -35 must appear as
    // "-35만원".
    testing::Arranged(w).cash[2] = -35;

    QString caption;
    QStringList memo;
    bool slotMarked = false;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      QCOMPARE(dialog->findChild<QLabel*>("panTitle")->text(), QString("게임 저장(Save)"));
      QCOMPARE(Button(*dialog, "btnMemo3")->text(), QString("저장안됨..."));
      // Has to come before the click, which does not return while the box it raises is still open.
      testing::AnswerNextMessageBox(QMessageBox::Ok);
      Button(*dialog, "btnSave3")->click();
      // The slot just saved is the one marked, as its summary is shown.
      slotMarked = Button(*dialog, "btnMemo3")->downState() && !Button(*dialog, "btnMemo1")->downState();
      caption = Button(*dialog, "btnMemo3")->text();
      memo = dialog->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
      // Saving leaves the dialog open, which is why the caption and memo can be read above.
      // Without this, onSaveMenu would never return.
      dialog->reject();
    });
    w.onSaveMenu();

    // Starts as false, so this also fails when the handler never ran.
    QVERIFY(slotMarked);
    // Only the shape is matched, since the time of saving differs from run to run.
    QVERIFY(caption.contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d, \\d\\d:\\d\\d [ap]m$")));
    // value(0) gives an empty string for a short list, so a missing summary fails here instead of
    // crashing. The summary and the button must show the same time.
    QCOMPARE(memo.value(0), "저장날짜 : " + caption);
    QCOMPARE(memo.value(1), QString("게임자수 : 3명"));
    QVERIFY(memo.contains("게임자명 : 똠이"));
    QVERIFY(memo.contains("게임자 종류 : Computer"));
    QVERIFY(memo.contains("현재금액 : -35만원"));
    // The list is compared by whole lines, indentation included, so exactly one line may be the
    // heading of player 3.
    QCOMPARE(memo.count("   Player 3"), 1);
  }

  void restoringBringsTheWholeWindowUpToDate() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartThreePlayerGame(w);
    // A reference into the window's live state, used across the second start and the restore. The
    // checks on s at the end therefore read the restored game, not a copy made here.
    GameState& s = testing::Arranged(w);
    s.bankrupt[3] = true;
    s.currentPlayer = 2;
    s.position[1] = 17;
    s.owner[17] = 1;
    s.buildings[17] = 2;
    WriteSlot(s, w.settings().configFile, 4, 0);

    // Another game is running with a deed the saved game does not have.
    StartThreePlayerGame(w);
    s.owner[39] = 2;
    w.ShowPlayer(2);
    // Proves that the stale mark really is on the board first. Otherwise the empty label expected
    // after the restore would prove nothing.
    QCOMPARE(w.findChild<QLabel*>("lblOwner39")->text(), QString("②"));

    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      testing::AnswerNextMessageBox(QMessageBox::Ok);
      // The same button saves or restores depending on the dialog's mode. A successful restore
      // closes the dialog by itself, so there is no reject here.
      Button(*dialog, "btnSave4")->click();
    });
    w.onRestoreMenu();

    QCOMPARE(s.currentPlayer, 2);
    QVERIFY(testing::Find<SpeedButton>(w, "btnP_Order2")->downState());
    // Player 3 was saved bankrupt, which must show both as the tag on the order button and as a
    // hidden token.
    QVERIFY(testing::Find<SpeedButton>(w, "btnP_Order3")->text().endsWith("[파산]"));
    QVERIFY(!testing::Find<SpeedButton>(w, "btnHor3")->isVisible());
    QVERIFY(testing::Find<SpeedButton>(w, "btnHor1")->isVisible());
    // Player 1 was saved on square 17, so the token must stand exactly where TokenPlaceOn puts
    // player 1 on that square.
    QCOMPARE(testing::Find<SpeedButton>(w, "btnHor1")->pos(),
             QPoint(TokenPlaceOn(1, 17).left, TokenPlaceOn(1, 17).top));
    QCOMPARE(testing::Find<QLabel>(w, "statusMessage")->text(),
             QString("[Player 2]님!!!     주사위 버튼을 눌러 주세요!!!"));
    QCOMPARE(w.findChild<QLabel*>("lblOwner39")->text(), QString());
    QCOMPARE(w.findChild<QLabel*>("lblOwner17")->text(), QString("①"));
    // Square 17 is the one deed set for player 1 before saving, so the list holds a single entry.
    QVERIFY(w.findChild<QListWidget*>("lstOwner1")->count() == 1);
    QVERIFY(testing::Find<QWidget>(w, "panDice2")->isVisible());
    QVERIFY(w.heartbeat().isEnabled());
    QVERIFY(!s.gameOver);
  }

  void anEmptySlotIsNotRestored() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartThreePlayerGame(w);
    // Differs from the 680 the game was set up with, so a restarted game would be noticed as well
    // as an overwritten one.
    testing::Arranged(w).cash[1] = 1234;

    // The question and then the refusal, each answered by whichever timer
    // comes first.
    QString first;
    QString second;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      testing::AnswerNextMessageBox(QMessageBox::Ok, &first);
      testing::AnswerNextMessageBox(QMessageBox::Ok, &second);
      Button(*dialog, "btnSave2")->click();
      dialog->reject();
    });
    w.onRestoreMenu();
    const QString refusal = "2번 칸에는 저장된 게임이 없습니다.";
    QVERIFY2(first == refusal || second == refusal, qPrintable(first + " / " + second));
    QCOMPARE(w.state().cash[1], 1234);
    QCOMPARE(w.state().playerCount, 3);
  }

  // Before any game (and after one is over) there is nothing to save: the
  // menu item is off, and the dialog opened in save mode all the same
  // refuses with a notice and leaves every slot as it was.
  void withNoGameRunningNothingIsSaved() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    auto* save = w.findChild<QAction*>("Save1");
    QVERIFY(!save->isEnabled());
    StartThreePlayerGame(w);
    QVERIFY(save->isEnabled());
    // Puts a real game in slot 1, so that a wrongly allowed save would have something to
    // overwrite.
    WriteSlot(w.state(), w.settings().configFile, 1, 0);
    const QByteArray before = ReadConfig(folder);

    // A fresh start of the program: the slot holds the earlier game.
    ProgramWindows fresh(folder.path(), Random(3));
    fresh.frmMainform.show();
    QVERIFY(!fresh.frmMainform.findChild<QAction*>("Save1")->isEnabled());
    QString notice;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      testing::AnswerNextMessageBox(QMessageBox::Ok, &notice);
      Button(*dialog, "btnSave1")->click();
      dialog->reject();
    });
    // Opened directly because the menu item that normally leads here is off.
    fresh.frmSave.Open(SaveDialog::Mode::kSave);
    QCOMPARE(notice, QString("진행 중인 게임이 없어 저장할 수 없습니다."));
    // The whole file is compared byte for byte, so a change to another slot or setting would also
    // show.
    QCOMPARE(ReadConfig(folder), before);

    // The flag is set first, then ShowGameOver brings the window, menu item included, in line with
    // it.
    testing::Arranged(w).gameOver = true;
    w.ShowGameOver();
    QVERIFY(!save->isEnabled());
  }

  // A settings file that cannot be read marks every slot unreadable rather
  // than empty, as if the games were gone.
  void slotsOfAnUnreadableFileAreMarkedUnreadable() {
    testing::ProgramFolder folder;
    // A folder where the file should be makes reading fail even for root, whom file permissions
    // would not stop.
    QVERIFY(QDir().mkdir(folder.config()));
    ProgramWindows windows(folder.path(), Random(3));
    windows.frmMainform.show();
    QStringList captions;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      for (int n = 1; n <= kSlotCount; ++n) captions << Button(*dialog, QString("btnMemo%1").arg(n))->text();
      dialog->reject();
    });
    windows.frmSave.Open(SaveDialog::Mode::kRestore);
    // The expected list repeats the text kSlotCount times, so a handler that never ran, leaving
    // captions empty, fails too.
    QCOMPARE(captions, QStringList(kSlotCount, "읽을 수 없음..."));
  }

  // A message box over the navy dialog keeps its own light face and carries
  // the question sign.
  void aMessageBoxOverTheDialogIsReadable() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartThreePlayerGame(w);
    QImage box;
    QImage sign;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      testing::WhenModalOpens<QMessageBox>([&](QMessageBox* question) {
        // Both pictures are taken before Cancel is pressed, while the box is still on screen.
        box = question->grab().toImage();
        sign = question->iconPixmap().toImage();
        question->button(QMessageBox::Cancel)->click();
      });
      Button(*dialog, "btnSave2")->click();
      dialog->reject();
    });
    w.onSaveMenu();
    QVERIFY(!box.isNull());
    // The pixel near the corner stands for the box's background. Lightness runs from 0 to 255, so
    // a navy face inherited from the dialog would fall well below 180.
    QVERIFY2(box.pixelColor(3, 3).lightness() > 180, qPrintable(box.pixelColor(3, 3).name()));
    // Images in different formats never compare equal, so the file's picture is first converted to
    // the format of the icon.
    QCOMPARE(sign, QImage(QString::fromStdString(folder.path() + pictures::kQuestion)).convertToFormat(sign.format()));
  }

  // The file is written before it is made read-only, so the save meets an existing file that it
  // may not replace.
  void aRefusedSaveSaysWhy() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartThreePlayerGame(w);
    QFile config(folder.config());
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Main]\nSpeed=2\n");
    config.close();
    QVERIFY(config.setPermissions(QFile::ReadOwner));

    QString question;
    QString warning;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      testing::AnswerNextMessageBox(QMessageBox::Ok, &question);
      testing::AnswerNextMessageBox(QMessageBox::Ok, &warning);
      Button(*dialog, "btnSave1")->click();
      dialog->reject();
    });
    w.onSaveMenu();
    // The question and the failure may land in either string, so the report is picked by how it
    // begins.
    const QString reported = question.startsWith("게임을") ? question : warning;
    QCOMPARE(reported, "게임을 저장하지 못했습니다.\n" + folder.config() + "\n읽기 전용 파일입니다.");
  }

  // A slot damaged since it was saved comes back from the backup the next
  // save kept, when the player says so.
  void aDamagedSlotIsOfferedFromTheBackup() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();
    StartThreePlayerGame(w);
    GameState& s = testing::Arranged(w);
    s.cash[1] = 777;
    WriteSlot(s, w.settings().configFile, 4, 0);
    WriteSlot(s, w.settings().configFile, 5, 0);
    // Done after the second save, so the damage is in the current file only, while the backup
    // still holds slot 4 as first written.
    IniWriteInteger(w.settings().configFile, "Game4", "aBoard_StatNum[2]", 1);  // a building on the bank's land
    // Starting again replaces the 777 in the live state, so finding it at the end shows that it
    // came from the backup.
    StartThreePlayerGame(w);

    QString first;
    QString second;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      testing::AnswerNextMessageBox(QMessageBox::Ok, &first);
      testing::AnswerNextMessageBox(QMessageBox::Ok, &second);
      Button(*dialog, "btnSave4")->click();
    });
    w.onRestoreMenu();
    const QString question = first.startsWith("4번 칸") ? first : second;
    // Only the beginning and the end of the question are checked; whatever stands between them is
    // left open.
    QVERIFY2(question.startsWith("4번 칸의 저장된 게임을 불러올 수 없습니다. ('수성'은(는) 주인이 없는데 건물이 "
                                 "있습니다.)\n\n백업 파일에 이 칸의 게임이 남아 있습니다"),
             qPrintable(question));
    QVERIFY(question.endsWith("백업에서 불러올까요?"));
    QCOMPARE(s.cash[1], 777);
    QVERIFY(w.heartbeat().isEnabled());
  }

  // Unlike an empty slot, an unreadable file must be reported with its path and the reason. No
  // game is started, as restoring does not need one.
  void restoringFromAFileThatCannotBeReadSaysSo() {
    testing::ProgramFolder folder;
    QVERIFY(QDir().mkpath(folder.config()));
    ProgramWindows windows(folder.path(), Random(3));
    MainWindow& w = windows.frmMainform;
    w.show();

    QString first;
    QString second;
    testing::WhenModalOpens<SaveDialog>([&](SaveDialog* dialog) {
      testing::AnswerNextMessageBox(QMessageBox::Ok, &first);
      testing::AnswerNextMessageBox(QMessageBox::Ok, &second);
      Button(*dialog, "btnSave2")->click();
      // A refused restore leaves the dialog open, so it has to be closed here.
      dialog->reject();
    });
    w.onRestoreMenu();
    const QString refusal = "2번 칸의 저장된 게임을 불러올 수 없습니다. 설정 파일을 읽지 못했습니다.\n" +
                            folder.config() + "\n파일 자리에 폴더가 있습니다.";
    QVERIFY2(first == refusal || second == refusal, qPrintable(first + " / " + second));
  }
};

}  // namespace zelvanta

// Supplies main with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(zelvanta::SaveDialogTest)
#include "SaveDialog_test.moc"
