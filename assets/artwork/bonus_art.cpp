// The thirteen Moon and thirteen Earth bonus cards, the two card backs and
// the card picker's title strip and decoration.

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Drawing.h"
#include "interface_paint.h"
#include "landing/CardDecks.h"
#include "platform/Pictures.h"

namespace zelvanta::art {
namespace {

using ui::Blend;
using ui::RoundPen;

constexpr qreal kPi = 3.14159265358979323846;
// The body colour handed to the rocket in the card pictures below and in the picker decoration, so
// a change here repaints them together.
const QColor kHull(226, 230, 242);

// ---------------------------------------------------------------------------
// Card pictures. Each draws into a 100 x 100 box on a dark round window of space.

void GroundArc(QPainter& p, const QColor& colour) {
  // The big ellipse has its centre at y 132, below the 100 x 100 box, and a half height of 50, so
  // the horizon peaks at y 82. It also runs past both sides of the box; the round clip set in
  // DrawCard trims it. Pictures that stand something on this ground place its foot near y 80 to
  // 86.
  QRadialGradient ground(QPointF(40, 100), 80);
  ground.setColorAt(0, colour.lighter(125));
  ground.setColorAt(1, colour.darker(160));
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawEllipse(QPointF(50, 132), 82, 50);
  p.setBrush(colour.darker(140));
  // The two craters keep below the curve: at x 26 the horizon lies near y 84, while the crater
  // there starts at y 87.5.
  p.drawEllipse(QPointF(26, 90), 7, 2.5);
  p.drawEllipse(QPointF(70, 94), 9, 3);
}

// A cloud of three overlapping circles. They are translucent, so the overlaps look denser than the
// rims. The function leaves the painter without a pen and with a grey brush, and a caller that
// draws next has to set its own.
void Puff(QPainter& p, const QPointF& at, qreal r, int alpha) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 170, 180, alpha));
  p.drawEllipse(at, r, r);
  p.drawEllipse(at + QPointF(r * 0.8, -r * 0.3), r * 0.75, r * 0.75);
  p.drawEllipse(at + QPointF(-r * 0.7, -r * 0.4), r * 0.65, r * 0.65);
}

// Strokes the path, then puts a filled head on its end. The head scales with the line width and
// reaches 1.6 widths beyond the last point of the path, so the path should stop that much short of
// the target: at width 2.2 the point lands about 3.5 units further on.
void Arrow(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width) {
  p.save();
  p.setPen(RoundPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  const qreal end = path.percentAtLength(path.length());
  const QPointF tip = path.pointAtPercent(end);
  const qreal angle = path.angleAtPercent(end) * kPi / 180;
  // Qt measures path angles counter-clockwise in degrees while the painter's y axis points down,
  // hence the minus sign. A path that ends going straight up has angle 90, which gives the
  // direction (0, -1) and the normal (1, 0).
  const QPointF dir(std::cos(angle), -std::sin(angle));
  const QPointF normal(-dir.y(), dir.x());
  QPainterPath head;
  head.moveTo(tip + dir * width * 1.6);
  head.lineTo(tip - dir * width * 1.4 + normal * width * 1.8);
  head.lineTo(tip - dir * width * 1.4 - normal * width * 1.8);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(head);
  p.restore();
}

void Wrench(QPainter& p, const QPointF& from, const QPointF& to, qreal width) {
  p.save();
  p.setPen(RoundPen(QColor(60, 64, 80), width + 1.6));
  p.drawLine(from, to);
  p.setPen(RoundPen(QColor(200, 204, 216), width));
  p.drawLine(from, to);
  // An open jaw at the far end.
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  QPainterPath jaw;
  jaw.addEllipse(to, width * 1.5, width * 1.5);
  QPainterPath mouth;
  // The mouth is cut in local axes with the opening towards negative y. It reaches 2 widths out
  // while the jaw's radius is 1.5 widths, so the cut breaks through the rim and leaves an open jaw
  // instead of a hole.
  mouth.addRect(QRectF(-width * 0.5, -width * 2, width, width * 2.2));
  QTransform turn;
  turn.translate(to.x(), to.y());
  // The extra 90 degrees turns local up into the direction of the shaft. From (70, 86) to (84, 66)
  // the shaft's angle is about -55, so the mouth turns by 35 degrees and opens away from the
  // handle.
  turn.rotate(std::atan2(d.y(), d.x()) * 180 / kPi + 90);
  jaw = jaw.subtracted(turn.map(mouth));
  p.setPen(QPen(QColor(60, 64, 80), 0.9));
  p.setBrush(QColor(200, 204, 216));
  p.drawPath(jaw);
  p.restore();
}

// Everything is laid out around the ticket's centre after the painter is moved and turned, so rect
// gives the size and place before the tilt. Most measures are shares of the width or height, which
// lets tickets of different sizes keep their proportions.
void Ticket(QPainter& p, const QRectF& rect, const QColor& colour, const QString& word, qreal angle) {
  p.save();
  p.translate(rect.center());
  p.rotate(angle);
  const QRectF body(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height());
  QPainterPath shape;
  shape.addRoundedRect(body, 3, 3);
  const qreal notch = rect.height() * 0.16;
  QPainterPath bites;
  // Half circles bitten out of both short ends. The dashed inner border is inset by 1.3 notches so
  // that it clears them: a ticket 34 high has a notch of 5.4 and an inset of about 7.1.
  bites.addEllipse(QPointF(body.left(), 0), notch, notch);
  bites.addEllipse(QPointF(body.right(), 0), notch, notch);
  shape = shape.subtracted(bites);
  QLinearGradient fill(body.topLeft(), body.bottomRight());
  fill.setColorAt(0, colour.lighter(140));
  fill.setColorAt(0.5, colour);
  fill.setColorAt(1, colour.darker(130));
  p.setPen(QPen(colour.darker(200), 1.2));
  p.setBrush(fill);
  p.drawPath(shape);
  QPen dashes(colour.darker(170), 0.9, Qt::DashLine);
  p.setPen(dashes);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(body.adjusted(notch * 1.3, 3, -notch * 1.3, -3), 2, 2);
  DrawFivePointStar(p, QPointF(body.left() + body.width() * 0.24, 0), rect.height() * 0.22, QColor(255, 250, 220),
                    colour.darker(200));
  // The star sits at 24 percent of the width and the word fills 40 to 90 percent. On a ticket 80
  // wide that is x -20.8 for the star and -8 to 32 for the word, so the two don't meet.
  DrawFittedText(p, QRectF(body.left() + body.width() * 0.4, body.top(), body.width() * 0.5, body.height()), word,
                 ArtFont(rect.height() * 0.3, true), colour.darker(260));
  p.restore();
}

// The links are pairs of indices into stars and are not checked, so each must be below the number
// of stars. Lines go first so that the sparkles cover their ends, and every third star, from index
// 0, is drawn larger.
void Constellation(QPainter& p, const std::vector<QPointF>& stars, const std::vector<std::pair<int, int>>& links) {
  p.setPen(RoundPen(QColor(150, 200, 255, 170), 1.3));
  for (const auto& [a, b] : links) p.drawLine(stars[a], stars[b]);
  for (size_t i = 0; i < stars.size(); ++i) DrawSparkle(p, stars[i], i % 3 == 0 ? 6.5 : 4.5, QColor(255, 244, 200));
}

// The figure is built around a point at the neck: it reaches 26 units up to the top of the helmet
// and 46 down to the feet, times scale. At scale 1.05 and y 48 it fills about y 21 to 96 of the
// box.
void Astronaut(QPainter& p, const QPointF& at, qreal scale) {
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  const QPen edge(QColor(50, 56, 80), 1.2);
  p.setPen(edge);
  // Backpack, legs, arms, body, helmet.
  p.setBrush(QColor(170, 176, 196));
  p.drawRoundedRect(QRectF(-16, -4, 32, 30), 5, 5);
  p.setBrush(QColor(242, 244, 250));
  p.drawRoundedRect(QRectF(-12, 26, 10, 20), 4, 4);
  p.drawRoundedRect(QRectF(2, 26, 10, 20), 4, 4);
  p.drawRoundedRect(QRectF(-24, 2, 10, 24), 4, 4);
  p.drawRoundedRect(QRectF(14, 2, 10, 24), 4, 4);
  p.drawRoundedRect(QRectF(-14, 0, 28, 32), 7, 7);
  p.setBrush(QColor(80, 120, 200));
  p.drawRect(QRectF(-6, 8, 12, 9));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 90, 80));
  p.drawEllipse(QPointF(-2.5, 12.5), 1.6, 1.6);
  p.setBrush(QColor(120, 230, 120));
  p.drawEllipse(QPointF(2.5, 12.5), 1.6, 1.6);
  // The outline was switched off for the two small lights, so it has to come back before the
  // helmet, which covers the top of the body.
  p.setPen(edge);
  p.setBrush(QColor(242, 244, 250));
  p.drawEllipse(QPointF(0, -12), 15, 14);
  QLinearGradient visor(QPointF(-10, -20), QPointF(10, -4));
  visor.setColorAt(0, QColor(255, 214, 110));
  visor.setColorAt(0.5, QColor(60, 90, 170));
  visor.setColorAt(1, QColor(20, 30, 70));
  p.setBrush(visor);
  p.drawRoundedRect(QRectF(-10, -19, 20, 13), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QPointF(-5, -15), 3, 1.6);
  p.restore();
}

