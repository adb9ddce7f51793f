// The game's icon: a ringed planet and a rocket on a tile of deep space. It is
// drawn with filled shapes only, never through a clip, because the scalable
// copy is written by QSvgGenerator, which leaves clipping out.

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

#include "Art.h"
#include "Drawing.h"
#include "interface_paint.h"

namespace zelvanta::art {
namespace {

// Paints one icon design and sends it to two kinds of output: raster images of a requested pixel
// size, and a scalable SVG. PaintAppIcon works in design units only, and each caller fits those
// units to its own canvas, by scaling the painter or by setting the SVG's view box.
// DrawDesktopIcons writes the PNG set first and the SVG last, while AppIconPicture hands its image
// back unsaved. A PNG that fails to save, or an SVG whose painter cannot end properly, stops the
// whole program with status 1.
constexpr qreal kDesign = 64;  // the icon is designed in a 64 x 64 frame
const int kDesktopSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

void PaintAppIcon(QPainter& p) {
  ui::Smooth(p);
  const QRectF tile(1, 1, 62, 62);
  QPainterPath tileShape;
  tileShape.addRoundedRect(tile, 13, 13);

  QLinearGradient sky(tile.topLeft(), tile.bottomRight());
  sky.setColorAt(0, palette::kSpace.darker(130));
  sky.setColorAt(0.5, palette::kSpace);
  sky.setColorAt(1, palette::kSpace.darker(150));
  p.fillPath(tileShape, sky);
  struct Cloud {
    QPointF centre;
    qreal radius;
    QColor colour;
  };
  const Cloud clouds[] = {{QPointF(16, 46), 30, QColor(120, 60, 170, 80)},
                          {QPointF(52, 14), 26, QColor(40, 90, 190, 80)}};
  for (const Cloud& cloud : clouds) {
    QRadialGradient glow(cloud.centre, cloud.radius);
    glow.setColorAt(0, cloud.colour);
    glow.setColorAt(1, QColor(cloud.colour.red(), cloud.colour.green(), cloud.colour.blue(), 0));
    // The cloud of radius 30 at (16, 46) reaches x = -14 and y = 76, so its disc is cut to the
    // tile by intersecting the two paths.
    QPainterPath disc;
    disc.addEllipse(cloud.centre, cloud.radius, cloud.radius);
    p.fillPath(disc.intersected(tileShape), glow);
  }
  DrawStarField(p, tile.adjusted(5, 5, -5, -5), 40, 118u);

  DrawPlanet(p, QPointF(28, 36), 15, QColor(230, 150, 80), true);
  DrawRocket(p, QRectF(40, 4, 20, 26), QColor(226, 230, 242), 40);
  DrawSparkle(p, QPointF(12, 12), 5, QColor(255, 240, 200));
  p.setPen(QPen(palette::kGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 13, 13);
}

QImage IconImage(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // kDesign is a qreal, so 16 pixels give a scale of 0.25; whole-number division would give 0 for
  // every size below 64.
  p.scale(pixels / kDesign, pixels / kDesign);
  PaintAppIcon(p);
  p.end();
  return image;
}

void SavePng(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, "png")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

}  // namespace

QImage AppIconPicture(int size) {
  QImage image = IconImage(size * CanvasScale());
  image.setDevicePixelRatio(CanvasScale());
  return image;
}

void DrawDesktopIcons(const QString& root, const QString& appId) {
  const QDir hicolor(QDir(root).filePath("hicolor"));
  for (const int size : kDesktopSizes) {
    // Both markers take the size, so 48 gives "48x48/apps/". The appId is joined on after arg(),
    // so a percent sign in it is left alone.
    SavePng(IconImage(size), hicolor.filePath(QString("%1x%1/apps/").arg(size) + appId + ".png"));
  }

  const QString svgPath = hicolor.filePath("scalable/apps/" + appId + ".svg");
  QDir().mkpath(QFileInfo(svgPath).absolutePath());
  QSvgGenerator svg;
  svg.setFileName(svgPath);
  svg.setSize(QSize(kDesign, kDesign));
  svg.setViewBox(QRectF(0, 0, kDesign, kDesign));
  svg.setTitle("Zelvanta");
  QPainter p(&svg);
  PaintAppIcon(p);
  // If the file could not be opened, the painter never became active and end() returns false.
  if (!p.end()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
    std::exit(1);
  }
}

}  // namespace zelvanta::art
