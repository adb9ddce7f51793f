/*
 * Sets up an empty dialog of fixed size with the main window as its Qt parent.
 */
#include "flow/view/TfrmStart.h"

#include "flow/view/TfrmMainform.h"

namespace zelvanta {

TfrmStart::TfrmStart(TfrmMainform& main) : QDialog(&main), main_(main) {
  setObjectName("frmStart");
  setWindowTitle("Zelvanta 게임을 시작합니다!!!");
  setFixedSize(636, 388);
}

}  // namespace zelvanta
