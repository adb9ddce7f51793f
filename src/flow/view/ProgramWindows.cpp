#include "flow/view/ProgramWindows.h"

namespace zelvanta {

ProgramWindows::ProgramWindows(const std::string& appDir, Random random)
    : frmMainform(appDir, std::move(random)),
      frmStart(frmMainform),
      frmMove(frmMainform),
      frmMoon(frmMainform),
      frmSale(frmMainform),
      frmHelp(&frmMainform, frmMainform, frmMainform.state().sAppDir),
      frmSave(frmMainform),
      frmMessage(&frmMainform) {
  frmMainform.AttachDialogs(&frmStart, &frmMove, &frmMoon, &frmSale, &frmHelp, &frmSave, &frmMessage);
}

}  // namespace zelvanta
