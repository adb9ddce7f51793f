#pragma once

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

// The eight windows of the program, created once each in their fixed order
// (members are built in the order they are declared) and kept until the end.
struct ProgramWindows {
  // appDir: the folder holding image/ and wav/; configFile: as for TfrmMainform.
  ProgramWindows(const std::string& appDir, Random random, const std::string& configFile = {});

  TfrmMainform frmMainform;
  TfrmStart frmStart;
  TfrmMove frmMove;
  TfrmMoon frmMoon;
  TfrmSale frmSale;
  TfrmHelp frmHelp;
  TfrmSave frmSave;
  TfrmMessage frmMessage;
};

}  // namespace zelvanta
