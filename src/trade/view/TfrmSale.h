/*
 * Declares a dialog that keeps a reference to its main form.
 */
#pragma once

#include <QDialog>

namespace zelvanta {

class TfrmMainform;

class TfrmSale : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSale(TfrmMainform& main);

 private:
  TfrmMainform& main_;
};

}  // namespace zelvanta
