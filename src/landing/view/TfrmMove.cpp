/*
 * Sets up a dialog of fixed size, 493 by 459, owned by the main form.
 */
#include "landing/view/TfrmMove.h"

#include "flow/view/TfrmMainform.h"

namespace zelvanta {

TfrmMove::TfrmMove(TfrmMainform& main) : QDialog(&main), main_(main) {
  setObjectName("frmMove");
  setWindowTitle("   ");
  setFixedSize(493, 459);
}

}  // namespace zelvanta
