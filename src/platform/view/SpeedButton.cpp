#include "platform/view/SpeedButton.h"

#include <QDialog>

#include "platform/view/Pace.h"

namespace zelvanta {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(this, &QAbstractButton::clicked, this, &SpeedButton::onClicked);
}

void SpeedButton::setGroupIndex(int group) {
  group_ = group;
  setCheckable(group > 0);
}

void SpeedButton::setDownState(bool down) {
  if (group_ == 0) return;
  setChecked(down);
  if (down) releaseSiblings();
}

void SpeedButton::setPicture(const QPixmap& picture) {
  setIcon(QIcon(picture));
  setIconSize(picture.deviceIndependentSize().toSize());
}

void SpeedButton::copyPictureFrom(const SpeedButton* other) {
  setIcon(other->icon());
  setIconSize(other->iconSize());
}

void SpeedButton::nextCheckState() {
  if (group_ == 0 || !Pace::MayAct(this)) return;
  // A grouped button pressed again stays down unless the group allows all up.
  if (isChecked() && !allowAllUp_) return;
  setChecked(!isChecked());
  if (isChecked()) releaseSiblings();
}

void SpeedButton::releaseSiblings() {
  if (group_ == 0 || !parentWidget()) return;
  for (SpeedButton* sibling : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
    if (sibling != this && sibling->group_ == group_) sibling->setChecked(false);
  }
}

void SpeedButton::onClicked() {
  // Nothing of the game runs in the middle of a wait, however the click came.
  if (!Pace::MayAct(this)) return;
  emit activated();
  if (modalResult_ == 0) return;
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->done(modalResult_);
      return;
    }
  }
}

}  // namespace zelvanta
