// Where the start-up time goes: the program's steps one by one, each window
// made on its own, then the time to the main window's first paint (see
// FirstPaintProbe.h). Prints "<step> <ms> ..." and then the probe's line.
//   window_phases <program folder>
// Run under Xvfb; QT_LOGGING_RULES="qt.text.font.match=true" shows which
// fonts each step loads.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QTranslator>
#include <cstdio>
#include <string>

#include "FirstPaintProbe.h"
#include "flow/view/ProgramWindows.h"
#include "platform/Pictures.h"
#include "platform/view/Fonts.h"
#include "platform/view/PictureFiles.h"
#include "platform/view/ProgramStyle.h"
#include "platform/view/QtKorean.h"

int main(int argc, char** argv) {
  using namespace zelvanta;
  if (argc < 2) {
    std::fputs("usage: window_phases <program folder>\n", stderr);
    return 2;
  }
  QElapsedTimer clock;
  clock.start();
  // Printed on stdout; each step's name also goes to stderr, between the
  // font messages it causes.
  const auto step = [&clock](const char* name) {
    std::printf("%s %.2f ", name, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    std::fprintf(stderr, "=== %s\n", name);
    clock.restart();
  };
  QApplication app(argc, argv);
  step("application");
  QTranslator qtKorean;
  InstallQtKorean(qtKorean);
  InstallFontSubstitutes();
  InstallProgramStyle();
  step("settings");
  const std::string dir = argv[1];
  QApplication::setWindowIcon(QIcon(PictureOrEmpty(dir, pictures::kAppIcon)));
  step("icon");
  auto* main = new MainWindow(dir, Random(1));
  step("main");
  auto* start = new NewGameDialog(main->dialogContext());
  step("start");
  auto* move = new LandingDialog(main->dialogContext());
  step("move");
  auto* moon = new CardPicker(main->dialogContext());
  step("moon");
  auto* sale = new SaleDialog(main->dialogContext(), main->game().Sale(*main));
  step("sale");
  auto* help = new HelpWindow(main, *main, dir);
  step("help");
  auto* save = new SaveDialog(main->dialogContext());
  step("save");
  auto* message = new NoticeWindow(main, dir);
  step("message");
  main->AttachDialogs(start, move, moon, sale, help, save, message);
  QWidget* shown = main;
  bench::FirstPaint probe(shown);
  app.installEventFilter(&probe);
  main->show();
  step("show");
  return QApplication::exec();
}
