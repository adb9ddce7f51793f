// The board picture and the small building pictures that sit on its lands.

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "Art.h"
#include "Drawing.h"
#include "model/Money.h"
#include "platform/Pictures.h"

namespace zelvanta::art {
namespace {

// The window shows the picture on 672 x 650, where the clicks, tokens, marks
// and building pictures are placed; it is drawn at that size, so the window
// shows it without stretching.
constexpr int kBoardWidth = 672;
constexpr int kBoardHeight = 650;

// Borders between the squares along the top and bottom rows, and along the columns.
constexpr qreal kColumnX[] = {0, 83.5, 140, 195, 252, 308, 364, 419, 475, 530, 586, 672};
constexpr qreal kRowY[] = {0, 81, 135, 191, 244, 299, 351, 406, 460, 515, 570, 650};

// Where the colour band (and later the building picture) sits: the inner
// edge of each side, as wide as the building pictures placed over it.
constexpr qreal kLeftBandX = 51;
constexpr qreal kRightBandX = 620;
constexpr qreal kTopBandY = 49;
constexpr qreal kBottomBandY = 601;

// The scoreboard the window draws over the board, with a little air around it.
const QRectF kScoreboard(310, 466, 264, 92);

enum class Side { kCorner, kLeft, kTop, kRight, kBottom };

Side SideOf(int square) {
  if (square % 10 == 1) return Side::kCorner;
  if (square <= 10) return Side::kLeft;
  if (square <= 20) return Side::kTop;
  if (square <= 30) return Side::kRight;
  return Side::kBottom;
}

QRectF SquareRect(int square) {
  switch (SideOf(square)) {
    case Side::kLeft: {
      const int k = square - 2;
      return QRectF(QPointF(0, kRowY[9 - k]), QPointF(kColumnX[1], kRowY[10 - k]));
    }
    case Side::kTop: {
      const int k = square - 12;
      return QRectF(QPointF(kColumnX[1 + k], 0), QPointF(kColumnX[2 + k], kRowY[1]));
    }
    case Side::kRight: {
      const int k = square - 22;
      return QRectF(QPointF(kColumnX[10], kRowY[1 + k]), QPointF(kBoardWidth, kRowY[2 + k]));
    }
    case Side::kBottom: {
      const int k = square - 32;
      return QRectF(QPointF(kColumnX[9 - k], kRowY[10]), QPointF(kColumnX[10 - k], kBoardHeight));
    }
    case Side::kCorner:
      break;
  }
  const bool left = square == 1 || square == 11;
  const bool top = square == 11 || square == 21;
  return QRectF(QPointF(left ? 0 : kColumnX[10], top ? 0 : kRowY[10]),
                QPointF(left ? kColumnX[1] : kBoardWidth, top ? kRowY[1] : kBoardHeight));
}

// The colour band of a land: the strip along the inner edge.
QRectF BandRect(int square) {
  const QRectF r = SquareRect(square);
  switch (SideOf(square)) {
    case Side::kLeft:
      return QRectF(QPointF(kLeftBandX, r.top()), r.bottomRight());
    case Side::kRight:
      return QRectF(r.topLeft(), QPointF(kRightBandX, r.bottom()));
    case Side::kTop:
      return QRectF(QPointF(r.left(), kTopBandY), r.bottomRight());
    case Side::kBottom:
      return QRectF(r.topLeft(), QPointF(r.right(), kBottomBandY));
    case Side::kCorner:
      break;
  }
  return {};
}

// The part of a square that holds its name, picture and price.
QRectF InfoRect(const BoardCatalogue& board, int square) {
  const QRectF r = SquareRect(square);
  if (board.kind[square] != kLand) return r;
  switch (SideOf(square)) {
    case Side::kLeft:
      return QRectF(r.topLeft(), QPointF(kLeftBandX, r.bottom()));
    case Side::kRight:
      return QRectF(QPointF(kRightBandX, r.top()), r.bottomRight());
    case Side::kTop:
      return QRectF(r.topLeft(), QPointF(r.right(), kTopBandY));
    case Side::kBottom:
      return QRectF(QPointF(r.left(), kBottomBandY), r.bottomRight());
    case Side::kCorner:
      break;
  }
  return r;
}

const QColor kTile(30, 38, 92);
const QColor kTileEdge(96, 110, 190);
const QColor kNameColour(244, 244, 252);
const QColor kHalo(8, 10, 30);

void DrawTile(QPainter& p, const QRectF& r, const QColor& tint) {
  QLinearGradient fill(r.topLeft(), r.bottomRight());
  fill.setColorAt(0, tint.lighter(125));
  fill.setColorAt(1, tint.darker(115));
  p.fillRect(r, fill);
}

void DrawBand(QPainter& p, const QRectF& band, const QColor& colour, Side side) {
  const bool column = side == Side::kLeft || side == Side::kRight;
  QLinearGradient fill =
      column ? QLinearGradient(band.topLeft(), band.topRight()) : QLinearGradient(band.topLeft(), band.bottomLeft());
  fill.setColorAt(0, colour.lighter(118));
  fill.setColorAt(0.55, colour);
  fill.setColorAt(1, colour.darker(135));
  p.fillRect(band, fill);
  // A fine sheen along the band.
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  if (column) {
    p.drawLine(QPointF(band.left() + 3, band.top() + 3), QPointF(band.left() + 3, band.bottom() - 3));
  } else {
    p.drawLine(QPointF(band.left() + 3, band.top() + 3), QPointF(band.right() - 3, band.top() + 3));
  }
  p.restore();
}

// Long names on the narrow top and bottom squares break at the dash or space.
QStringList NameLines(const QString& name, bool narrow) {
  if (!narrow) return {name};
  for (const QChar split : {QChar('-'), QChar(' ')}) {
    const qsizetype at = name.indexOf(split);
    if (at > 0) return {name.left(at), name.mid(at + 1)};
  }
  return {name};
}

QString PriceText(const BoardCatalogue& board, int square) {
  const int32_t price = board.price[square];
  switch (board.kind[square]) {
    case kLand:
    case kSpaceship:
    case kStar:
      return Text(Grouped(price)) + QStringLiteral("만");
    case kFund:
      return QStringLiteral("납부 ") + Text(Grouped(price)) + QStringLiteral("만");
    case kEarth:
    case kMoon:
      return QStringLiteral("카드 1장");
    default:
      return {};
  }
}

void DrawSideSquare(QPainter& p, const BoardCatalogue& board, int square) {
  const Side side = SideOf(square);
  const QRectF info = InfoRect(board, square);
  const bool land = board.kind[square] == kLand;
  const bool row = side == Side::kTop || side == Side::kBottom;
  if (land) DrawBand(p, BandRect(square), GroupColour(board.colourGroup[square]), side);

  const QStringList lines = NameLines(Text(board.squareName[square]), row);
  const qreal lineHeight = 14;
  const QFont nameFont = ArtFont(12, true);
  const QFont priceFont = ArtFont(11, true);
  const QRectF inner = info.adjusted(2, 1, -2, -1);
  for (int i = 0; i < lines.size(); ++i) {
    DrawHaloText(p, QRectF(inner.left(), inner.top() + i * lineHeight, inner.width(), lineHeight), lines[i], nameFont,
                 kNameColour, kHalo);
  }
  const QString price = PriceText(board, square);
  const qreal nameBottom = inner.top() + lines.size() * lineHeight;
  const qreal priceTop = price.isEmpty() ? inner.bottom() : inner.bottom() - 13;
  if (!price.isEmpty()) {
    const QColor priceColour = board.kind[square] == kFund ? QColor(255, 140, 130) : palette::kGold;
    DrawHaloText(p, QRectF(inner.left(), priceTop, inner.width(), 13), price, priceFont, priceColour, kHalo);
  }
  const QRectF art(inner.left(), nameBottom + 1, inner.width(), priceTop - nameBottom - 2);
  if (art.height() > 4) DrawSquareEmblem(p, board, square, art);
}

// Corner squares hold three tokens each on a diagonal; their words go in the
// two triangles the tokens leave free, their picture behind the tokens.
void DrawCorner(QPainter& p, const BoardCatalogue& board, int square) {
  const QRectF r = SquareRect(square);
  auto at = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(r.left() + x, r.top() + y, w, h); };
  const QFont small = ArtFont(11, true);
  const QString name = Text(board.squareName[square]);
  const QString bonus = QStringLiteral("+") + Text(Grouped(kStartBonus)) + QStringLiteral("만");
  switch (board.kind[square]) {
    case kStart:
      // Tokens run from the lower left to the upper right.
      DrawTile(p, r, QColor(28, 86, 70));
      DrawSquareEmblem(p, board, square, at(54, 22, 29, 29));
      DrawHaloText(p, at(3, 3, 44, 23), name, ArtFont(19, true), palette::kGold, kHalo, Qt::AlignLeft);
      DrawHaloText(p, at(3, 29, 27, 14), Text(board.squareEnglishName[square]), small, kNameColour, kHalo,
                   Qt::AlignLeft);
      DrawHaloText(p, at(26, 55, 55, 22),
                   QStringLiteral("+") + Text(Grouped(board.price[square])) + QStringLiteral("만"), ArtFont(15, true),
                   palette::kGold, kHalo, Qt::AlignRight | Qt::AlignVCenter);
      break;
    case kSpaceStation:
      // Tokens run from the upper left to the lower right.
      DrawTile(p, r, QColor(40, 52, 110));
      DrawSquareEmblem(p, board, square, at(14, 2, 66, 52));
      DrawHaloText(p, at(2, 58, 52, 20), name, ArtFont(12, true), kNameColour, kHalo, Qt::AlignLeft);
      break;
    case kGoToStart:
      // Tokens run from the lower left to the upper right.
      DrawTile(p, r, QColor(86, 40, 96));
      DrawSquareEmblem(p, board, square, at(50, 24, 34, 34));
      DrawHaloText(p, at(3, 3, 50, 24), name, ArtFont(17, true), palette::kGold, kHalo, Qt::AlignLeft);
      DrawHaloText(p, at(30, 59, 53, 20), bonus, ArtFont(14, true), kNameColour, kHalo,
                   Qt::AlignRight | Qt::AlignVCenter);
      break;
    case kBlackHole:
      // Tokens run from the upper left to the lower right.
      p.fillRect(r, QColor(8, 6, 18));
      DrawSquareEmblem(p, board, square, at(8, 2, r.width() - 16, 56));
      DrawHaloText(p, at(2, 58, 52, 20), name, ArtFont(14, true), QColor(235, 190, 255), kHalo, Qt::AlignLeft);
      break;
    default:
      break;
  }
}

void DrawMiddle(QPainter& p) {
  const QRectF middle(QPointF(kColumnX[1], kRowY[1]), QPointF(kColumnX[10], kRowY[10]));
  p.save();
  p.setClipRect(middle);
  FillSpace(p, middle, 7, 0, 0);
  // Clouds keep to the centre so the marks along the rim stay on calm dark.
  DrawNebula(p, QPointF(300, 250), 210, QColor(110, 50, 170, 95));
  DrawNebula(p, QPointF(420, 330), 170, QColor(30, 110, 190, 80));
  DrawNebula(p, QPointF(230, 380), 150, QColor(170, 50, 120, 60));
  DrawNebula(p, QPointF(360, 180), 110, QColor(40, 160, 170, 55));
  DrawStarField(p, middle.adjusted(22, 20, -22, -20), 260, 11, 1.1);
  DrawSparkle(p, QPointF(150, 160), 9, QColor(190, 215, 255));
  DrawSparkle(p, QPointF(520, 250), 7, QColor(255, 230, 180));
  DrawSparkle(p, QPointF(260, 520), 6, QColor(255, 200, 230));

  // A faint orbit around the title, with a world on it.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 170, 255, 70), 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(334, 232), 205, 66);
  DrawPlanet(p, QPointF(500, 272), 14, QColor(215, 90, 60));
  DrawMoon(p, QPointF(505, 150), 17);
  DrawPlanet(p, QPointF(205, 400), 40, QColor(225, 180, 110), true);
  DrawEarth(p, QPointF(168, 178), 20);
  DrawRocket(p, QRectF(380, 330, 60, 60), QColor(215, 220, 235), 55);
  // A comet.
  QLinearGradient tail(QPointF(430, 420), QPointF(300, 470));
  tail.setColorAt(0, QColor(255, 255, 255, 200));
  tail.setColorAt(1, QColor(120, 180, 255, 0));
  QPainterPath comet;
  comet.moveTo(430, 418);
  comet.lineTo(290, 462);
  comet.lineTo(432, 424);
  comet.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(tail);
  p.drawPath(comet);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(432, 421), 3, 3);

