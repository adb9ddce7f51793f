/*
 * Paints the text, starry backgrounds, space objects, buildings and card faces that the game's
 * pictures are made of. Larger shapes are built from smaller ones: DrawNebula gives the glow
 * behind stars, Earth and the black hole, and DrawSquareEmblem looks up a square's kind and hands
 * the work to the matching shape. Canvas takes its pixel density from one shared scale, so
 * SetCanvasScale has to run before it, while drawing code stays in logical pixels. Scattered stars
 * and clouds come from a seeded ArtRandom. The helpers restore the painter's state before they
 * return, so calls can follow one another.
 */
#include "Drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"

namespace zelvanta::art {

namespace {

constexpr qreal kPi = 3.14159265358979323846;

// Shared by the whole program and read when Canvas makes an image. A later change does not touch
// images that already exist, because they carry their own device pixel ratio.
int canvasScale = 1;

// Replaces the alpha instead of multiplying it, and works on a copy, so the caller's colour stays
// as it was.
QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

}  // namespace

void SetCanvasScale(int scale) { canvasScale = scale; }

int CanvasScale() { return canvasScale; }

// At scale 2 a 166 x 240 canvas has 332 x 480 pixels but is still painted as 166 x 240. The pixels
// start uninitialised, so the caller must fill the image or paint over the whole of it.
QImage Canvas(int width, int height, QImage::Format format) {
  QImage image(width * canvasScale, height * canvasScale, format);
  image.setDevicePixelRatio(canvasScale);
  return image;
}

// Undoes the scale through the image's own ratio, so it stays right for an image made before the
// shared scale was changed.
QRectF Area(const QImage& image) { return QRectF(QPointF(0, 0), image.deviceIndependentSize()); }

// Passes the length along, so a zero byte inside the string does not end the text early.
QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QFont ArtFont(qreal pixelSize, bool bold) {
  QFont font(bold ? kBoldFont : kFont);
  // Qt takes whole pixel sizes above zero. 12.5 becomes 13, and 0.3 would round to 0 and is raised
  // to 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void DrawFittedText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
                    Qt::Alignment align) {
  const qreal width = QFontMetricsF(font).horizontalAdvance(text);
  // A 200 wide text in a 100 wide rect gives 0.5. A text that fits keeps 1.0, so short texts are
  // not stretched, and the test for a positive width keeps an empty text away from the division.
  const qreal squeeze = width > rect.width() && width > 0 ? rect.width() / width : 1.0;
  p.save();
  p.setFont(font);
  p.setPen(colour);
  // Moving to the left edge before scaling keeps that edge in place; scaling first would shift the
  // text by a squeezed offset.
  p.translate(rect.left(), 0);
  p.scale(squeeze, 1);
  // The layout rect is widened by the same factor that the painter shrinks it. With a squeeze of
  // 0.5 a 100 wide rect is laid out as 200 and lands on 100 again, so the whole text fits and the
  // alignment still refers to the original edges.
  p.drawText(QRectF(0, rect.top(), rect.width() / squeeze, rect.height()), static_cast<int>(align), text);
  p.restore();
}

void DrawHaloText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
                  const QColor& halo, Qt::Alignment align) {
  // Eight shifted copies make a halo that keeps the glyphs' own hinting.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) DrawFittedText(p, rect.translated(dx, dy), text, font, halo, align);
    }
  }
  // The letters go last, over the halo. The copies use the same rect size and font, so they get
  // the same squeeze and line up with the letters; the halo can reach one logical pixel outside
  // rect.
  DrawFittedText(p, rect, text, font, colour, align);
}

double ArtRandom::Next() {
  // xorshift32: small and good enough for scattering stars.
  state_ ^= state_ << 13;
  // The shifts work on 32 unsigned bits, and bits pushed out are dropped. A zero state would stay
  // zero for ever; the 1 added in the constructor keeps seed 0 clear of that.
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The largest result is 1000002 / 1000003, just below 1. Callers rely on this: Next() * 4 cut to
  // an int is at most 3, a valid index into their four-colour tables.
  return static_cast<double>(state_ % 1000003u) / 1000003.0;
}

void FillRoundedSpace(QPainter& p, const QRectF& rect, qreal radius, uint32_t seed, int stars, int clouds) {
  QPainterPath shape;
  shape.addRoundedRect(rect, radius, radius);
  p.save();
  // The clip must be in place before FillSpace, which paints a plain rectangle with square
  // corners. It also covers the stars, which FillSpace draws after dropping its own clip.
  p.setClipPath(shape);
  FillSpace(p, rect, seed, stars, clouds);
  p.restore();
}

