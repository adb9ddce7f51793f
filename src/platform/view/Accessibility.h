#pragma once

#include <QWidget>

class QComboBox;
class QPainter;

namespace zelvanta {

// Screen-reader descriptions of the game's own controls: a picture button
// is pressed by the accessible "press" and "toggle" actions exactly as by a
// click, and a die tells its face. Called by those controls as they are
// made; installing twice changes nothing.
void InstallAccessibleControls();

// A picture that only decorates (a background, a name plate): a screen
// reader passes it by.
void MarkDecorative(QWidget* picture);

// A choice named with what is chosen ("게임자 2 종류: 컴퓨터"): on Linux Qt
// names a combo box by its value alone, so boxes side by side sound alike.
void NameWithChoice(QComboBox* box);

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
  // Said even when the words are the last ones again: a new dialog that
  // reads like the last one is news all the same.
  void SayAgain(const QString& text);
  const QString& lastSaid() const { return last_; }

 signals:
  void said(const QString& text);

 private:
  QString last_;
};

}  // namespace zelvanta
