// The yardstick of bench/startup.sh: a bare QMainWindow with a Hangul label,
// in a program linked to nothing but Qt Widgets, measured at its first paint
// as window_startup measures the game (see FirstPaintProbe.h).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "FirstPaintProbe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setFixedSize(1024, 730);
  window.setCentralWidget(new QLabel(QStringLiteral("우주 여행을 떠나요"), &window));
  QWidget* shown = &window;
  bench::FirstPaint probe(shown);
  app.installEventFilter(&probe);
  window.show();
  return QApplication::exec();
}
