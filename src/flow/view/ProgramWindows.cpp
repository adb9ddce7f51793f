#include "flow/view/ProgramWindows.h"

#include <QThreadPool>

namespace zelvanta {

ProgramWindows::ProgramWindows(const std::string& appDir, Random random)
    : frmMainform(appDir, std::move(random)),
      frmStart(frmMainform),
      frmMove(frmMainform),
      frmMoon(frmMainform),
      frmSale(frmMainform),
      frmHelp(&frmMainform, frmMainform, frmMainform.state().appDir),
      frmSave(frmMainform),
      frmMessage(&frmMainform) {
  // Qt paints large areas with the help of its global thread pool and waits
  // for those helpers; helpers that never retire cannot be caught retiring
  // at the moment a paint hands them work, which once left a paint waiting
  // for ever.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  frmMainform.AttachDialogs(&frmStart, &frmMove, &frmMoon, &frmSale, &frmHelp, &frmSave, &frmMessage);
}

}  // namespace zelvanta
