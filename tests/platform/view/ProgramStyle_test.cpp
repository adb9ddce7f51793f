/*
 * Checks that the program's style lets a window with a menu bar appear without loading an image
 * plugin, yet still draws the platform's icons. The platform style's name is noted before the
 * program's style replaces it, so that a plain copy can be created later for comparison.
 */
#include "platform/view/ProgramStyle.h"

#include <link.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <cstring>
#include <memory>

namespace zelvanta {
namespace {

bool AnImagePluginIsLoaded() {
  bool loaded = false;
  // Goes through the shared objects loaded in this process. The callback returns 0 to carry on, as
  // any other value would end the walk.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        if (std::strstr(info->dlpi_name, "/imageformats/")) *static_cast<bool*>(found) = true;
        return 0;
      },
      &loaded);
  return loaded;
}

}  // namespace

class ProgramStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    platformStyle_ = QApplication::style()->name();
    InstallProgramStyle();
  }

  // Qt Test runs the slots in the order they are declared. This case has to stay ahead of the one
  // that draws icons, which could load a plugin and spoil the first check.
  void aWindowWithAMenuBarIsShownWithoutLoadingImagePlugins() {
    QVERIFY(!AnImagePluginIsLoaded());
    QMainWindow window;
    window.menuBar()->addMenu("파일(&F)");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!AnImagePluginIsLoaded());
  }

  void theOverflowIconIsThePlatformsOnceDrawn() {
    const auto which = QStyle::SP_ToolBarHorizontalExtensionButton;
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(platformStyle_));
    QVERIFY(platform);
    // Compared as images, because two icon objects do not show whether they draw the same pixels.
    const QImage expected = platform->standardIcon(which).pixmap(16, 16).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(QApplication::style()->standardIcon(which).pixmap(16, 16).toImage(), expected);
    // Every other icon is the platform's own.
    QCOMPARE(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage(),
             platform->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
  }

 private:
  QString platformStyle_;
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::ProgramStyleTest)
#include "ProgramStyle_test.moc"
