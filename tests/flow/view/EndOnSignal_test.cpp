// A logout, kill or Ctrl+C after the first sound ends the game as its exit
// does: the program's event loop returns and the settings are in Config.INI.
#include <signal.h>
#include <unistd.h>

#include <QAction>
#include <QTimer>
#include <QtTest>

#include "flow/view/ProgramWindows.h"
#include "platform/Ini.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "platform/view/QuitSignals.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

class EndOnSignalTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  void aSignalAfterTheFirstCueEndsTheGameWithItsSettingsWritten_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("dialogOpen");
    QTest::newRow("kill, idle") << int(SIGTERM) << false;
    QTest::newRow("Ctrl+C, idle") << int(SIGINT) << false;
    // The big start button's cue, then its modal new-game dialog.
    QTest::newRow("kill, new-game dialog open") << int(SIGTERM) << true;
  }

  void aSignalAfterTheFirstCueEndsTheGameWithItsSettingsWritten() {
    QFETCH(int, signal);
    QFETCH(bool, dialogOpen);
    testing::ProgramFolder folder;
    const std::string config = folder.config().toStdString();
    ProgramWindows windows(folder.path(), Random(1));
    MainWindow& w = windows.frmMainform;
    const QuitSignals quit([&w] { w.LeaveAtOnce(); });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.findChild<QAction*>("HSpeed1")->trigger();

    QTimer::singleShot(0, &w, [&w, dialogOpen, signal] {
      if (dialogOpen) {
        QTimer::singleShot(100, [signal] { ::kill(::getpid(), signal); });
        w.onBigStartClicked();
      } else {
        w.PlayCue(Cue::kDing);
        ::kill(::getpid(), signal);
      }
    });
    // Still running after this long, the signal was lost.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(w.settings().soundOn);
    QVERIFY(!w.isVisible());
    QVERIFY(!windows.frmStart.isVisible());
    QCOMPARE(IniReadInteger(config, "Main", "Speed", 0), 1);
    QCOMPARE(IniReadInteger(config, "Main", "Sound", -1), 1);
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::EndOnSignalTest)
#include "EndOnSignal_test.moc"
