#pragma once

#include <QDialog>

namespace zelvanta {

class TfrmMainform;

class TfrmSave : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSave(TfrmMainform& main);

 private:
  TfrmMainform& main_;
};

}  // namespace zelvanta
