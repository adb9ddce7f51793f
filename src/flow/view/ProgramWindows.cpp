#include "flow/view/ProgramWindows.h"

#include <QThreadPool>

namespace zelvanta {

ProgramWindows::ProgramWindows(const std::string& appDir, Random random, const std::string& configFile)
    : frmMainform(appDir, std::move(random), configFile),
      frmStart(frmMainform.dialogContext()),
      frmMove(frmMainform.dialogContext()),
      frmMoon(frmMainform.dialogContext()),
      frmSale(frmMainform.dialogContext()),
      frmHelp(&frmMainform, frmMainform, frmMainform.state().appDir),
      frmSave(frmMainform.dialogContext()),
      frmMessage(&frmMainform, frmMainform.state().appDir) {
  // Qt paints large areas with the help of its global thread pool and waits
  // for those helpers; helpers that never retire cannot be caught retiring
  // at the moment a paint hands them work, which once left a paint waiting
  // for ever.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  frmMainform.AttachDialogs(&frmStart, &frmMove, &frmMoon, &frmSale, &frmHelp, &frmSave, &frmMessage);
}

}  // namespace zelvanta
