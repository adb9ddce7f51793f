#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

class QWidget;

// Small pieces of the windows' common look.
namespace zelvanta {

// A game text (UTF-8) for a control.
QString QtText(std::string_view text);

// A font of the given family at a size in pixels, so the layout does not
// follow the desktop's font scaling.
QFont PixelFont(const char* family, int pixels, bool bold = false);
inline QFont GulimChe(int pixels, bool bold = false) { return PixelFont("굴림체", pixels, bold); }

// Background and text colour of a panel or label.
void Paint(QWidget* widget, const QColor& face, const QColor& text);

// Colour of player 1, 2 or 3 (any other number: player 1's).
QColor PlayerColour(int p);

}  // namespace zelvanta
