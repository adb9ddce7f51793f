#include "ui/BoardClicks.h"

#include <gtest/gtest.h>

#include <utility>

namespace zelvanta {
namespace {

TEST(BoardClicks, ClickFindsTheSquareUnderIt) {
  struct Case {
    int x, y, square;
  };
  const Case cases[] = {
      // The four corners.
      {30, 600, 1},
      {30, 20, 11},
      {620, 20, 21},
      {620, 600, 31},
      // Where two sides meet, the side tried first wins.
      {83, 81, 10},
      {84, 81, 12},
      {83, 570, 1},
      {84, 570, 40},
      {586, 81, 21},
      {586, 82, 22},
      {585, 81, 20},
      // Band edges along each side.
      {0, 569, 2},
      {0, 515, 2},
      {0, 514, 3},
      {0, 135, 9},
      {0, 134, 10},
      {0, 0, 11},
      {0, 648, 1},
      {139, 0, 12},
      {140, 0, 13},
      {585, 0, 20},
      {670, 0, 21},
      {600, 406, 28},
      {671, 648, 31},
      {530, 600, 32},
      {529, 600, 33},
      {307, 600, 37},
      {308, 600, 36},
      {83, 620, 1},
      {84, 620, 40},
      // Outside the ring: the middle, past the top row's end, below the columns.
      {300, 300, 0},
      {671, 40, 0},
      {600, 649, 0},
      {84, 82, 0},
      {585, 569, 0},
      // The bottom row has no lower limit.
      {100, 649, 40},
      {100, 5000, 40},
  };
  for (const Case& c : cases) EXPECT_EQ(SquareAt(c.x, c.y), c.square) << c.x << ", " << c.y;
}

TEST(BoardClicks, EverySquareOfTheRingCanBeClicked) {
  bool found[41] = {};
  for (int x = 0; x < 672; x += 4) {
    for (int y = 0; y < 650; y += 4) found[SquareAt(x, y)] = true;
  }
  for (int square = 1; square <= 40; ++square) EXPECT_TRUE(found[square]) << square;
}

// The area of a square is what a click answers with that square: its four
// inner corners click back to it, so keyboard frames sit where clicks land.
TEST(BoardClicks, AreaOfASquareClicksBackToIt) {
  for (int square = 1; square <= 40; ++square) {
    const SquareArea a = AreaOfSquare(square);
    ASSERT_GT(a.width, 40) << square;
    ASSERT_GT(a.height, 40) << square;
    const int right = a.left + a.width - 2;
    const int bottom = a.top + a.height - 2;
    for (const auto& [x, y] : {std::pair{a.left + 1, a.top + 1}, std::pair{right, a.top + 1},
                               std::pair{a.left + 1, bottom}, std::pair{right, bottom}}) {
      EXPECT_EQ(SquareAt(x, y), square) << square << " at " << x << ", " << y;
    }
  }
  for (int notASquare : {0, 41, -3}) EXPECT_EQ(AreaOfSquare(notASquare).width, 0);
}

TEST(BoardClicks, CardLiesNextToItsSquare) {
  struct Case {
    int square, left, top;
  };
  const Case cases[] = {
      {1, 110, 306},  {6, 110, 306},  {7, 110, 106},  {13, 110, 106}, {14, 148, 106}, {15, 196, 106},
      {16, 258, 106}, {17, 308, 106}, {18, 398, 106}, {25, 398, 106}, {26, 398, 306}, {34, 398, 306},
      {35, 368, 306}, {36, 312, 306}, {37, 254, 306}, {38, 144, 306}, {39, 108, 306}, {40, 108, 306},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardPosition(c.square), (CardPlace{c.left, c.top})) << c.square;
  }
  EXPECT_FALSE(CardPosition(0).has_value());
  EXPECT_FALSE(CardPosition(41).has_value());
  EXPECT_FALSE(CardPosition(50).has_value());
}

}  // namespace
}  // namespace zelvanta
