/*
 * Paints small pieces of artwork onto a painter the caller supplies, taking most sizes from the
 * rectangle or radius given. Each Draw function works between save() and restore(), so its pens,
 * brushes and transforms do not leak into the next piece. Smooth differs: its hints stay on the
 * painter, and no piece here calls it. DrawWrappedText asks BreakLines for a split at one font
 * size after another until one fits.
 */
#include "interface_paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>

#include "Drawing.h"

namespace zelvanta::art::ui {

QImage TransparentCanvas(int width, int height) {
  QImage image = Canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QColor Blend(const QColor& a, const QColor& b, qreal t) {
  // Each channel moves on its own, alpha included: 0.2 towards 0.6 at t = 0.25 gives 0.3. Nothing
  // clamps t, so it has to stay within 0 to 1.
  const auto mix = [t](qreal x, qreal y) { return x + (y - x) * t; };
  return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                          mix(a.alphaF(), b.alphaF()));
}

QPen RoundPen(const QColor& colour, qreal width) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void DrawGlossyFace(QPainter& p, const QRectF& rect, qreal radius, const QColor& base) {
  p.save();
  QLinearGradient body(rect.topLeft(), rect.bottomLeft());
  body.setColorAt(0, base.lighter(135));
  body.setColorAt(0.5, base);
  body.setColorAt(1, base.darker(125));
  p.setPen(QPen(base.darker(175), 1.2));
  p.setBrush(body);
  p.drawRoundedRect(rect, radius, radius);

  // The gloss: a pale band over the upper half that fades out downwards.
  const QRectF shine = rect.adjusted(2, 1.6, -2, -rect.height() * 0.48);
  QLinearGradient gloss(shine.topLeft(), shine.bottomLeft());
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(1, QColor(255, 255, 255, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawRoundedRect(shine, radius * 0.8, radius * 0.8);
  p.restore();
}

void DrawGlossyDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& base) {
  p.save();
  // The bright spot sits half a radius from the centre (0.3 and 0.4 make 0.5), so the far rim is
  // 1.5 radii away and gets exactly the darkest stop.
  QRadialGradient body(centre + QPointF(-radius * 0.3, -radius * 0.4), radius * 1.5);
  body.setColorAt(0, base.lighter(140));
  body.setColorAt(0.6, base);
  body.setColorAt(1, base.darker(140));
  p.setPen(QPen(base.darker(180), 1.3));
  p.setBrush(body);
  p.drawEllipse(centre, radius, radius);

  QLinearGradient gloss(centre + QPointF(0, -radius), centre);
  gloss.setColorAt(0, QColor(255, 255, 255, 170));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawEllipse(QRectF(centre.x() - radius * 0.72, centre.y() - radius * 0.9, radius * 1.44, radius * 0.95));
  p.restore();
}

namespace {

// Breaks text at spaces (Korean keeps its words whole) into the fewest lines
// no wider than width, and among those the most even ones, so no lone word
// hangs on a last line. An empty list means the text does not fit.
QStringList BreakLines(const QString& text, const QFontMetricsF& metrics, qreal width) {
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  const int gaps = static_cast<int>(words.size()) - 1;
  // Blank text has no words and gives gaps = -1. Trying every split costs 2^gaps rounds, at most
  // 65536 here, so beyond 17 words the answer is the same empty list as for text too wide.
  if (gaps < 0 || gaps > 16) return {};
  QStringList best;
  qreal bestScore = 0;
  // Bit i set means a new line starts after word i: with three words, breaks = 2 puts words 0 and
  // 1 on one line and word 2 on the next.
  for (unsigned breaks = 0; breaks < (1u << gaps); ++breaks) {
    QStringList lines{words[0]};
    for (int i = 0; i < gaps; ++i) {
      if (breaks & (1u << i)) {
        lines << words[i + 1];
      } else {
        lines.last() += ' ' + words[i + 1];
      }
    }
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > width) continue;
    // A line that ends a sentence is worth a little unevenness.
    qreal score = widest;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      // The last line is left out, since every split ends with the same word. With a font height
      // of 20, a split 200 wide that breaks after a sentence scores 160 and beats one 170 wide
      // that does not.
      if (lines[i].endsWith('.')) score -= metrics.height() * 2;
    }
    if (best.isEmpty() || lines.size() < best.size() || (lines.size() == best.size() && score < bestScore)) {
      best = lines;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

void DrawWrappedText(QPainter& p, const QRectF& rect, const QString& text, qreal maxPixels, bool bold,
                     const QColor& colour, Qt::Alignment align) {
  // Two lines in a slightly smaller size read better than three big ones.
  QFont font;
  QStringList lines;
  qreal lineHeight = 0;
  // Each try overwrites font, lines and lineHeight, and the drawing below uses whatever the last
  // try left, so both loops test found before trying again. If no size fits, lines may be empty,
  // and then nothing is drawn.
  const auto fits = [&](qreal pixels, int maxLines) {
    font = ArtFont(pixels, bold);
    const QFontMetricsF metrics(font);
    lines = BreakLines(text, metrics, rect.width());
    lineHeight = metrics.height() * 1.12;
    return !lines.isEmpty() && lines.size() <= maxLines && lineHeight * lines.size() <= rect.height();
  };
  bool found = false;
  for (qreal pixels = maxPixels; !found && pixels >= maxPixels * 0.82; pixels -= 0.5) found = fits(pixels, 2);
  // Starts again at full size, now letting the height of rect limit the lines; 99 is out of reach,
  // since BreakLines makes at most 17.
  for (qreal pixels = maxPixels; !found && pixels >= 8; pixels -= 0.5) found = fits(pixels, 99);
  const qreal blockHeight = lineHeight * lines.size();
  qreal top = rect.top();
  if (align & Qt::AlignVCenter) top += (rect.height() - blockHeight) / 2;
  if (align & Qt::AlignBottom) top += rect.height() - blockHeight;
  p.save();
  p.setFont(font);
  p.setPen(colour);
  for (const QString& line : lines) {
    // The vertical part of align has already placed the whole block, so it is masked off here and
    // each line is centred in its own strip.
    p.drawText(QRectF(rect.left(), top, rect.width(), lineHeight),
               (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, line);
    top += lineHeight;
  }
  p.restore();
}

void DrawCoin(QPainter& p, const QPointF& centre, qreal radius, const QColor& face) {
  p.save();
  const QColor rim = face.darker(160);
  QRadialGradient body(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 1.6);
  body.setColorAt(0, face.lighter(145));
  body.setColorAt(0.55, face);
  body.setColorAt(1, face.darker(135));
  p.setPen(QPen(rim, std::max<qreal>(1.0, radius * 0.12)));
  p.setBrush(body);
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(rim, std::max<qreal>(0.7, radius * 0.07)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius * 0.74, radius * 0.74);
  DrawFivePointStar(p, centre + QPointF(0, radius * 0.04), radius * 0.46, face.lighter(125), rim);
  p.restore();
}

void DrawSaucer(QPainter& p, const QPointF& centre, qreal width, qreal angle) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  // From here one unit is the saucer's whole width, so the numbers below are fractions of it, pen
  // widths too: 0.018 becomes 1.8 at width 100. Moving before turning keeps the rotation about
  // centre.
  p.scale(width, width);
  const QPen edge(QColor(30, 34, 52), 0.018);

  // Glass dome with a little pilot's glow inside.
  QRadialGradient glass(QPointF(-0.06, -0.2), 0.3);
  glass.setColorAt(0, QColor(220, 250, 255));
  glass.setColorAt(1, QColor(70, 170, 210));
  p.setPen(edge);
  p.setBrush(glass);
  // Angles count in sixteenths of a degree. The dome's flat edge lies at y = -0.09, and the hull,
  // which starts at -0.1, is painted later to overlap it.
  p.drawChord(QRectF(-0.24, -0.34, 0.48, 0.5), 0, 180 * 16);

  QLinearGradient hull(QPointF(0, -0.1), QPointF(0, 0.14));
  hull.setColorAt(0, QColor(236, 238, 246));
  hull.setColorAt(0.5, QColor(170, 176, 196));
  hull.setColorAt(1, QColor(96, 102, 128));
  p.setBrush(hull);
  p.drawEllipse(QRectF(-0.5, -0.1, 1.0, 0.24));

  p.setPen(Qt::NoPen);
  const QColor lights[] = {QColor(255, 214, 70), QColor(255, 120, 90), QColor(120, 240, 140), QColor(255, 214, 70),
                           QColor(255, 120, 90)};
  for (int i = 0; i < 5; ++i) {
    const qreal x = -0.32 + 0.16 * i;
    p.setBrush(lights[i]);
    p.drawEllipse(QPointF(x, 0.045), 0.035, 0.035);
  }
  p.restore();
}

void DrawDeedSheet(QPainter& p, const QRectF& rect, const QColor& head) {
  p.save();
  const qreal unit = rect.width() / 20.0;
  p.setPen(QPen(QColor(60, 60, 76), std::max<qreal>(1.0, unit * 0.6)));
  p.setBrush(QColor(252, 250, 242));
  p.drawRoundedRect(rect, unit * 1.5, unit * 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(head);
  p.drawRect(QRectF(rect.left() + unit * 2, rect.top() + unit * 2, rect.width() - unit * 4, rect.height() * 0.22));
  p.setPen(QPen(QColor(150, 150, 165), std::max<qreal>(0.8, unit * 0.7)));
  for (int i = 0; i < 3; ++i) {
    // The lines sit at 0.45, 0.61 and 0.77 of the height, the last one shorter.
    const qreal y = rect.top() + rect.height() * (0.45 + 0.16 * i);
    p.drawLine(QPointF(rect.left() + unit * 3, y), QPointF(rect.right() - unit * (i == 2 ? 8 : 3), y));
  }
  p.restore();
}

void DrawCheckMark(QPainter& p, const QRectF& box, const QColor& colour, qreal width) {
  p.save();
  p.setPen(RoundPen(colour, width));
  p.setBrush(Qt::NoBrush);
  QPainterPath tick;
  // The pen reaches half its width beyond these points: in a box 50 wide the left margin is 4, so
  // a pen wider than 8 sticks out.
  tick.moveTo(box.left() + box.width() * 0.08, box.top() + box.height() * 0.55);
  tick.lineTo(box.left() + box.width() * 0.38, box.top() + box.height() * 0.85);
  tick.lineTo(box.left() + box.width() * 0.92, box.top() + box.height() * 0.15);
  p.drawPath(tick);
  p.restore();
}

void DrawCrossMark(QPainter& p, const QRectF& box, const QColor& colour, qreal width) {
  p.save();
  p.setPen(RoundPen(colour, width));
  const QRectF inner = box.adjusted(box.width() * 0.15, box.height() * 0.15, -box.width() * 0.15, -box.height() * 0.15);
  p.drawLine(inner.topLeft(), inner.bottomRight());
  p.drawLine(inner.topRight(), inner.bottomLeft());
  p.restore();
}

void DrawPlayTriangle(QPainter& p, const QRectF& box, const QColor& colour) {
  p.save();
  // Stroking in the fill colour rounds the corners and adds 0.75 on each side, whatever the box
  // size.
  p.setPen(RoundPen(colour, 1.5));
  p.setBrush(colour);
  QPainterPath triangle;
  triangle.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.12);
  triangle.lineTo(box.right() - box.width() * 0.1, box.center().y());
  triangle.lineTo(box.left() + box.width() * 0.2, box.bottom() - box.height() * 0.12);
  triangle.closeSubpath();
  p.drawPath(triangle);
  p.restore();
}

}  // namespace zelvanta::art::ui
