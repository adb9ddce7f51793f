/*
 * Draws the players' fortunes or winning chances round by round and puts the latest standing into
 * words for a screen reader. PaintFortuneChart paints in layers, sky, heading, grid and lines, and
 * the last two share one ChartScale so that they line up. The image and the widget both draw
 * through it. The widget reads the record's fortune when it paints, and Follow asks for a repaint
 * when the number of points has changed.
 */
#include "flow/view/FortuneChart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Money.h"
#include "platform/view/Look.h"

namespace zelvanta {
namespace {

// The night sky the player colours stand out on: each of them keeps a
// contrast of more than 7:1 against it, so none has to be darkened.
const QColor kSkyTop(0x0B, 0x11, 0x30);
const QColor kSkyBottom(0x18, 0x22, 0x4E);
const QColor kText(0xE4, 0xE9, 0xFF);
const QColor kFaintText(0xA9, 0xB4, 0xE0);
// The fourth number is the opacity out of 255, so the grid stays faint and lets the sky through.
const QColor kGrid(255, 255, 255, 34);
const QColor kAxis(255, 255, 255, 110);
const QColor kGold(0xFF, 0xD5, 0x4A);

// Margins around the plot in pixels: amounts go on the left, the heading above, and the round
// numbers with their caption below.
constexpr int kLeft = 76;
constexpr int kRight = 24;
constexpr int kTop = 64;
constexpr int kBottom = 48;

// A step of 1, 2 or 5 times a power of ten that cuts range into about `ticks`.
double NiceStep(double range, int ticks) {
  // A range of 700 in 5 ticks gives 140; the magnitude is 100, 1 times that is too small, so the
  // step is 200. A range below 1 is raised to 1, as the logarithm needs a positive number.
  const double raw = std::max(range, 1.0) / ticks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * magnitude >= raw) return m * magnitude;
  }
  // Reached when even 5 times the magnitude is too small: 700 goes up to 1000.
  return 10.0 * magnitude;
}

bool Plays(const Fortune& f, int p, const FortunePoint& point) {
  // 0 means not bankrupt. Otherwise the round of the bankruptcy is still drawn and later ones are
  // not; a negative round draws none.
  const int out = f.bankruptRound[p];
  return out == 0 || (out > 0 && point.round <= out);
}

void PaintSky(QPainter& painter, const QRect& area) {
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyBottom);
  painter.fillRect(area, sky);
  // A fixed scatter of faint stars; the same for every chart.
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps by definition, so the sequence is the same everywhere. The mask
  // gives 0 to 65535, and dividing by 65536 keeps a star's place below the full width or height.
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) & 0xFFFF;
  };
  for (int i = 0; i < 70; ++i) {
    const double x = area.left() + area.width() * (next() / 65536.0);
    const double y = area.top() + area.height() * (next() / 65536.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 30 + static_cast<int>(next() % 50)));
    painter.drawEllipse(QPointF(x, y), 0.9, 0.9);
  }
}

void PaintStar(QPainter& painter, const QPointF& centre, double radius) {
  QPolygonF star;
  // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first is
  // at minus 90 degrees, which is the top because y grows downwards.
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? radius : radius * 0.45;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  painter.setPen(QPen(kSkyTop, 1.2));
  painter.setBrush(kGold);
  painter.drawPolygon(star);
}

void PaintCross(QPainter& painter, const QPointF& at, const QColor& colour) {
  const double r = 6;
  // The wide dark pass comes first and leaves a rim around the coloured one, which sets the cross
  // off from the lines beneath it.
  for (const auto& [pen, width] : {std::pair{kSkyTop, 5.0}, std::pair{colour, 2.6}}) {
    painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
  }
}