void FillSpace(QPainter& p, const QRectF& rect, uint32_t seed, int stars, int clouds) {
  QLinearGradient sky(rect.topLeft(), rect.bottomRight());
  sky.setColorAt(0, palette::kSpace.darker(130));
  sky.setColorAt(0.5, palette::kSpace);
  sky.setColorAt(1, palette::kSpace.darker(150));
  p.fillRect(rect, sky);
  p.save();
  // Intersecting keeps a clip the caller has set, such as the rounded one of FillRoundedSpace. The
  // default operation would replace it and let the clouds spill into the corners.
  p.setClipRect(rect, Qt::IntersectClip);
  ArtRandom random(seed);
  const QColor tones[] = {QColor(120, 60, 170), QColor(40, 90, 190), QColor(30, 140, 160), QColor(170, 60, 120)};
  for (int i = 0; i < clouds; ++i) {
    const QPointF centre(random.Range(rect.left(), rect.right()), random.Range(rect.top(), rect.bottom()));
    // The longer side sets the size: in a 400 x 200 rect the radius runs from 100 to 220. Clouds
    // therefore often reach past the edge, which is why they are clipped.
    const qreal radius = random.Range(0.25, 0.55) * std::max(rect.width(), rect.height());
    DrawNebula(p, centre, radius, WithAlpha(tones[static_cast<int>(random.Next() * 4)], 70));
  }
  p.restore();
  // The stars get a generator of their own, so changing the number of clouds leaves every star
  // where it was.
  DrawStarField(p, rect, stars, seed + 17u);
}

