// Problems at start reach a player who started the game from the menu: a box
// over the main window names the file and says why, as the terminal does.
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ProgramStart.h"
#include "support/view/WindowTesting.h"

namespace zelvanta {

// Follows start problems from SetUpProgramPlaces, which collects them as text, to
// TellStartProblems, which shows them over a window.
class StartProblemsTest : public QObject {
  Q_OBJECT

 private slots:
  void anUnreadableSettingsFileIsToldInABoxWithItsPathAndWhy() {
    QTemporaryDir home;
    // Set before SetUpProgramPlaces, so that the places it works out lie inside the temporary
    // folder.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString config = home.filePath("zelvanta/Config.INI");
    // A folder stands where the settings file belongs, so reading it as a file fails.
    QVERIFY(QDir().mkpath(config));

    std::vector<std::string> problems;
    const ProgramPlaces places = SetUpProgramPlaces(problems);
    QCOMPARE(QString::fromStdString(places.configFile.string()), config);
    const QString expected = "설정 파일을 읽지 못해 기본 설정으로 시작합니다. 저장된 게임도 불러올 수 없습니다.\n" +
                             config + "\n파일 자리에 폴더가 있습니다.";
    QVERIFY(std::find(problems.begin(), problems.end(), expected.toStdString()) != problems.end());

    QMainWindow window;
    window.show();
    QString told;
    // The answer is arranged before the box can open: it copies the text out, then accepts the box
    // so that nothing stays modal.
    testing::WhenModalOpens<QMessageBox>([&told](QMessageBox* box) {
      told = box->text();
      box->accept();
    });
    TellStartProblems(window, places.dataDir.string(), problems);
    QTRY_VERIFY(!told.isEmpty());
    QVERIFY2(told.contains(expected), qPrintable(told));
  }

  void aGoodStartTellsNothing() {
    QMainWindow window;
    window.show();
    TellStartProblems(window, {}, {});
    // Lets the event loop run for 100 ms, so a box opened with a delay would be caught too.
    QTest::qWait(100);
    QVERIFY(!QApplication::activeModalWidget());
  }
};

}  // namespace zelvanta

int main(int argc, char** argv) {
  // A main written out instead of QTEST_MAIN, so that the identity is set before the QApplication
  // exists.
  zelvanta::SetProgramIdentity();
  QApplication app(argc, argv);
  zelvanta::StartProblemsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "StartProblems_test.moc"
