// The program's dialogs are made after the main window's first paint, and
// never later than the first input: whatever a player does finds them there.
#include <QKeyEvent>
#include <QtTest>

#include "flow/view/ProgramWindows.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

class StartingWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  void theDialogsFollowTheFirstPaint() {
    testing::ProgramFolder folder;
    StartingWindows windows(folder.path(), Random(1));
    QVERIFY(!windows.dialogs());
    QApplication::processEvents();
    QVERIFY(!windows.dialogs());
    windows.frmMainform.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.frmMainform));
    QTRY_VERIFY(windows.dialogs());
    QCOMPARE(&windows.frmMainform.frmHelp(), &windows.dialogs()->frmHelp);
    QVERIFY(!windows.dialogs()->frmHelp.isVisible());
  }

  // Space presses the big start button, which opens the new-game dialog:
  // here before the window was ever painted.
  void theFirstKeyFindsThemMade() {
    testing::ProgramFolder folder;
    StartingWindows windows(folder.path(), Random(1));
    windows.frmMainform.show();
    bool opened = false;
    testing::WhenModalOpens<NewGameDialog>([&opened](NewGameDialog* dialog) {
      opened = true;
      dialog->reject();
    });
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&windows.frmMainform, &space);
    QVERIFY(windows.dialogs());
    QVERIFY(opened);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::StartingWindowsTest)
#include "StartingWindows_test.moc"
