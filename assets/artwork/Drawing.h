#pragma once

// Small drawing helpers shared by the picture generator's files. Everything
// here is deterministic: the same build draws the same pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <string>

#include "model/Board.h"

namespace zelvanta::art {

// Every picture is drawn twice: at its own size and at twice that size for
// screens with more pixels per logical pixel. A canvas has the pixels of the
// scale in force but keeps its logical size, so drawing code works in logical
// pixels throughout.
void SetCanvasScale(int scale);
int CanvasScale();
QImage Canvas(int width, int height, QImage::Format format);
// The whole canvas in logical pixels.
QRectF Area(const QImage& image);

// Text of the game state (UTF-8) as a QString.
QString Text(const std::string& utf8);

// The game's Korean font at a pixel size; hinting stays on so small Hangul is crisp.
QFont ArtFont(qreal pixelSize, bool bold = false);

// Draws one line of text in rect with the alignment given. A text wider than
// the rect is squeezed horizontally to fit instead of being clipped.
void DrawFittedText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
                    Qt::Alignment align = Qt::AlignCenter);

// Same, with a dark halo around the letters so the text reads over pictures.
void DrawHaloText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
                  const QColor& halo, Qt::Alignment align = Qt::AlignCenter);

// A small seeded generator: scattered stars and clouds look the same on every build.
class ArtRandom {
 public:
  explicit ArtRandom(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  double Next();  // 0 <= x < 1
  double Range(double low, double high) { return low + (high - low) * Next(); }

 private:
  uint32_t state_;
};

// Deep space: a dark diagonal gradient, soft nebula clouds and stars.
void FillSpace(QPainter& p, const QRectF& rect, uint32_t seed, int stars, int clouds = 3);
// The same inside a rectangle with rounded corners; the painter is left as it was.
void FillRoundedSpace(QPainter& p, const QRectF& rect, qreal radius, uint32_t seed, int stars, int clouds = 3);
// One soft cloud of colour, strongest at its centre.
void DrawNebula(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);
// count small stars of random size up to maxRadius, inside rect.
void DrawStarField(QPainter& p, const QRectF& rect, int count, uint32_t seed, qreal maxRadius = 1.2);
// A four-pointed twinkle with a glow.
void DrawSparkle(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);
// A five-pointed star, point up.
void DrawFivePointStar(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill, const QColor& outline);
// A lit sphere; tilted rings around it when ring is true.
void DrawPlanet(QPainter& p, const QPointF& centre, qreal radius, const QColor& base, bool ring = false);
// Grey cratered moon.
void DrawMoon(QPainter& p, const QPointF& centre, qreal radius);
// Blue and green Earth.
void DrawEarth(QPainter& p, const QPointF& centre, qreal radius);
// A rocket filling box, nose towards angle degrees (0 = up, 90 = right).
void DrawRocket(QPainter& p, const QRectF& box, const QColor& hull, qreal angle = 0);
// A whirl of light around a black centre.
void DrawBlackHole(QPainter& p, const QPointF& centre, qreal radius);

// Buildings: a base is a glass dome on a foot, the hotel a lit tower. Both
// stand on the bottom edge of box and fill it.
void DrawBaseDome(QPainter& p, const QRectF& box);
void DrawHotelTower(QPainter& p, const QRectF& box);

// The picture that stands for a square on the board and its card: a planet or
// a constellation for a land, a rocket for a spaceship, and so on. Fills box.
void DrawSquareEmblem(QPainter& p, const BoardCatalogue& board, int square, const QRectF& box);

// The colour of a land's colour group 1..11; grey for anything else.
QColor GroupColour(int group);

// A light card face with rounded corners and a thin frame of the given colour.
void DrawCardFace(QPainter& p, const QRectF& rect, const QColor& frame);

// Whole pictures that the help page shows again in small.
QImage BoardPicture(const BoardCatalogue& board);                 // the board, 672 x 650
QImage DeedCardPicture(const BoardCatalogue& board, int square);  // a square's card, 166 x 240
QImage BuildingCardPicture(int count);                            // 0..3 bases or 4 the hotel, 230 x 144

}  // namespace zelvanta::art
