#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace zelvanta {

class SpeedButton;
class TfrmMainform;

// Saves the running game into one of five slots, restores one, clears one,
// and shows a short summary of what a slot holds.
class TfrmSave : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSave(TfrmMainform& main);

  // Shows the dialog modally: 1 save mode, anything else restore mode.
  void Open(int mode);

  void FormShow();
  void ShowSlotSummary(int n);
  void btnMemo1Click(int n);
  void btnDel1Click(int n);
  void btnSave1Click(int n);

  int nSaveMode = 2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SaveInto(int n);
  void RestoreFrom(int n);

  TfrmMainform& main_;
  QLabel* panTitle_ = nullptr;
  QLabel* Label2_ = nullptr;
  SpeedButton* btnMemo_[6] = {};
  SpeedButton* btnSave_[6] = {};
  SpeedButton* btnDel_[6] = {};
  SpeedButton* btnSaveGlyph_ = nullptr;
  SpeedButton* btnOpenGlyph_ = nullptr;
  QPlainTextEdit* Memo1_ = nullptr;
};

}  // namespace zelvanta
