#include "saves/ResumeGame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/Board.h"
#include "platform/Ini.h"
#include "support/Files.h"

namespace zelvanta {
namespace {

namespace fs = std::filesystem;

GameState TwoPlayersUnderWay() {
  GameState s;
  InitBoard(s);
  s.playerCount = 2;
  s.currentPlayer = 2;
  s.playerName = {"", "가람", "나래", "Player 3"};
  s.playerType = {0, kHuman, kComputer, kHuman};
  s.position = {0, 12, 5, 1};
  s.previousPosition = {0, 4, 1, 1};
  s.cash = {0, 620, 655, 680};
  s.previousCash = {0, 680, 680, 680};
  s.startingCash = {0, 680, 680, 680};
  s.owner[12] = 1;
  return s;
}

class ResumeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("resume_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ini_ = (dir_ / "Config.INI").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string ini_;
};

// The game kept comes back whole, from a section of its own in the slots'
// form; the five slots the players fill are left alone.
TEST_F(ResumeGameTest, TheKeptGameComesBackAndTheFiveSlotsStayAsTheyWere) {
  IniWriteInteger(ini_, "Main", "Speed", 2);
  WriteSlot(TwoPlayersUnderWay(), ini_, 2, 0);
  const std::string slotTwo = SlotCaption(ini_, 2);
  GameState kept = TwoPlayersUnderWay();
  kept.cash[1] = 111;
  KeepRunningGame(kept, ini_, 0);

  for (int n = 1; n <= kSlotCount; ++n) {
    EXPECT_EQ(SlotCaption(ini_, n), n == 2 ? slotTwo : std::string(kEmptySlotMarker)) << n;
  }
  EXPECT_NE(testing::ReadBytes(ini_).find("[Game0]"), std::string::npos);
  const auto line = KeptGameLine(ini_);
  ASSERT_TRUE(line.has_value());
  EXPECT_TRUE(line->ends_with(" · 가람, 나래")) << *line;

  GameState resumed;
  InitBoard(resumed);
  ASSERT_EQ(ResumeRunningGame(resumed, ini_), std::nullopt);
  EXPECT_EQ(resumed.cash[1], 111);
  EXPECT_EQ(resumed.currentPlayer, 2);
  EXPECT_EQ(resumed.playerType[2], kComputer);
  EXPECT_EQ(resumed.owner[12], 1);
  EXPECT_EQ(IniReadInteger(ini_, "Main", "Speed", 0), 2);
}

// A game that is over, or none at all, leaves nothing to go on with.
TEST_F(ResumeGameTest, NothingIsKeptOfAGameThatIsOver) {
  KeepRunningGame(TwoPlayersUnderWay(), ini_, 0);
  GameState over = TwoPlayersUnderWay();
  over.gameOver = true;
  KeepRunningGame(over, ini_, 0);
  EXPECT_EQ(KeptGameLine(ini_), std::nullopt);
  GameState s;
  const auto refusal = ResumeRunningGame(s, ini_);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->reason, SlotRefusal::Reason::kEmpty);
  EXPECT_EQ(ResumeRefusalText(*refusal), "이어할 게임이 없습니다.");

  // Forgetting what is not there writes nothing.
  const fs::path fresh = dir_ / "Fresh.INI";
  ForgetRunningGame(fresh.string());
  EXPECT_FALSE(fs::exists(fresh));
}

// A kept game damaged by hand is refused like a damaged slot.
TEST_F(ResumeGameTest, ADamagedKeptGameIsRefused) {
  KeepRunningGame(TwoPlayersUnderWay(), ini_, 0);
  IniWriteInteger(ini_, SlotSection(kResumeSlot), "nPlayer_Num", 7);
  GameState s;
  const auto refusal = ResumeRunningGame(s, ini_);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(ResumeRefusalText(*refusal), "지난번에 하던 게임을 이어할 수 없습니다. (게임자 수가 7명: 잘못된 값)");
  EXPECT_EQ(s.playerCount, 0);
}

}  // namespace
}  // namespace zelvanta