// Title on the left, one entry per player on the right.
void PaintHeading(QPainter& painter, const QRect& area, const Fortune& f, ChartMeasure measure) {
  painter.setPen(kText);
  painter.setFont(PixelFont("굴림", 18, true));
  painter.drawText(QRect(area.left() + 16, area.top() + 10, 200, 28), Qt::AlignLeft | Qt::AlignVCenter,
                   measure == ChartMeasure::kChances ? "승률" : "자산 그래프");
  painter.setFont(PixelFont("굴림", 13));
  const QFontMetrics metrics = painter.fontMetrics();
  // Long names are cut short rather than run into the title.
  const int room = std::max(60, (area.width() - 160 - kRight) / std::max(f.players, 1) - 46);
  int right = area.right() - kRight;
  // Entries are placed from the right edge inwards, last player first, so they read 1, 2, 3 from
  // left to right.
  for (int p = f.players; p >= 1; --p) {
    QString label = QtText(f.names[p].view());
    if (f.bankruptRound[p] != 0) label += " (파산)";
    if (f.winner == p) label += " (승리)";
    label = metrics.elidedText(label, Qt::ElideMiddle, room);
    const int width = metrics.horizontalAdvance(label);
    // The 28 pixels are a line sample of 20, a gap of 6 and 2 spare for the text. With the 18
    // between entries they make the 46 that room takes off.
    const int left = right - width - 28;
    const int middle = area.top() + 24;
    painter.setPen(QPen(PlayerColour(p), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(left, middle, left + 20, middle);
    painter.setPen(kText);
    painter.drawText(QRect(left + 26, middle - 10, width + 2, 20), Qt::AlignLeft | Qt::AlignVCenter, label);
    right = left - 18;
  }
}

// Where a round and an amount fall on the plot.
struct ChartScale {
  QRectF plot;
  double yLow = 0, yHigh = 1, yStep = 1;
  int lastRound = 1, xStep = 1;
  // ScaleOf keeps lastRound at 1 or more and yHigh above yLow, so neither division meets a zero.
  double x(double round) const { return plot.left() + plot.width() * round / lastRound; }
  // Screen y grows downwards, so a larger value is taken further off the bottom.
  double y(double value) const { return plot.bottom() - plot.height() * (value - yLow) / (yHigh - yLow); }
};

int32_t ValueOf(const FortunePoint& point, int p, bool chances) { return chances ? point.chance[p] : point.total[p]; }

ChartScale ScaleOf(const Fortune& f, const QRectF& plot, bool chances) {
  // Both ends start at 0, which keeps the zero line on the chart even when all values lie on one
  // side of it.
  int32_t low = 0;
  int32_t high = 0;
  for (const FortunePoint& point : f.points) {
    for (int p = 1; p <= f.players; ++p) {
      // Points after a bankruptcy are not drawn, so they must not stretch the scale either.
      if (!Plays(f, p, point)) continue;
      low = std::min(low, ValueOf(point, p, chances));
      high = std::max(high, ValueOf(point, p, chances));
    }
  }
  // Chances keep a fixed top of 100, so their charts compare at a glance.
  if (chances) high = 100;
  ChartScale scale;
  scale.plot = plot;
  // With a low of -30 and a high of 670 the range of 700 gives a step of 200. The ground then goes
  // down to -50, the smaller of 50 and a whole step, and the top goes up to 800.
  scale.yStep = chances ? 20.0 : NiceStep(high - low, 5);
  // Debts usually stay small beside the fortunes: the ground below zero is
  // only as deep as they need.
  scale.yLow = low < 0 ? -std::min(NiceStep(-low, 1), std::ceil(-low / scale.yStep) * scale.yStep) : 0.0;
  // At least one step high, so a chart of nothing but zeros still has a height to divide by.
  scale.yHigh = std::max(std::ceil(high / scale.yStep) * scale.yStep, scale.yStep);
  // This needs at least one point; a game still at round 0 counts as one round wide.
  scale.lastRound = std::max(f.points.back().round, 1);
  // Rounds are whole numbers: 37 rounds give a step of 5, while 3 rounds give 0.5, which is cut to
  // 0 and raised to 1.
  scale.xStep = std::max(1, static_cast<int>(NiceStep(scale.lastRound, 10)));
  return scale;
}

// Grid, amounts and rounds.
void PaintGrid(QPainter& painter, const QRect& area, const ChartScale& s, bool chances) {
  const QRectF& plot = s.plot;
  painter.setFont(PixelFont("굴림", 12));
  // Starts at the first multiple of the step inside the plot, so 0 gets a line even when the
  // ground is not a whole step deep: -50 with a step of 200 starts at 0. The half step in the
  // limit keeps rounding from losing the top line.
  for (double v = std::ceil(s.yLow / s.yStep) * s.yStep; v <= s.yHigh + s.yStep / 2; v += s.yStep) {
    painter.setPen(QPen(v == 0 ? kAxis : kGrid, 1));
    painter.drawLine(QPointF(plot.left(), s.y(v)), QPointF(plot.right(), s.y(v)));
    painter.setPen(kFaintText);
    painter.drawText(QRectF(area.left(), s.y(v) - 9, kLeft - 8, 18), Qt::AlignRight | Qt::AlignVCenter,
                     QtText(Grouped(static_cast<int64_t>(std::llround(v)))));
  }
  for (int r = 0; r <= s.lastRound; r += s.xStep) {
    painter.setPen(QPen(kGrid, 1));
    painter.drawLine(QPointF(s.x(r), plot.top()), QPointF(s.x(r), plot.bottom()));
    painter.setPen(kFaintText);
    painter.drawText(QRectF(s.x(r) - 30, plot.bottom() + 4, 60, 18), Qt::AlignCenter, QString::number(r));
  }
  painter.setPen(QPen(kAxis, 1));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.setPen(kFaintText);
  painter.drawText(QRectF(area.left(), plot.top() - 24, kLeft - 8, 18), Qt::AlignRight | Qt::AlignVCenter,
                   chances ? "%" : "만원");
  painter.drawText(QRectF(plot.left(), plot.bottom() + 22, plot.width(), 20), Qt::AlignCenter, "라운드");
}

// One line per player, the winner's drawn last so it stays on top.
void PaintPlayerLines(QPainter& painter, const Fortune& f, const ChartScale& s, bool chances) {
  std::vector<int> order;
  for (int p = 1; p <= f.players; ++p) {
    if (p != f.winner) order.push_back(p);
  }
  if (f.winner > 0) order.push_back(f.winner);
  // Beyond 40 rounds the dots would crowd together, so the bare line is drawn.
  const bool dots = s.lastRound <= 40;
  std::vector<QRectF> labels;  // the 파산 labels placed so far, kept apart
  for (const int p : order) {
    QPainterPath line;
    QPointF last;
    bool any = false;
    for (const FortunePoint& point : f.points) {
      if (!Plays(f, p, point)) continue;
      last = QPointF(s.x(point.round), s.y(ValueOf(point, p, chances)));
      // The first point only sets the start of the path. After the loop last holds the player's
      // final point, where the cross and the star go.
      if (any) {
        line.lineTo(last);
      } else {
        line.moveTo(last);
      }
      any = true;
    }
    if (!any) continue;
    const QColor colour = PlayerColour(p);
    // The dots or star of the player drawn before leave a brush set, and drawPath would fill the
    // area under this line with it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    if (dots) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      // The path was built from moveTo and lineTo alone, so its elements are exactly the plotted
      // points.
      for (int i = 0; i < line.elementCount(); ++i) painter.drawEllipse(QPointF(line.elementAt(i)), 3.2, 3.2);
    }
    if (f.bankruptRound[p] > 0) {
      PaintCross(painter, last, colour);
      QRectF label(last.x() - 20, last.y() - 28, 40, 16);
      // Players who go bankrupt close together would have overlapping labels. Each move lifts this
      // one by its own height until it is clear of those already placed.
      while (std::any_of(labels.begin(), labels.end(), [&](const QRectF& r) { return r.intersects(label); })) {
        label.translate(0, -16);
      }
      labels.push_back(label);
      painter.setPen(colour);
      painter.drawText(label, Qt::AlignCenter, "파산");
    }
    if (f.winner == p) PaintStar(painter, last, 9);
  }
}

}  // namespace

