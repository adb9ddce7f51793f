/*
 * Declares a dialog that keeps a reference to the main window it is given.
 */
#pragma once

#include <QDialog>

namespace zelvanta {

class TfrmMainform;

class TfrmStart : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStart(TfrmMainform& main);

 private:
  TfrmMainform& main_;
};

}  // namespace zelvanta
