/*
 * Chooses sound levels through the menu, leaves the program and starts it again on the same folder
 * to see that the choice comes back. The folder outlives both sets of windows and its config file
 * carries the setting between them.
 */
#include <QAction>
#include <QtTest>

#include "flow/view/ProgramWindows.h"
#include "platform/Ini.h"
#include "platform/view/Fonts.h"
#include "platform/view/Pace.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

// The sound's level, chosen beside 소리 나게 and 소리안나게, is kept between
// starts.
class SettingsTest : public QObject {
  Q_OBJECT

 private:
  // Returns every checked item rather than the first, so two levels checked at once would fail the
  // comparisons.
  static QStringList Checked(MainWindow& w) {
    QStringList checked;
    for (const char* name : {"mnSEnable", "mnSSoft", "mnSDisable"}) {
      if (testing::Find<QAction>(w, name)->isChecked()) checked << name;
    }
    return checked;
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    Pace::SetScale(0.0);
  }

  void aSoftSoundIsKeptBetweenStarts() {
    // With the cues: the farewell must not find sound missing.
    testing::ProgramFolder folder;
    {
      // The inner block destroys the first windows before the file is read and the second start
      // begins.
      ProgramWindows windows(folder.path(), Random(1));
      MainWindow& w = windows.frmMainform;
      w.show();
      QCOMPARE(Checked(w), QStringList({"mnSEnable"}));
      testing::Find<QAction>(w, "mnSSoft")->trigger();
      QCOMPARE(Checked(w), QStringList({"mnSSoft"}));
      // Soft still counts as sound on; the level is a separate setting.
      QVERIFY(w.settings().soundOn);
      testing::Find<QAction>(w, "mnSDisable")->trigger();
      QCOMPARE(Checked(w), QStringList({"mnSDisable"}));
      testing::Find<QAction>(w, "mnSSoft")->trigger();
      testing::AnswerNextMessageBox(QMessageBox::Ok);
      QVERIFY(w.close());
    }
    // The default is false, so an unwritten key fails here.
    QVERIFY(IniReadBool(folder.config().toStdString(), "Main", "SoftSound", false));

    ProgramWindows again(folder.path(), Random(2));
    again.frmMainform.show();
    QCOMPARE(Checked(again.frmMainform), QStringList({"mnSSoft"}));
    testing::Find<QAction>(again.frmMainform, "mnSEnable")->trigger();
    QCOMPARE(Checked(again.frmMainform), QStringList({"mnSEnable"}));
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::SettingsTest)
#include "Settings_test.moc"
