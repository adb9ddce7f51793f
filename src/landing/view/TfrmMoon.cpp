#include "landing/view/TfrmMoon.h"

#include "flow/view/TfrmMainform.h"

namespace zelvanta {

TfrmMoon::TfrmMoon(TfrmMainform& main) : QDialog(&main), main_(main) {
  setObjectName("frmMoon");
  setWindowTitle("  ");
  setFixedSize(708, 453);
}

}  // namespace zelvanta
