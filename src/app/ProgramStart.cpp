#include "app/ProgramStart.h"

#include <dlfcn.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

#include "platform/AppInfo.h"
#include "platform/ScreenFit.h"
#include "platform/view/QtKorean.h"

namespace zelvanta {
namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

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

ProgramArguments::ProgramArguments(int argc, char** argv) : original_(argv, argv + argc) {}

void ProgramArguments::Renew() {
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

std::unique_ptr<QApplication> MakeFittingApplication(ProgramArguments& arguments) {
  auto app = arguments.MakeApplication<QApplication>();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return app;
  const QRect area = screen->availableGeometry();
  const double scale = ScaleInForce();
  const double fitting = FittingScale(scale, kMainWindowWithFrame, {double(area.width()), double(area.height())});
  if (fitting == scale) return app;
  const DisplayHold hold;
  app.reset();
  qputenv(kScaleVariable, QByteArray::number(fitting, 'f', 3));
  return arguments.MakeApplication<QApplication>();
}

ProgramPlaces SetUpProgramPlaces() {
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path installedDataDir = (programDir / app_info::kDataFromProgram).lexically_normal();
  std::filesystem::path userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  if (userDir.empty()) userDir = programDir;

  const ProgramPlaces places = FindProgramPlaces(programDir, installedDataDir, userDir);
  const auto tell = [](const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", app_info::kProgramName, text.c_str());
  };
  if (!places.dataFound) {
    tell("그림과 소리 폴더(image, wav)를 찾지 못했습니다: " + programDir.string() + ", " + installedDataDir.string());
  }
  if (places.configFile.parent_path() != programDir) {
    if (const std::string problem = PrepareConfigFolder(places); !problem.empty()) tell(problem);
  }
  return places;
}

}  // namespace zelvanta
