// The forty square cards and the five building cards.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Art.h"
#include "Drawing.h"
#include "model/Money.h"
#include "platform/Pictures.h"

namespace zelvanta::art {
namespace {

// The heights inside the card functions are plain numbers fitted to 240, while widths mostly
// derive from kCardWidth. A new height therefore means moving each row and rule by hand.
constexpr int kCardWidth = 166;
constexpr int kCardHeight = 240;
const QColor kMuted(96, 96, 112);
const QColor kRule(190, 180, 160);

// Amounts are kept in units of 만 (ten thousand), so the suffix is added without scaling. Callers
// append 원 themselves where the wording needs it.
QString Man(int32_t amount) { return Text(Grouped(amount)) + QStringLiteral("만"); }

// A colour light enough for dark text on it?
bool IsLight(const QColor& c) { return c.red() * 299 + c.green() * 587 + c.blue() * 114 > 150000; }

void DrawRule(QPainter& p, qreal y) {
  p.setPen(QPen(kRule, 1));
  // The half unit centres the one-unit pen inside a single row instead of straddling two, which
  // would blur under antialiasing.
  p.drawLine(QPointF(12, y + 0.5), QPointF(kCardWidth - 12, y + 0.5));
}

// One line of a rent table: label on the left, amount on the right.
void DrawTableRow(QPainter& p, qreal y, const QString& label, const QString& amount, bool shaded) {
  const QRectF row(10, y, kCardWidth - 20, 15);
  if (shaded) p.fillRect(row, QColor(238, 232, 214));
  // The row spans 10 to 156. The label gets 14 to 96 and the amount 96 to 152, so the two boxes
  // meet but do not overlap.
  DrawFittedText(p, row.adjusted(4, 0, -60, 0), label, ArtFont(12), palette::kInk, Qt::AlignLeft | Qt::AlignVCenter);
  DrawFittedText(p, row.adjusted(row.width() - 60, 0, -4, 0), amount, ArtFont(12, true), palette::kInk,
                 Qt::AlignRight | Qt::AlignVCenter);
}

// A window of space with the square's emblem, at the top of a card.
void DrawPictureWindow(QPainter& p, const BoardCatalogue& board, int square, const QRectF& window) {
  // Pen, brush and render hints change below, and the save and restore pair keeps those changes
  // from reaching the caller's later drawing.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Squares 1 to 40 give 301 to 340 here, while the building cards use 500 to 504, so the two
  // ranges stay apart.
  FillRoundedSpace(p, window, 6, 300u + static_cast<uint32_t>(square), 40, 2);
  // Leaves 6 units above and below the emblem. A window 74 high gives a size of 62 and an emblem
  // box of 99.2 by 62, centred across the window.
  const qreal size = window.height() - 12;
  DrawSquareEmblem(p, board, square, QRectF(window.center().x() - size * 0.8, window.top() + 6, size * 1.6, size));
  p.setPen(QPen(palette::kInk, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(window, 6, 6);
  p.restore();
}

// Takes 36 units of height: 22 for the Korean name and 14 for the English one. Without an English
// name the lower part stays blank, and what follows does not move up, because callers place it at
// fixed heights.
void DrawNameBlock(QPainter& p, const BoardCatalogue& board, int square, qreal top) {
  DrawFittedText(p, QRectF(8, top, kCardWidth - 16, 22), Text(board.squareName[square]), ArtFont(18, true),
                 palette::kInk);
  const QString english = Text(board.squareEnglishName[square]);
  if (!english.isEmpty()) {
    DrawFittedText(p, QRectF(8, top + 22, kCardWidth - 16, 14), english, ArtFont(11), kMuted);
  }
}

QImage NewCard(const QColor& frame) {
  QImage image = Canvas(kCardWidth, kCardHeight, QImage::Format_RGB32);
  // RGB32 has no transparency, so whatever the card face leaves uncovered shows this dark blue.
  image.fill(QColor(40, 44, 80));
  QPainter p(&image);
  DrawCardFace(p, QRectF(0, 0, kCardWidth, kCardHeight), frame);
  return image;
}

// Works down the card at fixed heights: band to 59, names and price to 93, rent table to 174,
// building costs to 210, then the footnote. Each block relies on the one above ending where it
// does now.
QImage LandCard(const BoardCatalogue& board, int square) {
  const QColor group = GroupColour(board.colourGroup[square]);
  QImage image = NewCard(group.darker(160));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The colour band with the title of the deed.
  const QRectF band(7, 7, kCardWidth - 14, 52);
  QLinearGradient fill(band.topLeft(), band.bottomLeft());
  fill.setColorAt(0, group.lighter(120));
  fill.setColorAt(1, group.darker(115));
  p.setPen(QPen(group.darker(170), 1));
  p.setBrush(fill);
  p.drawRoundedRect(band, 5, 5);
  // The choice is made on the plain group colour, not on the lighter and darker ends of the
  // gradient, so one text colour serves the whole band.
  const QColor onBand = IsLight(group) ? palette::kInk : QColor(Qt::white);
  DrawFittedText(p, QRectF(band.left(), band.top() + 3, band.width(), 13), QStringLiteral("권 리 증 서"),
                 ArtFont(10, true), onBand);
  DrawFittedText(p, QRectF(band.left() + 4, band.top() + 17, band.width() - 8, 32), Text(board.squareName[square]),
                 ArtFont(21, true), onBand);

  DrawFittedText(p, QRectF(8, 61, kCardWidth - 16, 14), Text(board.squareEnglishName[square]), ArtFont(11), kMuted);
  DrawFittedText(p, QRectF(8, 76, kCardWidth - 16, 17), QStringLiteral("가격 ") + Man(board.price[square]),
                 ArtFont(13, true), palette::kInk);
  DrawRule(p, 95);

  // Labels and rents are matched by position, so the two arrays must keep the same order and
  // length, and the loop's count of 5 must follow them.
  const QString labels[] = {QStringLiteral("임대료"), QStringLiteral("기지 1개"), QStringLiteral("기지 2개"),
                            QStringLiteral("기지 3개"), QStringLiteral("호텔")};
  const int32_t rents[] = {board.landRent[square], board.oneBaseRent[square], board.twoBaseRent[square],
                           board.threeBaseRent[square], board.hotelRent[square]};
  // Rows start at 99, 114, 129, 144 and 159, and the last ends at 174, just above the rule at 176.
  // The second and fourth rows are shaded.
  for (int i = 0; i < 5; ++i) DrawTableRow(p, 99 + i * 15, labels[i], Man(rents[i]), i % 2 == 1);
  DrawRule(p, 176);
  DrawTableRow(p, 180, QStringLiteral("기지 건설비 (1개)"), Man(board.baseCost[square]), false);
  DrawTableRow(p, 195, QStringLiteral("호텔 건설비"), Man(board.hotelCost[square]), false);
  DrawRule(p, 213);
  DrawFittedText(p, QRectF(8, 216, kCardWidth - 16, 16), QStringLiteral("독점하면 빈 땅 임대료 2배"), ArtFont(10),
                 kMuted);
  return image;
}

// Top of a spaceship's or star's card: its picture, name and price.
void DrawPriceHead(QPainter& p, const BoardCatalogue& board, int square) {
  p.setRenderHint(QPainter::Antialiasing);
  DrawPictureWindow(p, board, square, QRectF(8, 8, kCardWidth - 16, 74));
  DrawNameBlock(p, board, square, 85);
  DrawFittedText(p, QRectF(8, 121, kCardWidth - 16, 17), QStringLiteral("가격 ") + Man(board.price[square]),
                 ArtFont(13, true), palette::kInk);
  DrawRule(p, 140);
}

QImage SpaceshipCard(const BoardCatalogue& board, int square) {
  QImage image = NewCard(QColor(60, 70, 130));
  QPainter p(&image);
  DrawPriceHead(p, board, square);
  // Spaceships reuse the building rent columns: the rent for one base stands for one ship owned,
  // and the hotel rent for four ships. The land rent is not read here.
  const int32_t rents[] = {board.oneBaseRent[square], board.twoBaseRent[square], board.threeBaseRent[square],
                           board.hotelRent[square]};
  for (int i = 0; i < 4; ++i) {
    // The ship number is i + 1, and the rows run from 144 to 204, leaving room for the rule at
    // 206.
    DrawTableRow(p, 144 + i * 15, QStringLiteral("우주선 %1대").arg(i + 1), Man(rents[i]), i % 2 == 1);
  }
  DrawRule(p, 206);
  DrawFittedText(p, QRectF(8, 210, kCardWidth - 16, 20), QStringLiteral("기지나 호텔은 지을 수 없습니다"), ArtFont(10),
                 kMuted);
  return image;
}

QImage StarCard(const BoardCatalogue& board, int square) {
  QImage image = NewCard(QColor(60, 70, 130));
  QPainter p(&image);
  DrawPriceHead(p, board, square);
  // A star keeps its single-star rent in landRent and its two-star rent in oneBaseRent, so
  // changing either column for a star changes these lines.
  DrawTableRow(p, 146, QStringLiteral("1곳 가지면"), Man(board.landRent[square]), false);
  DrawTableRow(p, 161, QStringLiteral("2곳 모두 가지면"), Man(board.oneBaseRent[square]), true);
  DrawRule(p, 182);
  const QRectF note(12, 188, kCardWidth - 24, 40);
  // This note needs word wrap, so it goes through drawText, which takes font and colour from the
  // painter. Both must be set first.
  p.setFont(ArtFont(11));
  p.setPen(kMuted);
  p.drawText(note, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("두 별을 함께 가지면 임대료가 더 높아집니다."));
  return image;
}

// The rule of a square that cannot be owned, and the amount it moves.
struct SquareRule {
  QString text;
  QString amount;
  // Colours the badge's outline as well as its text.
  QColor amountColour;
};

SquareRule RuleOf(const BoardCatalogue& board, int square) {
  const QColor gain(20, 130, 60);
  const QColor loss(200, 40, 40);
  const QColor plain = palette::kInk;
  // These squares are not for sale, so the price column holds the sum that the start square pays
  // out or the fund square takes. A price of 20 gives a badge of "통과 +20만원" or "-20만원".
  const int32_t price = board.price[square];
  switch (board.kind[square]) {
    case kStart:
      return {QStringLiteral("출발을 지나가거나 멈추면 은행에서 %1원을 받습니다.").arg(Man(price)),
              QStringLiteral("통과 +") + Man(price) + QStringLiteral("원"), gain};
    case kFund:
      return {QStringLiteral("여기에 멈추면 은행에 %1원을 냅니다.").arg(Man(price)),
              QStringLiteral("-") + Man(price) + QStringLiteral("원"), loss};
    case kEarth:
      return {QStringLiteral("지구 카드를 한 장 골라 그 지시에 따릅니다."), QStringLiteral("지구 카드 1장"), plain};
    case kMoon:
      return {QStringLiteral("달 카드를 한 장 골라 그 지시에 따릅니다."), QStringLiteral("달 카드 1장"), plain};
    case kSpaceStation:
      return {QStringLiteral("우주정거장에 머물러 있는 동안에는 임대료를 받을 수 없습니다."),
              QStringLiteral("임대료 수익 없음"), loss};
    case kBlackHole:
      return {QStringLiteral("더블이 나올 때까지 최대 3회 머무릅니다. 블랙홀 탈출 행운권이 있으면 바로 나옵니다."),
              QStringLiteral("최대 3회 머무름"), loss};
    case kGoToStart:
      // The sum comes from kStartBonus and not from this square's own price entry.
      return {QStringLiteral("곧바로 출발로 돌아가고 은행에서 %1원을 받습니다.").arg(Man(kStartBonus)),
              QStringLiteral("+") + Man(kStartBonus) + QStringLiteral("원, 출발로"), gain};
    default:
      // Ownable kinds are sent to other cards by DeedCardPicture, so this is reached only for a
      // kind that has no case above. Both texts are then empty.
      return {};
  }
}

// The blocks follow each other at fixed heights: picture 8 to 94, names 98 to 134, rule text 142
// to 200, badge 206 to 230.
QImage RuleCard(const BoardCatalogue& board, int square) {
  QImage image = NewCard(QColor(60, 70, 130));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPictureWindow(p, board, square, QRectF(8, 8, kCardWidth - 16, 86));
  DrawNameBlock(p, board, square, 98);
  const SquareRule rule = RuleOf(board, square);
  DrawRule(p, 136);
  p.setFont(ArtFont(12));
  p.setPen(palette::kInk);
  // The text wraps inside a box 142 wide and 58 high, so a longer rule in RuleOf has to be checked
  // against that space.
  p.drawText(QRectF(12, 142, kCardWidth - 24, 58), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, rule.text);
  const QRectF badge(14, 206, kCardWidth - 28, 24);
  p.setPen(QPen(rule.amountColour, 1.2));
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(badge, 11, 11);
  DrawFittedText(p, badge.adjusted(6, 0, -6, 0), rule.amount, ArtFont(13, true), rule.amountColour);
  return image;
}

}  // namespace

// A new kind of square falls through to the rule card, so it also needs a case in RuleOf. The
// square is used as an index without a range check and counts from 1.
QImage DeedCardPicture(const BoardCatalogue& board, int square) {
  switch (board.kind[square]) {
    case kLand:
      return LandCard(board, square);
    case kSpaceship:
      return SpaceshipCard(board, square);
    case kStar:
      return StarCard(board, square);
    default:
      return RuleCard(board, square);
  }
}

// A patch of a moon's ground under a starry sky with what stands on it.
QImage BuildingCardPicture(int count) {
  constexpr int kWidth = 230;
  constexpr int kHeight = 144;
  QImage image = Canvas(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF all(0, 0, kWidth, kHeight);
  FillSpace(p, all, 500u + static_cast<uint32_t>(count), 70, 2);
  DrawPlanet(p, QPointF(196, 26), 14, QColor(120, 200, 235));
  QPainterPath ground;
  ground.moveTo(0, 104);
  // A quadratic curve passes only halfway to its control point, so the crest in the middle lies at
  // 96, not 88.
  ground.quadTo(kWidth / 2.0, 88, kWidth, 104);
  ground.lineTo(kWidth, kHeight);
  ground.lineTo(0, kHeight);
  ground.closeSubpath();
  QLinearGradient soil(0, 90, 0, kHeight);
  soil.setColorAt(0, QColor(150, 140, 170));
  soil.setColorAt(1, QColor(70, 62, 96));
  p.setPen(Qt::NoPen);
  p.setBrush(soil);
  p.drawPath(ground);
  p.setBrush(QColor(110, 100, 135));
  p.drawEllipse(QPointF(40, 124), 14, 4);
  p.drawEllipse(QPointF(190, 130), 10, 3);

  // Lies close to the curved ground, which is at 96 in the centre and about 101 at the outer edge
  // of three domes.
  const qreal groundY = 100;
  if (count == 0) {
    // An empty lot with a survey flag.
    p.setPen(QPen(QColor(230, 230, 240), 2));
    p.drawLine(QPointF(115, groundY), QPointF(115, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kGold);
    QPainterPath flag;
    flag.moveTo(116, 52);
    flag.lineTo(146, 60);
    flag.lineTo(116, 68);
    flag.closeSubpath();
    p.drawPath(flag);
  } else if (count == 4) {
    DrawHotelTower(p, QRectF(86, 14, 58, groundY - 12));
  } else {
    const qreal w = 52;
    const qreal gap = 10;
    // Centres the row of domes. For 3 it is (230 - 156 - 20) / 2 = 27, so they start at 27, 89 and
    // 151 and end at 203, again 27 from the edge.
    const qreal left = (kWidth - count * w - (count - 1) * gap) / 2;
    for (int i = 0; i < count; ++i) DrawBaseDome(p, QRectF(left + i * (w + gap), groundY - 40, w, 40));
  }
  // Built once on the first call and indexed by count, so the order must match the branches above.
  static const QString kLabels[] = {QStringLiteral("빈 땅"), QStringLiteral("기지 1개"), QStringLiteral("기지 2개"),
                                    QStringLiteral("기지 3개"), QStringLiteral("호텔")};
  const QRectF plate(kWidth / 2.0 - 56, 110, 112, 28);
  p.setPen(QPen(palette::kGold, 1.5));
  p.setBrush(QColor(14, 18, 48, 210));
  p.drawRoundedRect(plate, 13, 13);
  DrawFittedText(p, plate, kLabels[count], ArtFont(20, true), palette::kGold);
  p.setPen(QPen(palette::kGold.darker(130), 3));
  p.setBrush(Qt::NoBrush);
  // The inset is half the pen's width of 3, which keeps the whole frame inside the picture.
  p.drawRect(all.adjusted(1.5, 1.5, -1.5, -1.5));
  p.end();
  return image;
}

void DrawDeedCards(const BoardCatalogue& board, const ArtOutput& out) {
  // Squares count from 1, so the board's arrays are read from index 1 to kSquares.
  for (int square = 1; square <= kSquares; ++square) {
    out.Save(DeedCardPicture(board, square), pictures::DeedCard(square));
  }
  for (int count = 0; count <= 4; ++count) out.Save(BuildingCardPicture(count), pictures::BuildingCard(count));
}

}  // namespace zelvanta::art
