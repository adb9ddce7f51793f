/*
 * Checks which player names are accepted, from the empty name through the length limit to
 * characters a save cannot hold.
 */
#include "saves/PlayerName.h"

#include <gtest/gtest.h>

namespace zelvanta {
namespace {

TEST(PlayerName, AcceptsOnlyWhatSavesAndReadsBackExactly) {
  std::string twentyHangul;
  // Each of these syllables takes 3 bytes in UTF-8. The 60-byte name is accepted while 21 letters
  // are refused, so the limit of 20 does not count UTF-8 bytes.
  for (int i = 0; i < 20; ++i) twentyHangul += "똠";
  struct Case {
    std::string name;
    bool acceptable;
  };
  const Case cases[] = {
      {"", true},
      {"Player 1", true},
      {"김똂 (컴퓨터)", true},
      {twentyHangul, true},
      {twentyHangul + "a", false},
      {std::string(20, 'a'), true},
      {std::string(21, 'a'), false},
      {"Kim\nSaveTime=x", false},
      {"Kim\r", false},
      {"a\tb", false},
      {"del\x7f", false},
      {"rocket 🚀", false},
      {"c1 \xc2\x85", false},
      {"broken \xff", false},
      {"A\xF3\xA0\x81\x81", false},  // A and the invisible tag character U+E0041
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAcceptablePlayerName(c.name), c.acceptable) << c.name;
  }
}

}  // namespace
}  // namespace zelvanta
