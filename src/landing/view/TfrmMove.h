/*
 * Declares a dialog that keeps a reference to its parent main form.
 */
#pragma once

#include <QDialog>

namespace zelvanta {

class TfrmMainform;

class TfrmMove : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMove(TfrmMainform& main);

 private:
  TfrmMainform& main_;
};

}  // namespace zelvanta