// The colour's own alpha is the peak. It drops to a third halfway out, for example 70 to 23, and
// to zero at the rim, so the cloud has no visible edge. The fade ends in the same colour with
// alpha 0, which avoids a tint of another colour near the rim.
void DrawNebula(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  QRadialGradient cloud(centre, radius);
  cloud.setColorAt(0, colour);
  cloud.setColorAt(0.5, WithAlpha(colour, colour.alpha() / 3));
  cloud.setColorAt(1, WithAlpha(colour, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(cloud);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void DrawStarField(QPainter& p, const QRectF& rect, int count, uint32_t seed, qreal maxRadius) {
  ArtRandom random(seed);
  const QColor tints[] = {QColor(255, 255, 255), QColor(200, 220, 255), QColor(255, 240, 200), QColor(255, 210, 230)};
  p.save();
  p.setPen(Qt::NoPen);
  p.setRenderHint(QPainter::Antialiasing);
  // Each star takes five numbers from the generator: two for the place, then size, tint and alpha.
  // With the same seed and rect a higher count adds stars after the earlier ones without moving
  // them, while one more draw inside the loop would rearrange the sky.
  for (int i = 0; i < count; ++i) {
    const QPointF at(random.Range(rect.left(), rect.right()), random.Range(rect.top(), rect.bottom()));
    const qreal size = random.Next();
    // Squaring favours small stars. With the default maxRadius of 1.2, a size of 0.5 gives 0.35 +
    // 0.25 * 1.2 = 0.65, and the largest stars come close to 1.55. The 0.35 keeps the smallest
    // ones visible.
    const qreal radius = 0.35 + size * size * maxRadius;
    QColor tint = tints[static_cast<int>(random.Next() * 4)];
    tint.setAlpha(static_cast<int>(random.Range(110, 255)));
    p.setBrush(tint);
    p.drawEllipse(at, radius, radius);
  }
  p.restore();
}

void DrawSparkle(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  DrawNebula(p, centre, radius * 0.8, WithAlpha(colour, 150));
  QPainterPath rays;
  const qreal thin = radius * 0.13;
  for (int i = 0; i < 4; ++i) {
    const qreal a = i * kPi / 2;
    // Angles count clockwise from straight up, hence sine for x and minus cosine for y. The two
    // side points lie across the ray: for the first one the tip is straight above the centre and
    // the sides are thin to its left and right.
    const QPointF tip(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a));
    const QPointF side1(centre.x() + thin * std::cos(a), centre.y() + thin * std::sin(a));
    const QPointF side2(centre.x() - thin * std::cos(a), centre.y() - thin * std::sin(a));
    rays.moveTo(side1);
    rays.lineTo(tip);
    rays.lineTo(side2);
    rays.closeSubpath();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(rays);
  p.setBrush(Qt::white);
  // This disc also hides a gap. The path has odd-even fill, so the places near the centre where
  // two neighbouring rays overlap stay open. Their outer corners lie about 0.163 of the radius
  // from the centre, and the disc reaches 0.13 * 1.3 = 0.169. Making it smaller would let the gaps
  // show.
  p.drawEllipse(centre, thin * 1.3, thin * 1.3);
  p.restore();
}

void DrawFivePointStar(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill, const QColor& outline) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, alternate between the points and the notches. A radius of 50
    // puts the notches at 21. Corner 0 is a point straight up.
    const qreal r = i % 2 == 0 ? radius : radius * 0.42;
    const qreal a = i * kPi / 5;
    const QPointF point(centre.x() + r * std::sin(a), centre.y() - r * std::cos(a));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient shine(centre - QPointF(radius * 0.2, radius * 0.3), radius * 1.1);
  shine.setColorAt(0, fill.lighter(150));
  shine.setColorAt(1, fill);
  p.setBrush(shine);
  p.setPen(QPen(outline, std::max<qreal>(1.0, radius / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(star);
  p.restore();
}

// Draws back to front: the whole ring, then the ball over it, then the near half of the ring
// again. The ring reaches 2.1 radii to either side before it is tilted, so a ringed planet needs
// far more room than its radius suggests. The tilt stays in force for the ball, so its highlight
// turns along.
void DrawPlanet(QPainter& p, const QPointF& centre, qreal radius, const QColor& base, bool ring) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(centre);
  const QRectF outerEdge(-radius * 2.1, -radius * 0.55, radius * 4.2, radius * 1.1);
  const QRectF innerEdge(-radius * 1.35, -radius * 0.3, radius * 2.7, radius * 0.6);
  if (ring) {
    p.rotate(-18);
    QPainterPath ringShape;
    ringShape.addEllipse(outerEdge);
    ringShape.addEllipse(innerEdge);  // odd-even fill leaves the middle open
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(base.lighter(140), 190));
    p.drawPath(ringShape);
  }
  QRadialGradient shade(QPointF(-radius * 0.35, -radius * 0.4), radius * 1.5);
  shade.setColorAt(0, base.lighter(170));
  shade.setColorAt(0.45, base);
  shade.setColorAt(1, base.darker(320));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(QPointF(), radius, radius);
  if (ring) {
    // The near half of the ring passes in front of the planet: the lower
    // halves of both edges, joined at the ends.
    QPainterPath nearHalf;
    // Qt counts arc angles counter-clockwise from three o'clock. The outer edge runs from the left
    // end through the bottom to the right end, and the inner edge goes back with a negative sweep,
    // again through the bottom. A positive sweep there would take the path over the top of the
    // ball.
    nearHalf.arcMoveTo(outerEdge, 180);
    nearHalf.arcTo(outerEdge, 180, 180);
    nearHalf.arcTo(innerEdge, 0, -180);
    nearHalf.closeSubpath();
    p.setBrush(WithAlpha(base.lighter(150), 220));
    p.drawPath(nearHalf);
  }
  p.restore();
}

void DrawMoon(QPainter& p, const QPointF& centre, qreal radius) {
  DrawPlanet(p, centre, radius, QColor(178, 176, 170));
  struct Crater {
    qreal x, y, r;
  };
  // Places and sizes are fractions of the moon's radius. At radius 50 the first crater sits 17.5
  // left of and 10 above the centre. The craters end within about 0.67 of the radius, so no clip
  // to the disc is needed; a new one near the rim would need it.
  const Crater craters[] = {
      {-0.35, -0.2, 0.22}, {0.3, 0.25, 0.28}, {0.15, -0.5, 0.13}, {-0.3, 0.45, 0.12}, {0.55, -0.15, 0.1}};
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (const Crater& c : craters) {
    const QPointF at(centre.x() + c.x * radius, centre.y() + c.y * radius);
    p.setBrush(QColor(120, 118, 114, 170));
    p.drawEllipse(at, c.r * radius, c.r * radius * 0.9);
    // The lighter patch is shifted down and right but stays inside the crater, so a dark edge
    // remains at the upper left, like a shadow.
    p.setBrush(QColor(225, 222, 215, 90));
    p.drawEllipse(at + QPointF(c.r * radius * 0.25, c.r * radius * 0.25), c.r * radius * 0.6, c.r * radius * 0.5);
  }
  p.restore();
}

void DrawEarth(QPainter& p, const QPointF& centre, qreal radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The glow reaches 1.35 radii, so it has to be painted before the clip to the globe is set.
  DrawNebula(p, centre, radius * 1.35, QColor(90, 170, 255, 110));
  QRadialGradient sea(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
  sea.setColorAt(0, QColor(120, 190, 255));
  sea.setColorAt(0.5, QColor(30, 100, 200));
  sea.setColorAt(1, QColor(8, 24, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawEllipse(centre, radius, radius);
  QPainterPath globe;
  globe.addEllipse(centre, radius, radius);
  p.setClipPath(globe);
  p.translate(centre);
  // From here on the globe is the unit circle, and pen widths scale as well: 0.045 is 4.5 pixels
  // at radius 100. The clip was set before this change and keeps its place.
  p.scale(radius, radius);
  struct Blob {
    qreal x, y, rx, ry;
  };
  const Blob lands[] = {{-0.48, -0.42, 0.26, 0.2}, {-0.36, -0.16, 0.2, 0.18}, {-0.26, 0.22, 0.14, 0.26},
                        {-0.18, 0.55, 0.09, 0.14}, {0.28, -0.52, 0.26, 0.11}, {0.36, -0.12, 0.22, 0.24},
                        {0.44, 0.3, 0.17, 0.26},   {0.72, -0.3, 0.14, 0.1}};
  QPainterPath land;
  // Some of the ellipses overlap. The default odd-even rule would leave the sea showing through
  // wherever two of them meet.
  land.setFillRule(Qt::WindingFill);
  for (const Blob& b : lands) land.addEllipse(QPointF(b.x, b.y), b.rx, b.ry);
  p.setBrush(QColor(64, 156, 76));
  p.drawPath(land);
  p.setBrush(QColor(196, 172, 110));
  p.drawEllipse(QPointF(0.38, -0.05), 0.12, 0.1);
  p.setBrush(QColor(250, 252, 255));
  p.drawEllipse(QPointF(0, -0.98), 0.45, 0.14);
  p.drawEllipse(QPointF(0, 0.99), 0.4, 0.12);
  p.setPen(QPen(QColor(255, 255, 255, 110), 0.045, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // drawArc wants sixteenths of a degree, hence the factor 16: this arc starts at 200 degrees and
  // sweeps 120.
  p.drawArc(QRectF(-0.9, -0.75, 1.2, 0.5), 200 * 16, 120 * 16);
  p.drawArc(QRectF(-0.1, 0.05, 1.0, 0.5), 10 * 16, 140 * 16);
  p.drawArc(QRectF(-0.7, 0.4, 0.9, 0.4), 190 * 16, 110 * 16);
  p.setPen(Qt::NoPen);
  QRadialGradient night(QPointF(-0.4, -0.45), 1.7);
  // The shade is clear up to 0.55 * 1.7 = 0.935 from its centre at the upper left. The near rim is
  // about 0.4 away and stays bright, while the far rim is about 1.6 away and gets most of the
  // darkness. It comes last so that land, ice and clouds darken with the sea.
  night.setColorAt(0.55, QColor(0, 0, 0, 0));
  night.setColorAt(1, QColor(0, 0, 20, 200));
  p.setBrush(night);
  p.drawEllipse(QPointF(), 1, 1);
  p.restore();
}

void DrawRocket(QPainter& p, const QRectF& box, const QColor& hull, qreal angle) {
  // The fins span about 0.55 of the length; size the turned rocket to fit the box.
  const qreal c = std::abs(std::cos(angle * kPi / 180));
  const qreal s = std::abs(std::sin(angle * kPi / 180));
  // Each term is the height or width of the turned rocket for a length of 1, and the tighter side
  // wins. Upright in a 40 x 100 box that is min(100, 40 / 0.55), about 72.7. The absolute values
  // make the sum hold for angles such as -135.
  const qreal length = std::min(box.height() / (c + 0.55 * s), box.width() / (s + 0.55 * c));
  const qreal body = length * 0.26;
  const qreal top = -length * 0.5;
  // The flame adds 0.22 below the tail, so the rocket runs from -0.5 to 0.28 + 0.22 = 0.5 of its
  // length and turns about the middle of the box. Changing one of these shares breaks the fit
  // computed above.
  const qreal tail = length * 0.28;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(box.center());
  p.rotate(angle);
  // Flame first, so the body covers its root.
  QPainterPath flame;
  flame.moveTo(-body * 0.35, tail);
  flame.cubicTo(-body * 0.4, tail + length * 0.12, 0, tail + length * 0.2, 0, tail + length * 0.22);
  flame.cubicTo(0, tail + length * 0.2, body * 0.4, tail + length * 0.12, body * 0.35, tail);
  flame.closeSubpath();
  QLinearGradient fire(0, tail, 0, tail + length * 0.22);
  fire.setColorAt(0, QColor(255, 250, 200));
  fire.setColorAt(0.4, QColor(255, 170, 40));
  fire.setColorAt(1, QColor(255, 60, 20, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(fire);
  p.drawPath(flame);
  // Fins.
  const QColor finColour(214, 58, 62);
  QPainterPath fins;
  fins.moveTo(-body * 0.5, tail - length * 0.22);
  fins.lineTo(-body * 1.05, tail + length * 0.02);
  fins.lineTo(-body * 0.5, tail - length * 0.02);
  fins.closeSubpath();
  fins.moveTo(body * 0.5, tail - length * 0.22);
  fins.lineTo(body * 1.05, tail + length * 0.02);
  fins.lineTo(body * 0.5, tail - length * 0.02);
  fins.closeSubpath();
  p.setBrush(finColour);
  p.drawPath(fins);
  // Body: a pointed nose on a rounded tube.
  QPainterPath shell;
  shell.moveTo(0, top);
  shell.cubicTo(body * 0.55, top + length * 0.12, body * 0.55, top + length * 0.3, body * 0.5, tail);
  shell.lineTo(-body * 0.5, tail);
  shell.cubicTo(-body * 0.55, top + length * 0.3, -body * 0.55, top + length * 0.12, 0, top);
  shell.closeSubpath();
  QLinearGradient metal(-body * 0.5, 0, body * 0.5, 0);
  metal.setColorAt(0, hull.darker(170));
  metal.setColorAt(0.35, hull.lighter(150));
  metal.setColorAt(1, hull.darker(200));
  p.setBrush(metal);
  p.setPen(QPen(hull.darker(260), std::max<qreal>(0.6, body / 14)));
  p.drawPath(shell);
  // Red nose cap and a porthole.
  QPainterPath noseBand;
  noseBand.addRect(QRectF(-body, top, body * 2, length * 0.16));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(finColour);
  // Cutting the band out of the shell makes the cap follow the curve of the nose; the band itself
  // is wider than the body. For a length of 100 the cap covers the first 16.
  p.drawPath(shell.intersected(noseBand));
  p.restore();
  const qreal window = body * 0.24;
  QRadialGradient glass(QPointF(-window * 0.3, top + length * 0.34 - window * 0.3), window * 1.4);
  glass.setColorAt(0, QColor(220, 245, 255));
  glass.setColorAt(1, QColor(40, 120, 200));
  p.setBrush(glass);
  p.setPen(QPen(hull.darker(250), std::max<qreal>(0.6, body / 12)));
  p.drawEllipse(QPointF(0, top + length * 0.34), window, window);
  p.restore();
}

void DrawBlackHole(QPainter& p, const QPointF& centre, qreal radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  DrawNebula(p, centre, radius * 1.1, QColor(150, 70, 210, 150));
  p.translate(centre);
  // Spiral arms falling in.
  for (int arm = 0; arm < 5; ++arm) {
    QPainterPath spiral;
    const qreal start = arm * 2 * kPi / 5;
    for (int i = 0; i <= 40; ++i) {
      const qreal t = i / 40.0;
      // The arm winds inwards from 0.95 to 0.35 of the radius while it turns 2.6 radians, about
      // 149 degrees. The factor 0.62 on y below flattens it, so its inner end can fall behind the
      // black ball, which is painted last.
      const qreal r = radius * (0.95 - 0.6 * t);
      const qreal a = start + t * 2.6;
      const QPointF point(r * std::cos(a), r * std::sin(a) * 0.62);
      if (i == 0) {
        spiral.moveTo(point);
      } else {
        spiral.lineTo(point);
      }
    }
    p.setPen(
        QPen(QColor(255, 170 + arm * 15, 80, 170), std::max<qreal>(1.0, radius / 14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
  }
  QRadialGradient disk(QPointF(), radius * 0.7);
  // The first stop lies at 0.45 * 0.7 = 0.315 of the radius, just outside the black ball's 0.3, so
  // the disk is brightest right at the ball's edge.
  disk.setColorAt(0.45, QColor(255, 230, 160, 230));
  disk.setColorAt(0.65, QColor(255, 120, 40, 160));
  disk.setColorAt(1, QColor(120, 30, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(disk);
  p.drawEllipse(QPointF(), radius * 0.8, radius * 0.5);
  p.setBrush(Qt::black);
  p.setPen(QPen(QColor(255, 220, 150), std::max<qreal>(0.8, radius / 22)));
  p.drawEllipse(QPointF(), radius * 0.3, radius * 0.3);
  p.restore();
}

void DrawBaseDome(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = box.width();
  const qreal footHeight = std::max<qreal>(2, box.height() * 0.2);
  const QRectF foot(box.left(), box.bottom() - footHeight, w, footHeight);
  // The width limits the dome so that it does not become a tall egg. A 50 x 60 box has a foot of
  // 12 and a dome of min(48, 31) = 31, and the antenna bridges the remaining height.
  const qreal domeHeight = std::min(box.height() - footHeight, w * 0.62);
  // The rect is twice the dome's height, so its middle lies on the top of the foot and the half
  // ellipse drawn from it stands flat there.
  const QRectF dome(box.left() + w * 0.08, foot.top() - domeHeight, w * 0.84, domeHeight * 2);
  // Antenna on the top of the dome.
  p.setPen(QPen(QColor(230, 230, 240), std::max<qreal>(0.8, w / 18)));
  const QPointF peak(dome.center().x(), dome.top());
  p.drawLine(peak, QPointF(peak.x(), box.top() + w * 0.05));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 80, 80));
  p.drawEllipse(QPointF(peak.x(), box.top() + w * 0.05), w * 0.06, w * 0.06);
  // Glass dome.
  QRadialGradient glass(QPointF(dome.center().x() - w * 0.15, foot.top() - domeHeight * 0.7), w * 0.6);
  glass.setColorAt(0, QColor(230, 255, 255));
  glass.setColorAt(0.4, QColor(110, 210, 240));
  glass.setColorAt(1, QColor(20, 90, 160));
  p.setPen(QPen(QColor(210, 240, 255), std::max<qreal>(0.8, w / 20)));
  p.setBrush(glass);
  p.drawChord(dome, 0, 180 * 16);
  // Ribs of the dome.
  p.setPen(QPen(QColor(255, 255, 255, 120), std::max<qreal>(0.6, w / 30)));
  p.drawArc(dome.adjusted(w * 0.22, 0, -w * 0.22, 0), 0, 180 * 16);
  p.drawLine(QPointF(dome.center().x(), dome.top()), QPointF(dome.center().x(), foot.top()));
  // Foot.
  QLinearGradient metal(foot.topLeft(), foot.bottomLeft());
  metal.setColorAt(0, QColor(200, 204, 215));
  metal.setColorAt(1, QColor(90, 95, 115));
  p.setPen(Qt::NoPen);
  p.setBrush(metal);
  p.drawRoundedRect(foot, footHeight * 0.3, footHeight * 0.3);
  p.setBrush(palette::kGold);
  p.drawEllipse(QPointF(foot.center().x(), foot.center().y()), footHeight * 0.22, footHeight * 0.22);
  p.restore();
}

void DrawHotelTower(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = box.width();
  const qreal h = box.height();
  const QRectF tower(box.left() + w * 0.2, box.top() + h * 0.22, w * 0.6, h * 0.78);
  // Spire with a beacon.
  p.setPen(QPen(QColor(230, 230, 240), std::max<qreal>(0.8, w / 16)));
  p.drawLine(QPointF(tower.center().x(), box.top() + h * 0.04), QPointF(tower.center().x(), tower.top()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 80, 80));
  p.drawEllipse(QPointF(tower.center().x(), box.top() + h * 0.04), w * 0.06, w * 0.06);
  // Roof dome.
  p.setBrush(QColor(200, 80, 200));
  p.drawChord(QRectF(tower.left(), tower.top() - tower.width() * 0.3, tower.width(), tower.width() * 0.6), 0, 180 * 16);
  QLinearGradient wall(tower.topLeft(), tower.topRight());
  wall.setColorAt(0, QColor(150, 60, 160));
  wall.setColorAt(0.4, QColor(220, 110, 220));
  wall.setColorAt(1, QColor(90, 30, 110));
  p.setBrush(wall);
  p.drawRect(tower);
  // Lit windows.
  const int columns = tower.width() >= 14 ? 3 : 2;
  // Rows are at least 4 pixels apart before rounding, and there are no fewer than 3. A 50 x 100
  // box has a 30 x 78 tower with 3 columns, and 78 / 12 gives 6 rows.
  const int rows = std::max(3, static_cast<int>(tower.height() / std::max<qreal>(4, tower.width() / 2.5)));
  const qreal cellW = tower.width() / columns;
  // The spare row leaves half a cell free above the windows and a whole cell below the last row.
  const qreal cellH = tower.height() / (rows + 1);
  p.setBrush(palette::kGold);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      p.drawRect(QRectF(tower.left() + c * cellW + cellW * 0.25, tower.top() + cellH * 0.5 + r * cellH, cellW * 0.5,
                        cellH * 0.5));
    }
  }
  // Wings.
  p.setBrush(QColor(130, 50, 140));
  p.drawRect(QRectF(box.left() + w * 0.04, box.top() + h * 0.62, w * 0.16, h * 0.38));
  p.drawRect(QRectF(tower.right(), box.top() + h * 0.62, w * 0.16, h * 0.38));
  p.restore();
}

namespace {

// square is the board index that DrawSquareEmblem searches for. This table is searched before the
// constellations, so a square listed in both would show the planet.
struct PlanetLook {
  int square;
  QColor colour;
  bool ring;
};

// The lands named after planets and how they look.
const PlanetLook kPlanets[] = {
    {2, QColor(160, 150, 140), false},  {9, QColor(235, 205, 130), false},  {12, QColor(215, 85, 50), false},
    {19, QColor(220, 165, 105), false}, {22, QColor(228, 198, 125), true},  {29, QColor(125, 220, 230), false},
    {35, QColor(70, 110, 235), false},  {39, QColor(196, 168, 140), false},
};

using Stroke = std::vector<QPointF>;

// A stroke branches off by starting at a point of another stroke, and closes a shape by repeating
// its first point, as the four-sided figure of square 25 does.
struct Constellation {
  int square;
  std::vector<Stroke> strokes;  // points in the unit square, joined in order
};

// Rough star figures of the lands named after constellations.
const std::vector<Constellation>& Constellations() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Constellation> figures = {
      {3, {{{0.45, 0.05}, {0.5, 0.45}, {0.15, 0.95}}, {{0.5, 0.45}, {0.85, 0.9}}}},
      {5, {{{0.05, 0.3}, {0.3, 0.45}, {0.55, 0.35}, {0.8, 0.5}, {0.95, 0.9}}, {{0.55, 0.35}, {0.6, 0.05}}}},
      {7,
       {{{0.95, 0.9}, {0.6, 0.75}, {0.15, 0.8}, {0.3, 0.45}, {0.15, 0.15}, {0.35, 0.05}}, {{0.6, 0.75}, {0.8, 0.35}}}},
      {10,
       {{{0.05, 0.2}, {0.25, 0.15}, {0.42, 0.28}, {0.55, 0.45}, {0.6, 0.9}, {0.95, 0.85}, {0.92, 0.45}, {0.55, 0.45}}}},
      {13, {{{0.5, 0.02}, {0.5, 0.98}}, {{0.05, 0.35}, {0.5, 0.4}, {0.95, 0.3}}}},
      {15, {{{0.1, 0.9}, {0.25, 0.45}, {0.55, 0.08}, {0.85, 0.45}, {0.9, 0.9}}, {{0.25, 0.45}, {0.85, 0.45}}}},
      {17, {{{0.95, 0.05}, {0.85, 0.3}, {0.7, 0.45}, {0.5, 0.5}, {0.3, 0.65}, {0.2, 0.88}, {0.05, 0.8}, {0.1, 0.6}}}},
      {20,
       {{{0.1, 0.6}, {0.3, 0.3}, {0.5, 0.4}, {0.5, 0.8}, {0.2, 0.85}, {0.1, 0.6}},
        {{0.5, 0.4}, {0.8, 0.2}, {0.92, 0.55}, {0.5, 0.8}}}},
      {23, {{{0.05, 0.1}, {0.3, 0.5}, {0.5, 0.95}, {0.7, 0.55}, {0.95, 0.35}}}},
      {25, {{{0.2, 0.2}, {0.7, 0.2}, {0.7, 0.7}, {0.2, 0.7}, {0.2, 0.2}}, {{0.7, 0.7}, {0.95, 0.95}}}},
      {27, {{{0.05, 0.2}, {0.28, 0.8}, {0.5, 0.4}, {0.72, 0.85}, {0.95, 0.25}}}},
      {30,
       {{{0.05, 0.9}, {0.35, 0.6}, {0.65, 0.4}, {0.95, 0.1}}, {{0.35, 0.6}, {0.5, 0.95}}, {{0.65, 0.4}, {0.85, 0.75}}}},
      {37,
       {{{0.05, 0.05}, {0.45, 0.55}, {0.6, 0.65}},
        {{0.95, 0.15}, {0.62, 0.52}, {0.6, 0.65}},
        {{0.6, 0.65}, {0.8, 0.95}}}},
      {40, {{{0.2, 0.05}, {0.25, 0.95}}, {{0.65, 0.05}, {0.7, 0.95}}, {{0.25, 0.45}, {0.7, 0.4}}}},
  };
  return figures;
}

void DrawConstellation(QPainter& p, const std::vector<Stroke>& strokes, const QRectF& box) {
  // Keep the figure no wider than twice its height so it does not flatten.
  const qreal h = box.height();
  const qreal w = std::min(box.width(), h * 2);
  // A 300 x 60 box gives a figure 120 wide, centred; a box narrower than twice its height is used
  // in full.
  const QRectF area(box.center().x() - w / 2, box.top(), w, h);
  auto place = [&](const QPointF& unit) {
    return QPointF(area.left() + unit.x() * area.width(), area.top() + unit.y() * area.height());
  };
  const qreal dot = std::max<qreal>(1.2, h / 14);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 190, 255, 170), std::max<qreal>(0.7, h / 40)));
  for (const Stroke& stroke : strokes) {
    for (size_t i = 1; i < stroke.size(); ++i) p.drawLine(place(stroke[i - 1]), place(stroke[i]));
  }
  // The stars come after all the lines so that they cover the joints. A point shared by two
  // strokes is painted twice and glows a little more strongly.
  for (const Stroke& stroke : strokes) {
    for (const QPointF& unit : stroke) {
      DrawNebula(p, place(unit), dot * 2.2, QColor(170, 210, 255, 120));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(place(unit), dot, dot);
    }
  }
  p.restore();
}

void DrawStation(QPainter& p, const QPointF& centre, qreal radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(centre);
  p.rotate(-15);
  // Solar wings.
  for (int side : {-1, 1}) {
    // The wings cover 0.45 to 1.0 of the radius on both sides, so they meet the ends of the
    // connecting bar drawn below.
    const QRectF wing(side < 0 ? -radius : radius * 0.45, -radius * 0.22, radius * 0.55, radius * 0.44);
    p.setPen(QPen(QColor(200, 210, 230), std::max<qreal>(0.6, radius / 25)));
    p.setBrush(QColor(40, 80, 170));
    p.drawRect(wing);
    p.drawLine(QPointF(wing.center().x(), wing.top()), QPointF(wing.center().x(), wing.bottom()));
    p.drawLine(QPointF(wing.left(), wing.center().y()), QPointF(wing.right(), wing.center().y()));
  }
  p.setPen(QPen(QColor(210, 215, 230), std::max<qreal>(1.0, radius / 10)));
  p.drawLine(QPointF(-radius * 0.45, 0), QPointF(radius * 0.45, 0));
  // Living ring and hub.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 225, 240), std::max<qreal>(1.2, radius / 8)));
  p.drawEllipse(QPointF(), radius * 0.42, radius * 0.62);
  QRadialGradient hub(QPointF(-radius * 0.06, -radius * 0.06), radius * 0.25);
  hub.setColorAt(0, Qt::white);
  hub.setColorAt(1, QColor(120, 130, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(hub);
  p.drawEllipse(QPointF(), radius * 0.2, radius * 0.2);
  p.setBrush(palette::kGold);
  p.drawEllipse(QPointF(0, -radius * 0.62), radius * 0.07, radius * 0.07);
  p.drawEllipse(QPointF(0, radius * 0.62), radius * 0.07, radius * 0.07);
  p.restore();
}

// The start: a gold badge with an arrow pointing the way round the board.
void DrawStartBadge(QPainter& p, const QPointF& centre, qreal radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  DrawNebula(p, centre, radius * 1.2, QColor(255, 220, 120, 120));
  QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
  disc.setColorAt(0, QColor(70, 190, 130));
  disc.setColorAt(1, QColor(10, 80, 50));
  p.setPen(QPen(palette::kGold, std::max<qreal>(1.2, radius / 7)));
  p.setBrush(disc);
  p.drawEllipse(centre, radius * 0.85, radius * 0.85);
  QPainterPath arrow;
  // The arrow is laid out in tenths of the radius. At radius 50 its tip is 31 above the centre,
  // well inside the disc's 42.5.
  const qreal u = radius / 10;
  arrow.moveTo(centre + QPointF(0, -6.2 * u));
  arrow.lineTo(centre + QPointF(5 * u, -0.8 * u));
  arrow.lineTo(centre + QPointF(2 * u, -0.8 * u));
  arrow.lineTo(centre + QPointF(2 * u, 5.5 * u));
  arrow.lineTo(centre + QPointF(-2 * u, 5.5 * u));
  arrow.lineTo(centre + QPointF(-2 * u, -0.8 * u));
  arrow.lineTo(centre + QPointF(-5 * u, -0.8 * u));
  arrow.closeSubpath();
  p.setPen(QPen(QColor(120, 70, 0), std::max<qreal>(0.8, u * 0.6)));
  p.setBrush(palette::kGold);
  p.drawPath(arrow);
  p.restore();
}

}  // namespace

// square must be a valid index of board.kind, since it is used without a check. A land found in
// neither table, and a kind without a case, draw nothing and leave the box as it was.
void DrawSquareEmblem(QPainter& p, const BoardCatalogue& board, int square, const QRectF& box) {
  const QPointF centre = box.center();
  const qreal radius = std::min(box.width(), box.height()) / 2;
  switch (board.kind[square]) {
    case kLand: {
      for (const PlanetLook& planet : kPlanets) {
        if (planet.square == square) {
          // A ring is 4.2 radii long, so the width limits the planet: a 92 x 92 box gives a radius
          // of 20 and a ring of 84. In a wide, low box the height decides instead.
          const qreal r = planet.ring ? std::min(radius * 0.9, box.width() / 4.6) : radius * 0.85;
          DrawPlanet(p, centre, r, planet.colour, planet.ring);
          if (square == 19) {
            // Jupiter's bands.
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath globe;
            globe.addEllipse(centre, r, r);
            // The bands are drawn across the full box, and the clip trims them to the ball.
            p.setClipPath(globe);
            p.setPen(QPen(QColor(150, 80, 40, 150), std::max<qreal>(0.8, r / 6)));
            for (qreal y : {-0.45, -0.1, 0.3})
              p.drawLine(QPointF(box.left(), centre.y() + y * r), QPointF(box.right(), centre.y() + y * r));
            p.restore();
          }
          return;
        }
      }
      for (const Constellation& figure : Constellations()) {
        if (figure.square == square) {
          DrawConstellation(p, figure.strokes, box.adjusted(2, 2, -2, -2));
          return;
        }
      }
      return;
    }
    case kFund:
      p.save();
      p.setRenderHint(QPainter::Antialiasing);
      if (square == 4) {
        // The environment fund: a leaf over a green world.
        DrawPlanet(p, centre, radius * 0.8, QColor(60, 170, 90));
        QPainterPath leaf;
        leaf.moveTo(centre + QPointF(-radius * 0.55, radius * 0.45));
        leaf.cubicTo(centre + QPointF(-radius * 0.6, -radius * 0.5), centre + QPointF(radius * 0.3, -radius * 0.7),
                     centre + QPointF(radius * 0.65, -radius * 0.65));
        leaf.cubicTo(centre + QPointF(radius * 0.6, radius * 0.1), centre + QPointF(0, radius * 0.55),
                     centre + QPointF(-radius * 0.55, radius * 0.45));
        p.setPen(QPen(QColor(20, 80, 30), std::max<qreal>(0.8, radius / 14)));
        p.setBrush(QColor(170, 235, 110));
        p.drawPath(leaf);
        p.drawLine(centre + QPointF(-radius * 0.55, radius * 0.45), centre + QPointF(radius * 0.35, -radius * 0.4));
      } else {
        // The red cross dues.
        p.setPen(QPen(QColor(200, 200, 210), std::max<qreal>(0.8, radius / 14)));
        p.setBrush(Qt::white);
        p.drawEllipse(centre, radius * 0.85, radius * 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 30, 40));
        const qreal arm = radius * 0.2;
        p.drawRect(QRectF(centre.x() - arm, centre.y() - radius * 0.6, arm * 2, radius * 1.2));
        p.drawRect(QRectF(centre.x() - radius * 0.6, centre.y() - arm, radius * 1.2, arm * 2));
      }
      p.restore();
      return;
    case kEarth:
      DrawEarth(p, centre, radius * 0.85);
      return;
    case kMoon:
      DrawMoon(p, centre, radius * 0.85);
      return;
    case kSpaceship: {
      static const QColor kHulls[] = {QColor(200, 205, 215), QColor(235, 200, 90), QColor(230, 140, 60),
                                      QColor(110, 160, 250)};
      const int ship = square == 6 ? 0 : square == 16 ? 1 : square == 26 ? 2 : 3;
      // Lying down makes better use of a wide box: in 100 x 50 the rocket is about 63 long at 75
      // degrees but about 44 at 30.
      const bool wide = box.width() > box.height() * 1.3;
      DrawRocket(p, box, kHulls[ship], wide ? 75 : 30);
      return;
    }
    case kStar:
      DrawSparkle(p, centre, radius * 0.95, square == 32 ? QColor(170, 205, 255) : QColor(255, 235, 170));
      return;
    case kSpaceStation:
      DrawStation(p, centre, radius);
      return;
    case kBlackHole:
      DrawBlackHole(p, centre, radius);
      return;
    case kStart:
      DrawStartBadge(p, centre, radius);
      return;
    case kGoToStart:
      // The nose points down and to the left.
      DrawRocket(p, box, QColor(220, 225, 235), -135);
      return;
    default:
      return;
  }
}

QColor GroupColour(int group) {
  static const QColor kGroups[] = {
      QColor(150, 150, 160),  // not a land
      QColor(164, 104, 56),  QColor(110, 200, 245), QColor(236, 96, 176),  QColor(245, 140, 36),
      QColor(228, 48, 48),   QColor(245, 214, 40),  QColor(46, 176, 80),   QColor(60, 104, 240),
      QColor(150, 74, 210),  QColor(32, 196, 180),  QColor(205, 210, 222),
  };
  // The table has twelve entries with the grey at 0, so 0, -1 and 12 give grey. A new group needs
  // both a new entry and a higher limit here.
  return group >= 1 && group <= 11 ? kGroups[group] : kGroups[0];
}

void DrawCardFace(QPainter& p, const QRectF& rect, const QColor& frame) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(frame, 2));
  // The frame is 2 wide and centred on its line, so moving the line in by 1 keeps the whole frame
  // inside rect. On a 166 wide card the left edge covers 0 to 2.
  p.setBrush(palette::kPaper);
  p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 8, 8);
  p.restore();
}

}  // namespace zelvanta::art
