/*
 * Drives the new-game dialog through real windows and checks the game state it leaves behind. Each
 * test arms a callback for the dialog, then calls onNewGameMenu, which runs the callback while the
 * dialog is up and comes back once it has closed. One test feeds names that must be refused, the
 * other picks a kind for each of three seats.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "flow/view/ProgramWindows.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

class NewGameDialogTest : public QObject {
  Q_OBJECT

 private:
  // Sets the field's text the way a screen reader or test tool does, past
  // the validator that guards typing.
  static void SetThroughAccessibility(QLineEdit* field, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible && accessible->editableTextInterface());
    accessible->editableTextInterface()->replaceText(0, int(field->text().size()), text);
    QCOMPARE(field->text(), text);
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  // QtTest pairs this with the test of the same name without _data and runs that test once per
  // row.
  void aNameThatCannotBeSavedIsRefusedOnStart_data() {
    QTest::addColumn<QString>("name");
    // The tag character lies above U+FFFF, so in the QString it is a surrogate pair and cannot be
    // written as a single QChar.
    QTest::newRow("invisible tag character") << QString("A") + QString::fromUcs4(U"\U000E0041");
    // Written as it stands, the part after the break would read as a key=value line of its own.
    QTest::newRow("line break") << QString("Kim\nSaveTime=x");
  }

  void aNameThatCannotBeSavedIsRefusedOnStart() {
    QFETCH(QString, name);
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();

    QString warning;
    bool stillOpen = false;
    testing::WhenModalOpens<NewGameDialog>([&](NewGameDialog* start) {
      auto* field = start->findChild<QLineEdit*>("P_Name2");
      SetThroughAccessibility(field, name);
      // Armed before the click, because the warning is modal and holds click() until it is
      // answered.
      testing::AnswerNextMessageBox(QMessageBox::Ok, &warning);
      start->findChild<QPushButton*>("btnStart")->click();
      // Read between the two clicks: the second one, with a good name, closes the dialog.
      stillOpen = start->isVisible();
      SetThroughAccessibility(field, "둘");
      start->findChild<QPushButton*>("btnStart")->click();
    });
    w.onNewGameMenu();

    QVERIFY(stillOpen);
    QCOMPARE(warning, QString("게임자 2의 이름에 저장할 수 없는 글자가 있습니다. 이름을 고쳐 주세요."));
    QCOMPARE(w.state().playerCount, 2);
    QCOMPARE(w.state().playerName[2], std::string("둘"));
  }

  // Each seat's third item is the strong computer: a computer of its own
  // level, while the first two keep their meaning.
  void theThirdKindIsTheStrongComputer() {
    testing::ProgramFolder folder;
    ProgramWindows windows(folder.path(), Random(5));
    MainWindow& w = windows.frmMainform;
    w.show();

    QStringList items;
    testing::WhenModalOpens<NewGameDialog>([&](NewGameDialog* start) {
      auto* count = start->findChild<QComboBox*>("cboP_Count");
      count->setCurrentIndex(1);
      // Entry 0 is filler so that the index is the seat number: seat 1 gets item 0, seat 2 item 1,
      // seat 3 item 2.
      const int kinds[] = {0, 0, 1, 2};
      for (int p = 1; p <= 3; ++p) {
        auto* type = start->findChild<QComboBox*>(QString("P_Type%1").arg(p));
        type->setCurrentIndex(kinds[p]);
        if (p == 3) {
          for (int i = 0; i < type->count(); ++i) items << type->itemText(i);
        }
      }
      start->findChild<QPushButton*>("btnStart")->click();
    });
    w.onNewGameMenu();
    w.SetHeartbeat(false);

    QCOMPARE(items, QStringList({"사람", "컴퓨터", "컴퓨터(고수)"}));
    const GameState& s = w.state();
    QCOMPARE(s.playerCount, 3);
    QCOMPARE(s.playerType, (PlayerArray{0, kHuman, kComputer, kComputer}));
    // Both computers share the type kComputer, so only the level tells seat 3 from seat 2.
    QCOMPARE(s.playerLevel, (PlayerArray{0, 0, 0, kStrongLevel}));
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::NewGameDialogTest)
#include "NewGameDialog_test.moc"
