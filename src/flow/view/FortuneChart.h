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
void PaintFortuneChart(QPainter& painter, const QRect& area, const Fortune& fortune);

// The chart as a picture (for files); needs a QGuiApplication for its fonts.
QImage FortuneChartImage(const Fortune& fortune, const QSize& size);

// One sentence for screen readers: the last point of every player.
QString FortuneSummary(const Fortune& fortune);

// A widget that draws the chart of a record as it grows.
class FortuneChartView : public QWidget {
 public:
  FortuneChartView(const GameRecord& record, QWidget* parent);

  // The record moved on: repaint if a point was added.
  void Follow();
  // The record began again: repaint whatever it holds.
  void Reload();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const GameRecord& record_;
  size_t pointsShown_ = 0;
};

}  // namespace zelvanta
