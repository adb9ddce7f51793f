/*
 * Stateless helpers that turn plain values into Qt texts, fonts and colours.
 */
#include "platform/view/Look.h"

#include <QPalette>
#include <QWidget>

namespace zelvanta {

// The size is passed along because a string_view need not end in a zero byte.
QString QtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont PixelFont(const char* family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void Paint(QWidget* widget, const QColor& face, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  // Without this a plain child widget would not paint its Window colour.
  widget->setAutoFillBackground(true);
}

QColor PlayerColour(int p) {
  if (p == 2) return QColor(0x93, 0xC9, 0x37);
  if (p == 3) return QColor(0x7E, 0xAF, 0xE7);
  return QColor(0xEA, 0xCA, 0xEC);
}

}  // namespace zelvanta
