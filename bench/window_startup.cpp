// Start-up of the game's windows: from the launch to the first paint of the
// main window (see FirstPaintProbe.h). The game starts as the program does
// (Qt's Korean texts, font substitutes, window icon, the main window and,
// after its first paint, the seven dialogs). With
// "minimal" the same program shows a bare QMainWindow with a Hangul label
// instead, one yardstick bench/startup.sh compares against; bare_window is the
// other, the same window in a program that loads nothing but Qt.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QTranslator>
#include <memory>
#include <string>

#include "FirstPaintProbe.h"
#include "flow/view/ProgramWindows.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/ProgramStyle.h"
#include "platform/view/QtKorean.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool minimal = argc > 1 && std::string(argv[1]) == "minimal";
  std::unique_ptr<QMainWindow> bare;
  std::unique_ptr<zelvanta::StartingWindows> windows;
  QTranslator qtKorean;
  QWidget* shown = nullptr;
  bench::FirstPaint probe(shown);
  app.installEventFilter(&probe);
  if (minimal) {
    bare = std::make_unique<QMainWindow>();
    bare->setFixedSize(1024, 730);
    bare->setCentralWidget(new QLabel(QStringLiteral("우주 여행을 떠나요"), bare.get()));
    shown = bare.get();
  } else {
    zelvanta::InstallQtKorean(qtKorean);
    zelvanta::InstallFontSubstitutes();
    zelvanta::InstallProgramStyle();
    const std::string dir = argc > 2 ? argv[2] : QCoreApplication::applicationDirPath().toStdString() + "/../bin";
    QApplication::setWindowIcon(QIcon(zelvanta::PictureOrEmpty(dir, zelvanta::pictures::kAppIcon)));
    windows = std::make_unique<zelvanta::StartingWindows>(
        QDir(QString::fromStdString(dir)).absolutePath().toStdString(), zelvanta::Random(1));
    shown = &windows->frmMainform;
  }
  shown->show();
  return QApplication::exec();
}
