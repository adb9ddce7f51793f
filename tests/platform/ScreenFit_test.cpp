#include "platform/ScreenFit.h"

#include <gtest/gtest.h>

namespace zelvanta {
namespace {

// Screens in physical pixels with a panel of 32 taken off their height; the
// room is the free area at a factor of 1.
Extent Room(double width, double height) { return {width, height - 32}; }

TEST(ScreenFitTest, FittedToTheScreenTheFactorIsNeverBelowOneAndKeepsToQuarterSteps) {
  struct Case {
    Extent room;
    double desktop;
    double factor;
    bool scrolls;
  };
  const Case cases[] = {
      // The laptops that once got 0.982, 0.961 and 0.801: 1, with scrolling.
      {Room(1366, 768), 1, 1, true},
      {Room(1280, 720), 1, 1, true},
      {Room(1024, 600), 1, 1, true},
      {Room(1366, 768), 1.25, 1, true},
      {Room(1366, 768), 2, 1, true},
      // A desktop factor that fits is kept, even one between steps.
      {Room(1920, 1080), 1, 1, false},
      {Room(1920, 1080), 1.25, 1.25, false},
      {Room(1920, 1080), 1.1, 1.1, false},
      {Room(3840, 2160), 2, 2, false},
      // Too large: the largest quarter step that fits, not the exact fit.
      {Room(1920, 1080), 1.5, 1.25, false},
      {Room(1920, 1080), 2, 1.25, false},
      {Room(2560, 1440), 2, 1.75, false},
      {Room(1600, 900), 1.5, 1.0, false},
      // Below 1 on the command line: 1.
      {Room(1920, 1080), 0.8, 1, false},
      // No screen known: the desktop's factor.
      {{0, 0}, 1.5, 1.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.room.width << "x" << c.room.height << " at " << c.desktop);
    const ScreenScale chosen = ChooseScale(c.desktop, kFitScreen, kMainWindowWithFrame, c.room);
    EXPECT_DOUBLE_EQ(chosen.factor, c.factor);
    EXPECT_EQ(chosen.scrolls, c.scrolls);
  }
}

TEST(ScreenFitTest, AChosenSizeMultipliesTheDesktopsFactorAndScrollsWhereItDoesNotFit) {
  const Extent large = Room(3840, 2160);
  EXPECT_DOUBLE_EQ(ChooseScale(1, 100, kMainWindowWithFrame, large).factor, 1);
  EXPECT_DOUBLE_EQ(ChooseScale(1, 150, kMainWindowWithFrame, large).factor, 1.5);
  EXPECT_DOUBLE_EQ(ChooseScale(1.25, 200, kMainWindowWithFrame, large).factor, 2.5);
  EXPECT_FALSE(ChooseScale(1.25, 200, kMainWindowWithFrame, large).scrolls);

  const ScreenScale tooLarge = ChooseScale(1, 200, kMainWindowWithFrame, Room(1920, 1080));
  EXPECT_DOUBLE_EQ(tooLarge.factor, 2);
  EXPECT_TRUE(tooLarge.scrolls);
  // 100 % on a desktop drawn below 1 still draws at 1.
  EXPECT_DOUBLE_EQ(ChooseScale(0.5, 100, kMainWindowWithFrame, large).factor, 1);
}

TEST(ScreenFitTest, OnlyTheOfferedSizesAreTakenFromTheFile) {
  for (int size : kScreenSizes) EXPECT_EQ(ScreenSizeOrFit(size), size);
  for (int stored : {kFitScreen, -100, 1, 99, 175, 300}) EXPECT_EQ(ScreenSizeOrFit(stored), kFitScreen);
}

}  // namespace
}  // namespace zelvanta