// Parts are painted from back to front: the antennae before the head, which hides their roots, and
// the body before the head, so the chin lies over it. The origin is the middle of the head, which
// spans y -20 to 20.
void Alien(QPainter& p, const QPointF& at, qreal scale) {
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  const QColor skin(120, 210, 110);
  p.setPen(RoundPen(skin.darker(180), 1.6));
  p.drawLine(QPointF(-6, -16), QPointF(-12, -28));
  p.drawLine(QPointF(6, -16), QPointF(12, -28));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 90));
  p.drawEllipse(QPointF(-12, -28), 3, 3);
  p.drawEllipse(QPointF(12, -28), 3, 3);
  p.setPen(QPen(skin.darker(180), 1.2));
  QRadialGradient face(QPointF(-5, -8), 24);
  face.setColorAt(0, skin.lighter(130));
  face.setColorAt(1, skin.darker(130));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(-12, 12, 24, 22), 8, 8);
  QPainterPath head;
  head.moveTo(0, 20);
  // A cubic curve with both control points at x -22 comes out only three quarters of the way, so
  // the head is 16.5 wide on each side. The second curve mirrors the first.
  head.cubicTo(-22, 14, -22, -20, 0, -20);
  head.cubicTo(22, -20, 22, 14, 0, 20);
  p.drawPath(head);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(16, 20, 30));
  p.save();
  p.translate(-7, -2);
  // A positive turn is clockwise on screen, so the inner end of this eye drops. The other eye
  // turns by -25 and mirrors it.
  p.rotate(25);
  p.drawEllipse(QPointF(), 6, 3.6);
  p.restore();
  p.save();
  p.translate(7, -2);
  p.rotate(-25);
  p.drawEllipse(QPointF(), 6, 3.6);
  p.restore();
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(-8.5, -3.5), 1.4, 1.4);
  p.drawEllipse(QPointF(5.5, -3.5), 1.4, 1.4);
  p.setPen(RoundPen(skin.darker(200), 1.2));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, counter-clockwise from the right. Starting at 200
  // and spanning 140 degrees follows the lower half of the ellipse to 340, which makes a smile.
  p.drawArc(QRectF(-4, 6, 8, 5), 200 * 16, 140 * 16);
  p.restore();
}

// The pointer starts inside the bubble and is united with it, so one outline runs around both and
// no line crosses the joint. The tail point must lie outside rect to be seen.
void SpeechBubble(QPainter& p, const QRectF& rect, const QPointF& tail, const QString& words, const QColor& fill) {
  QPainterPath bubble;
  bubble.addRoundedRect(rect, rect.height() * 0.45, rect.height() * 0.45);
  QPainterPath pointer;
  pointer.moveTo(rect.center().x() - 5, rect.center().y());
  pointer.lineTo(tail);
  pointer.lineTo(rect.center().x() + 3, rect.center().y());
  pointer.closeSubpath();
  bubble = bubble.united(pointer);
  p.setPen(QPen(fill.darker(200), 1.2));
  p.setBrush(fill);
  p.drawPath(bubble);
  DrawFittedText(p, rect.adjusted(3, 0, -3, 0), words, ArtFont(rect.height() * 0.55, true), QColor(30, 30, 50));
}

