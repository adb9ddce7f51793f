#pragma once

#include <QDialog>

#include "ui/view/GameDialog.h"

class QLabel;
class QPlainTextEdit;

namespace zelvanta {

class PicturesOnFirstShow;
class SpeedButton;

// Saves the running game into one of five slots, restores one, clears one,
// and shows a short summary of what a slot holds.
class SaveDialog : public GameDialog {
  Q_OBJECT
 public:
  enum class Mode { kSave, kRestore };

  explicit SaveDialog(const DialogContext& context);

  // Shows the dialog modally.
  void Open(Mode mode);

  void OnShown();
  void ShowSlotSummary(int n);
  void onSlotClicked(int n);
  void onClearClicked(int n);
  void onSaveOrRestoreClicked(int n);

  Mode mode_ = Mode::kRestore;

 signals:
  // A saved game was read into the state: the main window shows it.
  void gameRestored(const GameState& restored);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A slot's caption, also the name a screen reader says for its row.
  void ShowSlotCaption(int n, const QString& caption);
  void SaveInto(int n);
  void RestoreFrom(int n);

  QLabel* panTitle_ = nullptr;
  QLabel* actionHeading_ = nullptr;
  SpeedButton* btnMemo_[6] = {};
  SpeedButton* btnSave_[6] = {};
  SpeedButton* btnDel_[6] = {};
  SpeedButton* btnSaveGlyph_ = nullptr;
  SpeedButton* btnOpenGlyph_ = nullptr;
  QPlainTextEdit* memoView_ = nullptr;
};

}  // namespace zelvanta
