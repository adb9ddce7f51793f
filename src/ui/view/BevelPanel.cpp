/*
 * Paints the flat panels and line frames of the game's windows. The setters of a panel store a
 * value and ask for a repaint; paintEvent then draws either the picture alone or the face with its
 * two bevels. A separate helper keeps a disabled widget's colours.
 */
#include "ui/view/BevelPanel.h"

#include <QPainter>
#include <QPalette>

namespace zelvanta {
namespace {

void DrawBevel(QPainter& painter, const QRect& r, BevelPanel::Bevel bevel) {
  if (bevel == BevelPanel::Bevel::None) return;
  const QColor light(255, 255, 255);
  const QColor shadow(128, 128, 128);
  const bool raised = bevel == BevelPanel::Bevel::Raised;
  painter.setPen(raised ? light : shadow);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(raised ? shadow : light);
  // Drawn second, so this pair's colour wins the bottom left and top right corners that both pairs
  // share.
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

// The room a bevel takes on each side, used to place the inner one.
int Width(BevelPanel::Bevel bevel) { return bevel == BevelPanel::Bevel::None ? 0 : 1; }

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent), colour_(192, 192, 192) {}

void BevelPanel::setColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void BevelPanel::setBevels(Bevel outer, Bevel inner, int borderWidth) {
  outer_ = outer;
  inner_ = inner;
  border_ = borderWidth;
  update();
}

void BevelPanel::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    painter.drawPixmap(rect(), picture_);
    return;
  }
  painter.fillRect(rect(), colour_);
  const QRect outerRect = rect();
  DrawBevel(painter, outerRect, outer_);
  // With a raised outer bevel and a border of 3 the inner bevel starts 1 + 3 = 4 pixels in on
  // every side.
  const int in = Width(outer_) + border_;
  DrawBevel(painter, outerRect.adjusted(in, in, -in, -in), inner_);
}

BevelFrame::BevelFrame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void BevelFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Light outline offset against a dark one: a raised frame.
  const QRect r = rect();
  painter.setPen(QColor(128, 128, 128));
  // A one-pixel pen draws drawRect's right and bottom edges one pixel beyond its size, hence the
  // -1.
  painter.drawRect(r.adjusted(0, 0, -1, -1));
  painter.setPen(QColor(255, 255, 255));
  painter.drawRect(r.adjusted(1, 1, -1, -1));
}

// Copies the palette as it is now; colours changed later need another call.
void KeepColoursWhenDisabled(QWidget* widget) {
  QPalette palette = widget->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
  }
  widget->setPalette(palette);
}

}  // namespace zelvanta
