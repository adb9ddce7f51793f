#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/NewGame.h"
#include "net/HostServer.h"
#include "platform/ProgramPlaces.h"
#include "platform/ScreenFit.h"

class QApplication;
class QMainWindow;
class QWidget;

namespace zelvanta {

class MainWindow;

// The game's name, version and desktop id as Qt reports them; also names the
// per-user data folder. Call before anything else.
void SetProgramIdentity();

// The command line the program was started with. Each application object
// gets a fresh copy: Qt takes its own options out of the copy it is given and
// keeps using it as long as the object lives. The launcher's start-up tokens
// are given to each as well: an application object takes them out of the
// environment, and only the last one shows the window the launcher waits for.
class ProgramArguments {
 public:
  ProgramArguments(int argc, char** argv);

  // The previous application object must be gone.
  template <typename Application>
  std::unique_ptr<Application> MakeApplication() {
    Renew();
    return std::make_unique<Application>(count_, pointers_.data());
  }

  // An option of the game's own, left out of what the next application
  // objects are given (with its value).
  void Withhold(const std::string& option);

 private:
  void Renew();

  struct Token {
    const char* name;
    std::optional<std::string> value;
  };

  std::vector<std::string> original_;
  std::vector<std::string> withheld_;
  std::vector<Token> tokens_;
  std::vector<std::string> copy_;
  std::vector<char*> pointers_;
  int count_ = 0;
};

// What the command line asks of the game once its window is up: a game
// hosted for other computers or joined at one, a game begun at once, and a
// line per settled turn written for a script to compare.
struct StartOptions {
  std::optional<net::HostAndPort> host;
  std::optional<net::HostAndPort> join;
  QString code;
  QString name;
  std::optional<NewGameSetup> players;
  bool answerAsComputer = false;
  QString turnLog;
};

// --help, --version, and anything else the game does not know, answered on
// the terminal without opening a window. Returns the exit code when the
// program should end here, nullopt when the game starts with `options`.
std::optional<int> AnswerCommandLine(ProgramArguments& arguments, StartOptions& options);

// The window takes up what the command line asked for: hosting or joining,
// and the game to begin. What cannot be done is told in a box.
void ApplyStartOptions(MainWindow& window, const StartOptions& options);

// The application object for the game at the size the player chose (see
// ChooseScale): made again with that scale factor when it is not the one in
// force. app must be the only application object.
void FitApplicationToScreen(std::unique_ptr<QApplication>& app, ProgramArguments& arguments, int size);
std::unique_ptr<QApplication> MakeFittingApplication(ProgramArguments& arguments, int size = kFitScreen);

// The size chosen under 게임 → 화면 크기, from the settings file.
int ChosenScreenSize(const std::string& configFile);

// Where this program's pictures, cues and Config.INI are, with the per-user
// folder prepared when it is used. What went wrong, with the path and why,
// goes to problems, in Korean.
ProgramPlaces SetUpProgramPlaces(std::vector<std::string>& problems);

// The main window shown whole on its screen: where it does not fit the free
// area, its content scrolls; every window shown later is kept on the screen
// too. Called once.
void ShowMainWindow(QMainWindow& window);

// Problems found at start, told on the terminal and in a box over the main
// window once it is shown; nothing when there are none.
void TellStartProblems(QWidget& mainWindow, const std::string& appDir, const std::vector<std::string>& problems);

}  // namespace zelvanta
