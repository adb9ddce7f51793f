#include "ui/Centring.h"

#include <gtest/gtest.h>

namespace zelvanta {
namespace {

TEST(Centring, WindowIsCentredOverTheMainWindowHalvesToEven) {
  struct Case {
    int mainStart, mainExtent, extent, expected;
  };
  const Case cases[] = {
      {100, 1024, 835, 194},                         // 94.5 goes down to 94
      {100, 1024, 834, 195}, {100, 1024, 833, 196},  // 95.5 goes up to 96
      {0, 730, 116, 307},    {-300, 1024, 698, 0},   // would be -137: kept on the screen
      {50, 730, 1000, 0},                            // a window taller than the main one: -135 + 50
      {200, 730, 1000, 65},                          // -135 + 200
      {3000, 1024, 0, 3512},                         // no limit at the right edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentreOn(c.mainStart, c.mainExtent, c.extent), c.expected)
        << c.mainStart << " " << c.mainExtent << " " << c.extent;
  }
  EXPECT_EQ(CentreLeft(100, 1024, 835), 194);
  EXPECT_EQ(CentreTop(-40, 730, 116), 267);
}

TEST(Centring, NoticeFollowsItsTextWithTheButtonInTheMiddle) {
  EXPECT_EQ(NoticeWidth(618), 698);
  EXPECT_EQ(NoticeWidth(900), 980);
  EXPECT_EQ(NoticeOkLeft(698), 310);  // 310.5 goes down to the even 310
  EXPECT_EQ(NoticeOkLeft(700), 312);  // 311.5 goes up to the even 312
  EXPECT_EQ(NoticeOkLeft(80), 2);     // an empty label: 80 wide, the button sticks out
}

}  // namespace
}  // namespace zelvanta
