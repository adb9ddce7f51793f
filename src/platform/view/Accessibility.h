#pragma once

#include <QWidget>

class QPainter;

namespace zelvanta {

// Screen-reader descriptions of the game's own controls: a picture button
// is pressed by the accessible "press" and "toggle" actions exactly as by a
// click, and a die tells its face. Called by those controls as they are
// made; installing twice changes nothing.
void InstallAccessibleControls();

// The frame a control shows while it has the keyboard focus: a dark outline
// around a gold ring, inside `area`, readable on light and dark pictures.
void DrawFocusFrame(QPainter& painter, const QRect& area);

// Speaks changes a screen reader would not notice by itself (a new status
// line, a timed notice, the card drawn). An invisible notification inside
// its window: each announcement becomes its accessible name and shows it
// anew, which a screen reader reads out at once; said() reports it too.
// Words the same as the last ones are not said again.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* window);

  void Say(const QString& text);
  const QString& lastSaid() const { return last_; }

 signals:
  void said(const QString& text);

 private:
  QString last_;
};

}  // namespace zelvanta
