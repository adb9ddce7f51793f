#include <QApplication>
#include <QIcon>
#include <QTranslator>
#include <cstdio>

#include "app/ProgramStart.h"
#include "flow/view/ProgramWindows.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"
#include "platform/view/QtKorean.h"

int main(int argc, char** argv) {
  using namespace zelvanta;
  SetProgramIdentity();
  ProgramArguments arguments(argc, argv);
  if (const std::optional<int> exitCode = AnswerCommandLine(arguments)) return *exitCode;

  const std::unique_ptr<QApplication> app = MakeFittingApplication(arguments);
  QTranslator qtKorean;
  if (!InstallQtKorean(qtKorean)) std::fputs("zelvanta: Qt의 한국어 번역을 찾지 못했습니다.\n", stderr);
  InstallFontSubstitutes();

  const ProgramPlaces places = SetUpProgramPlaces();
  const QString dataDir = QString::fromStdString(places.dataDir.string());
  QApplication::setWindowIcon(QIcon(dataDir + "/" + pictures::kAppIcon));

  ProgramWindows windows(places.dataDir.string(), Random::FromClock(), places.configFile.string());
  windows.frmMainform.show();
  return QApplication::exec();
}
