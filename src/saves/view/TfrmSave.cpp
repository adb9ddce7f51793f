#include "saves/view/TfrmSave.h"

#include "flow/view/TfrmMainform.h"

namespace zelvanta {

TfrmSave::TfrmSave(TfrmMainform& main) : QDialog(&main), main_(main) {
  setObjectName("frmSave");
  setWindowTitle(" ");
  setFixedSize(493, 459);
}

}  // namespace zelvanta