// Twenty corners, 18 degrees apart, alternate between the outer and inner radius and give ten
// spikes. The added 0.1 radian turns the star slightly so that no spike lies flat on the x axis.
void Burst(QPainter& p, const QPointF& at, qreal outer, qreal inner, const QColor& colour) {
  QPainterPath star;
  for (int i = 0; i < 20; ++i) {
    const qreal r = i % 2 == 0 ? outer : inner;
    const qreal a = i * kPi / 10 + 0.1;
    const QPointF point(at.x() + r * std::cos(a), at.y() + r * std::sin(a));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  QRadialGradient fill(at, outer);
  fill.setColorAt(0, QColor(255, 255, 220));
  fill.setColorAt(0.5, colour);
  fill.setColorAt(1, colour.darker(130));
  p.setPen(QPen(colour.darker(180), 1));
  p.setBrush(fill);
  p.drawPath(star);
}

// Moon deck.
void PictureOffOrbit(QPainter& p) {
  DrawPlanet(p, QPointF(40, 60), 17, QColor(80, 140, 220));
  // Moving the origin to the planet's centre lets the dashed orbit tilt around the planet; the
  // restore puts the path and rocket that follow back into box coordinates.
  p.save();
  p.translate(40, 60);
  p.rotate(-15);
  p.setPen(QPen(QColor(200, 220, 255, 170), 1.3, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(), 34, 13);
  p.restore();
  QPainterPath drift;
  drift.moveTo(70, 46);
  drift.cubicTo(76, 36, 80, 28, 84, 20);
  p.setPen(QPen(QColor(255, 150, 120, 200), 1.4, Qt::DotLine));
  p.drawPath(drift);
  DrawRocket(p, QRectF(60, 8, 30, 34), kHull, 40);
  DrawFittedText(p, QRectF(12, 12, 24, 24), "!", ArtFont(26, true), QColor(255, 90, 70));
}

void PictureSafeReturn(QPainter& p) {
  GroundArc(p, QColor(150, 150, 160));
  DrawRocket(p, QRectF(34, 14, 32, 66), kHull, 0);
  DrawSparkle(p, QPointF(20, 28), 7, QColor(255, 214, 80));
  DrawSparkle(p, QPointF(80, 22), 8, QColor(255, 150, 200));
  DrawSparkle(p, QPointF(84, 56), 6, QColor(140, 220, 255));
  DrawSparkle(p, QPointF(16, 58), 5, QColor(160, 255, 160));
}

void PictureSpacesuit(QPainter& p) {
  Astronaut(p, QPointF(44, 48), 1.05);
  // A price tag hanging from the arm.
  p.setPen(QPen(QColor(230, 200, 120), 1));
  // The string begins on the astronaut's right arm, which at this scale covers about x 59 to 69
  // and y 50 to 75. Moving or rescaling the astronaut means moving the string and the tag too.
  p.drawLine(QPointF(68, 66), QPointF(72, 74));
  p.save();
  p.translate(78, 80);
  p.rotate(-18);
  QPainterPath tag;
  tag.moveTo(-12, -6);
  tag.lineTo(8, -6);
  tag.lineTo(14, 0);
  tag.lineTo(8, 6);
  tag.lineTo(-12, 6);
  tag.closeSubpath();
  p.setPen(QPen(QColor(120, 80, 0), 1));
  p.setBrush(palette::kGold);
  p.drawPath(tag);
  // The figure repeats the +10 of this card's badge in kDecks. The two are separate literals, so a
  // changed amount has to be edited in both places.
  DrawFittedText(p, QRectF(-12, -6, 20, 12), "10", ArtFont(9, true), QColor(80, 50, 0));
  p.restore();
}

void PictureBrokenShip(QPainter& p) {
  GroundArc(p, QColor(140, 136, 150));
  DrawRocket(p, QRectF(30, 14, 36, 66), kHull, -28);
  // The smoke thins as it rises: each puff is higher, smaller and more transparent than the one
  // before. The burst is drawn after them so that it covers the place the smoke comes from.
  Puff(p, QPointF(58, 40), 8, 170);
  Puff(p, QPointF(68, 26), 7, 130);
  Puff(p, QPointF(78, 14), 6, 90);
  Burst(p, QPointF(52, 50), 8, 4.5, QColor(255, 150, 40));
  Wrench(p, QPointF(70, 86), QPointF(84, 66), 3.6);
}

void PictureInterpreter(QPainter& p) {
  Alien(p, QPointF(32, 62), 1.0);
  // This tail ends beside the alien's right antenna, so the strange words are the alien's. The
  // other bubble points down and away from it, as the translation.
  SpeechBubble(p, QRectF(52, 14, 38, 18), QPointF(44, 40), "@#%!", QColor(200, 255, 190));
  SpeechBubble(p, QRectF(54, 48, 38, 18), QPointF(62, 72), "안녕!", QColor(255, 244, 200));
}

void PictureUfo(QPainter& p) {
  QLinearGradient beam(QPointF(50, 44), QPointF(50, 92));
  beam.setColorAt(0, QColor(255, 240, 140, 190));
  // The beam fades to nothing at y 92, just before the cone ends at y 94, so its lower edge does
  // not show. The saucer is drawn afterwards and covers the top of the cone.
  beam.setColorAt(1, QColor(255, 240, 140, 0));
  QPainterPath cone;
  cone.moveTo(40, 46);
  cone.lineTo(60, 46);
  cone.lineTo(78, 94);
  cone.lineTo(22, 94);
  cone.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(beam);
  p.drawPath(cone);
  ui::DrawSaucer(p, QPointF(50, 40), 70, -6);
  DrawSparkle(p, QPointF(20, 18), 6, QColor(200, 230, 255));
  DrawSparkle(p, QPointF(84, 20), 5, QColor(255, 230, 160));
}

void PictureCleaning(QPainter& p) {
  DrawRocket(p, QRectF(30, 10, 34, 76), kHull, 0);
  const struct {
    qreal x, y, r;
  } bubbles[] = {{72, 30, 7}, {80, 50, 5}, {70, 64, 9}, {22, 40, 6}, {16, 62, 8}, {84, 76, 4}};
  for (const auto& b : bubbles) {
    // The bright spot is shifted up and left by 0.4 of the radius so the bubble looks lit from
    // there. The middle stop is the most transparent one, which lets the background show through
    // the bubble.
    QRadialGradient soap(QPointF(b.x - b.r * 0.4, b.y - b.r * 0.4), b.r * 1.4);
    soap.setColorAt(0, QColor(255, 255, 255, 210));
    soap.setColorAt(0.5, QColor(170, 220, 255, 60));
    soap.setColorAt(1, QColor(220, 160, 255, 120));
    p.setPen(QPen(QColor(230, 240, 255, 220), 0.9));
    p.setBrush(soap);
    p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
  }
  p.save();
  p.translate(64, 84);
  p.rotate(-20);
  p.setPen(QPen(QColor(150, 110, 0), 1));
  p.setBrush(QColor(255, 216, 70));
  p.drawRoundedRect(QRectF(-11, -6, 22, 12), 4, 4);
  p.setBrush(QColor(90, 190, 90));
  p.drawRoundedRect(QRectF(-11, -6, 22, 4), 2, 2);
  p.restore();
}

void PictureGrandTour(QPainter& p) {
  DrawEarth(p, QPointF(50, 54), 17);
  QPainterPath loop;
  loop.moveTo(50 + 36 * std::cos(0.3), 54 + 18 * std::sin(0.3));
  for (int i = 1; i <= 40; ++i) {
    // The loop covers a full turn less 0.9 radian, from 0.3 to about 5.68, and leaves a gap of
    // some 52 degrees for the arrow head. It is made of 40 short lines because a closed ellipse
    // would have no free end for Arrow to put its head on.
    const qreal a = 0.3 + i * (2 * kPi - 0.9) / 40;
    loop.lineTo(50 + 36 * std::cos(a), 54 + 18 * std::sin(a));
  }
  Arrow(p, loop, QColor(255, 214, 80), 2.2);
  DrawRocket(p, QRectF(36, 64, 30, 16), kHull, -90);
  DrawHaloText(p, QRectF(60, 6, 36, 22), "+3", ArtFont(20, true), palette::kGold, QColor(40, 20, 0));
}

void PictureCollision(QPainter& p) {
  ui::DrawSaucer(p, QPointF(66, 32), 52, 18);
  DrawRocket(p, QRectF(14, 44, 36, 44), kHull, 48);
  // Drawn over the saucer and the rocket to hide where they meet. The box of the word below has
  // the same centre, (50, 50), so both need to move together.
  Burst(p, QPointF(50, 50), 17, 9, QColor(255, 140, 40));
  DrawFittedText(p, QRectF(38, 40, 24, 20), "쾅", ArtFont(12, true), QColor(140, 20, 0));
}

void PictureExploration(QPainter& p) {
  DrawEarth(p, QPointF(78, 22), 11);
  GroundArc(p, QColor(160, 158, 168));
  p.setPen(RoundPen(QColor(220, 220, 230), 2.2));
  // The pole's foot at y 84 lies just below the horizon, which is near y 83 at this x, so it looks
  // planted.
  p.drawLine(QPointF(34, 84), QPointF(34, 26));
  QPainterPath flag;
  flag.moveTo(35, 27);
  flag.cubicTo(46, 22, 54, 32, 66, 27);
  flag.lineTo(66, 49);
  // The lower edge is the upper wave moved down by 22 and drawn in reverse, so the cloth keeps the
  // same height along its length.
  flag.cubicTo(54, 54, 46, 44, 35, 49);
  flag.closeSubpath();
  p.setPen(QPen(QColor(140, 100, 0), 1));
  p.setBrush(palette::kGold);
  p.drawPath(flag);
  DrawFivePointStar(p, QPointF(50, 38), 6.5, QColor(214, 58, 62), QColor(120, 20, 20));
  Astronaut(p, QPointF(66, 66), 0.5);
}

void PictureTelescope(QPainter& p) {
  p.setPen(RoundPen(QColor(120, 90, 60), 2.6));
  p.drawLine(QPointF(46, 58), QPointF(28, 92));
  p.drawLine(QPointF(46, 58), QPointF(48, 94));
  p.drawLine(QPointF(46, 58), QPointF(66, 92));
  // The tube is drawn level in its own axes around the top of the tripod, then turned 35 degrees
  // so that the wide right end points up at the sparkles. It comes after the legs and hides the
  // point where they meet.
  p.save();
  p.translate(48, 52);
  p.rotate(-35);
  QLinearGradient tube(QPointF(0, -8), QPointF(0, 8));
  tube.setColorAt(0, QColor(120, 150, 230));
  tube.setColorAt(0.4, QColor(70, 100, 190));
  tube.setColorAt(1, QColor(30, 40, 110));
  p.setPen(QPen(QColor(20, 24, 60), 1.1));
  p.setBrush(tube);
  p.drawRoundedRect(QRectF(-26, -6, 52, 12), 3, 3);
  p.drawRoundedRect(QRectF(22, -8.5, 14, 17), 3, 3);
  p.setBrush(QColor(230, 200, 120));
  p.drawRect(QRectF(-34, -3.5, 9, 7));
  p.setBrush(palette::kGold);
  p.drawRect(QRectF(-4, -7, 5, 14));
  p.restore();
  DrawSparkle(p, QPointF(82, 14), 9, QColor(200, 230, 255));
  DrawSparkle(p, QPointF(62, 10), 4, QColor(255, 240, 200));
  DrawPlanet(p, QPointF(18, 22), 7, QColor(220, 150, 90), true);
}

void PictureInsurance(QPainter& p) {
  QPainterPath shield;
  shield.moveTo(50, 10);
  // The four curves mirror each other about x 50, so a change to one side needs the same change on
  // the other, for instance 72 on the right with 28 on the left.
  shield.cubicTo(62, 18, 72, 18, 82, 18);
  shield.cubicTo(82, 56, 70, 78, 50, 92);
  shield.cubicTo(30, 78, 18, 56, 18, 18);
  shield.cubicTo(28, 18, 38, 18, 50, 10);
  QLinearGradient steel(QPointF(18, 10), QPointF(82, 92));
  steel.setColorAt(0, QColor(110, 170, 250));
  steel.setColorAt(1, QColor(30, 70, 170));
  p.setPen(QPen(QColor(255, 214, 80), 2.4));
  p.setBrush(steel);
  p.drawPath(shield);
  DrawRocket(p, QRectF(38, 22, 24, 48), kHull, 0);
  ui::DrawCheckMark(p, QRectF(56, 62, 20, 16), QColor(140, 255, 140), 3.2);
}

void PictureLuckyTicket(QPainter& p) {
  DrawSparkle(p, QPointF(18, 22), 8, QColor(255, 230, 140));
  DrawSparkle(p, QPointF(84, 80), 7, QColor(255, 230, 140));
  Ticket(p, QRectF(10, 34, 80, 34), QColor(250, 200, 60), "행운권", -12);
}

// Earth deck.
void PictureEscape(QPainter& p) {
  DrawBlackHole(p, QPointF(38, 62), 32);
  // The dotted trail starts near the hole's centre and ends inside the rocket's box. Drawn between
  // the two, it lies over the hole and under the rocket.
  QPainterPath trail;
  trail.moveTo(40, 62);
  trail.cubicTo(48, 50, 58, 38, 66, 30);
  p.setPen(QPen(QColor(255, 230, 160, 200), 1.6, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(trail);
  DrawRocket(p, QRectF(60, 6, 30, 38), kHull, 45);
}

void PictureGalaxy(QPainter& p) {
  p.save();
  p.translate(58, 42);
  p.rotate(-20);
  DrawNebula(p, QPointF(), 34, QColor(150, 120, 255, 120));
  ArtRandom random(7);
  p.setPen(Qt::NoPen);
  for (int arm = 0; arm < 2; ++arm) {
    for (int i = 0; i < 70; ++i) {
      const qreal t = i / 70.0;
      // The angle grows by about 7.5 radians along an arm, some 1.2 turns, while the radius grows
      // from 3 to about 35. The second arm starts half a turn later.
      const qreal a = arm * kPi + t * 3.4 * kPi / 2 * 1.4;
      const qreal r = 3 + t * 32;
      // Each dot is scattered by up to 2 units and then y is squeezed to 0.55, so the scatter
      // flattens with the disc and the galaxy is seen at a slant.
      const QPointF at(r * std::cos(a) + random.Range(-2, 2), (r * std::sin(a) + random.Range(-2, 2)) * 0.55);
      // Dots fade from alpha 230 to about 82 and shrink outwards, so the arms run out softly. The
      // bright core is drawn after the loop, over the inner ends of the arms.
      p.setBrush(QColor(255, 255, 255, static_cast<int>(230 - 150 * t)));
      p.drawEllipse(at, 1.3 - t * 0.6, 1.3 - t * 0.6);
    }
  }
  DrawNebula(p, QPointF(), 9, QColor(255, 240, 200, 240));
  p.restore();
  DrawRocket(p, QRectF(8, 60, 28, 32), kHull, 50);
}

void PictureLottery(QPainter& p) {
  Ticket(p, QRectF(8, 26, 74, 36), QColor(120, 200, 250), "복권", 8);
  p.save();
  p.translate(70, 70);
  p.rotate(-18);
  p.setPen(QPen(QColor(210, 30, 40), 2.2));
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QPointF(), 17, 17);
  // Both rings are filled with the same translucent white, so the inner circle gets two layers and
  // the text stands on a lighter ground than the rim.
  p.drawEllipse(QPointF(), 13.5, 13.5);
  DrawFittedText(p, QRectF(-13, -8, 26, 16), "당첨", ArtFont(11, true), QColor(210, 30, 40));
  p.restore();
  ui::DrawCoin(p, QPointF(22, 78), 9, palette::kGold);
  ui::DrawCoin(p, QPointF(36, 86), 7, palette::kGold);
}

void PictureRocketTo(QPainter& p, const QColor& planet, bool ring) {
  DrawPlanet(p, QPointF(62, 40), 24, planet, ring);
  DrawRocket(p, QRectF(8, 56, 30, 36), kHull, 55);
}

// kDecks holds plain functions that take only a painter, so this wrapper fixes the planet's colour
// and the ring for the shared picture.
void PictureVenus(QPainter& p) { PictureRocketTo(p, QColor(236, 196, 120), false); }

void PictureVanished(QPainter& p) {
  p.save();
  // The low opacity is kept inside the save and restore, so only the rocket is faint and the
  // dashed outline that marks its place stays strong.
  p.setOpacity(0.35);
  DrawRocket(p, QRectF(50, 14, 32, 60), kHull, 0);
  p.restore();
  p.setPen(QPen(QColor(200, 220, 255, 200), 1.3, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(54, 12, 24, 62), 10, 10);
  QPainterPath back;
  back.moveTo(64, 86);
  back.cubicTo(48, 98, 24, 92, 20, 70);
  Arrow(p, back, QColor(255, 120, 100), 2.6);
  DrawHaloText(p, QRectF(4, 30, 40, 24), "-3", ArtFont(20, true), QColor(255, 140, 120), QColor(60, 0, 0));
  DrawSparkle(p, QPointF(30, 14), 5, QColor(255, 200, 200));
}

void PictureMars(QPainter& p) {
  DrawPlanet(p, QPointF(56, 46), 30, QColor(212, 92, 52));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 40, 20, 120));
  // Unlike the bands in PictureJupiter, these marks are not clipped to the planet, so their
  // positions alone keep them on the disc.
  p.drawEllipse(QPointF(46, 38), 8, 4);
  p.drawEllipse(QPointF(62, 56), 10, 4);
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawEllipse(QPointF(50, 18), 7, 2.2);
  DrawRocket(p, QRectF(6, 62, 26, 30), kHull, 50);
}

void PicturePluto(QPainter& p) {
  DrawNebula(p, QPointF(10, 12), 22, QColor(255, 220, 120, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 190));
  p.drawEllipse(QPointF(10, 12), 5, 5);
  p.setPen(QPen(QColor(200, 210, 255, 70), 1));
  p.setBrush(Qt::NoBrush);
  // The orbits have half widths 24, 44, 64 and 84 and are squeezed to 0.9 in height. The planet at
  // (70, 66) is 60 across and 54 down from their centre, which needs a half width of about 84.9,
  // so it sits on the last orbit.
  for (int r = 24; r <= 84; r += 20) p.drawEllipse(QPointF(10, 12), r, r * 0.9);
  DrawPlanet(p, QPointF(70, 66), 16, QColor(214, 190, 166));
  QPainterPath heart;
  heart.moveTo(72, 76);
  heart.cubicTo(62, 70, 64, 62, 69, 64);
  heart.cubicTo(71, 60, 80, 62, 72, 76);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 240, 230, 190));
  p.drawPath(heart);
}

