#pragma once

// Drawing pieces shared by the bonus cards and the windows' pictures: button
// faces, wrapped card text, coins, a saucer and the answer symbols.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace zelvanta::art::ui {

// A fully transparent picture of the given size.
QImage TransparentCanvas(int width, int height);
// Antialiasing for shapes, text and scaled pictures.
void Smooth(QPainter& p);
// a when t is 0, b when t is 1.
QColor Blend(const QColor& a, const QColor& b, qreal t);
// A solid pen with round ends and joins.
QPen RoundPen(const QColor& colour, qreal width);

// A rounded button face: a lit body, a glossy upper half and a dark rim.
void DrawGlossyFace(QPainter& p, const QRectF& rect, qreal radius, const QColor& base);
// The same face as a disc.
void DrawGlossyDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& base);

// Text broken at spaces into lines that fit rect, shrunk from maxPixels until
// every line fits; the block of lines is placed in rect by align.
void DrawWrappedText(QPainter& p, const QRectF& rect, const QString& text, qreal maxPixels, bool bold,
                     const QColor& colour, Qt::Alignment align);

// A coin with a raised rim and a star struck in its middle.
void DrawCoin(QPainter& p, const QPointF& centre, qreal radius, const QColor& face);
// A flying saucer with a glass dome and lights, width wide, turned by angle degrees.
void DrawSaucer(QPainter& p, const QPointF& centre, qreal width, qreal angle = 0);
// A paper deed: a white sheet with a coloured head and lines of writing.
void DrawDeedSheet(QPainter& p, const QRectF& rect, const QColor& head);

// Answer symbols drawn inside box in colour.
void DrawCheckMark(QPainter& p, const QRectF& box, const QColor& colour, qreal width);
void DrawCrossMark(QPainter& p, const QRectF& box, const QColor& colour, qreal width);
void DrawPlayTriangle(QPainter& p, const QRectF& box, const QColor& colour);

}  // namespace zelvanta::art::ui
