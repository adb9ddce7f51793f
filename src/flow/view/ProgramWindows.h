#pragma once

#include <memory>
#include <string>

#include "flow/view/MainWindow.h"
#include "flow/view/NewGameDialog.h"
#include "landing/view/CardPicker.h"
#include "landing/view/LandingDialog.h"
#include "saves/view/SaveDialog.h"
#include "trade/view/SaleDialog.h"
#include "ui/view/HelpWindow.h"
#include "ui/view/NoticeWindow.h"

namespace zelvanta {

// The seven dialogs of the main window, created once each in their fixed
// order (members are built in the order they are declared), attached to it
// and kept until the end.
struct ProgramDialogs {
  explicit ProgramDialogs(MainWindow& main);

  NewGameDialog frmStart;
  LandingDialog frmMove;
  CardPicker frmMoon;
  SaleDialog frmSale;
  HelpWindow frmHelp;
  SaveDialog frmSave;
  NoticeWindow frmMessage;
};

// The eight windows of the program, all made at once.
struct ProgramWindows {
  // appDir: the folder holding image/ and wav/; configFile: as for MainWindow.
  ProgramWindows(const std::string& appDir, Random random, const std::string& configFile = {});

  MainWindow frmMainform;
  ProgramDialogs dialogs;
  NewGameDialog& frmStart = dialogs.frmStart;
  LandingDialog& frmMove = dialogs.frmMove;
  CardPicker& frmMoon = dialogs.frmMoon;
  SaleDialog& frmSale = dialogs.frmSale;
  HelpWindow& frmHelp = dialogs.frmHelp;
  SaveDialog& frmSave = dialogs.frmSave;
  NoticeWindow& frmMessage = dialogs.frmMessage;
};

// The program's windows as it starts: the main window first, so that it is
// painted sooner, and its dialogs right after its first paint, or at the
// first input, whichever comes first; nothing that can be seen or used
// waits for them.
class StartingWindows : public QObject {
 public:
  StartingWindows(const std::string& appDir, Random random, const std::string& configFile = {});
  ~StartingWindows() override;

  MainWindow frmMainform;
  // Null until made.
  ProgramDialogs* dialogs() { return dialogs_.get(); }
  // The dialogs made now if they are not yet.
  void EnsureDialogs() { MakeDialogs(); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void MakeDialogs();

  std::unique_ptr<ProgramDialogs> dialogs_;
};

}  // namespace zelvanta
