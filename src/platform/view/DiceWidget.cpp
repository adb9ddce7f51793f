/*
 * Rolls and draws a die. start() restarts the clock and switches the timer on; each tick then
 * reaches onTick(), which shows a new face and decides whether the roll is over. It is over once
 * the scaled roll time has passed and the die set by stopAfter(), if any, has stopped.
 */
#include "platform/view/DiceWidget.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/view/Accessibility.h"

namespace zelvanta {
namespace {
constexpr int kRollMs = 500;
}

DiceWidget::DiceWidget(int intervalMs, Random& random, QWidget* parent)
    : QWidget(parent), random_(random), timer_(intervalMs, this) {
  InstallAccessibleControls();
  connect(&timer_, &GameTimer::tick, this, &DiceWidget::onTick);
  setAccessibleName("주사위");
}

void DiceWidget::setFace(int face) {
  face_ = face;
  update();
}

void DiceWidget::start() {
  clock_.start();
  timer_.setEnabled(true);
}

void DiceWidget::onTick() {
  // A face other than the one showing: draw among the five others.
  int next = random_.Between(1, 5);
  // With 3 showing, draws of 1 and 2 stand, while 3, 4 and 5 become 4, 5 and 6.
  if (next >= face_) ++next;
  setFace(next);
  if (clock_.elapsed() >= Pace::Scaled(kRollMs) && (first_ == nullptr || !first_->isRolling())) {
    // Switched off before the signal, so that a receiver already finds isRolling() false.
    timer_.setEnabled(false);
    emit stopped();
  }
}

void DiceWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(rect()).adjusted(3, 3, -3, -3);
  QPainterPath path;
  path.addRoundedRect(body, body.width() * 0.18, body.height() * 0.18);
  QLinearGradient shade(body.topLeft(), body.bottomRight());
  shade.setColorAt(0, QColor(255, 255, 255));
  shade.setColorAt(1, QColor(222, 222, 230));
  painter.fillPath(path, shade);
  painter.setPen(QPen(QColor(60, 60, 70), 1.5));
  painter.drawPath(path);

  // Pip places on a 3x3 grid, read row by row.
  static const char* const kPips[] = {"", "....o....", "o.......o", "o...o...o", "o.o...o.o", "o.o.o.o.o", "o.oo.oo.o"};
  // A face outside 1 to 6 takes the pattern of 1, which keeps the index inside the table.
  const char* pips = kPips[face_ >= 1 && face_ <= 6 ? face_ : 1];
  const double cell = body.width() / 4.0;
  const double radius = body.width() * 0.09;
  painter.setPen(Qt::NoPen);
  painter.setBrush(face_ == 1 ? QColor(200, 20, 40) : QColor(30, 30, 40));
  for (int i = 0; i < 9; ++i) {
    if (pips[i] != 'o') continue;
    const QPointF centre(body.left() + cell * (1 + i % 3), body.top() + cell * (1 + i / 3));
    painter.drawEllipse(centre, face_ == 1 ? radius * 1.4 : radius, face_ == 1 ? radius * 1.4 : radius);
  }
}

}  // namespace zelvanta