void PictureTwoStars(QPainter& p) {
  p.save();
  p.translate(50, 50);
  p.rotate(-40);
  DrawNebula(p, QPointF(), 30, QColor(160, 180, 255, 90));
  // The scale comes after the first glow, so that one stays round and only the second is flattened
  // into a disc. The restore then lets the two stars be placed in box coordinates, on either side
  // of the disc.
  p.scale(1, 0.35);
  DrawNebula(p, QPointF(), 52, QColor(220, 220, 255, 110));
  p.restore();
  DrawStarField(p, QRectF(20, 20, 60, 60), 40, 5, 0.9);
  DrawSparkle(p, QPointF(28, 30), 15, QColor(170, 210, 255));
  DrawSparkle(p, QPointF(72, 70), 15, QColor(255, 230, 170));
}

void PictureRepairs(QPainter& p) {
  GroundArc(p, QColor(110, 120, 140));
  // The tower's box and the dome's box both end at y 84, so the two buildings share one ground
  // line slightly below the horizon.
  DrawHotelTower(p, QRectF(48, 18, 34, 66));
  DrawBaseDome(p, QRectF(16, 50, 30, 34));
  Wrench(p, QPointF(20, 30), QPointF(40, 12), 3.4);
}

void PictureGemini(QPainter& p) {
  // Stars 0 to 3 and 4 to 7 form the two figures and the link from 1 to 5 joins them. Stars 8 and
  // 9 are the outer arms. Inserting a star in the list shifts the indices after it.
  Constellation(p, {{30, 14}, {32, 34}, {26, 54}, {20, 76}, {50, 12}, {54, 32}, {60, 52}, {68, 74}, {10, 58}, {78, 50}},
                {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {1, 5}, {2, 8}, {6, 9}});
}

