/*
 * Takes the program from its command line to a shown main window. The arguments are parsed under a
 * short-lived QCoreApplication, giving either an exit code or filled StartOptions. A QApplication
 * follows, the data and settings paths are found through it, and it is replaced if the chosen size
 * needs another scale factor. ProgramArguments is shared by these steps and rebuilds its argument
 * vector for each object, so one must be gone before the next is made. Start problems collect in a
 * list until there is a window to tell them over; the start options are applied last.
 */
#include "app/ProgramStart.h"

#include <dlfcn.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

#include "flow/view/MainWindow.h"
#include "platform/AppInfo.h"
#include "platform/Ini.h"
#include "platform/view/Look.h"
#include "platform/view/MessageBoxes.h"
#include "platform/view/QtKorean.h"
#include "platform/view/ReachableWindow.h"
#include "saves/PlayerName.h"

namespace zelvanta {
namespace {

// Qt reads this when an application object starts, so a new value needs a new object.
constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";
// What a launcher hands the program so that its busy feedback ends when the
// first window shows (X11 and Wayland).
constexpr const char* kLauncherTokens[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};

// Qt's own options, which QApplication takes out of the command line later:
// accepted here so that they are not refused as unknown.
struct QtOption {
  const char* name;
  // With -platform xcb, the parser must know that xcb is a value; otherwise it would count as a
  // positional argument and be refused.
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"title", true},           {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

void Print(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

// The factor the running application object was started with. Unset, unreadable, zero or negative
// counts as 1.0: "1.5" gives 1.5, "0" gives 1.0.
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
  // Must be built while the old application object lives, since platformName() is asked of it.
  // Each early return leaves connection_ null, and the program goes on without a hold.
  DisplayHold() {
    if (QGuiApplication::platformName() != "xcb") return;
    library_ = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library_) return;
    const auto connect = reinterpret_cast<void* (*)(const char*, int*)>(dlsym(library_, "xcb_connect"));
    disconnect_ = reinterpret_cast<void (*)(void*)>(dlsym(library_, "xcb_disconnect"));
    // Connects only if it can also disconnect. The null arguments mean the display named by
    // DISPLAY and no interest in the screen number.
    if (connect && disconnect_) connection_ = connect(nullptr, nullptr);
  }
  ~DisplayHold() {
    // Before dlclose, because disconnect_ points into the library.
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

// The tokens are read here, before the first application object can remove them from the
// environment. A variable that is not set is not stored, so Renew never creates one.
ProgramArguments::ProgramArguments(int argc, char** argv) : original_(argv, argv + argc) {
  for (const char* name : kLauncherTokens) {
    if (qEnvironmentVariableIsSet(name)) tokens_.push_back({name, qgetenv(name).toStdString()});
  }
}

// Takes effect at the next Renew; an application object already running keeps what it was given.
void ProgramArguments::Withhold(const std::string& option) { withheld_.push_back(option); }

// Overwrites the strings and pointers the previous application object was using, which is why that
// object must be gone first.
void ProgramArguments::Renew() {
  for (const Token& token : tokens_) qputenv(token.name, QByteArray::fromStdString(*token.value));
  copy_.clear();
  for (size_t i = 0; i < original_.size(); ++i) {
    const std::string& argument = original_[i];
    const bool withheld = std::any_of(withheld_.begin(), withheld_.end(), [&](const std::string& option) {
      return argument == option || argument.starts_with(option + "=");
    });
    if (!withheld) {
      // Of "--name x --join h:5000" only "--join h:5000" is copied. "--name=x" carries its value
      // in the same argument, so nothing after it is skipped.
      copy_.push_back(argument);
    } else if (argument.find('=') == std::string::npos) {
      ++i;  // its value
    }
  }
  // Pointers are taken only once copy_ is complete: growing the vector moves its strings and could
  // leave earlier pointers dangling.
  pointers_.clear();
  for (std::string& argument : copy_) pointers_.push_back(argument.data());
  pointers_.push_back(nullptr);
  // Qt holds this by reference and lowers it as it removes options, so it is a member and is set
  // afresh each time. The closing null pointer is not counted.
  count_ = static_cast<int>(copy_.size());
}

// core is made before --name is withheld, so the parser still sees that option while later
// application objects do not. core is destroyed on return, which leaves room for the next one.
std::optional<int> AnswerCommandLine(ProgramArguments& arguments, StartOptions& options) {
  const auto core = arguments.MakeApplication<QCoreApplication>();
  QTranslator korean;
  InstallQtKorean(korean);

  QCommandLineParser parser;
  parser.setApplicationDescription("두세 명이 한 컴퓨터에서 함께 즐기는 우주 부동산 보드게임입니다.");
  // Makes -platform one long option instead of a row of one-letter ones.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Qt's own help option would also offer --help-all, which lists nothing more here.
  const QCommandLineOption help({"h", "help", "?"}, "이 도움말을 보여 줍니다.");
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption host("host", "네트워크 게임을 이 포트에서 엽니다. 주소를 주면 그 주소에서만 엽니다.",
                                "[주소:]포트");
  const QCommandLineOption join("join", "이 컴퓨터의 네트워크 게임에 참가합니다.", "주소:포트");
  const QCommandLineOption code("code", "네트워크 게임의 참가 코드입니다(영문자와 숫자 16자까지).", "코드");
  const QCommandLineOption name("name", "참가할 때 쓸 게임자 이름입니다.", "이름");
  const QCommandLineOption players(
      "players", "새 게임을 바로 시작합니다. 예: \"가람:사람,나래:원격,별:고수\" (사람, 컴퓨터, 고수, 원격)", "게임자");
  const QCommandLineOption asComputer("answer-as-computer", "참가한 자리를 컴퓨터가 대신 둡니다.");
  const QCommandLineOption turnLog("turn-log", "끝난 차례마다 게임의 상태를 한 줄씩 이 파일에 덧붙입니다.", "파일");
  for (const QCommandLineOption* option : {&host, &join, &code, &name, &players, &asComputer, &turnLog}) {
    parser.addOption(*option);
  }
  // Qt's windows would take --name for the name the desktop knows them by.
  arguments.Withhold("--name");
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(qt.name);
    if (qt.takesValue) option.setValueName("value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // parse() leaves errors to this function, where process() would end the program itself. So
  // --help is answered with exit code 0 even beside an unknown option.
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
  // The first matching refusal below wins. An empty optional after its option was set means the
  // text could not be read. options may be partly filled when a refusal follows, but the caller
  // then gets an exit code.
  if (refusal.isEmpty() && parsed) {
    if (parser.isSet(host)) options.host = net::ParseHostAndPort(parser.value(host), false);
    if (parser.isSet(join)) options.join = net::ParseHostAndPort(parser.value(join), true);
    options.code = parser.value(code);
    options.name = parser.value(name).trimmed();
    if (parser.isSet(players)) options.players = SetupFromWords(parser.value(players).toStdString());
    options.answerAsComputer = parser.isSet(asComputer);
    options.turnLog = parser.value(turnLog);
    if (parser.isSet(host) && parser.isSet(join)) {
      refusal = "--host와 --join은 함께 쓸 수 없습니다.";
    } else if (parser.isSet(host) && !options.host) {
      refusal = "--host의 포트가 올바르지 않습니다: " + parser.value(host);
    } else if (parser.isSet(join) && !options.join) {
      refusal = "--join에는 주소:포트를 주세요: " + parser.value(join);
    } else if ((options.host || options.join) && !net::IsJoinCode(options.code)) {
      refusal = "--code에는 영문자와 숫자 16자까지를 주세요.";
    } else if (options.join && (options.name.isEmpty() || !IsAcceptablePlayerName(options.name.toStdString()))) {
      refusal = "--join에는 저장할 수 있는 이름을 --name으로 주세요.";
    } else if (parser.isSet(players) && (!options.players || options.join)) {
      // Also refuses a readable --players beside --join; beside --host it is allowed.
      refusal = "--players가 올바르지 않습니다: " + parser.value(players);
    } else if (options.answerAsComputer && !options.join) {
      refusal = "--answer-as-computer는 --join과 함께만 쓸 수 있습니다.";
    }
  }
  if (refusal.isEmpty()) return std::nullopt;
  // All three texts go in with one arg() call, so a %3 typed by the user inside the refusal is not
  // replaced in turn.
  Print(stderr, QString("%1: %2\n\n%3").arg(app_info::kProgramName, refusal, parser.helpText()));
  return 1;
}

// Translators and styles belong to the application object and are lost when it is replaced, so
// install them after this call. Without a primary screen the object stays as it is.
void FitApplicationToScreen(std::unique_ptr<QApplication>& app, ProgramArguments& arguments, int size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const double desktop = ScaleInForce();
  const QRect area = screen->availableGeometry();
  // Qt reports the area already divided by the factor in force; multiplying undoes that. At factor
  // 2, an area of 960 by 520 is passed as 1920 by 1040.
  const ScreenScale chosen =
      ChooseScale(desktop, size, kMainWindowWithFrame, {area.width() * desktop, area.height() * desktop});
  if (chosen.factor == desktop) return;
  // Declared before the reset and released at return, so it spans the gap between the two objects.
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

// Needs a living application object for applicationDirPath(), and comes before the fitting because
// the screen size is in the settings file found here. No problem stops the start; each is only
// added to the list.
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
  // A settings file beside the program needs no per-user folder.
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
    // Comes before the move, which centres by the window's size at that point. With a 1920-wide
    // area, an 800-wide window and a 10-wide frame, x is (1920 - 800 - 10) / 2 = 555 from the
    // area's left edge; a window too large starts at the edge.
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
    // Runs after the function has returned, so appDir and text are copies. With the window as
    // context, the call is dropped if the window is destroyed first.
    AskInBox(&mainWindow, appDir, "Zelvanta 시작", QtText(text), MessageSign::kWarning);
  });
}

void ApplyStartOptions(MainWindow& window, const StartOptions& options) {
  // First, so that the log is set before a game can begin below.
  if (!options.turnLog.isEmpty()) window.LogTurnsTo(options.turnLog);
  if (options.host) {
    QString reason;
    // A failure is told on the terminal and in a box, and the function goes on: a game asked for
    // with --players still begins.
    if (!window.StartHosting(options.host->host, options.host->port, options.code, &reason)) {
      std::fprintf(stderr, "%s: %s\n", app_info::kProgramName, reason.toLocal8Bit().constData());
      window.WarnBox(reason.toStdString());
    }
  }
  if (options.join) {
    window.StartJoining(options.join->host, options.join->port, options.code, options.name, options.answerAsComputer);
  }
  if (options.players) window.StartNewGame(*options.players);
}

}  // namespace zelvanta