void PaintFortuneChart(QPainter& painter, const QRect& area, const Fortune& f, ChartMeasure measure) {
  const bool chances = measure == ChartMeasure::kChances;
  // The caller's pen, font and hints come back at the end, so both ways out need their restore.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSky(painter, area);
  PaintHeading(painter, area, f, measure);
  const QRectF plot(area.left() + kLeft, area.top() + kTop, area.width() - kLeft - kRight,
                    area.height() - kTop - kBottom);
  // Sky and heading are already painted; here a message takes the place of the grid and the lines.
  if (f.players == 0 || plot.width() < 40 || plot.height() < 40 || (chances && !f.chances)) {
    painter.setPen(kFaintText);
    painter.setFont(PixelFont("굴림", 14));
    painter.drawText(plot, Qt::AlignCenter,
                     f.players == 0 ? "진행 중인 게임이 없습니다" : "승률을 어림하지 않는 기록입니다");
    painter.restore();
    return;
  }
  const ChartScale scale = ScaleOf(f, plot, chances);
  PaintGrid(painter, area, scale, chances);
  PaintPlayerLines(painter, f, scale, chances);
  // A single point gives a path without a segment, so a note is laid over the plot.
  if (f.points.size() < 2) {
    painter.setPen(kFaintText);
    painter.setFont(PixelFont("굴림", 14));
    painter.drawText(plot, Qt::AlignCenter, "첫 라운드가 끝나면 그래프가 이어집니다");
  }
  painter.restore();
}