void PictureFuel(QPainter& p) {
  p.save();
  // The can and its label are drawn in tilted axes around the can's centre. The coin and the drop
  // follow the restore, so they stay upright in box coordinates.
  p.translate(46, 54);
  p.rotate(-8);
  QPainterPath can;
  can.moveTo(-20, -22);
  can.lineTo(10, -22);
  can.lineTo(22, -10);
  can.lineTo(22, 30);
  can.lineTo(-20, 30);
  can.closeSubpath();
  QLinearGradient paint(QPointF(-20, 0), QPointF(22, 0));
  paint.setColorAt(0, QColor(240, 80, 60));
  paint.setColorAt(0.4, QColor(255, 130, 100));
  paint.setColorAt(1, QColor(150, 30, 30));
  p.setPen(QPen(QColor(90, 10, 10), 1.3));
  p.setBrush(paint);
  p.drawPath(can);
  p.setBrush(QColor(60, 60, 70));
  p.drawRoundedRect(QRectF(-16, -32, 18, 7), 3, 3);
  p.drawRect(QRectF(12, -30, 7, 10));
  p.setPen(QPen(QColor(255, 200, 190, 150), 1.2));
  p.drawLine(QPointF(-14, -14), QPointF(14, 24));
  p.drawLine(QPointF(14, -14), QPointF(-14, 24));
  DrawHaloText(p, QRectF(-20, -4, 42, 16), "연료", ArtFont(12, true), QColor(255, 255, 255), QColor(110, 10, 10));
  p.restore();
  ui::DrawCoin(p, QPointF(80, 76), 10, palette::kGold);
  QPainterPath drop;
  drop.moveTo(82, 26);
  drop.cubicTo(76, 36, 76, 42, 82, 42);
  drop.cubicTo(88, 42, 88, 36, 82, 26);
  p.setPen(QPen(QColor(120, 80, 0), 1));
  p.setBrush(QColor(255, 200, 60));
  p.drawPath(drop);
}

