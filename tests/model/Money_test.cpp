/*
 * Checks how amounts are written and rounded, and what a deed is worth with its buildings.
 */
#include "model/Money.h"

#include <gtest/gtest.h>

#include "model/Board.h"

namespace zelvanta {
namespace {

TEST(Money, GroupedAndMoneyTexts) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},        {7, "7"},          {999, "999"},
      {1000, "1,000"}, {1250, "1,250"},   {1234567, "1,234,567"},
      {-35, "-35"},    {-1000, "-1,000"}, {INT32_MIN, "-2,147,483,648"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(Grouped(n), text) << n;
  EXPECT_EQ(MoneyText(0), "0 만원");
  EXPECT_EQ(MoneyText(-59), "-59 만원");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(40), "40");
}

TEST(Money, HalfGoesToTheEvenNeighbour) {
  // Only odd numbers need rounding: 5 gives 2.5 and goes to 2, while 7 gives 3.5 and goes to 4.
  const std::pair<int32_t, int32_t> cases[] = {{20, 10}, {5, 2}, {7, 4}, {1, 0}, {3, 2}, {-5, -2}, {-7, -4}, {0, 0}};
  for (const auto& [x, half] : cases) EXPECT_EQ(HalfEven(x), half) << x;
}

TEST(Money, DeedValueCountsHalfTheBuildings) {
  GameState s;
  InitBoard(s);
  // Square 2 costs 24 and each base adds 10, half of 20. Stat 4 means three bases and a hotel, so
  // half of 40 comes on top: 24 + 30 + 20 = 74.
  const std::pair<int, int32_t> square2[] = {{0, 24}, {1, 34}, {2, 44}, {3, 54}, {4, 74}};
  for (const auto& [stat, value] : square2) {
    s.buildings[2] = stat;
    EXPECT_EQ(DeedValue(s, 2), value) << stat;
  }
  s.buildings[40] = 4;
  EXPECT_EQ(DeedValue(s, 40), 160 + 3 * 40 + 80);
  EXPECT_EQ(DeedValue(s, 6), 80);
  EXPECT_EQ(DeedValue(s, 32), 60);
}

}  // namespace
}  // namespace zelvanta
