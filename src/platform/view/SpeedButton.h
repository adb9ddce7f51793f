#pragma once

#include <QToolButton>

namespace zelvanta {

// A picture button that can stay down, form a radio group with its siblings
// of the same group number, and carry a modal result that ends its dialog
// once its click handlers have run. During a blocking wait it does nothing
// unless it answers during waits (Pace).
class SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent = nullptr);

  // Buttons of one parent with the same group number > 0 are mutually
  // exclusive; with allowAllUp a pressed one can be raised again.
  void setGroupIndex(int group);
  void setAllowAllUp(bool allow) { allowAllUp_ = allow; }
  // The "down" state of a grouped button (distinct from a press in progress).
  void setDownState(bool down);
  bool downState() const { return isChecked(); }
  // 0: none; otherwise QDialog::done(result) after the click handlers.
  void setModalResult(int result) { modalResult_ = result; }
  int modalResult() const { return modalResult_; }
  void setPicture(const QPixmap& picture);
  void copyPictureFrom(const SpeedButton* other);

 signals:
  // A click: handlers connect here, and a button with a modal result ends
  // its dialog after the last of them returns. (QAbstractButton::click()
  // performs a click by program.)
  void activated();

 protected:
  void nextCheckState() override;

 private:
  void onClicked();
  void releaseSiblings();

  int group_ = 0;
  bool allowAllUp_ = false;
  int modalResult_ = 0;
};

}  // namespace zelvanta
