#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "app/ProgramStart.h"
#include "flow/view/ProgramWindows.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/ProgramStyle.h"
#include "platform/view/QtKorean.h"
#include "platform/view/QuitSignals.h"

int main(int argc, char** argv) {
  using namespace zelvanta;
  SetProgramIdentity();
  ProgramArguments arguments(argc, argv);
  StartOptions options;
  if (const std::optional<int> exitCode = AnswerCommandLine(arguments, options)) return *exitCode;

  std::unique_ptr<QApplication> app = arguments.MakeApplication<QApplication>();
  std::vector<std::string> problems;
  const ProgramPlaces places = SetUpProgramPlaces(problems);
  FitApplicationToScreen(app, arguments, ChosenScreenSize(places.configFile.string()));
  QTranslator qtKorean;
  if (!InstallQtKorean(qtKorean)) std::fputs("zelvanta: Qt의 한국어 번역을 찾지 못했습니다.\n", stderr);
  InstallFontSubstitutes();
  InstallProgramStyle();

  const std::string dataDir = places.dataDir.string();
  // Decoded as the game's other pictures are: a QIcon made from the file's
  // name would load every image plugin installed to learn its format.
  QApplication::setWindowIcon(QIcon(PictureOrEmpty(dataDir, pictures::kAppIcon)));

  StartingWindows windows(dataDir, Random::FromClock(), places.configFile.string());
  // A logout or kill ends the game as its exit does, settings written.
  const QuitSignals quit([&windows] { windows.frmMainform.LeaveAtOnce(); });
  if (options.host || options.join || options.players) windows.frmMainform.OfferNoResumeAtStart();
  ShowMainWindow(windows.frmMainform);
  TellStartProblems(windows.frmMainform, dataDir, problems);
  // Once the dialogs are made: a game begun at once may need them.
  QTimer::singleShot(0, &windows.frmMainform, [&windows, &options] {
    windows.EnsureDialogs();
    ApplyStartOptions(windows.frmMainform, options);
  });
  return QApplication::exec();
}
