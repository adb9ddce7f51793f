// The help window's pictures: the goal of the game, the two title strips and
// the tall bank notes of the page about sales.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "Art.h"
#include "Drawing.h"
#include "NoteColours.h"
#include "platform/Pictures.h"

namespace zelvanta::art {
namespace {

constexpr qreal kPi = 3.14159265358979323846;

// A title strip of the help window: a band of space with the words in gold.
QImage TitleStrip(int width, const QString& words) {
  constexpr int kHeight = 31;
  QImage image = Canvas(width, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient band(0, 0, width, 0);
  band.setColorAt(0, palette::kSpaceLight);
  band.setColorAt(0.5, palette::kSpace);
  band.setColorAt(1, palette::kSpaceLight);
  p.fillRect(Area(image), band);
  // These values follow the width: 177 gives 19 and 238, while 632 gives 70 and 693. The first is
  // an integer division.
  DrawStarField(p, QRectF(0, 0, width, kHeight), width / 9, 61u + static_cast<uint32_t>(width), 0.8);
  DrawSparkle(p, QPointF(16, 15.5), 9, QColor(190, 215, 255));
  DrawSparkle(p, QPointF(width - 16, 15.5), 9, QColor(255, 230, 180));
  p.setPen(QPen(palette::kGold, 1));
  p.drawLine(QPointF(0, 30.5), QPointF(width, 30.5));
  p.setPen(QPen(QColor(255, 204, 64, 110), 1));
  p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));
  // The text box starts 30 from each end, clear of the sparkles, which are centred at 16.
  DrawHaloText(p, QRectF(30, 2, width - 60, 27), words, ArtFont(19, true), palette::kGold, QColor(60, 30, 0));
  p.end();
  return image;
}

// An upright note, the tall cousin of the sale dialog's notes: same colours,
// waves and ringed-planet medallion.
QImage TallNotePicture(int value) {
  constexpr int kWidth = 55;
  constexpr int kHeight = 128;
  QImage image = Canvas(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  // The corners outside the rounded body must stay clear, because GoalPicture lays these notes
  // over each other and over other drawing.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor face = NoteFace(value);
  const QColor ink = NoteInk(value);
  // Inset by half the outline's width, so the pen stays within the image.
  const QRectF body(0.5, 0.5, kWidth - 1, kHeight - 1);
  QLinearGradient paper(body.topLeft(), body.bottomRight());
  paper.setColorAt(0, face.lighter(130));
  paper.setColorAt(0.5, face);
  paper.setColorAt(1, face.darker(112));
  p.setPen(QPen(ink, 1));
  p.setBrush(paper);
  p.drawRoundedRect(body, 3, 3);
  p.save();
  p.setClipRect(body.adjusted(2, 2, -2, -2));
  QColor wave = ink;
  wave.setAlpha(60);
  p.setPen(QPen(wave, 0.7));
  p.setBrush(Qt::NoBrush);
  for (int column = 0; column < 6; ++column) {
    QPainterPath line;
    const qreal x = 4.5 + column * 9;
    line.moveTo(x, 0);
    for (int y = 0; y <= kHeight; y += 2) line.lineTo(x + 1.4 * std::sin(y * 0.45 + column), y);
    p.drawPath(line);
  }
  p.restore();
  QColor frame = ink;
  frame.setAlpha(170);
  p.setPen(QPen(frame, 0.8));
  p.drawRoundedRect(body.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
  const QPointF medal(kWidth / 2.0, 26);
  p.setPen(QPen(ink, 1));
  p.setBrush(face.lighter(150));
  p.drawEllipse(medal, 15, 15);
  DrawPlanet(p, medal, 7, ink.lighter(170), true);
  // Three digits need the smaller font to fit a box 49 wide: 100 is set at 22, 50 at 26. The
  // number counts units of 만원, so 50 reads as 500,000 won.
  DrawFittedText(p, QRectF(3, 48, kWidth - 6, 30), QString::number(value), ArtFont(value >= 100 ? 22 : 26, true), ink);
  DrawFittedText(p, QRectF(3, 78, kWidth - 6, 16), QStringLiteral("만원"), ArtFont(13, true), ink);
  p.setPen(QPen(frame, 0.8));
  p.drawLine(QPointF(10, 100), QPointF(kWidth - 10, 100));
  DrawFittedText(p, QRectF(3, 104, kWidth - 6, 14), QStringLiteral("우주은행"), ArtFont(10, true), ink);
  // Painting ends before the image is handed back, so no painter is still attached to it.
  p.end();
  return image;
}

// The players' tokens as the board shows them: a disc, a star and a diamond.
void DrawTokenShape(QPainter& p, int player, const QPointF& centre, qreal radius) {
  const QColor colours[] = {palette::kPlayer1, palette::kPlayer2, palette::kPlayer3};
  const QColor colour = colours[player - 1];
  QPainterPath shape;
  if (player == 1) {
    shape.addEllipse(centre, radius * 0.85, radius * 0.85);
  } else if (player == 2) {
    // Ten points, 36 degrees apart, alternate between the outer and inner radius. Sine for x and
    // minus cosine for y put the first point straight above the centre, so the star stands on two
    // tips.
    for (int i = 0; i < 10; ++i) {
      const qreal r = i % 2 == 0 ? radius : radius * 0.46;
      const qreal a = i * kPi / 5;
      const QPointF point(centre.x() + r * std::sin(a), centre.y() - r * std::cos(a));
      if (i == 0) {
        shape.moveTo(point);
      } else {
        shape.lineTo(point);
      }
    }
    shape.closeSubpath();
  } else {
    shape.moveTo(centre + QPointF(0, -radius));
    shape.lineTo(centre + QPointF(radius, 0));
    shape.lineTo(centre + QPointF(0, radius));
    shape.lineTo(centre + QPointF(-radius, 0));
    shape.closeSubpath();
  }
  // The light centre sits up and to the left of the token's middle, which gives the flat shape a
  // rounded look.
  QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.4), radius * 1.3);
  body.setColorAt(0, colour.lighter(135));
  body.setColorAt(0.6, colour);
  body.setColorAt(1, colour.darker(150));
  // The outline scales with the token: radius 12 gives 2, radius 9 gives 1.5. The floor of 1.2
  // applies below radius 7.2.
  p.setPen(QPen(QColor(40, 30, 56), std::max<qreal>(1.2, radius / 6)));
  p.setBrush(body);
  p.drawPath(shape);
}

// One step of the goal: a round picture with a line of text under it.
void DrawStep(QPainter& p, const QPointF& centre, const QString& caption) {
  QRadialGradient disc(centre - QPointF(10, 12), 48);
  disc.setColorAt(0, palette::kSpaceLight.lighter(150));
  disc.setColorAt(1, palette::kSpace);
  p.setPen(QPen(palette::kGold, 2));
  p.setBrush(disc);
  p.drawEllipse(centre, 38, 38);
  DrawHaloText(p, QRectF(centre.x() - 60, centre.y() + 42, 120, 20), caption, ArtFont(14, true), Qt::white,
               QColor(10, 12, 32));
}

// Draws rightwards only, so fromX must lie left of toX. The line stops 6 short of the tip, inside
// the 9-long head, so its round cap does not poke out.
void DrawStepArrow(QPainter& p, qreal fromX, qreal toX, qreal y) {
  p.setPen(QPen(palette::kGold, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(fromX, y), QPointF(toX - 6, y));
  QPainterPath head;
  head.moveTo(toX, y);
  head.lineTo(toX - 9, y - 6);
  head.lineTo(toX - 9, y + 6);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kGold);
  p.drawPath(head);
}

// What the game is about: a board in play, deeds, bases, a hotel and money.
QImage GoalPicture(const BoardCatalogue& board) {
  constexpr int kWidth = 618;
  constexpr int kHeight = 274;
  QImage image = Canvas(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  FillSpace(p, QRectF(0, 0, kWidth, kHeight), 811, 160, 4);

  // The board, leaning back, with the tokens and a hotel on it.
  const QImage boardImage = BoardPicture(board);
  const qreal side = Area(boardImage).width();
  // Both quads list their corners in the same order, from the top left clockwise. Swapping two
  // would twist or mirror the board. The far edge is 188 wide and the near one 280, which makes
  // the lean.
  const QPolygonF flat({QPointF(0, 0), QPointF(side, 0), QPointF(side, side), QPointF(0, side)});
  const QPolygonF leaning({QPointF(62, 62), QPointF(250, 62), QPointF(296, 262), QPointF(16, 262)});
  QTransform lean;
  QTransform::quadToQuad(flat, leaning, lean);
  p.save();
  // This replaces the painter's transform, so it must be undone before the pieces are drawn. They
  // use only mapped positions and therefore stay upright and undistorted.
  p.setTransform(lean);
  p.drawImage(QPointF(0, 0), boardImage);
  p.restore();
  // The point is given in the board picture's own coordinates. The tower's box is then built
  // upwards from it, so its foot rests on the leaning board.
  const QPointF hotelFoot = lean.map(QPointF(400, 64));
  DrawHotelTower(p, QRectF(hotelFoot.x() - 14, hotelFoot.y() - 44, 28, 44));
  const QPointF domeFoot = lean.map(QPointF(630, 330));
  DrawBaseDome(p, QRectF(domeFoot.x() - 10, domeFoot.y() - 12, 20, 12));
  // The sizes are set by hand to suit the depth: the token farthest back, at 200, has radius 9,
  // the one at 420 has 10 and the nearest, at 615, has 12.
  DrawTokenShape(p, 1, lean.map(QPointF(42, 420)), 10);
  DrawTokenShape(p, 2, lean.map(QPointF(250, 615)), 12);
  DrawTokenShape(p, 3, lean.map(QPointF(630, 200)), 9);

  DrawHaloText(p, QRectF(310, 8, 300, 26), QStringLiteral("가장 부유한 게임자가 되세요!"), ArtFont(21, true),
               palette::kGold, QColor(60, 30, 0));

  // Buy, build, get rich.
  const qreal stepY = 92;
  const qreal steps[] = {362, 460, 558};
  DrawStep(p, QPointF(steps[0], stepY), QStringLiteral("땅을 사고"));
  DrawStep(p, QPointF(steps[1], stepY), QStringLiteral("기지·호텔 짓고"));
  DrawStep(p, QPointF(steps[2], stepY), QStringLiteral("임대료 받기"));
  // Each disc has radius 38, so the 40 leaves a gap of 2. The first arrow runs from 402 to 420.
  DrawStepArrow(p, steps[0] + 40, steps[1] - 40, stepY);
  DrawStepArrow(p, steps[1] + 40, steps[2] - 40, stepY);
  const QImage deed = DeedCardPicture(board, 40);
  p.save();
  p.translate(steps[0], stepY);
  p.rotate(-8);
  // The box is centred on the origin, so the card turns about the disc's centre. 34 by 49 keeps
  // the card's 166 by 240 proportions.
  p.drawImage(QRectF(-17, -25, 34, 49), deed);
  p.restore();
  DrawBaseDome(p, QRectF(steps[1] - 31, stepY + 2, 20, 16));
  DrawHotelTower(p, QRectF(steps[1] - 9, stepY - 30, 28, 48));
  for (int i = 0; i < 3; ++i) {
    const QImage note = TallNotePicture(kNoteValues[i]);
    p.save();
    // Each note turns about its lower edge, since its box ends at 0. The feet stand 6 apart and
    // the angles are -25, -3 and 19 degrees.
    p.translate(steps[2] - 6 + i * 6, stepY + 22);
    p.rotate(-25 + i * 22);
    p.drawImage(QRectF(-10, -46, 20, 46), note);
    p.restore();
  }

  // The winner's podium, with a fan of notes behind the first place.
  const QPointF fanFoot(470, 232);
  for (int i = 0; i < 5; ++i) {
    // Takes the first five note values in reverse, so kNoteValues must hold at least five. The
    // angles run from -50 to 50 degrees in steps of 25.
    const QImage note = TallNotePicture(kNoteValues[4 - i]);
    p.save();
    p.translate(fanFoot);
    p.rotate(-50 + i * 25);
    // The lower edge stays 10 away from the pivot. The podium is painted afterwards and hides the
    // feet of the fan.
    p.drawImage(QRectF(-13, -70, 26, 60), note);
    p.restore();
  }
  struct Step {
    QRectF block;
    int player;
    QString place;
  };
  // Every block ends at 268, so a new height needs a matching top: 236 + 32, 222 + 46 and 246 +
  // 22.
  const Step podium[] = {{QRectF(380, 236, 60, 32), 1, QStringLiteral("2")},
                         {QRectF(440, 222, 60, 46), 2, QStringLiteral("1")},
                         {QRectF(500, 246, 60, 22), 3, QStringLiteral("3")}};
  for (const Step& step : podium) {
    QLinearGradient stone(step.block.topLeft(), step.block.bottomLeft());
    stone.setColorAt(0, QColor(235, 238, 250));
    stone.setColorAt(1, QColor(150, 156, 190));
    p.setPen(QPen(QColor(60, 64, 100), 1));
    p.setBrush(stone);
    p.drawRect(step.block);
    // The larger figure is tied to player 2, not to first place. Giving another player the win
    // means changing this test too.
    DrawFittedText(p, step.block, step.place, ArtFont(step.player == 2 ? 24 : 16, true), palette::kInk);
    // With radius 12 and a centre 13 above the block, the tokens keep a gap of at least 1 from it.
    DrawTokenShape(p, step.player, QPointF(step.block.center().x(), step.block.top() - 13), 12);
  }
  p.setPen(QPen(palette::kGold.darker(130), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
  p.end();
  return image;
}

}  // namespace

void DrawHelpPictures(const BoardCatalogue& board, const ArtOutput& out) {
  // The goal picture draws its board, deed and notes afresh in memory, so it does not depend on
  // any picture having been saved before it.
  out.Save(GoalPicture(board), pictures::kHelpGoal);
  out.Save(TitleStrip(177, QStringLiteral("차례")), pictures::kHelpContents);
  out.Save(TitleStrip(632, QStringLiteral("도움말 내용")), pictures::kHelpTitle);
  for (int value : kNoteValues) out.Save(TallNotePicture(value), pictures::TallNote(value));
}

}  // namespace zelvanta::art
