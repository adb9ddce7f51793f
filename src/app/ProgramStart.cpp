#include "app/ProgramStart.h"

#include <dlfcn.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "platform/AppInfo.h"
#include "platform/Ini.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"
#include "platform/view/QtKorean.h"
#include "platform/view/ReachableWindow.h"

namespace zelvanta {
namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";
// What a launcher hands the program so that its busy feedback ends when the
// first window shows (X11 and Wayland).
constexpr const char* kLauncherTokens[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};

// Qt's own options, which QApplication takes out of the command line later:
// accepted here so that they are not refused as unknown.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

void Print(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

double ScaleInForce() {
  bool ok = false;
  const double scale = qEnvironmentVariable(kScaleVariable).toDouble(&ok);
  return ok && scale > 0 ? scale : 1.0;
}

// An X server with no other client resets when its last client leaves and
// refuses connections for a moment; while the application object is made
// again, a connection of our own keeps it up. libxcb is loaded only where Qt
// itself draws through it.
class DisplayHold {
 public:
  DisplayHold() {
    if (QGuiApplication::platformName() != "xcb") return;
    library_ = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library_) return;
    const auto connect = reinterpret_cast<void* (*)(const char*, int*)>(dlsym(library_, "xcb_connect"));
    disconnect_ = reinterpret_cast<void (*)(void*)>(dlsym(library_, "xcb_disconnect"));
    if (connect && disconnect_) connection_ = connect(nullptr, nullptr);
  }
  ~DisplayHold() {
    if (connection_) disconnect_(connection_);
    if (library_) dlclose(library_);
  }
  DisplayHold(const DisplayHold&) = delete;
  DisplayHold& operator=(const DisplayHold&) = delete;

 private:
  void* library_ = nullptr;
  void (*disconnect_)(void*) = nullptr;
  void* connection_ = nullptr;
};

}  // namespace

void SetProgramIdentity() {
  QCoreApplication::setApplicationName(app_info::kProgramName);
  QCoreApplication::setApplicationVersion(app_info::kVersion);
  QGuiApplication::setDesktopFileName(app_info::kAppId);
}

ProgramArguments::ProgramArguments(int argc, char** argv) : original_(argv, argv + argc) {
  for (const char* name : kLauncherTokens) {
    if (qEnvironmentVariableIsSet(name)) tokens_.push_back({name, qgetenv(name).toStdString()});
  }
}

void ProgramArguments::Renew() {
  for (const Token& token : tokens_) qputenv(token.name, QByteArray::fromStdString(*token.value));
  copy_ = original_;
  pointers_.clear();
  for (std::string& argument : copy_) pointers_.push_back(argument.data());
  pointers_.push_back(nullptr);
  count_ = static_cast<int>(copy_.size());
}

std::optional<int> AnswerCommandLine(ProgramArguments& arguments) {
  const auto core = arguments.MakeApplication<QCoreApplication>();
  QTranslator korean;
  InstallQtKorean(korean);

  QCommandLineParser parser;
  parser.setApplicationDescription("두세 명이 한 컴퓨터에서 함께 즐기는 우주 부동산 보드게임입니다.");
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Qt's own help option would also offer --help-all, which lists nothing more here.
  const QCommandLineOption help({"h", "help", "?"}, "이 도움말을 보여 줍니다.");
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(qt.name);
    if (qt.takesValue) option.setValueName("value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const bool parsed = parser.parse(QCoreApplication::arguments());
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QString("%1 %2\n").arg(app_info::kProgramName, app_info::kVersion));
    return 0;
  }
  QString refusal = parser.errorText();
  if (parsed && !parser.positionalArguments().isEmpty()) {
    refusal = "알 수 없는 인자: " + parser.positionalArguments().join(' ');
  }
  if (refusal.isEmpty()) return std::nullopt;
  Print(stderr, QString("%1: %2\n\n%3").arg(app_info::kProgramName, refusal, parser.helpText()));
  return 1;
}

void FitApplicationToScreen(std::unique_ptr<QApplication>& app, ProgramArguments& arguments, int size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const double desktop = ScaleInForce();
  const QRect area = screen->availableGeometry();
  const ScreenScale chosen =
      ChooseScale(desktop, size, kMainWindowWithFrame, {area.width() * desktop, area.height() * desktop});
  if (chosen.factor == desktop) return;
  const DisplayHold hold;
  app.reset();
  qputenv(kScaleVariable, QByteArray::number(chosen.factor, 'f', 3));
  app = arguments.MakeApplication<QApplication>();
}

std::unique_ptr<QApplication> MakeFittingApplication(ProgramArguments& arguments, int size) {
  auto app = arguments.MakeApplication<QApplication>();
  FitApplicationToScreen(app, arguments, size);
  return app;
}

int ChosenScreenSize(const std::string& configFile) {
  return ScreenSizeOrFit(IniReadInteger(configFile, "Main", kScreenSizeKey, kFitScreen));
}

ProgramPlaces SetUpProgramPlaces(std::vector<std::string>& problems) {
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path installedDataDir = (programDir / app_info::kDataFromProgram).lexically_normal();
  std::filesystem::path userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  if (userDir.empty()) userDir = programDir;

  const ProgramPlaces places = FindProgramPlaces(programDir, installedDataDir, userDir);
  if (!places.dataFound) {
    problems.push_back("그림과 소리 폴더(image, wav)를 찾지 못했습니다: " + programDir.string() + ", " +
                       installedDataDir.string());
  }
  if (places.configFile.parent_path() != programDir) {
    if (std::string problem = PrepareConfigFolder(places); !problem.empty()) problems.push_back(std::move(problem));
  }
  if (const auto unreadable = IniReadProblem(places.configFile.string())) {
    problems.push_back("설정 파일을 읽지 못해 기본 설정으로 시작합니다. 저장된 게임도 불러올 수 없습니다.\n" +
                       places.configFile.string() + "\n" + *unreadable);
  }
  return places;
}

void ShowMainWindow(QMainWindow& window) {
  KeepWindowsOnScreen();
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->availableGeometry();
    const QSize room(area.width() - int(kWindowFrame.width), area.height() - int(kWindowFrame.height));
    KeepWithinRoom(window, room);
    // Placed inside the free area for desktops that leave it to the program.
    window.move(area.x() + std::max(0, (area.width() - window.width() - int(kWindowFrame.width)) / 2),
                area.y() + std::max(0, (area.height() - window.height() - int(kWindowFrame.height)) / 2));
  }
  window.show();
}

void TellStartProblems(QWidget& mainWindow, const std::string& appDir, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string text;
  for (const std::string& problem : problems) {
    std::fprintf(stderr, "%s: %s\n", app_info::kProgramName, problem.c_str());
    text += (text.empty() ? "" : "\n\n") + problem;
  }
  // After the first paint, so that the box stands over the window it concerns.
  QTimer::singleShot(0, &mainWindow, [&mainWindow, appDir, text] {
    AskInBox(&mainWindow, appDir, "Zelvanta 시작", QtText(text), MessageSign::kWarning);
  });
}

}  // namespace zelvanta
