#include <QApplication>
#include <QIcon>

#include "flow/view/ProgramWindows.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zelvanta::InstallFontSubstitutes();
  const std::string appDir = QCoreApplication::applicationDirPath().toStdString();
  QApplication::setWindowIcon(QIcon(QString::fromStdString(appDir + "/" + zelvanta::pictures::kAppIcon)));

  zelvanta::ProgramWindows windows(appDir, zelvanta::Random::FromClock());
  windows.frmMainform.show();
  return QApplication::exec();
}
