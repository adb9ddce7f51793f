#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProgramPlaces.h"

class QApplication;

namespace zelvanta {

// The game's name, version and desktop id as Qt reports them; also names the
// per-user data folder. Call before anything else.
void SetProgramIdentity();

// The command line the program was started with. Each application object
// gets a fresh copy: Qt takes its own options out of the copy it is given and
// keeps using it as long as the object lives.
class ProgramArguments {
 public:
  ProgramArguments(int argc, char** argv);

  // The previous application object must be gone.
  template <typename Application>
  std::unique_ptr<Application> MakeApplication() {
    Renew();
    return std::make_unique<Application>(count_, pointers_.data());
  }

 private:
  void Renew();

  std::vector<std::string> original_;
  std::vector<std::string> copy_;
  std::vector<char*> pointers_;
  int count_ = 0;
};

// --help, --version, and anything else the game does not know, answered on
// the terminal without opening a window. Returns the exit code when the
// program should end here, nullopt when the game starts.
std::optional<int> AnswerCommandLine(ProgramArguments& arguments);

// The application object for the game. When the main window would not fit
// the primary screen's free area, the object is made once more with Qt's
// scale factor lowered so that it fits.
std::unique_ptr<QApplication> MakeFittingApplication(ProgramArguments& arguments);

// Where this program's pictures, cues and Config.INI are, with the per-user
// folder prepared when it is used; problems are told on the terminal.
ProgramPlaces SetUpProgramPlaces();

}  // namespace zelvanta
