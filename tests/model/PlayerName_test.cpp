#include "model/PlayerName.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "model/GameState.h"

namespace zelvanta {
namespace {

std::string Times(int n, const std::string& piece) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

// A name keeps at most twenty whole characters, however many bytes each takes.
TEST(PlayerName, KeepsTwentyWholeCharacters) {
  struct Case {
    std::string given, kept;
  };
  const Case cases[] = {
      {"", ""},
      {"가람", "가람"},
      {Times(25, "a"), Times(20, "a")},
      {Times(21, "똠"), Times(20, "똠")},
      {Times(20, "😀") + "a", Times(20, "😀")},
      {Times(19, "a") + "똠똠", Times(19, "a") + "똠"},
  };
  for (const Case& c : cases) {
    const PlayerName name(c.given);
    EXPECT_EQ(name.str(), c.kept) << c.given;
    EXPECT_EQ(name.empty(), c.kept.empty());
  }
}

// The game state holds its names inside itself: a copy allocates nothing.
TEST(PlayerName, TheGameStateIsAPlainValue) {
  static_assert(std::is_trivially_copyable_v<GameState>);
  GameState s;
  s.playerName[1] = "김똂돌이와친구들";
  const GameState copy = s;
  EXPECT_EQ(copy.playerName[1], "김똂돌이와친구들");
  EXPECT_EQ(copy.playerName[1] + "님", "김똂돌이와친구들님");
}

}  // namespace
}  // namespace zelvanta