void PicturePisces(QPainter& p) {
  // Links 0 to 4 close one ring and 9 to 11 the other; stars 3, 5, 6, 7, 8 and 9 are the cord
  // between them, with its turn at star 7. The highest index is 11, for twelve stars.
  Constellation(
      p,
      {{76, 18},
       {86, 26},
       {82, 38},
       {70, 36},
       {66, 26},
       {62, 52},
       {50, 70},
       {38, 86},
       {30, 66},
       {22, 46},
       {18, 28},
       {28, 22}},
      {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {3, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 9}});
}

void PictureJupiter(QPainter& p) {
  const QPointF centre(60, 42);
  const qreal r = 28;
  DrawPlanet(p, centre, r, QColor(214, 168, 120));
  p.save();
  QPainterPath globe;
  globe.addEllipse(centre, r, r);
  // This replaces the card's round window clip until the restore. That holds only because the
  // globe lies inside the window: its far edge is about 41 units from the box's centre and the
  // window's radius is about 52.6.
  p.setClipPath(globe);
  p.setPen(Qt::NoPen);
  const qreal bands[] = {-0.55, -0.25, 0.1, 0.45};
  for (qreal b : bands) {
    p.setBrush(QColor(150, 90, 50, 110));
    // Each band's top is a share of the radius away from the centre: -0.55 gives y 42 - 15.4 =
    // 26.6, and the height is 0.12 of the radius, about 3.4. The rectangles span the full width
    // and the clip rounds their ends.
    p.drawRect(QRectF(centre.x() - r, centre.y() + b * r, 2 * r, r * 0.12));
  }
  p.setBrush(QColor(200, 80, 50, 200));
  p.drawEllipse(QPointF(centre.x() + 8, centre.y() + 12), 6, 3.5);
  p.restore();
  DrawRocket(p, QRectF(6, 60, 28, 32), kHull, 50);
}

// ---------------------------------------------------------------------------

enum class Tone { kGain, kLoss, kMove, kTicket };

// The card's own text comes from the decks of the rules (CardText).
struct BonusCardArt {
  // The amount or square here is a fixed UTF-8 text and is not worked out from CardText, so a
  // change to a card's rule has to be repeated in its badge.
  const char* badge;  // what the card does, in short
  Tone tone;
  // DrawCard calls this with the painter already moved, scaled and clipped, and restores the
  // painter afterwards. A picture may therefore leave its pen and brush changed, but must balance
  // its own saves and restores.
  void (*picture)(QPainter&);
};

