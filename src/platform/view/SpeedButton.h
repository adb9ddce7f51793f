#pragma once

#include <QToolButton>

namespace zelvanta {

// A picture button that can stay down, form a radio group with its siblings
// of the same group number, and carry a modal result that ends its dialog
// once its click handlers have run. Tab reaches it (a mouse press does not
// take the focus), Space or Enter presses it, the arrow keys move to the
// nearest button that way among its siblings of the same group (ungrouped
// ones among the ungrouped), or along the Tab order when there is none, and
// it shows a focus frame while it has the focus. During a blocking wait it
// does nothing unless it answers during waits (Pace).
class SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent = nullptr);

  // Buttons of one parent with the same group number > 0 are mutually
  // exclusive; with allowAllUp a pressed one can be raised again.
  void setGroupIndex(int group);
  void setAllowAllUp(bool allow) { allowAllUp_ = allow; }
  bool allowAllUp() const { return allowAllUp_; }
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
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void onClicked();
  void releaseSiblings();
  // The nearest sibling of this group that Tab can reach, in the arrow's way.
  SpeedButton* GroupNeighbour(int key) const;

  int group_ = 0;
  bool allowAllUp_ = false;
  int modalResult_ = 0;
};

}  // namespace zelvanta