QImage FortuneChartImage(const Fortune& fortune, const QSize& size, ChartMeasure measure) {
  // A new QImage holds undefined pixels; the sky covers the whole rectangle and so sets them all.
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintFortuneChart(painter, image.rect(), fortune, measure);
  return image;
}

QString FortuneSummary(const Fortune& f, ChartMeasure measure) {
  // The test for empty points has to come before back().
  if (f.players == 0 || f.points.empty()) return "진행 중인 게임이 없습니다";
  const FortunePoint& point = f.points.back();
  if (measure == ChartMeasure::kChances) {
    if (!f.chances) return "승률을 어림하지 않는 기록입니다";
    QString text = point.round == 0 ? QString("시작할 때 승률: ") : QString("%1라운드 후 승률: ").arg(point.round);
    for (int p = 1; p <= f.players; ++p) {
      if (p > 1) text += ", ";
      // arg works on the literal alone, so a percent sign in a name is not taken for a place
      // marker.
      text += QtText(f.names[p].view()) + QStringLiteral(" 약 %1%").arg(point.chance[p]);
    }
    return text;
  }
  QString text = point.round == 0 ? QString("시작할 때 자산: ") : QString("%1라운드 후 자산: ").arg(point.round);
  for (int p = 1; p <= f.players; ++p) {
    if (p > 1) text += ", ";
    text += QtText(f.names[p].view()) + " ";
    // A bankrupt player is named as such instead of by an amount.
    text += f.bankruptRound[p] != 0 ? QString("파산") : QtText(Grouped(point.total[p]) + "만원");
  }
  if (f.winner > 0) text += ". 승자: " + QtText(f.names[f.winner].view());
  return text;
}

FortuneChartView::FortuneChartView(const GameRecord& record, QWidget* parent, ChartMeasure measure)
    : QWidget(parent), record_(record), measure_(measure) {
  const bool chances = measure == ChartMeasure::kChances;
  setObjectName(chances ? "ChanceChart" : "FortuneChart");
  setMinimumSize(480, 300);
  setAccessibleName(chances ? "승률" : "자산 그래프");
  setAccessibleDescription(FortuneSummary(record_.fortune(), measure_));
}

void FortuneChartView::Follow() {
  const size_t points = record_.fortune().points.size();
  // Only the count is compared, which is enough while points are added to the same game.
  if (points == pointsShown_) return;
  pointsShown_ = points;
  setAccessibleDescription(FortuneSummary(record_.fortune(), measure_));
  update();
}

void FortuneChartView::Reload() {
  // Forgetting the count makes Follow refresh even when another game has as many points as the one
  // shown.
  pointsShown_ = 0;
  Follow();
}

void FortuneChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  pointsShown_ = record_.fortune().points.size();
  PaintFortuneChart(painter, rect(), record_.fortune(), measure_);
}

}  // namespace zelvanta
