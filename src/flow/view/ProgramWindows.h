#pragma once

#include <memory>
#include <string>

#include "flow/view/TfrmMainform.h"
#include "flow/view/TfrmStart.h"
#include "landing/view/TfrmMoon.h"
#include "landing/view/TfrmMove.h"
#include "saves/view/TfrmSave.h"
#include "trade/view/TfrmSale.h"
#include "ui/view/TfrmHelp.h"
#include "ui/view/TfrmMessage.h"

namespace zelvanta {

// The seven dialogs of the main window, created once each in their fixed
// order (members are built in the order they are declared), attached to it
// and kept until the end.
struct ProgramDialogs {
  explicit ProgramDialogs(TfrmMainform& main);

  TfrmStart frmStart;
  TfrmMove frmMove;
  TfrmMoon frmMoon;
  TfrmSale frmSale;
  TfrmHelp frmHelp;
  TfrmSave frmSave;
  TfrmMessage frmMessage;
};

// The eight windows of the program, all made at once.
struct ProgramWindows {
  // appDir: the folder holding image/ and wav/; configFile: as for TfrmMainform.
  ProgramWindows(const std::string& appDir, Random random, const std::string& configFile = {});

  TfrmMainform frmMainform;
  ProgramDialogs dialogs;
  TfrmStart& frmStart = dialogs.frmStart;
  TfrmMove& frmMove = dialogs.frmMove;
  TfrmMoon& frmMoon = dialogs.frmMoon;
  TfrmSale& frmSale = dialogs.frmSale;
  TfrmHelp& frmHelp = dialogs.frmHelp;
  TfrmSave& frmSave = dialogs.frmSave;
  TfrmMessage& frmMessage = dialogs.frmMessage;
};

// The program's windows as it starts: the main window first, so that it is
// painted sooner, and its dialogs right after its first paint, or at the
// first input, whichever comes first; nothing that can be seen or used
// waits for them.
class StartingWindows : public QObject {
 public:
  StartingWindows(const std::string& appDir, Random random, const std::string& configFile = {});
  ~StartingWindows() override;

  TfrmMainform frmMainform;
  // Null until made.
  ProgramDialogs* dialogs() { return dialogs_.get(); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void MakeDialogs();

  std::unique_ptr<ProgramDialogs> dialogs_;
};

}  // namespace zelvanta
