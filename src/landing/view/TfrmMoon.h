/*
 * Declares a dialog that keeps a reference to its parent main form.
 */
#pragma once

#include <QDialog>

namespace zelvanta {

class TfrmMainform;

class TfrmMoon : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMoon(TfrmMainform& main);

 private:
  TfrmMainform& main_;
};

}  // namespace zelvanta
