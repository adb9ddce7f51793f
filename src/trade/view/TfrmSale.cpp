/*
 * Sets up a fixed-size dialog, owned by the main form as its Qt parent.
 */
#include "trade/view/TfrmSale.h"

#include "flow/view/TfrmMainform.h"

namespace zelvanta {

TfrmSale::TfrmSale(TfrmMainform& main) : QDialog(&main), main_(main) {
  setObjectName("frmSale");
  setWindowTitle(" ");
  setFixedSize(695, 474);
}

}  // namespace zelvanta
