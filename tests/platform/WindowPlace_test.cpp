#include "platform/WindowPlace.h"

#include <gtest/gtest.h>

namespace zelvanta {
namespace {

TEST(WindowPlaceTest, TextRoundTripsAndOddTextIsRefused) {
  EXPECT_EQ(ParseWindowPlace(WindowPlaceText({120, -8})), (Place{120, -8}));
  for (const char* odd : {"", "120", "120,", ",5", "1 20,5", "12,5,7", "x,5", "99999999999,1", "12.5,3"}) {
    EXPECT_EQ(ParseWindowPlace(odd), std::nullopt) << odd;
  }
}

// Two screens side by side: a laptop's 1366x728 free area and a 1920x1040
// desktop to its right.
TEST(WindowPlaceTest, TheKeptPlaceIsUsedOnTheScreenThatHoldsItAndMovedInWhereItSticksOut) {
  const std::vector<Area> screens = {{0, 0, 1366, 728}, {1366, 0, 1920, 1040}};
  const struct {
    Place kept;
    std::optional<Place> placed;
  } cases[] = {
      {{100, 20}, Place{100, 20}},      // fits as it was
      {{1500, 300}, Place{1500, 300}},  // on the second screen
      {{900, 400}, Place{338, 28}},     // sticks out of the laptop: moved in
      {{3000, 900}, Place{2258, 340}},  // sticks out of the desktop
      {{-200, 10}, std::nullopt},       // left of every screen
      {{4000, 10}, std::nullopt},       // the screen is gone
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceOnScreens(c.kept, 1028, 700, screens), c.placed) << c.kept.x << "," << c.kept.y;
  }
  // Larger than its screen: the top-left corner stays on it.
  EXPECT_EQ(PlaceOnScreens({50, 50}, 1400, 800, {{0, 0, 1366, 728}}), (Place{0, 0}));
}

}  // namespace
}  // namespace zelvanta