// Index 0 is the Moon deck, 1 the Earth deck; cards 1..13 in order.
const BonusCardArt kDecks[2][13] = {
    {
        {"-28 만원", Tone::kLoss, PictureOffOrbit},
        {"+40 만원", Tone::kGain, PictureSafeReturn},
        {"+10 만원", Tone::kGain, PictureSpacesuit},
        {"-48 만원", Tone::kLoss, PictureBrokenShip},
        {"+70 만원", Tone::kGain, PictureInterpreter},
        {"+80 만원", Tone::kGain, PictureUfo},
        {"+60 만원", Tone::kGain, PictureCleaning},
        {"+80 만원", Tone::kGain, PictureGrandTour},
        {"-40 만원", Tone::kLoss, PictureCollision},
        {"+20 만원씩", Tone::kGain, PictureExploration},
        {"-80 만원", Tone::kLoss, PictureTelescope},
        {"-52 만원", Tone::kLoss, PictureInsurance},
        {"행운권", Tone::kTicket, PictureLuckyTicket},
    },
    {
        {"탈출카드", Tone::kTicket, PictureEscape},
        {"→ 36 갤럭시", Tone::kMove, PictureGalaxy},
        {"+80 만원", Tone::kGain, PictureLottery},
        {"→ 16 비너스", Tone::kMove, PictureVenus},
        {"← 3칸", Tone::kMove, PictureVanished},
        {"→ 12 화성", Tone::kMove, PictureMars},
        {"→ 39 명왕성", Tone::kMove, PicturePluto},
        {"→ 32 / 33", Tone::kMove, PictureTwoStars},
        {"기지당 +10 만원", Tone::kGain, PictureRepairs},
        {"→ 40 쌍둥이자리", Tone::kMove, PictureGemini},
        {"+60 만원", Tone::kGain, PictureFuel},
        {"→ 23 물고기자리", Tone::kMove, PicturePisces},
        {"→ 26 쥬피터", Tone::kMove, PictureJupiter},
    },
};

struct DeckLook {
  const char* title;
  QColor band;   // header band and frame
  QColor paper;  // card face, top
  QColor shade;  // card face, bottom
};

const DeckLook kMoonLook{"달 보너스", QColor(88, 78, 150), QColor(242, 240, 250), QColor(212, 208, 234)};
const DeckLook kEarthLook{"지구 보너스", QColor(22, 104, 150), QColor(236, 248, 250), QColor(198, 230, 238)};

QColor ToneColour(Tone tone) {
  switch (tone) {
    case Tone::kGain:
      return QColor(46, 150, 76);
    case Tone::kLoss:
      return QColor(206, 56, 56);
    case Tone::kMove:
      return QColor(52, 104, 206);
    case Tone::kTicket:
      return QColor(214, 150, 20);
  }
  // Reached only by a value outside the four tones, which then gets the colour of a move.
  return QColor(52, 104, 206);
}

// Shared by the card's header and the card back. A deck other than the Moon deck gets the Earth.
void DrawDeckEmblem(QPainter& p, Deck deck, const QPointF& centre, qreal radius) {
  if (deck == kMoonDeck) {
    DrawMoon(p, centre, radius);
  } else {
    DrawEarth(p, centre, radius);
  }
}

QImage DrawCard(Deck deck, int number) {
  // Both values count from 1 and index the table unchecked: deck must be 1 or 2 and number 1 to
  // 13. Card 5 of the Earth deck, for example, is kDecks[1][4].
  const BonusCardArt& card = kDecks[deck - 1][number - 1];
  const DeckLook& look = deck == kMoonDeck ? kMoonLook : kEarthLook;
  QImage image = Canvas(321, 170, QImage::Format_ARGB32_Premultiplied);
  // The face drawn next has round corners and a margin of 3, so this dark tone stays visible
  // around it as the card's edge.
  image.fill(look.band.darker(250));
  QPainter p(&image);
  ui::Smooth(p);

  // Card face with a faint pattern of orbits.
  const QRectF face(3, 3, 315, 164);
  QLinearGradient paper(face.topLeft(), face.bottomLeft());
  paper.setColorAt(0, look.paper);
  paper.setColorAt(1, look.shade);
  p.setPen(QPen(look.band, 2));
  p.setBrush(paper);
  p.drawRoundedRect(face, 10, 10);
  p.save();
  // The orbits are centred near the lower right corner and are larger than the card, so without
  // this clip they would run across the frame. The loop stops at radius 196, because the next
  // step, 222, passes the limit of 220.
  p.setClipRect(face.adjusted(2, 2, -2, -2));
  p.setPen(QPen(QColor(look.band.red(), look.band.green(), look.band.blue(), 28), 1.2));
  p.setBrush(Qt::NoBrush);
  for (int r = 40; r <= 220; r += 26) p.drawEllipse(QPointF(300, 170), r, r * 0.7);
  p.restore();

  // Header band: emblem, deck title, card number.
  const QRectF band(6, 6, 309, 30);
  QLinearGradient bandFill(band.topLeft(), band.bottomLeft());
  bandFill.setColorAt(0, look.band.lighter(130));
  bandFill.setColorAt(1, look.band.darker(115));
  p.setPen(Qt::NoPen);
  p.setBrush(bandFill);
  p.drawRoundedRect(band, 7, 7);
  // The number passed here differs for each card: 121 to 133 for deck 1 and 141 to 153 for deck 2.
  // The stars come before the title and the card number so that both texts lie on top.
  DrawStarField(p, band.adjusted(120, 2, -60, -2), 18, 100 + deck * 20 + number, 0.8);
  DrawDeckEmblem(p, deck, QPointF(24, 21), 10);
  DrawHaloText(p, QRectF(40, 6, 160, 30), look.title, ArtFont(18, true), palette::kGold, look.band.darker(220),
               Qt::AlignLeft | Qt::AlignVCenter);
  DrawFittedText(p, QRectF(240, 6, 66, 30), QString("No. %1").arg(number), ArtFont(13, true), QColor(240, 240, 255),
                 Qt::AlignRight | Qt::AlignVCenter);

  // The picture in a round window of space with a gold rim.
  const QPointF centre(72, 100);
  const qreal radius = 56;
  QPainterPath window;
  window.addEllipse(centre, radius, radius);
  p.save();
  // The clip and the scale that follows belong to the picture alone; the restore after the picture
  // drops both, so the rims are drawn in card coordinates again.
  p.setClipPath(window);
  FillSpace(p, QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), 300 + deck * 20 + number, 40,
            2);
  // Fits the 100 x 100 box to 1.9 radii around the window's centre: the origin moves to (18.8,
  // 46.8), the scale is 1.064, and box point (50, 50) lands on (72, 100). The corners of the box
  // fall outside the round window, so a picture should keep what matters away from them.
  p.translate(centre.x() - radius * 0.95, centre.y() - radius * 0.95);
  p.scale(radius * 1.9 / 100, radius * 1.9 / 100);
  card.picture(p);
  p.restore();
  // The rim is 3 wide and centred on the clip's edge, so it must come after the picture to cover
  // that edge.
  p.setPen(QPen(palette::kGold.darker(115), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(look.band, 1));
  p.drawEllipse(centre, radius + 2.2, radius + 2.2);

  // The card's text, then what it does on a coloured label.
  ui::DrawWrappedText(p, QRectF(140, 44, 168, 78), QString::fromStdString(CardText(deck, number)), 17, true,
                      palette::kInk, Qt::AlignHCenter | Qt::AlignVCenter);
  // The label's middle is x 224, the same as that of the text box above it, and it starts 4 below
  // the box's end, so the two stay aligned and apart.
  const QRectF badge(150, 126, 148, 30);
  ui::DrawGlossyFace(p, badge, 14, ToneColour(card.tone));
  DrawHaloText(p, badge.adjusted(8, 0, -8, 0), QString::fromUtf8(card.badge), ArtFont(16, true), Qt::white,
               ToneColour(card.tone).darker(170));
  // The painter must let go of the image before the function returns it.
  p.end();
  return image;
}

