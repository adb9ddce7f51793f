#pragma once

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

// The eight windows of the program, created once each in their fixed order
// (members are built in the order they are declared) and kept until the end.
struct ProgramWindows {
  // appDir: the folder holding image/ and wav/; configFile: as for MainWindow.
  ProgramWindows(const std::string& appDir, Random random, const std::string& configFile = {});

  MainWindow frmMainform;
  NewGameDialog frmStart;
  LandingDialog frmMove;
  CardPicker frmMoon;
  SaleDialog frmSale;
  HelpWindow frmHelp;
  SaveDialog frmSave;
  NoticeWindow frmMessage;
};

}  // namespace zelvanta
