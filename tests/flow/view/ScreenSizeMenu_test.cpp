// 게임 → 화면 크기: the choice goes to Config.INI at once, the player is told it
// takes effect at the next start, and the check mark shows what the file holds.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include "flow/view/ProgramWindows.h"
#include "platform/Ini.h"
#include "platform/ScreenFit.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

class ScreenSizeMenuTest : public QObject {
  Q_OBJECT

 private:
  static QString Checked(QMenu& menu) {
    emit menu.aboutToShow();
    for (const QAction* action : menu.actions()) {
      if (action->isChecked()) return action->objectName();
    }
    return {};
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  void aChosenSizeIsKeptAndTakesEffectAtTheNextStart() {
    testing::ProgramFolder folder;
    const std::string config = folder.config().toStdString();
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    w.show();
    auto* menu = w.findChild<QMenu*>("mnScreenSize");
    QCOMPARE(menu->title(), QString("화면 크기(&W)"));
    QCOMPARE(Checked(*menu), QString("mnScreenFit"));

    QString told;
    testing::AnswerNextMessageBox(QMessageBox::Ok, &told);
    w.findChild<QAction*>("mnScreen150")->trigger();
    QCOMPARE(told, QString("화면 크기는 게임을 다음에 시작할 때부터 바뀝니다."));
    QCOMPARE(IniReadInteger(config, "Main", kScreenSizeKey, -1), 150);
    QCOMPARE(Checked(*menu), QString("mnScreen150"));

    // Back to fitting; a value the menu does not offer reads as fitting.
    testing::AnswerNextMessageBox(QMessageBox::Ok);
    w.findChild<QAction*>("mnScreenFit")->trigger();
    QCOMPARE(IniReadInteger(config, "Main", kScreenSizeKey, -1), kFitScreen);
    IniWriteInteger(config, "Main", kScreenSizeKey, 175);
    QCOMPARE(Checked(*menu), QString("mnScreenFit"));
  }

  void aSizeThatCannotBeSavedIsToldWithWhy() {
    testing::ProgramFolder folder;
    QVERIFY(QDir().mkdir(folder.config()));
    ProgramWindows windows(folder.path(), Random(1));
    windows.frmMainform.show();
    QString told;
    testing::AnswerNextMessageBox(QMessageBox::Ok, &told);
    windows.frmMainform.findChild<QAction*>("mnScreen200")->trigger();
    QVERIFY2(told.startsWith("화면 크기를 저장하지 못했습니다.\n" + folder.config()), qPrintable(told));
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::ScreenSizeMenuTest)
#include "ScreenSizeMenu_test.moc"
