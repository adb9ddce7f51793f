#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace zelvanta {

// A panel in the game's window style: a coloured face, an outer and an inner
// bevel (raised, lowered or none) with a border between them, and an optional
// picture that covers the face.
class BevelPanel : public QWidget {
 public:
  enum class Bevel { None, Raised, Lowered };

  explicit BevelPanel(QWidget* parent = nullptr);

  void setColour(const QColor& colour);
  QColor colour() const { return colour_; }
  void setBevels(Bevel outer, Bevel inner, int borderWidth);
  // Stretched over the whole face, bevels included.
  void setPicture(const QPixmap& picture);
  // Where children start: outer bevel, border and inner bevel.

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
  int border_ = 0;
  QPixmap picture_;
};

// A raised frame drawn as lines only, over whatever lies beneath.
class BevelFrame : public QWidget {
 public:
  explicit BevelFrame(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Disabled controls keep the colours they have when enabled: the game
// disables panels to stop input, not to grey them out.
void KeepColoursWhenDisabled(QWidget* widget);

}  // namespace zelvanta
