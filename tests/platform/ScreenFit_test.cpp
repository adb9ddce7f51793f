#include "platform/ScreenFit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvanta {
namespace {

// Laptop and desktop screens at the usual desktop scales, a panel of 32
// physical pixels taken off their height.
TEST(ScreenFitTest, TheMainWindowFitsEveryUsualScreenAtEveryScaleAndShrinksNoMoreThanItMust) {
  struct Case {
    double width, height, scale;
  };
  const Case cases[] = {{1366, 768, 1},     {1366, 768, 1.25}, {1366, 768, 1.5}, {1366, 768, 2},    {1920, 1080, 1},
                        {1920, 1080, 1.25}, {1920, 1080, 1.5}, {1920, 1080, 2},  {1280, 800, 1.25}, {3840, 2160, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.scale);
    const Extent available{c.width / c.scale, (c.height - 32) / c.scale};
    const double fitted = FittingScale(c.scale, kMainWindowWithFrame, available);
    EXPECT_LE(fitted, c.scale);
    // In physical pixels, the window and frame fit...
    const double spareWidth = c.width - kMainWindowWithFrame.width * fitted;
    const double spareHeight = c.height - 32 - kMainWindowWithFrame.height * fitted;
    EXPECT_GE(spareWidth, 0);
    EXPECT_GE(spareHeight, 0);
    // ...and, when shrunk, reach the free area's edge within a few pixels.
    if (fitted < c.scale) {
      EXPECT_LT(std::min(spareWidth, spareHeight), 3);
    }
  }
}

TEST(ScreenFitTest, AWindowThatFitsOrAnUnknownScreenKeepsTheScale) {
  EXPECT_EQ(FittingScale(1.25, kMainWindowWithFrame, {1536, 864}), 1.25);
  EXPECT_EQ(FittingScale(1.5, kMainWindowWithFrame, {0, 0}), 1.5);
}

}  // namespace
}  // namespace zelvanta
