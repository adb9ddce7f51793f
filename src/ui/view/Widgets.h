#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QAbstractButton;
class QFont;
class QLabel;
class QWidget;

namespace zelvanta {

class BevelPanel;
class SpeedButton;

// The controls every window builds, each named, placed and dressed alike.

// A bevelled panel of one colour.
BevelPanel* MakePanel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour);

// A picture stretched to its place, described for screen readers.
QLabel* MakePicture(QWidget* parent, const QString& name, const QRect& place, const QString& description);

// A picture button; its hint is the tooltip and the accessible name.
SpeedButton* MakePictureButton(QWidget* parent, const QString& name, const QRect& place, const QPixmap& picture,
                               const QString& hint = {});

// A centred caption dressed by a style sheet.
QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                    const QString& style);

// A player's name (or another line that may be too long) as it fits in
// width pixels of the font: cut at the end with "…", followed by the suffix
// whole. A name that fits is left as it is.
QString Elided(const QFont& font, const QString& name, int width, const QString& suffix = {});

// The text on the label, cut like Elided to the label's width; the whole
// text is its tooltip and its accessible name.
void ShowElided(QLabel* label, const QString& text);

// Runs work once, just before the widget is first shown (also when it is
// shown as part of its window or page): for contents that cost time to make
// and may never be seen.
void OnFirstShow(QWidget* widget, std::function<void()> work);

}  // namespace zelvanta
