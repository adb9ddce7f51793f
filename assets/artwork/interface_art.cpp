// The windows' own pictures: tokens, panel backgrounds, buttons, bank notes,
// the mover frames, the landing dialog's background and the small glyphs.

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <string>

#include "Art.h"
#include "Drawing.h"
#include "NoteColours.h"
#include "interface_paint.h"
#include "platform/Pictures.h"

namespace zelvanta::art {
namespace {

using ui::Blend;
using ui::RoundPen;
using ui::TransparentCanvas;

// Paints the interface pictures in memory and saves them under the names that the pictures
// namespace supplies. Control starts in DrawInterface at the end, which calls the drawing
// functions and hands each QImage to ArtOutput::Save. A drawing function makes a canvas of fixed
// size, opens a painter on it, paints from back to front and ends the painter before the image is
// returned. Because later shapes cover earlier ones, the order of the drawing calls is part of the
// picture. The functions share constants and small helpers but keep no state from one call to the
// next.
constexpr qreal kPi = 3.14159265358979323846;
const QColor kOutline(40, 30, 56);
const QColor kHull(226, 230, 242);

// Numbers other than 2 and 3 fall back to player 1's colour. TokenShape falls back differently, to
// the diamond, so a number such as 4 would give a diamond in player 1's colour.
QColor PlayerColour(int player) {
  switch (player) {
    case 2:
      return palette::kPlayer2;
    case 3:
      return palette::kPlayer3;
    default:
      return palette::kPlayer1;
  }
}

// Works on its own copy, so the shared palette colours passed in stay as they are. Alpha runs from
// 0, invisible, to 255, solid.
QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// ---------------------------------------------------------------------------
// Tokens: a disc, a star and a diamond, so players tell them apart by shape
// as well as by colour.

QPainterPath TokenShape(int player) {
  // The path uses the units of DrawToken's 20 x 20 canvas. No shape comes nearer to the edge than
  // 0.8, which is half of the 1.6 outline drawn along it; a larger shape would have its outline
  // cut off.
  QPainterPath shape;
  const QPointF c(10, 10);
  if (player == 1) {
    shape.addEllipse(c, 8.2, 8.2);
  } else if (player == 2) {
    // Ten points, 36 degrees apart, alternate between the outer radius 9.4 and the inner 4.3. With
    // sine for x and minus cosine for y, point 0 is the top tip at (10, 1.2) and the rest follow
    // clockwise. A five-pointed star reaches less far below its centre than above it, so 0.6 moves
    // it down: it spans y 1.2 to 18.2 instead of 0.6 to 17.6.
    for (int i = 0; i < 10; ++i) {
      const qreal r = i % 2 == 0 ? 9.4 : 4.3;
      const qreal a = i * kPi / 5;
      const QPointF point(c.x() + r * std::sin(a), c.y() + 0.6 - r * std::cos(a));
      if (i == 0) {
        shape.moveTo(point);
      } else {
        shape.lineTo(point);
      }
    }
    shape.closeSubpath();
  } else {
    shape.moveTo(10, 0.8);
    shape.lineTo(19.2, 10);
    shape.lineTo(10, 19.2);
    shape.lineTo(0.8, 10);
    shape.closeSubpath();
  }
  return shape;
}

QImage DrawToken(int player) {
  QImage image = TransparentCanvas(20, 20);
  QPainter p(&image);
  ui::Smooth(p);
  const QColor colour = PlayerColour(player);
  // The gradient's centre lies up and to the left of the token's middle, close to the white glint
  // drawn last, so both suggest the same light.
  QRadialGradient body(QPointF(7, 6), 13);
  body.setColorAt(0, colour.lighter(135));
  body.setColorAt(0.6, colour);
  body.setColorAt(1, colour.darker(150));
  p.setPen(RoundPen(kOutline, 1.6));
  p.setBrush(body);
  p.drawPath(TokenShape(player));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(7.5, 7), 1.8, 1.3);
  p.end();
  return image;
}

// A player's panel: the player's colour, lit from the top, with a few faint
// stars and a frame around the deed list.
QImage DrawPlayerPanel(int player) {
  const QColor colour = PlayerColour(player);
  QImage image = Canvas(318, 186, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  ui::Smooth(p);
  QLinearGradient wash(0, 0, 0, 186);
  wash.setColorAt(0, Blend(colour, Qt::white, 0.55));
  wash.setColorAt(0.35, Blend(colour, Qt::white, 0.3));
  wash.setColorAt(1, colour);
  p.fillRect(Area(image), wash);

  // Faint orbits in the upper right, away from the text.
  p.setPen(QPen(WithAlpha(Qt::white, 70), 1));
  p.setBrush(Qt::NoBrush);
  // The radii are 30, 52, 74, 96 and 118, stretched 1.4 times sideways. Their centre lies outside
  // the 318 x 186 panel, so only the lower left parts of the ellipses show.
  for (int r = 30; r <= 120; r += 22) p.drawEllipse(QPointF(330, -10), r * 1.4, r);
  // The players pass 901, 902 and 903. Brightness, size and place are all drawn from this one
  // sequence, so adding or removing a Range call changes the stars that follow.
  ArtRandom random(900 + player);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    p.setBrush(WithAlpha(Qt::white, static_cast<int>(random.Range(70, 170))));
    const qreal r = random.Range(0.5, 1.3);
    p.drawEllipse(QPointF(random.Range(0, 318), random.Range(0, 186)), r, r);
  }

  const QColor ink = colour.darker(230);
  p.setPen(QPen(WithAlpha(ink, 90), 1));
  // Half coordinates keep thin lines sharp: a pen 1 wide at y 62.5 covers exactly 62 to 63, where
  // y 62 would smear it over two rows.
  p.drawLine(QPointF(8, 62.5), QPointF(310, 62.5));
  p.setFont(ArtFont(11, true));
  p.setPen(ink);
  p.drawText(QRectF(10, 64, 200, 17), Qt::AlignLeft | Qt::AlignVCenter, "보유 권리증서");
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(Blend(colour, Qt::white, 0.25));
  p.drawRoundedRect(QRectF(5.5, 80.5, 310, 102), 5, 5);

  // A bevelled rim.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(Qt::white, 200), 1));
  // White on the left and top against dark on the right and bottom makes the panel look raised.
  // The dark lines come last and so win at the corners they share with the white ones.
  p.drawLine(QPointF(0.5, 185), QPointF(0.5, 0.5));
  p.drawLine(QPointF(0.5, 0.5), QPointF(317, 0.5));
  p.setPen(QPen(colour.darker(170), 1));
  p.drawLine(QPointF(317.5, 0.5), QPointF(317.5, 185.5));
  p.drawLine(QPointF(0.5, 185.5), QPointF(317.5, 185.5));
  p.end();
  return image;
}

// The sale button on a player's panel: a deed with a coin in the player's colour.
QImage DrawSellButton(int player) {
  QImage image = TransparentCanvas(41, 37);
  QPainter p(&image);
  ui::Smooth(p);
  p.save();
  // The origin moves to the deed's centre before the turn, so the sheet tilts in place. In the
  // other order the centre itself would swing about the canvas corner. The restore below brings
  // back upright canvas coordinates for the coin.
  p.translate(15, 16);
  p.rotate(-8);
  ui::DrawDeedSheet(p, QRectF(-10, -13, 20, 26), QColor(214, 58, 62));
  p.restore();
  ui::DrawCoin(p, QPointF(28, 24), 9.5, PlayerColour(player));
  p.setPen(RoundPen(kOutline, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(28, 24), 10.2, 10.2);
  p.end();
  return image;
}

// The bank as a buyer: a columned hall in gold.
QImage DrawBank() {
  QImage image = TransparentCanvas(41, 37);
  QPainter p(&image);
  ui::Smooth(p);
  const QColor stone = palette::kGold;
  const QColor dark = stone.darker(250);
  p.setPen(RoundPen(dark, 1.2));
  // One gradient spans the full width of the canvas and serves the roof, beams, columns and steps,
  // so the light falls across the building as a whole and does not start again in each part.
  QLinearGradient face(QPointF(0, 0), QPointF(41, 0));
  face.setColorAt(0, stone.lighter(125));
  face.setColorAt(1, stone.darker(130));
  p.setBrush(face);
  QPainterPath roof;
  roof.moveTo(20.5, 2.5);
  roof.lineTo(37, 11.5);
  roof.lineTo(4, 11.5);
  roof.closeSubpath();
  p.drawPath(roof);
  p.drawRect(QRectF(5, 11.5, 31, 3));
  // The columns start at x 7.5, 14.9, 22.3 and 29.7. The last ends at 33.7, which keeps them all
  // under the beam that runs from 5 to 36.
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(7.5 + i * 7.4, 15, 4, 13));
  p.drawRect(QRectF(4, 28, 33, 3));
  p.drawRect(QRectF(2, 31, 37, 3.5));
  ui::DrawCoin(p, QPointF(20.5, 8.3), 2.6, QColor(255, 240, 180));
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// Buttons of the main window.

QImage DrawStartButton() {
  QImage image = TransparentCanvas(300, 75);
  QPainter p(&image);
  ui::Smooth(p);
  const QRectF frame(1, 1, 298, 73);
  FillRoundedSpace(p, frame, 12, 71, 90, 3);
  DrawPlanet(p, QPointF(42, 39), 17, QColor(230, 150, 80), true);
  DrawRocket(p, QRectF(58, 6, 22, 28), kHull, 45);
  DrawSparkle(p, QPointF(276, 16), 6, QColor(255, 240, 200));
  DrawSparkle(p, QPointF(92, 62), 4, QColor(200, 220, 255));
  DrawHaloText(p, QRectF(90, 4, 200, 40), "Zelvanta", ArtFont(34, true), palette::kGold, QColor(60, 30, 0));
  // "게임 시작" on a red pill with a play arrow.
  const QRectF pill(132, 44, 116, 25);
  ui::DrawGlossyFace(p, pill, 12, QColor(214, 58, 62));
  // The insets leave the words x 140 to 226, and the arrow's box starts at 226, so the two boxes
  // meet without overlapping.
  DrawHaloText(p, pill.adjusted(8, 0, -22, 0), "게임 시작", ArtFont(16, true), Qt::white, QColor(120, 20, 20));
  ui::DrawPlayTriangle(p, QRectF(pill.right() - 22, pill.top() + 7, 12, 11), Qt::white);
  // The gold rim comes last, so that it lies over the edge of the space fill and over any part of
  // the scene that reaches it.
  p.setPen(QPen(palette::kGold, 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  p.end();
  return image;
}

// Draws one die turned by angle degrees about its own centre. The face is both the row of the pip
// table and the number of pips to draw, so it must lie between 0 and 6; 0 gives a blank die. The
// painter's transform is restored at the end, so dice can be drawn one after another.
void DrawDie(QPainter& p, const QPointF& centre, qreal size, qreal angle, int face) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF body(-size / 2, -size / 2, size, size);
  QLinearGradient ivory(body.topLeft(), body.bottomRight());
  ivory.setColorAt(0, QColor(255, 255, 255));
  ivory.setColorAt(1, QColor(206, 210, 224));
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(ivory);
  p.drawRoundedRect(body, size * 0.2, size * 0.2);
  // Row n holds the places of the n pips of face n, in steps of -1, 0 or 1 from the centre; the
  // empty row 0 lets the face be the index. Unused entries in a row are zero, so a loop that ran
  // past the face's own count would put extra pips in the middle.
  static const int kPips[7][6][2] = {{},
                                     {{0, 0}},
                                     {{-1, -1}, {1, 1}},
                                     {{-1, -1}, {0, 0}, {1, 1}},
                                     {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                     {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                     {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
  p.setPen(Qt::NoPen);
  p.setBrush(face == 1 ? QColor(214, 40, 50) : QColor(30, 30, 44));
  // Sizes follow the die. At size 18 a step is 4.86 and a pip's radius 1.62, so an outer pip ends
  // 6.48 from the centre line, within the half width of 9.
  const qreal step = size * 0.27;
  const qreal pip = face == 1 ? size * 0.13 : size * 0.09;
  for (int i = 0; i < face; ++i) p.drawEllipse(QPointF(kPips[face][i][0] * step, kPips[face][i][1] * step), pip, pip);
  p.restore();
}

QImage DrawDice() {
  QImage image = TransparentCanvas(40, 40);
  QPainter p(&image);
  ui::Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(21, 35), 16, 3.5);
  // The two dice overlap, and the one drawn second lies in front. The shadow has to come before
  // both.
  DrawDie(p, QPointF(26.5, 15), 18, 14, 3);
  DrawDie(p, QPointF(14, 24), 19, -12, 5);
  p.end();
  return image;
}

// The blank disc under both the help and the pause pictures. Its painter has ended by the time the
// image is returned, which matters because the callers open their own painter on it, and an image
// takes only one active painter at a time.
QImage DrawRoundButton(const QColor& base) {
  QImage image = TransparentCanvas(41, 41);
  QPainter p(&image);
  ui::Smooth(p);
  ui::DrawGlossyDisc(p, QPointF(20.5, 20.5), 18.5, base);
  p.end();
  return image;
}

QImage DrawHelpButton() {
  QImage image = DrawRoundButton(QColor(46, 110, 206));
  QPainter p(&image);
  ui::Smooth(p);
  DrawHaloText(p, QRectF(0, 1, 41, 40), "?", ArtFont(27, true), Qt::white, QColor(20, 50, 110));
  p.end();
  return image;
}

// True gives a play triangle on green, which DrawInterface saves as kPauseStart; false gives two
// bars on orange, saved as kPauseStop.
QImage DrawPausePicture(bool paused) {
  QImage image = DrawRoundButton(paused ? QColor(46, 160, 80) : QColor(232, 130, 30));
  QPainter p(&image);
  ui::Smooth(p);
  if (paused) {
    ui::DrawPlayTriangle(p, QRectF(13, 10.5, 18, 20), Qt::white);
  } else {
    p.setPen(RoundPen(QColor(110, 50, 0), 1));
    p.setBrush(Qt::white);
    // The bars cover x 13 to 18.5 and 22.5 to 28, mirror images about the disc's centre at 20.5. A
    // change to one needs the matching change to the other.
    p.drawRoundedRect(QRectF(13, 11, 5.5, 19), 1.5, 1.5);
    p.drawRoundedRect(QRectF(22.5, 11, 5.5, 19), 1.5, 1.5);
  }
  p.end();
  return image;
}

// A ring of light around a walking token; three comets run round it, one
// third of the way further in each frame.
QImage DrawMoverFrame(int frame) {
  QImage image = TransparentCanvas(37, 37);
  QPainter p(&image);
  ui::Smooth(p);
  const QPointF c(18.5, 18.5);
  const qreal radius = 15.3;
  QRadialGradient glow(c, 18.5);
  // The stops are fractions of the radius 18.5. Nothing is painted inside 0.6, about 11.1 units,
  // so the token in the middle stays clear. The peak at 0.83 falls at about 15.4, on the ring of
  // radius 15.3, and is stronger in frame 2, which makes the light pulse.
  glow.setColorAt(0.6, WithAlpha(palette::kGold, 0));
  glow.setColorAt(0.83, WithAlpha(palette::kGold, frame == 2 ? 170 : 130));
  glow.setColorAt(1, WithAlpha(palette::kGold, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, 18.5, 18.5);
  p.setPen(QPen(WithAlpha(palette::kGold, 200), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, radius, radius);
  for (int k = 0; k < 3; ++k) {
    // Tokens walk clockwise, so the comets do too, trailing their tails.
    const qreal head = 90 - (frame - 1) * 40 - k * 120;
    QConicalGradient tail(c, head);
    tail.setColorAt(0, QColor(255, 255, 240, 255));
    // The gradient runs anticlockwise from the head, which is behind a comet moving clockwise. It
    // is clear after 0.16 of a turn, about 58 degrees, so a tail ends well before the next head
    // 120 degrees away. The rest stays transparent, so stroking the full circle does not cover the
    // other comets.
    tail.setColorAt(0.16, QColor(255, 214, 90, 0));
    tail.setColorAt(1, QColor(255, 214, 90, 0));
    p.setPen(QPen(QBrush(tail), 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius, radius);
    const qreal a = head * kPi / 180;
    // Canvas y grows downwards while the angle grows anticlockwise, hence the minus before the
    // sine. A head at 90 gives (18.5, 3.2), the top of the ring, where its tail also begins.
    const QPointF tip(c.x() + radius * std::cos(a), c.y() - radius * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(tip, 2.1, 2.1);
  }
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// The landing dialog.

QImage DrawLandingBackground() {
  QImage image = Canvas(493, 459, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  ui::Smooth(p);
  FillSpace(p, QRectF(0, 0, 493, 459), 81, 260, 4);
  // A planet rising at the top, and the game's name.
  DrawPlanet(p, QPointF(392, 34), 22, QColor(120, 170, 240), true);
  DrawMoon(p, QPointF(300, 22), 9);
  DrawRocket(p, QRectF(24, 8, 30, 60), kHull, 30);
  DrawHaloText(p, QRectF(66, 10, 220, 44), "Zelvanta", ArtFont(36, true), palette::kGold, QColor(60, 30, 0),
               Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(WithAlpha(palette::kGold, 160), 1));
  p.drawLine(QPointF(68, 58.5), QPointF(440, 58.5));

  // One glassy tray under all the dialog's fields.
  const QRectF tray(10, 74, 474, 380);
  p.setPen(QPen(WithAlpha(palette::kGold, 190), 1.6));
  // Alpha 26 of 255 is about a tenth, so the space picture still shows through the tray.
  p.setBrush(QColor(255, 255, 255, 26));
  p.drawRoundedRect(tray, 12, 12);
  p.setPen(QPen(WithAlpha(Qt::white, 40), 1));
  // The rings of the landing pad below need an empty brush too; a filled one would cover the glow
  // beneath them.
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(tray.adjusted(4, 4, -4, -4), 9, 9);

  // The landing pad around the token picture.
  const QPointF pad(100.5, 141.5);
  DrawNebula(p, pad, 40, QColor(255, 214, 90, 120));
  p.setPen(QPen(WithAlpha(palette::kGold, 210), 1.4));
  // The rings are wider than they are high, 40 by 23 and then 46 by 27, so they look like circles
  // lying flat on the ground.
  p.drawEllipse(pad, 40, 23);
  p.setPen(QPen(WithAlpha(palette::kGold, 100), 1, Qt::DashLine));
  p.drawEllipse(pad, 46, 27);
  DrawSparkle(p, pad + QPointF(-52, -8), 5, QColor(255, 240, 200));
  DrawSparkle(p, pad + QPointF(52, -12), 4, QColor(255, 240, 200));
  p.end();
  return image;
}

// The blinking answer buttons: an icon over the word.
QImage DrawAnswerButton(const std::string& colour, const std::string& kind) {
  // Strings other than "green" and "red" give blue, and below, kinds other than "yes" and "no"
  // give the "next" arrow. A misspelt argument therefore still makes a button and reports nothing.
  const QColor base = colour == "green" ? QColor(46, 160, 80)
                      : colour == "red" ? QColor(214, 58, 62)
                                        : QColor(46, 104, 214);
  QImage image = TransparentCanvas(48, 43);
  QPainter p(&image);
  ui::Smooth(p);
  ui::DrawGlossyFace(p, QRectF(1, 1, 46, 41), 8, base);
  const QColor dark = base.darker(220);
  const QRectF icon(15, 4.5, 18, 16);
  QString word;
  if (kind == "yes") {
    // The mark is drawn twice: a dark copy moved 0.8 right and down with a thicker stroke, then
    // the white one over it. The dark part left showing keeps the mark readable on the glossy
    // face.
    ui::DrawCheckMark(p, icon.translated(0.8, 0.8), dark, 4);
    ui::DrawCheckMark(p, icon, Qt::white, 3.4);
    word = "예";
  } else if (kind == "no") {
    ui::DrawCrossMark(p, icon.translated(0.8, 0.8), dark, 4);
    ui::DrawCrossMark(p, icon, Qt::white, 3.4);
    word = "아니오";
  } else {
    // The triangle takes no stroke width, so its shadow comes from the shift alone: each side of
    // the dark box lies 0.8 further right or down than the white one.
    ui::DrawPlayTriangle(p, icon.adjusted(1.8, 0.8, 2.8, 1.8), dark);
    ui::DrawPlayTriangle(p, icon.adjusted(1, 0, 2, 1), Qt::white);
    word = "다음";
  }
  DrawHaloText(p, QRectF(2, 22, 44, 18), word, ArtFont(13, true), Qt::white, dark);
  p.end();
  return image;
}

// The flag picks both the mark and the word, but the colour comes from the caller, so the two have
// to be matched there: DrawInterface pairs green with true and red with false.
QImage DrawDialogButton(const QColor& base, bool ok) {
  QImage image = TransparentCanvas(45, 44);
  QPainter p(&image);
  ui::Smooth(p);
  ui::DrawGlossyFace(p, QRectF(1, 1, 43, 42), 8, base);
  const QColor dark = base.darker(220);
  const QRectF icon(13, 4.5, 19, 18);
  if (ok) {
    ui::DrawCheckMark(p, icon.translated(0.8, 0.8), dark, 4.2);
    ui::DrawCheckMark(p, icon, Qt::white, 3.6);
  } else {
    ui::DrawCrossMark(p, icon.translated(0.8, 0.8), dark, 4.2);
    ui::DrawCrossMark(p, icon, Qt::white, 3.6);
  }
  DrawHaloText(p, QRectF(2, 23, 41, 18), ok ? "확인" : "닫기", ArtFont(13, true), Qt::white, dark);
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// The sale dialog.

// A bank note of 100, 50, 10, 5 or 1 (units of 10,000 won).
QImage DrawNote(int value) {
  QImage image = TransparentCanvas(48, 26);
  QPainter p(&image);
  ui::Smooth(p);
  const QColor face = NoteFace(value);
  const QColor ink = NoteInk(value);
  const QRectF body(0.5, 0.5, 47, 25);
  QLinearGradient paper(body.topLeft(), body.bottomRight());
  paper.setColorAt(0, face.lighter(130));
  paper.setColorAt(0.5, face);
  paper.setColorAt(1, face.darker(112));
  p.setPen(QPen(ink, 1));
  p.setBrush(paper);
  p.drawRoundedRect(body, 2.5, 2.5);
  // Fine waves, as on printed money.
  p.save();
  // The waves run from x 0 to 48, past the paper's edge, and the clip trims them to 2 units inside
  // it. It has to be lifted before the inner border is drawn, because that line follows the clip's
  // own edge and would lose its outer half.
  p.setClipRect(body.adjusted(2, 2, -2, -2));
  p.setPen(QPen(WithAlpha(ink, 60), 0.7));
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row < 5; ++row) {
    QPainterPath wave;
    const qreal y = 4.5 + row * 4.5;
    wave.moveTo(0, y);
    // Adding the row number shifts each wave by one radian against the row above, so the crests do
    // not line up. A step of 2 in x is also one radian, which gives about six points to a wave.
    for (int x = 0; x <= 48; x += 2) wave.lineTo(x, y + 1.3 * std::sin(x * 0.5 + row));
    p.drawPath(wave);
  }
  p.restore();
  p.setPen(QPen(WithAlpha(ink, 170), 0.8));
  p.drawRoundedRect(body.adjusted(2, 2, -2, -2), 1.5, 1.5);
  // Emblem: a star in a medallion.
  p.setPen(QPen(ink, 0.9));
  p.setBrush(face.lighter(150));
  p.drawEllipse(QPointF(10.5, 13), 6.5, 6.5);
  DrawFivePointStar(p, QPointF(10.5, 13.4), 4.6, face.lighter(115), ink);
  // Three digits get a slightly smaller font, 14 instead of 15, since the box beside the emblem is
  // only 28 wide.
  DrawFittedText(p, QRectF(18, 2, 28, 22), QString::number(value), ArtFont(value >= 100 ? 14 : 15, true), ink);
  p.end();
  return image;
}

// The place of a note that the amount does not need.
QImage DrawEmptyNote() {
  // The canvas and the outline match those of DrawNote, so a place can change between a note and
  // this picture without a shift in size.
  QImage image = TransparentCanvas(48, 26);
  QPainter p(&image);
  ui::Smooth(p);
  p.setPen(QPen(QColor(150, 152, 166), 1, Qt::DashLine));
  p.setBrush(QColor(232, 233, 240));
  p.drawRoundedRect(QRectF(0.5, 0.5, 47, 25), 2.5, 2.5);
  p.setPen(QPen(QColor(200, 202, 214), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(11, 13), 7, 7);
  p.end();
  return image;
}

QImage DrawSaleTitle() {
  QImage image = Canvas(695, 40, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  ui::Smooth(p);
  FillSpace(p, QRectF(0, 0, 695, 40), 91, 110, 3);
  p.setPen(QPen(palette::kGold, 1.4));
  p.drawLine(QPointF(0, 1), QPointF(695, 1));
  p.drawLine(QPointF(0, 39), QPointF(695, 39));
  // The text box runs from x 240 to 455, so its middle, 347.5, is the middle of the 695 wide
  // strip. The deed and the coins stand to either side of it.
  DrawHaloText(p, QRectF(240, 2, 215, 36), "권리증서 판매", ArtFont(24, true), palette::kGold, QColor(60, 30, 0));
  p.save();
  p.translate(214, 20);
  p.rotate(-10);
  ui::DrawDeedSheet(p, QRectF(-11, -15, 22, 30), QColor(214, 58, 62));
  p.restore();
  ui::DrawCoin(p, QPointF(478, 22), 10, palette::kGold);
  ui::DrawCoin(p, QPointF(494, 17), 8, palette::kGold);
  DrawEarth(p, QPointF(30, 20), 14);
  DrawMoon(p, QPointF(664, 20), 13);
  p.end();
  return image;
}

// A light steel plate with two screws; the name is written over its middle.
QImage DrawNamePlate() {
  QImage image = TransparentCanvas(200, 26);
  QPainter p(&image);
  ui::Smooth(p);
  const QRectF plate(0.5, 0.5, 199, 25);
  QLinearGradient steel(plate.topLeft(), plate.bottomLeft());
  steel.setColorAt(0, QColor(248, 250, 255));
  steel.setColorAt(0.5, QColor(226, 230, 242));
  steel.setColorAt(1, QColor(196, 202, 222));
  p.setPen(QPen(QColor(96, 104, 134), 1));
  p.setBrush(steel);
  p.drawRoundedRect(plate, 6, 6);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
  // Both screws sit 9 units from their end of the 200 wide plate. The gradient's centre is 1 unit
  // up and left of each head, and the slanted slot ends about 2.5 from the middle, inside the
  // radius of 3.2.
  for (qreal x : {9.0, 191.0}) {
    QRadialGradient head(QPointF(x - 1, 12), 4);
    head.setColorAt(0, QColor(250, 250, 255));
    head.setColorAt(1, QColor(130, 136, 160));
    p.setPen(QPen(QColor(90, 96, 124), 0.8));
    p.setBrush(head);
    p.drawEllipse(QPointF(x, 13), 3.2, 3.2);
    p.drawLine(QPointF(x - 1.8, 14.8), QPointF(x + 1.8, 11.2));
  }
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// 24 x 24 glyphs for the buttons of the sale and save dialogs.

QImage DrawSellGlyph() {
  // A small relative of DrawSellButton. Its coin is gold and not in a player's colour, so one
  // picture serves all the players.
  QImage image = TransparentCanvas(24, 24);
  QPainter p(&image);
  ui::Smooth(p);
  p.save();
  p.translate(8.5, 10);
  p.rotate(-8);
  ui::DrawDeedSheet(p, QRectF(-6.5, -8.5, 13, 17), QColor(214, 58, 62));
  p.restore();
  ui::DrawCoin(p, QPointF(16.5, 16), 6.5, palette::kGold);
  p.end();
  return image;
}

QImage DrawBankruptGlyph() {
  QImage image = TransparentCanvas(24, 24);
  QPainter p(&image);
  ui::Smooth(p);
  ui::DrawCoin(p, QPointF(12, 12), 10, QColor(170, 172, 182));
  // A crack across the coin.
  QPainterPath crack;
  crack.moveTo(9, 1.5);
  crack.lineTo(13.5, 8);
  crack.lineTo(9.5, 12);
  crack.lineTo(14.5, 16.5);
  crack.lineTo(12, 22.5);
  // The same path is stroked twice, white at 3.2 and then red at 1.8, which leaves a white edge
  // 0.7 wide on each side of the red. The path starts and ends just beyond the coin's rim, so the
  // crack splits it from edge to edge.
  p.setPen(RoundPen(QColor(255, 255, 255), 3.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(crack);
  p.setPen(RoundPen(QColor(206, 40, 44), 1.8));
  p.drawPath(crack);
  p.end();
  return image;
}

QImage DrawSaveGlyph() {
  QImage image = TransparentCanvas(24, 24);
  QPainter p(&image);
  ui::Smooth(p);
  QPainterPath disk;
  // The upper right corner is cut off between (17.5, 3.5) and (21.5, 7.5). The shutter, its slot
  // and the label are painted over this body, so they have to follow it.
  disk.moveTo(2.5, 3.5);
  disk.lineTo(17.5, 3.5);
  disk.lineTo(21.5, 7.5);
  disk.lineTo(21.5, 20.5);
  disk.lineTo(2.5, 20.5);
  disk.closeSubpath();
  QLinearGradient body(QPointF(0, 3), QPointF(0, 21));
  body.setColorAt(0, QColor(80, 140, 230));
  body.setColorAt(1, QColor(30, 70, 160));
  p.setPen(RoundPen(QColor(16, 36, 90), 1.1));
  p.setBrush(body);
  p.drawPath(disk);
  p.setBrush(QColor(210, 216, 230));
  p.drawRect(QRectF(6.5, 3.5, 10, 6));
  p.setBrush(QColor(40, 60, 110));
  p.drawRect(QRectF(12.5, 4.5, 2.5, 4));
  p.setBrush(QColor(250, 250, 252));
  p.drawRoundedRect(QRectF(5.5, 12.5, 13, 8), 1, 1);
  p.setPen(QPen(QColor(150, 160, 190), 0.9));
  p.drawLine(QPointF(7.5, 15.5), QPointF(16.5, 15.5));
  p.drawLine(QPointF(7.5, 18), QPointF(14.5, 18));
  p.end();
  return image;
}

QImage DrawOpenGlyph() {
  QImage image = TransparentCanvas(24, 24);
  QPainter p(&image);
  ui::Smooth(p);
  const QPen edge = RoundPen(QColor(120, 80, 0), 1.1);
  p.setPen(edge);
  p.setBrush(QColor(236, 176, 50));
  QPainterPath back;
  back.moveTo(2, 20.5);
  back.lineTo(2, 5.5);
  back.lineTo(8.5, 5.5);
  back.lineTo(10.5, 7.5);
  back.lineTo(19.5, 7.5);
  back.lineTo(19.5, 20.5);
  back.closeSubpath();
  p.drawPath(back);
  // The sheet goes between the back and the front of the folder. It covers y 9 to 17 and the front
  // starts at 11.5, so only its upper strip shows and it seems to stand inside.
  p.setBrush(QColor(250, 250, 246));
  p.drawRect(QRectF(5, 9, 12, 8));
  QPainterPath front;
  front.moveTo(2, 20.5);
  front.lineTo(5.5, 11.5);
  front.lineTo(22.5, 11.5);
  front.lineTo(19.5, 20.5);
  front.closeSubpath();
  QLinearGradient lid(QPointF(0, 11), QPointF(0, 21));
  lid.setColorAt(0, QColor(255, 220, 110));
  lid.setColorAt(1, QColor(236, 170, 40));
  p.setPen(edge);
  p.setBrush(lid);
  p.drawPath(front);
  // An arrow lifting the game out of the folder.
  p.setPen(RoundPen(QColor(46, 150, 76), 2.2));
  // The shaft stops at y 3, inside the arrow head that spans 0.5 to 5, so its end is hidden under
  // the head of the same colour.
  p.drawLine(QPointF(16, 10), QPointF(16, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(46, 150, 76));
  QPainterPath head;
  head.moveTo(16, 0.5);
  head.lineTo(20, 5);
  head.lineTo(12, 5);
  head.closeSubpath();
  p.drawPath(head);
  p.end();
  return image;
}

QImage DrawDeleteGlyph() {
  QImage image = TransparentCanvas(24, 24);
  QPainter p(&image);
  ui::Smooth(p);
  const QPen edge = RoundPen(QColor(90, 20, 20), 1.1);
  // The gradient runs across the can from x 5 to 19, with the light band at 0.4. The lid is wider,
  // 3 to 21, and beyond the gradient's ends it simply keeps the end colours.
  QLinearGradient tin(QPointF(5, 0), QPointF(19, 0));
  tin.setColorAt(0, QColor(236, 96, 90));
  tin.setColorAt(0.4, QColor(250, 140, 130));
  tin.setColorAt(1, QColor(170, 40, 40));
  p.setPen(edge);
  p.setBrush(tin);
  QPainterPath can;
  can.moveTo(5, 7.5);
  can.lineTo(19, 7.5);
  can.lineTo(17.5, 21.5);
  can.lineTo(6.5, 21.5);
  can.closeSubpath();
  p.drawPath(can);
  p.drawRoundedRect(QRectF(3, 4.5, 18, 3), 1, 1);
  p.drawRoundedRect(QRectF(9, 2, 6, 2.5), 1, 1);
  p.setPen(RoundPen(QColor(120, 24, 24), 1.2));
  for (qreal x : {9.0, 12.0, 15.0}) p.drawLine(QPointF(x, 10.5), QPointF(x, 18.5));
  p.end();
  return image;
}

// ---------------------------------------------------------------------------

QImage DrawWarning() {
  QImage image = TransparentCanvas(38, 41);
  QPainter p(&image);
  ui::Smooth(p);
  QPainterPath triangle;
  triangle.moveTo(19, 3);
  triangle.lineTo(36, 35);
  triangle.lineTo(2, 35);
  triangle.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(19, 37.5), 16, 2.5);
  QLinearGradient sign(QPointF(0, 3), QPointF(0, 35));
  sign.setColorAt(0, QColor(255, 230, 110));
  sign.setColorAt(1, QColor(246, 180, 20));
  // Half of this pen, 1.3, falls outside the triangle. The corners at x 2 and 36 on a canvas 38
  // wide leave room for it.
  p.setPen(RoundPen(QColor(70, 44, 0), 2.6));
  p.setBrush(sign);
  p.drawPath(triangle);
  p.setPen(RoundPen(QColor(40, 26, 0), 3.6));
  p.drawLine(QPointF(19, 13), QPointF(19, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 26, 0));
  p.drawEllipse(QPointF(19, 30), 2.2, 2.2);
  p.end();
  return image;
}

// A round sign with its shadow: the good-news "i" and the question mark.
QImage DrawRoundSign(const QColor& light, const QColor& dark, bool question) {
  QImage image = TransparentCanvas(38, 41);
  QPainter p(&image);
  ui::Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(19, 37.5), 14, 2.5);
  QRadialGradient face(QPointF(15, 12), 22);
  face.setColorAt(0, light);
  face.setColorAt(1, dark);
  p.setPen(RoundPen(dark.darker(160), 2.2));
  p.setBrush(face);
  p.drawEllipse(QPointF(19, 19), 15.5, 15.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  if (question) {
    QPainterPath hook;
    hook.moveTo(13.5, 14.5);
    // The first curve arches from left to right over the top. Its control points at y 8.5 only
    // pull the line, which peaks at y 10. The second curve swings back to the middle and ends at
    // (19, 23.5), leaving a gap above the dot.
    hook.cubicTo(13.5, 8.5, 24.5, 8.5, 24.5, 14.5);
    hook.cubicTo(24.5, 18.5, 19, 18.5, 19, 23.5);
    p.setPen(RoundPen(Qt::white, 3.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    // The wide pen has to go before the dot is drawn: half of its 3.6 would be added to the radius
    // of 2.3 and make it 4.1.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(19, 28.5), 2.3, 2.3);
  } else {
    p.drawEllipse(QPointF(19, 10.5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(16.8, 15, 4.4, 14.5), 1.5, 1.5);
  }
  p.end();
  return image;
}

}  // namespace

void DrawInterface(const ArtOutput& out) {
  for (int player = 1; player <= 3; ++player) {
    out.Save(DrawToken(player), pictures::Token(player));
    out.Save(DrawPlayerPanel(player), pictures::PlayerPanel(player));
    out.Save(DrawSellButton(player), pictures::SellButton(player));
    // The mover has three frames, numbered 1 to 3 like the players, so the loop serves both. Here
    // the counter is a frame number; a change in the number of players or frames means splitting
    // this loop.
    out.Save(DrawMoverFrame(player), pictures::MoverFrame(player));
  }
  out.Save(DrawStartButton(), pictures::kStartButton);
  out.Save(DrawDice(), pictures::kDice);
  out.Save(DrawHelpButton(), pictures::kHelpButton);
  out.Save(DrawPausePicture(true), pictures::kPauseStart);
  out.Save(DrawPausePicture(false), pictures::kPauseStop);

  out.Save(DrawLandingBackground(), pictures::kLandingBackground);
  // Three colours times three kinds make nine buttons. The same two strings choose both the
  // picture and its name, so the two cannot drift apart.
  for (const char* colour : {"green", "red", "blue"}) {
    for (const char* kind : {"yes", "no", "next"})
      out.Save(DrawAnswerButton(colour, kind), pictures::AnswerButton(colour, kind));
  }
  out.Save(DrawDialogButton(QColor(46, 160, 80), true), pictures::kOkButton);
  out.Save(DrawDialogButton(QColor(214, 58, 62), false), pictures::kCloseButton);

  out.Save(DrawBank(), pictures::kBank);
  for (int value : kNoteValues) out.Save(DrawNote(value), pictures::Note(value));
  // The empty place is saved as the note of value 0, so 0 must stay out of kNoteValues or two
  // pictures would share one name.
  out.Save(DrawEmptyNote(), pictures::Note(0));
  out.Save(DrawSaleTitle(), pictures::kSaleTitle);
  out.Save(DrawNamePlate(), pictures::kNamePlate);
  out.Save(DrawSellGlyph(), pictures::kSellGlyph);
  out.Save(DrawBankruptGlyph(), pictures::kBankruptGlyph);
  out.Save(DrawSaveGlyph(), pictures::kSaveGlyph);
  out.Save(DrawOpenGlyph(), pictures::kOpenGlyph);
  out.Save(DrawDeleteGlyph(), pictures::kDeleteGlyph);

  out.Save(DrawWarning(), pictures::kWarning);
  out.Save(DrawRoundSign(QColor(140, 226, 140), QColor(34, 140, 60), false), pictures::kGoodNews);
  out.Save(DrawRoundSign(QColor(150, 190, 255), QColor(40, 80, 190), true), pictures::kQuestion);
  out.Save(AppIconPicture(64), pictures::kAppIcon);
}

}  // namespace zelvanta::art