// A face-down card: the deck's body on a starry ground inside a gold frame.
QImage DrawCardBack(Deck deck) {
  const DeckLook& look = deck == kMoonDeck ? kMoonLook : kEarthLook;
  QImage image = Canvas(139, 74, QImage::Format_ARGB32_Premultiplied);
  // Shows in the corners, outside the rounded shape to which the stars and the glow are clipped.
  image.fill(look.band.darker(300));
  QPainter p(&image);
  ui::Smooth(p);
  const QRectF card(1, 1, 137, 72);
  QPainterPath shape;
  shape.addRoundedRect(card, 8, 8);
  p.save();
  p.setClipPath(shape);
  FillSpace(p, card, deck == kMoonDeck ? 41 : 42, 60, 2);
  // The glow takes the red, green and blue of the lightened band colour one by one because it
  // needs its own alpha of 90.
  DrawNebula(p, QPointF(44, 37), 44,
             QColor(look.band.lighter(160).red(), look.band.lighter(160).green(), look.band.lighter(160).blue(), 90));
  p.restore();
  DrawDeckEmblem(p, deck, QPointF(42, 37), 24);
  p.setPen(QPen(palette::kGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(card.adjusted(1, 1, -1, -1), 7, 7);
  p.setPen(QPen(QColor(255, 204, 64, 120), 1));
  p.drawRoundedRect(card.adjusted(5, 5, -5, -5), 5, 5);
  // Deck 1 is the Moon deck, as in DrawCard, where deck - 1 picks row 0. The emblem ends at x 66,
  // so both words start clear of it at x 72.
  DrawHaloText(p, QRectF(72, 12, 60, 30), deck == 1 ? "달" : "지구", ArtFont(24, true), palette::kGold,
               QColor(20, 10, 0));
  DrawFittedText(p, QRectF(72, 40, 60, 20), "보너스", ArtFont(14, true), QColor(230, 232, 255));
  DrawSparkle(p, QPointF(124, 16), 5, QColor(255, 240, 200));
  DrawSparkle(p, QPointF(20, 62), 4, QColor(220, 230, 255));
  p.end();
  return image;
}

// The picker's title strip: a quiet band of space that its title text sits on.
QImage DrawPickerTitle() {
  QImage image = Canvas(708, 31, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  ui::Smooth(p);
  QLinearGradient band(0, 0, 708, 0);
  band.setColorAt(0, palette::kSpaceLight);
  band.setColorAt(0.5, palette::kSpace);
  band.setColorAt(1, palette::kSpaceLight);
  p.fillRect(Area(image), band);
  DrawStarField(p, QRectF(0, 0, 708, 31), 70, 51, 0.8);
  // The two emblems stand 18 from either end of the 708 wide strip, which leaves the middle free
  // for the title.
  DrawMoon(p, QPointF(18, 15.5), 10);
  DrawEarth(p, QPointF(690, 15.5), 10);
  p.setPen(QPen(palette::kGold, 1));
  p.drawLine(QPointF(0, 30), QPointF(708, 30));
  p.setPen(QPen(QColor(255, 204, 64, 110), 1));
  p.drawLine(QPointF(0, 0.5), QPointF(708, 0.5));
  p.end();
  return image;
}

// Beside the drawn card: a rocket on its way from the Earth to the Moon. The
// lower right corner stays quiet for the OK and help buttons.
QImage DrawPickerDecoration() {
  QImage image = Canvas(363, 177, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  ui::Smooth(p);
  FillSpace(p, QRectF(0, 0, 363, 177), 61, 120, 3);
  // The centre is near the lower left corner and the radius is 70, so the Earth runs off the
  // picture at the left and the bottom, and only part of its disc shows.
  DrawEarth(p, QPointF(40, 160), 70);
  DrawMoon(p, QPointF(250, 46), 28);
  QPainterPath route;
  // The route starts about 74 from the Earth's centre, just outside its radius of 70, and stops at
  // x 214, 8 short of the Moon's left edge at 222. Moving either body means moving that end as
  // well.
  route.moveTo(84, 100);
  route.cubicTo(120, 40, 170, 30, 214, 44);
  p.setPen(QPen(QColor(255, 214, 90, 200), 1.6, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(route);
  // Drawn after the route and placed near its midpoint, about (146, 44), so that the rocket covers
  // the dashes there.
  DrawRocket(p, QRectF(132, 14, 46, 60), kHull, 70);
  DrawSparkle(p, QPointF(330, 22), 8, QColor(255, 240, 200));
  DrawSparkle(p, QPointF(196, 110), 6, QColor(200, 220, 255));
  DrawPlanet(p, QPointF(318, 84), 10, QColor(220, 150, 90), true);
  p.setPen(QPen(palette::kGold, 2));
  // The pen is 2 wide and centred on the line, so an inset of 1 keeps the whole frame inside the
  // 363 x 177 picture.
  p.drawRect(QRectF(1, 1, 361, 175));
  p.end();
  return image;
}

}  // namespace

void DrawBonusCards(const ArtOutput& out) {
  for (const Deck deck : {kMoonDeck, kEarthDeck}) {
    // The limit of 13 has to match the row length of kDecks, since DrawCard does not check the
    // number. Each card is drawn and handed to out.Save under the name that pictures::BonusCard
    // gives for the same deck and number.
    for (int card = 1; card <= 13; ++card) out.Save(DrawCard(deck, card), pictures::BonusCard(deck, card));
  }
  out.Save(DrawCardBack(kMoonDeck), pictures::kMoonBack);
  out.Save(DrawCardBack(kEarthDeck), pictures::kEarthBack);
  out.Save(DrawPickerTitle(), pictures::kPickerTitle);
  out.Save(DrawPickerDecoration(), pictures::kPickerDecoration);
}

}  // namespace zelvanta::art