  // The title.
  QFont title = ArtFont(68, true);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  QPainterPath word;
  const QString name = QStringLiteral("Zelvanta");
  const qreal width = QFontMetricsF(title).horizontalAdvance(name);
  word.addText(QPointF(334 - width / 2, 256), title, name);
  p.setPen(QPen(QColor(120, 60, 10, 160), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(word);
  QLinearGradient gold(0, 200, 0, 258);
  gold.setColorAt(0, QColor(255, 245, 190));
  gold.setColorAt(0.5, palette::kGold);
  gold.setColorAt(1, QColor(220, 120, 30));
  p.setPen(QPen(QColor(90, 40, 0), 1.6));
  p.setBrush(gold);
  p.drawPath(word);
  DrawHaloText(p, QRectF(184, 270, 300, 24), QStringLiteral("우주 부동산 게임"), ArtFont(19, true),
               QColor(220, 230, 255), kHalo);
  p.restore();

  // The scoreboard's ground: plain and dark so its yellow labels read.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 130, 200, 160), 1));
  p.setBrush(QColor(10, 12, 32));
  p.drawRoundedRect(kScoreboard, 6, 6);
  p.restore();
}

}  // namespace

QImage BoardPicture(const BoardCatalogue& board) {
  QImage image = Canvas(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  image.fill(kTile);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);

  for (int square = 1; square <= kSquares; ++square) {
    const QRectF r = SquareRect(square);
    if (SideOf(square) == Side::kCorner) {
      DrawCorner(p, board, square);
    } else {
      DrawTile(p, r, kTile);
      DrawSideSquare(p, board, square);
    }
  }
  // Grid lines between the squares.
  p.setPen(QPen(kTileEdge, 1));
  for (int i = 1; i <= 10; ++i) {
    p.drawLine(QPointF(kColumnX[i], 0), QPointF(kColumnX[i], kRowY[1]));
    p.drawLine(QPointF(kColumnX[i], kRowY[10]), QPointF(kColumnX[i], kBoardHeight));
    p.drawLine(QPointF(0, kRowY[i]), QPointF(kColumnX[1], kRowY[i]));
    p.drawLine(QPointF(kColumnX[10], kRowY[i]), QPointF(kBoardWidth, kRowY[i]));
  }
  DrawMiddle(p);
  // Gold rims around the ring.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::kGold, 1.5));
  p.drawRect(QRectF(QPointF(kColumnX[1], kRowY[1]), QPointF(kColumnX[10], kRowY[10])));
  p.setPen(QPen(palette::kGold.darker(130), 2));
  p.drawRect(QRectF(1, 1, kBoardWidth - 2, kBoardHeight - 2));
  p.end();
  return image;
}

namespace {

// Building pictures: bases are domes, four is the hotel.
QImage BuildingPicture(int count, bool upright) {
  const QSize size = upright ? QSize(31, 52) : QSize(52, 30);
  // Drawn four times larger and scaled down, so the tiny domes keep smooth edges.
  constexpr int kScale = 4;
  QImage big = Canvas(size.width() * kScale, size.height() * kScale, QImage::Format_RGB32);
  QPainter p(&big);
  p.scale(kScale, kScale);
  const QRectF all(0, 0, size.width(), size.height());
  QLinearGradient ground(all.topLeft(), all.bottomLeft());
  ground.setColorAt(0, QColor(22, 26, 70));
  ground.setColorAt(1, QColor(44, 40, 96));
  p.fillRect(all, ground);
  DrawStarField(p, all, 10, 100u + static_cast<uint32_t>(count), 0.5);
  if (count == 4) {
    DrawHotelTower(p, upright ? QRectF(2, 2, 27, 48) : QRectF(12, 2, 28, 27));
  } else {
    for (int i = 0; i < count; ++i) {
      if (upright) {
        // Stacked from the bottom up.
        const qreal h = 15;
        DrawBaseDome(p, QRectF(3, 50 - (i + 1) * (h + 1), 25, h));
      } else {
        const qreal w = 15;
        const qreal left = (52 - count * w - (count - 1) * 2) / 2;
        DrawBaseDome(p, QRectF(left + i * (w + 2), 8, w, 20));
      }
    }
  }
  p.setPen(QPen(palette::kGold.darker(120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
  p.end();
  QImage picture = big.scaled(size * CanvasScale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picture.setDevicePixelRatio(CanvasScale());
  return picture;
}

}  // namespace

void DrawBoard(const BoardCatalogue& board, const ArtOutput& out) {
  out.Save(BoardPicture(board), pictures::kBoard);
  // One land per side names the file of that side's pictures.
  for (int n = 1; n <= 4; ++n) {
    out.Save(BuildingPicture(n, true), pictures::BoardBuilding(2, n));
    out.Save(BuildingPicture(n, true), pictures::BoardBuilding(22, n));
    out.Save(BuildingPicture(n, false), pictures::BoardBuilding(12, n));
  }
}

}  // namespace zelvanta::art
