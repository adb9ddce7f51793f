/*
 * A click arrives in two steps: nextCheckState settles the down state, then onClicked emits
 * activated and ends the dialog if a modal result is set. Both steps ask Pace first. No list of a
 * group is kept: its members are looked up among the parent's direct children whenever one goes
 * down or an arrow key is pressed.
 */
#include "platform/view/SpeedButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <limits>

#include "platform/view/Accessibility.h"
#include "platform/view/Pace.h"

namespace zelvanta {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  InstallAccessibleControls();
  setFocusPolicy(Qt::TabFocus);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(this, &QAbstractButton::clicked, this, &SpeedButton::onClicked);
}

void SpeedButton::setGroupIndex(int group) {
  group_ = group;
  setCheckable(group > 0);
}

// Raising a button this way ignores allowAllUp_, so a group may be left with none down.
void SpeedButton::setDownState(bool down) {
  if (group_ == 0) return;
  setChecked(down);
  if (down) releaseSiblings();
}

void SpeedButton::setPicture(const QPixmap& picture) {
  setIcon(QIcon(picture));
  // Measured in logical pixels: a picture 64 pixels wide with ratio 2 gives an icon 32 wide.
  setIconSize(picture.deviceIndependentSize().toSize());
}

void SpeedButton::copyPictureFrom(const SpeedButton* other) {
  setIcon(other->icon());
  setIconSize(other->iconSize());
}

// Qt calls this before it emits clicked, so handlers of activated already see the new button down
// and its siblings up.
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
  // Read after the handlers have run, so they may still change the result but must not delete the
  // button. Without a dialog among its ancestors the result has no effect.
  if (modalResult_ == 0) return;
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->done(modalResult_);
      return;
    }
  }
}

void SpeedButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key clicks once. Its repeats are swallowed too, so Enter does not go on to the
      // dialog's default button.
      if (!event->isAutoRepeat()) click();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (SpeedButton* next = GroupNeighbour(event->key())) {
        next->setFocus(Qt::TabFocusReason);
      } else {
        const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        focusNextPrevChild(forward);
      }
      return;
    default:
      QToolButton::keyPressEvent(event);
  }
}

SpeedButton* SpeedButton::GroupNeighbour(int key) const {
  if (!parentWidget()) return nullptr;
  const QPoint from = geometry().center();
  SpeedButton* best = nullptr;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (SpeedButton* other : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
    if (other == this || other->group_ != group_ || !other->isVisible() || !other->isEnabled() ||
        !(other->focusPolicy() & Qt::TabFocus)) {
      continue;
    }
    const QPoint to = other->geometry().center();
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // Ahead along the arrow, and how far off its line.
    int ahead = 0;
    int aside = 0;
    switch (key) {
      case Qt::Key_Left:
        // Screen y grows downward, so ahead is -dy for the up arrow and dy for the down arrow.
        ahead = -dx, aside = dy;
        break;
      case Qt::Key_Right:
        ahead = dx, aside = dy;
        break;
      case Qt::Key_Up:
        ahead = -dy, aside = dx;
        break;
      default:
        ahead = dy, aside = dx;
        break;
    }
    // Leaves out buttons behind and those exactly level with this one.
    if (ahead <= 0) continue;
    // Straying off the line weighs more than going further along it.
    const long long distance = static_cast<long long>(ahead) * ahead + 4LL * aside * aside;
    // On a tie the earlier child of the parent stays chosen.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = other;
    }
  }
  return best;
}

void SpeedButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // The style's own focus mark would sit under the game's frame.
  option.state &= ~QStyle::State_HasFocus;
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  // Drawn last so that it lies over the button.
  if (hasFocus()) DrawFocusFrame(painter, rect());
}

}  // namespace zelvanta
