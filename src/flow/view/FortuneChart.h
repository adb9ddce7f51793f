#pragma once

#include <QImage>
#include <QWidget>

#include "flow/GameRecord.h"

class QPainter;

namespace zelvanta {

// The fortune chart: each player's total assets after every round as a line
// in the player's colour on a night-sky ground, rounds across, 만원 up, a
// cross where a player went bankrupt and a star at the winner's last point.
// Drawn with QPainter alone, so the program loads no chart library.
// The same chart draws the chances of winning, 0 to 100 %, when the record
// keeps them.
enum class ChartMeasure { kAssets, kChances };
void PaintFortuneChart(QPainter& painter, const QRect& area, const Fortune& fortune,
                       ChartMeasure measure = ChartMeasure::kAssets);

// The chart as a picture (for files); needs a QGuiApplication for its fonts.
QImage FortuneChartImage(const Fortune& fortune, const QSize& size, ChartMeasure measure = ChartMeasure::kAssets);

// One sentence for screen readers: the last point of every player.
QString FortuneSummary(const Fortune& fortune, ChartMeasure measure = ChartMeasure::kAssets);

// A widget that draws the chart of a record as it grows.
class FortuneChartView : public QWidget {
 public:
  FortuneChartView(const GameRecord& record, QWidget* parent, ChartMeasure measure = ChartMeasure::kAssets);

  // The record moved on: repaint if a point was added.
  void Follow();
  // The record began again: repaint whatever it holds.
  void Reload();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const GameRecord& record_;
  ChartMeasure measure_;
  size_t pointsShown_ = 0;
};

}  // namespace zelvanta
