// The icon the desktop shows for the game: every size there, and the scalable
// copy drawing the same picture (an SVG writer that leaves something out, a
// clip for instance, would show here).
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace zelvanta {

class DesktopIconsTest : public QObject {
  Q_OBJECT

 private:
  static QString Icon(const QString& folder) {
    return qEnvironmentVariable("ZELVANTA_ICON_DIR") + "/hicolor/" + folder + "/apps/" +
           qEnvironmentVariable("ZELVANTA_APP_ID");
  }

 private slots:
  void everySizeIsThereAtItsSize() {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      const QImage icon(Icon(QString("%1x%1").arg(size)) + ".png");
      QCOMPARE(icon.size(), QSize(size, size));
    }
  }

  void theScalableIconDrawsTheSamePicture() {
    for (const int size : {64, 256}) {
      const QImage png = QImage(Icon(QString("%1x%1").arg(size)) + ".png").convertToFormat(QImage::Format_ARGB32);
      QSvgRenderer svg(Icon("scalable") + ".svg");
      QVERIFY(svg.isValid());
      QImage drawn(size, size, QImage::Format_ARGB32);
      drawn.fill(Qt::transparent);
      QPainter painter(&drawn);
      svg.render(&painter);
      painter.end();
      // Compared in blocks of an eighth of the side: antialiasing differs a
      // little everywhere, a missing or extra shape a lot in some block.
      const int block = size / 8;
      double worst = 0;
      for (int by = 0; by < size; by += block) {
        for (int bx = 0; bx < size; bx += block) {
          double difference = 0;
          for (int y = by; y < by + block; ++y) {
            for (int x = bx; x < bx + block; ++x) {
              const QRgb a = png.pixel(x, y);
              const QRgb b = drawn.pixel(x, y);
              difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                            std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
          }
          worst = std::max(worst, difference / (4.0 * block * block));
        }
      }
      QVERIFY2(worst < 12, qPrintable(QString("%1 px: a block differs by %2 on average").arg(size).arg(worst)));
    }
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::DesktopIconsTest)
#include "DesktopIcons_test.moc"
