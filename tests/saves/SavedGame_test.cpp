/*
 * Checks saving, reading, restoring, clearing and summarising game slots in one Config.INI,
 * including what a hand-edited or unreadable file does. Each case works in a temporary folder of
 * its own, usually writing the sample game, changing single keys and then reading the slot back.
 * ReadSlot takes values as they come, whereas RestoreSlot judges them first and returns a refusal
 * that leaves the running game as it was. Later cases follow the backup beside the file and limit
 * how much is read.
 */
#include "saves/SavedGame.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "model/Board.h"
#include "model/Money.h"
#include "platform/Cp949.h"
#include "platform/Ini.h"
#include "saves/ConfigBackup.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/SampleGames.h"

namespace zelvanta {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Keys of one section in file order.
std::vector<std::string> KeysOf(const std::string& content, const std::string& section) {
  // A carriage return is dropped before comparing, so CRLF files work too. Lines without "=" are
  // skipped, and the key ends at the first "=" of its line.
  std::vector<std::string> keys;
  std::istringstream in(content);
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("[")) {
      inSection = line == "[" + section + "]";
    } else if (inSection && line.find('=') != std::string::npos) {
      keys.push_back(line.substr(0, line.find('=')));
    }
  }
  return keys;
}

// Ties references and copies nothing, so the result is valid only while the state lives. Level,
// elsewhere and gameOver are left out; cases that care about them check them separately.
auto SavedFields(const GameState& s) {
  return std::tie(s.playerCount, s.currentPlayer, s.playerName, s.playerType, s.bankrupt, s.position,
                  s.previousPosition, s.startingCash, s.cash, s.previousCash, s.rentTicket, s.visitedStation,
                  s.escapeTicket, s.doublesInARow, s.blackHoleStay, s.buildingNeedsMonopoly, s.owner, s.buildings);
}

GameState FreshBoard() {
  GameState s;
  InitBoard(s);
  return s;
}

GameState MidGame() { return testing::MidGame(); }

// Takes the year and month as people write them, while tm counts years from 1900 and months from
// 0. The -1 lets mktime work out whether daylight saving time applies.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

const std::time_t kMarch5At2107 = LocalTime(2024, 3, 5, 21, 7);

class SavedGameTest : public ::testing::Test {
 protected:
  // The process id and the case's name keep parallel runs apart, and anything left by an earlier
  // process with the same id is removed first.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("saves_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ini_ = (dir_ / "Config.INI").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Changes a single key as a hand edit would. It goes through the ordinary INI writer, so it also
  // renews the backup; the backup case relies on that.
  void Edit(int slot, const std::string& key, const std::string& value) {
    IniWriteString(ini_, SlotSection(slot), key, value);
  }

  fs::path dir_;
  std::string ini_;
};

TEST_F(SavedGameTest, MidGameRoundTripsThroughConfigIni) {
  const GameState saved = MidGame();
  EXPECT_EQ(WriteSlot(saved, ini_, 3, kMarch5At2107), "2024-03-05, 09:07 pm");

  GameState read = FreshBoard();
  // Starts from a fresh board, so equality shows that the values came from the file.
  ReadSlot(read, ini_, 3);
  EXPECT_EQ(SavedFields(read), SavedFields(saved));

  GameState restored = FreshBoard();
  // Set beforehand to show that a successful restore does not reset it.
  restored.gameOver = true;
  EXPECT_EQ(RestoreSlot(restored, ini_, 3), std::nullopt);
  EXPECT_EQ(SavedFields(restored), SavedFields(saved));
  EXPECT_TRUE(restored.gameOver) << "left to the caller";

  const std::string file = ReadBytes(ini_);
  // The file holds CP949 while the program works in UTF-8, so the expected name is converted
  // before the search.
  EXPECT_NE(file.find("aPlayer_Name[1]=" + *Utf8ToCp949("똠돌이") + "\n"), std::string::npos);
  EXPECT_NE(file.find("aMoney_Hyn[1]=-35\n"), std::string::npos);
  // Total assets are worked out when saved, whatever was shown last.
  EXPECT_NE(file.find("aMoney_JaBon[1]=" + std::to_string(-35 + DeedsValue(saved, 1)) + "\n"), std::string::npos);
  EXPECT_NE(file.find("aMoney_JaBon[3]=0\n"), std::string::npos);
}

TEST_F(SavedGameTest, WritesTheKeysInTheirOrder) {
  WriteSlot(MidGame(), ini_, 2, kMarch5At2107);

  // The list is built in the order the file must have: the head, twelve keys per player, the
  // counters and the monopoly flag, then three keys per square.
  std::vector<std::string> expected = {"SaveTime", "nPlayer_Num", "nPlayer_Hyn"};
  const auto perPlayer = [&](const std::string& name) {
    for (int p = 1; p <= 3; ++p) expected.push_back(name + "[" + std::to_string(p) + "]");
  };
  for (const char* name :
       {"aPlayer_Name", "aPlayer_Type", "aPlayer_PaSan", "aPosition_Hyn", "aPosition_Pre", "aMoney_Start", "aMoney_Hyn",
        "aMoney_Pre", "aMoney_JaBon", "flagLucky", "flagWooJu", "flagExitBlackHall"}) {
    perPlayer(name);
  }
  expected.push_back("aDoubleCount");
  perPlayer("aBlackHallCount");
  expected.push_back("flagMonopoly");
  // Square 0 is included although it has no name, which makes 41 squares.
  for (int i = 0; i <= 40; ++i) {
    for (const char* name : {"aBoard_Name_", "aBoard_Owner", "aBoard_StatNum"}) {
      expected.push_back(std::string(name) + "[" + std::to_string(i) + "]");
    }
  }
  // 3 head keys, 12 x 3 player keys, 1 double count, 3 black hole counts, 1 monopoly flag and 41 x
  // 3 square keys make 167.
  ASSERT_EQ(expected.size(), 167u);

  const std::string file = ReadBytes(ini_);
  EXPECT_EQ(KeysOf(file, "Game2"), expected);
  // Most excerpts are enclosed in line breaks, so they match whole lines and fix the order of
  // neighbouring keys.
  const std::string lines[] = {
      "[Game2]\nSaveTime=2024-03-05, 09:07 pm\nnPlayer_Num=3\nnPlayer_Hyn=2\n", "\naPlayer_PaSan[3]=1\n",
      "\nflagLucky[1]=1\nflagLucky[2]=0\n", "\naBoard_Name_[0]=\naBoard_Owner[0]=0\naBoard_StatNum[0]=0\n",
      "\naBoard_Name_[40]=" + *Utf8ToCp949("쌍둥이자리") + "\naBoard_Owner[40]=0\naBoard_StatNum[40]=0\n"};
  for (const std::string& line : lines) {
    EXPECT_NE(file.find(line), std::string::npos) << line;
  }
}

// The strong computer's seat carries one key more; a game without one keeps
// exactly the usual keys, and a slot reused by such a game forgets the level.
TEST_F(SavedGameTest, OnlyAStrongSeatWritesItsLevel) {
  GameState strong = MidGame();
  strong.playerLevel[2] = kStrongLevel;
  strong.playerLevel[3] = 1;  // not a level a save keeps
  WriteSlot(strong, ini_, 1, kMarch5At2107);
  // The level key comes after the squares, so the usual 167 keys keep their places.
  const std::vector<std::string> keys = KeysOf(ReadBytes(ini_), "Game1");
  EXPECT_EQ(keys.back(), "aPlayer_Level[2]");
  EXPECT_EQ(
      std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k.starts_with("aPlayer_Level"); }), 1);
  GameState read = FreshBoard();
  ASSERT_EQ(RestoreSlot(read, ini_, 1), std::nullopt);
  EXPECT_EQ(read.playerType[2], kComputer);
  // Seat 3 was given level 1, which was not written, so it comes back as 0.
  EXPECT_EQ(read.playerLevel, (PlayerArray{0, 0, kStrongLevel, 0}));

  WriteSlot(MidGame(), ini_, 2, kMarch5At2107);
  const std::string plain = ReadBytes(ini_);
  EXPECT_EQ(KeysOf(plain, "Game2").size(), 167u);
  EXPECT_EQ(KeysOf(plain, "Game2").back(), "aBoard_StatNum[40]");

  // Saves over the slot that held the level key. The state still has the strong level from the
  // restore above, so this also shows that restoring sets the level back to 0.
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  ASSERT_EQ(RestoreSlot(read, ini_, 1), std::nullopt);
  EXPECT_EQ(read.playerLevel, (PlayerArray{}));
}

// A seat played from another computer is saved as the person's it is, even
// while the computer stands in for a lost connection.
TEST_F(SavedGameTest, ASeatPlayedElsewhereIsSavedAsAPerson) {
  GameState hosted = MidGame();
  hosted.elsewhere[2] = true;
  hosted.playerType[2] = kComputer;
  hosted.playerLevel[2] = kStrongLevel;
  // 167 keys means that no level was written either, although the seat is set to the strong level.
  WriteSlot(hosted, ini_, 1, kMarch5At2107);
  const std::string bytes = ReadBytes(ini_);
  EXPECT_EQ(KeysOf(bytes, "Game1").size(), 167u);
  GameState read = FreshBoard();
  ASSERT_EQ(RestoreSlot(read, ini_, 1), std::nullopt);
  EXPECT_EQ(read.playerType[2], kHuman);
  EXPECT_FALSE(read.elsewhere[2]);
}

TEST_F(SavedGameTest, TimeStampReadsOnTheTwelveHourClock) {
  struct Case {
    int hour, minute;
    const char* text;
  };
  // Midnight and noon both read as 12, with "am" and "pm" telling them apart.
  const Case cases[] = {
      {0, 7, "2024-03-05, 12:07 am"},
      {11, 59, "2024-03-05, 11:59 am"},
      {12, 0, "2024-03-05, 12:00 pm"},
      {21, 7, "2024-03-05, 09:07 pm"},
  };
  for (const Case& c : cases) {
    std::tm t{};
    // 124 years after 1900 is 2024, and month 2 is March.
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    EXPECT_EQ(SaveTimeText(t), c.text);
  }
  // The same clock rule seen through a real save, with a December date to cover the last month.
  WriteSlot(MidGame(), ini_, 5, LocalTime(2031, 12, 31, 0, 7));
  EXPECT_EQ(SlotCaption(ini_, 5), "2031-12-31, 12:07 am");
}

TEST_F(SavedGameTest, NeverWrittenSlotReadsAsAFreshTwoPlayerGameButIsNotRestored) {
  // Starts from a game under way, so a field that ReadSlot failed to set would keep its old value
  // and show.
  GameState s = MidGame();
  ReadSlot(s, ini_, 4);
  EXPECT_EQ(s.playerCount, 2);
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_EQ(s.playerName, (PlayerNames{"", "Palyer 1", "Palyer 2", "Palyer 3"}));
  EXPECT_EQ(s.playerType, (PlayerArray{0, kHuman, kHuman, kHuman}));
  EXPECT_EQ(s.position, (PlayerArray{0, 1, 1, 1}));
  EXPECT_EQ(s.previousPosition, (PlayerArray{0, 1, 1, 1}));
  for (const PlayerArray& money : {s.startingCash, s.cash, s.previousCash}) {
    EXPECT_EQ(money, (PlayerArray{0, 680, 680, 680}));
  }
  for (const PlayerFlags& flags : {s.bankrupt, s.rentTicket, s.visitedStation, s.escapeTicket}) {
    EXPECT_EQ(flags, PlayerFlags{});
  }
  EXPECT_EQ(s.blackHoleStay, PlayerArray{});
  EXPECT_EQ(s.owner, SquareArray{});
  EXPECT_EQ(s.buildings, SquareArray{});
  EXPECT_EQ(Catalogue().squareName[12], "화성") << "square names come from the catalogue";

  EXPECT_EQ(SlotCaption(ini_, 4), kEmptySlotMarker);
  EXPECT_TRUE(SlotSummaryLines(ini_, 4).empty());
  // The refusal must leave the game under way unchanged.
  GameState running = MidGame();
  const auto refusal = RestoreSlot(running, ini_, 4);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->reason, SlotRefusal::Reason::kEmpty);
  EXPECT_EQ(SavedFields(running), SavedFields(MidGame()));
  EXPECT_NE(RefusalText(*refusal).find("4"), std::string::npos);
}

TEST_F(SavedGameTest, ClearedSlotKeepsItsKeysAndSquareNamesAndIsNotRestored) {
  WriteSlot(MidGame(), ini_, 2, kMarch5At2107);
  ClearSlot(ini_, 2);

  const std::string file = ReadBytes(ini_);
  EXPECT_EQ(KeysOf(file, "Game2").size(), 167u);
  EXPECT_NE(file.find("[Game2]\nSaveTime=" + *Utf8ToCp949("저장안됨...") + "\nnPlayer_Num=0\nnPlayer_Hyn=0\n"),
            std::string::npos);
  EXPECT_EQ(IniReadString(ini_, "Game2", "aPlayer_Name[1]", "?"), "");
  EXPECT_EQ(IniReadString(ini_, "Game2", "aBoard_Name_[12]", "?"), "화성");

  // A cleared slot reads as zeros and empty names because its keys are present. A slot never
  // written has no keys and falls back to defaults such as 2 players and 680 in cash.
  GameState s = MidGame();
  ReadSlot(s, ini_, 2);
  EXPECT_EQ(SavedFields(s), SavedFields(GameState{}));
  EXPECT_EQ(SlotCaption(ini_, 2), kEmptySlotMarker);
  EXPECT_TRUE(SlotSummaryLines(ini_, 2).empty());
  GameState running = MidGame();
  ASSERT_TRUE(RestoreSlot(running, ini_, 2));
  EXPECT_EQ(SavedFields(running), SavedFields(MidGame()));

  // A cleared slot never written before has no names; saving brings all 167 keys.
  ClearSlot(ini_, 1);
  // The 41 aBoard_Name_ keys are the ones missing, since clearing adds no square names.
  EXPECT_EQ(KeysOf(ReadBytes(ini_), "Game1").size(), 167u - 41u);
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  EXPECT_EQ(KeysOf(ReadBytes(ini_), "Game1").size(), 167u);
  EXPECT_EQ(RestoreSlot(running, ini_, 1), std::nullopt);
}

TEST_F(SavedGameTest, HandEditedValuesReadByTheNumberRules) {
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  // Four rules: a number other than 0 reads as true, text that is no number gives the default of
  // 680, "$10" is hexadecimal for 16, and an empty name stays empty instead of becoming the
  // default.
  Edit(1, "flagLucky[2]", "5");
  Edit(1, "aMoney_Hyn[2]", "abc");
  Edit(1, "aMoney_Start[1]", "$10");
  Edit(1, "aPlayer_Name[3]", "");

  GameState s = FreshBoard();
  ReadSlot(s, ini_, 1);
  EXPECT_TRUE(s.rentTicket[2]);
  EXPECT_EQ(s.cash[2], 680);
  EXPECT_EQ(s.startingCash[1], 16);
  EXPECT_EQ(s.playerName[3], "");
}

TEST_F(SavedGameTest, SavesLeaveTheSettingsAndOtherSlotsAlone) {
  // CRLF line ends are used on purpose: the settings must survive byte for byte even though the
  // slots are written with plain line feeds.
  const std::string settings = "[Main]\r\nSpeed=4\r\nSound=0\r\n";
  std::ofstream(ini_, std::ios::binary) << settings;

  WriteSlot(MidGame(), ini_, 3, kMarch5At2107);
  ClearSlot(ini_, 5);
  // Slots 3 and 5 exist by now. Slot 1, saved next, must be appended after them and not sorted in
  // before them.
  const std::string afterTwo = ReadBytes(ini_);
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  const std::string file = ReadBytes(ini_);

  EXPECT_EQ(file.substr(0, settings.size()), settings);
  EXPECT_EQ(file.substr(0, afterTwo.size()), afterTwo) << "a new slot goes after the others";
  EXPECT_EQ(IniReadInteger(ini_, "Main", "Speed", 3), 4);
  EXPECT_FALSE(IniReadBool(ini_, "Main", "Sound", true));
  EXPECT_EQ(SlotCaption(ini_, 1), "2024-03-05, 09:07 pm");
  EXPECT_EQ(SlotCaption(ini_, 2), kEmptySlotMarker);
  EXPECT_EQ(SlotCaption(ini_, 3), "2024-03-05, 09:07 pm");
  EXPECT_EQ(SlotCaption(ini_, 5), kEmptySlotMarker);
}

TEST_F(SavedGameTest, FailedSaveLeavesTheFileByteForByte) {
  std::ofstream(ini_, std::ios::binary) << "[Main]\nSpeed=2\nSound=1\n";
  // Filling the five slots in turn also creates the backup, which the count of two files below
  // includes.
  for (int n = 1; n <= kSlotCount; ++n) WriteSlot(MidGame(), ini_, n, kMarch5At2107);
  const std::string before = ReadBytes(ini_);

  // Runs a save that must throw, then checks that the error names the file, that the bytes are
  // unchanged and that no temporary file remains in the folder.
  const auto expectRefused = [&](const auto& save) {
    try {
      save();
      ADD_FAILURE() << "not refused";
    } catch (const IniWriteError& e) {
      EXPECT_EQ(e.file(), ini_);
      EXPECT_NE(std::string(e.what()).find(ini_), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(ini_), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2) << "the file and its backup";
  };

  // A text the file cannot hold, in the first name or a later one.
  const std::pair<int, std::string> badTexts[] = {{1, "🚀"}, {3, "Kim\nSaveTime=x"}, {2, "\x01"}};
  for (const auto& [index, text] : badTexts) {
    SCOPED_TRACE(index);
    GameState s = MidGame();
    s.playerName[index] = text;
    expectRefused([&] { WriteSlot(s, ini_, 2, kMarch5At2107); });
  }

  // A disk that takes no more.
  const testing::FileSizeLimit full(before.size() / 2);
  expectRefused([&] { WriteSlot(FreshBoard(), ini_, 4, kMarch5At2107); });
  expectRefused([&] { ClearSlot(ini_, 3); });
}

TEST_F(SavedGameTest, SlotOutOfRangeIsRefusedInWordsAndTouchesNothing) {
  struct Case {
    const char* key;
    const char* value;
    const char* words;  // what the player reads
  };
  // Each value is outside the range of its own key. The last one is hexadecimal for 41, and the
  // player is told the decoded number.
  const Case cases[] = {
      {"nPlayer_Num", "1", "게임자 수가 1명"},
      {"nPlayer_Num", "7", "게임자 수가 7명"},
      {"nPlayer_Hyn", "0", "차례인 게임자가 0번"},
      {"nPlayer_Hyn", "4", "차례인 게임자가 4번"},
      {"aPlayer_Type[3]", "0", "3번 게임자의 종류가 0"},
      {"aPlayer_Type[1]", "3", "1번 게임자의 종류가 3"},
      {"aPosition_Hyn[1]", "0", "1번 게임자의 위치가 0번 칸"},
      {"aPosition_Hyn[3]", "41", "3번 게임자의 위치가 41번 칸"},
      {"aPosition_Pre[2]", "-1", "2번 게임자의 이전 위치가 -1번 칸"},
      {"aBoard_Owner[0]", "4", "0번 칸의 주인이 4번 게임자"},
      {"aBoard_Owner[12]", "-1", "12번 칸의 주인이 -1번 게임자"},
      {"aBoard_StatNum[40]", "5", "40번 칸의 건물이 5개"},
      {"aBoard_StatNum[7]", "-1", "7번 칸의 건물이 -1개"},
      {"aPosition_Hyn[2]", "0x29", "2번 게임자의 위치가 41번 칸"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // Writes the slot anew so that the previous case's edit does not carry over.
    WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
    Edit(1, c.key, c.value);
    GameState running = FreshBoard();
    // A name the saved game does not have, so a partial restore would be noticed.
    running.playerName[1] = "running";
    const GameState before = running;

    const auto refusal = RestoreSlot(running, ini_, 1);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, SlotRefusal::Reason::kOutOfRange);
    EXPECT_EQ(refusal->key, c.key);
    EXPECT_EQ(SavedFields(running), SavedFields(before));
    EXPECT_EQ(RefusalText(*refusal),
              std::string("1번 칸의 저장된 게임을 불러올 수 없습니다. (") + c.words + ": 잘못된 값)");
  }

  // The current player must be one of the players; the edges of each range are fine.
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  // Player 3 is a valid number in a three-player game but not once the count is 2.
  Edit(1, "nPlayer_Num", "2");
  Edit(1, "nPlayer_Hyn", "3");
  GameState running = FreshBoard();
  ASSERT_TRUE(RestoreSlot(running, ini_, 1));
  // Upper and lower edges: the last player has the turn and owns a square, a position is 1, and a
  // square has 4 buildings.
  Edit(1, "nPlayer_Hyn", "2");
  Edit(1, "aPosition_Hyn[1]", "1");
  Edit(1, "aBoard_Owner[40]", "2");
  Edit(1, "aBoard_StatNum[40]", "4");
  EXPECT_EQ(RestoreSlot(running, ini_, 1), std::nullopt);
  EXPECT_EQ(running.buildings[40], 4);
}

TEST_F(SavedGameTest, SlotThatBreaksTheGamesRulesIsRefusedInKoreanWords) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> edits;
    const char* reason;
  };
  // These values pass the range check and fail only on the rules of the game. -1000000001 is one
  // past the limit of a billion, and owner 3 is wrong only because two players are left. Player 1
  // bankrupt alone is refused for still owning a square, but with player 2 bankrupt as well the
  // reason is that nobody is left, as player 3 already is in the sample.
  const Case cases[] = {
      {{{"aMoney_Hyn[1]", "2147483647"}}, "1번 게임자의 현금이 한도(10억)를 넘습니다."},
      {{{"aMoney_Hyn[2]", "-1000000001"}}, "2번 게임자의 현금이 한도(10억)를 넘습니다."},
      {{{"nPlayer_Num", "2"}, {"aBoard_Owner[39]", "3"}}, "'명왕성'의 주인이 게임에 없는 게임자입니다."},
      {{{"aBoard_Owner[11]", "1"}}, "'우주정거장'은(는) 살 수 없는 칸인데 주인이 있습니다."},
      {{{"aBoard_Owner[0]", "2"}}, "0번 자리은(는) 살 수 없는 칸인데 주인이 있습니다."},
      {{{"aBoard_StatNum[6]", "1"}}, "'우주선-머큐리'은(는) 땅이 아닌데 건물이 있습니다."},
      {{{"aPlayer_PaSan[1]", "1"}}, "'처녀자리'의 주인이 파산한 게임자입니다."},
      {{{"aDoubleCount", "4"}}, "더블 횟수가 0에서 3 사이가 아닙니다."},
      {{{"aBlackHallCount[2]", "6"}}, "2번 게임자의 블랙홀 대기 횟수가 0에서 5 사이가 아닙니다."},
      {{{"aBoard_Owner[17]", "0"}}, "'전갈자리'은(는) 주인이 없는데 건물이 있습니다."},
      {{{"aPlayer_PaSan[1]", "1"}, {"aPlayer_PaSan[2]", "1"}}, "모든 게임자가 파산했습니다."},
      {{{"nPlayer_Num", "2"}, {"aPlayer_PaSan[1]", "1"}, {"aPlayer_PaSan[2]", "1"}}, "모든 게임자가 파산했습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    WriteSlot(MidGame(), ini_, 2, kMarch5At2107);
    // All edits of a case are made before restoring, because some rules break only in combination.
    for (const auto& [key, value] : c.edits) Edit(2, key, value);
    GameState running = FreshBoard();
    const GameState before = running;

    const auto refusal = RestoreSlot(running, ini_, 2);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, SlotRefusal::Reason::kBrokenRules);
    EXPECT_EQ(SavedFields(running), SavedFields(before));
    EXPECT_EQ(RefusalText(*refusal), std::string("2번 칸의 저장된 게임을 불러올 수 없습니다. (") + c.reason + ")");
  }
}

TEST_F(SavedGameTest, AFileThatCannotBeReadIsNamedNotTakenForEmptySlots) {
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  fs::remove(ini_);
  // A folder in the file's place cannot be opened as a file, whatever rights the user running the
  // tests has.
  fs::create_directory(ini_);
  GameState running = FreshBoard();

  const auto refusal = RestoreSlot(running, ini_, 1);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->reason, SlotRefusal::Reason::kUnreadable);
  EXPECT_EQ(RefusalText(*refusal), "1번 칸의 저장된 게임을 불러올 수 없습니다. 설정 파일을 읽지 못했습니다.\n" + ini_ +
                                       "\n파일 자리에 폴더가 있습니다.");
  EXPECT_EQ(SlotSummaryLines(ini_, 1),
            (std::vector<std::string>{"설정 파일을 읽지 못했습니다.", ini_, "파일 자리에 폴더가 있습니다."}));
  // Saving must fail too: treating the unreadable file as empty would lose the other slots.
  try {
    WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
    ADD_FAILURE() << "saved into a folder";
  } catch (const IniWriteError& e) {
    EXPECT_EQ(e.reason(), "파일 자리에 폴더가 있습니다.");
  }
}

TEST_F(SavedGameTest, SummaryShowsOneBlockPerPlayer) {
  const GameState s = MidGame();
  WriteSlot(s, ini_, 3, kMarch5At2107);
  // The frame line in the summary is 37 equals signs long.
  const std::string rule(37, '=');
  const std::vector<std::string> expected = {
      "저장날짜 : 2024-03-05, 09:07 pm",
      "게임자수 : 3명",
      "",
      rule,
      "   Player 1",
      rule,
      "게임자명 : 똠돌이",
      "게임자 종류 : 사람",
      "현재위치 : 화성",
      "현재금액 : -35만원",
      "",
      rule,
      "   Player 2",
      rule,
      "게임자명 : 김똂",
      "게임자 종류 : Computer",
      "현재위치 : 블랙홀",
      "현재금액 : 1234만원",
      "",
      rule,
      "   Player 3",
      rule,
      "게임자명 : Computer 3",
      "게임자 종류 : Computer",
      "현재위치 : 쌍둥이자리",
      "현재금액 : 0만원",
      "",
  };
  EXPECT_EQ(SlotSummaryLines(ini_, 3), expected);

  // Two players; what a hand-edited file holds is shown as stored, an unknown square as "?".
  Edit(3, "nPlayer_Num", "2");
  Edit(3, "aPosition_Hyn[1]", "99");
  Edit(3, "aPosition_Hyn[2]", "0");
  Edit(3, "aMoney_Hyn[2]", "0x10");
  const auto lines = SlotSummaryLines(ini_, 3);
  // Three lines of heading and eight per player make 19. The position is the sixth line of a
  // block: index 3 + 5 = 8 for player 1 and 16 for player 2.
  ASSERT_EQ(lines.size(), 3u + 2 * 8);
  EXPECT_EQ(lines[1], "게임자수 : 2명");
  EXPECT_EQ(lines[8], "현재위치 : ?");
  // Square 0 exists but has no name, so nothing follows the colon; square 99 does not exist and
  // gives "?".
  EXPECT_EQ(lines[16], "현재위치 : ");
  EXPECT_EQ(lines[17], "현재금액 : 0x10만원");

  Edit(3, "nPlayer_Num", "1000000");
  // A huge player count is cut to three blocks, so a damaged file cannot make the summary grow
  // without end.
  EXPECT_EQ(SlotSummaryLines(ini_, 3).size(), 3u + 3 * 8);
}

// Bytes read from files by this process so far: an operation must read the file once, not once per key.
int64_t BytesReadSoFar() {
  // Linux counts in rchar the bytes passed to read calls, including those served from its cache. A
  // repeated read is therefore noticed even when the disk is not touched.
  std::ifstream io("/proc/self/io");
  for (std::string line; std::getline(io, line);) {
    if (line.starts_with("rchar:")) return std::stoll(line.substr(6));
  }
  // Reached when the counter cannot be found, for example where /proc is not available.
  return -1;
}

TEST_F(SavedGameTest, EachOperationReadsTheFileOnceAndRefusesAFileOver16Megabytes) {
  std::ofstream(ini_, std::ios::binary) << "[Main]\nSpeed=2\n";
  for (int n = 1; n <= kSlotCount; ++n) WriteSlot(MidGame(), ini_, n, kMarch5At2107);
  // Ballast after the slots, as a hand-edited file might carry.
  std::ofstream(ini_, std::ios::binary | std::ios::app) << "[Notes]\n" << std::string(1'000'000, 'x') << "\n";
  // With a megabyte of ballast, the few bytes read from /proc itself hardly matter beside the
  // file's size.
  const int64_t size = static_cast<int64_t>(fs::file_size(ini_));

  GameState s = FreshBoard();
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"restore", [&] { ASSERT_EQ(RestoreSlot(s, ini_, 3), std::nullopt); }},
      {"summary", [&] { SlotSummaryLines(ini_, 3); }},
      {"slot list", [&] { SlotCaptions(ini_); }},
      {"save", [&] { WriteSlot(MidGame(), ini_, 2, kMarch5At2107); }},
  };
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    const int64_t before = BytesReadSoFar();
    operation();
    // One full read plus small extras stays under twice the size, while a second full read would
    // reach it.
    EXPECT_LT(BytesReadSoFar() - before, 2 * size);
  }

  // Larger than 16 MB: refused in words, read no further than its size.
  fs::resize_file(ini_, 17 * 1024 * 1024);
  const int64_t before = BytesReadSoFar();
  const auto refusal = RestoreSlot(s, ini_, 1);
  // The bound is far below 17 MB, so the file must be refused by its size and not after loading
  // it.
  EXPECT_LT(BytesReadSoFar() - before, 1'000'000);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->reason, SlotRefusal::Reason::kUnreadable);
  const std::string tooLarge = "파일이 16메가바이트보다 커서 게임의 설정 파일로 읽지 않습니다.";
  EXPECT_EQ(RefusalText(*refusal),
            "1번 칸의 저장된 게임을 불러올 수 없습니다. 설정 파일을 읽지 못했습니다.\n" + ini_ + "\n" + tooLarge);
  EXPECT_EQ(SlotSummaryLines(ini_, 1).back(), tooLarge);
  try {
    WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
    ADD_FAILURE() << "saved into a file over 16 MB";
  } catch (const IniWriteError& e) {
    EXPECT_EQ(e.reason(), tooLarge);
  }
  // The refused save has neither cut nor replaced the large file.
  EXPECT_EQ(fs::file_size(ini_), 17u * 1024 * 1024);
}

TEST_F(SavedGameTest, AControlByteInASavedNameReadsAsAQuestionMarkAndSavesAgain) {
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  const std::string file = ReadBytes(ini_);
  const std::string name = "aPlayer_Name[2]=" + *Utf8ToCp949("김똂");
  std::string edited = file;
  edited.replace(edited.find(name), name.size(), "aPlayer_Name[2]=" + *Utf8ToCp949("김") + "\x01" + "\x1b[0m");
  WriteBytes(ini_, edited);

  GameState s = FreshBoard();
  ASSERT_EQ(RestoreSlot(s, ini_, 1), std::nullopt);
  EXPECT_EQ(s.playerName[2], "김??[0m");
  // With the control bytes replaced, the name can be saved again, where a raw 0x01 would be
  // refused.
  EXPECT_NO_THROW(WriteSlot(s, ini_, 2, kMarch5At2107));
  EXPECT_EQ(IniReadString(ini_, "Game2", "aPlayer_Name[2]", ""), "김??[0m");
}

TEST_F(SavedGameTest, AFileSavedAsUtf8ShowsTheEmptySlotMarkerAndItsNames) {
  // What an editor leaves after saving Config.INI as UTF-8.
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  ClearSlot(ini_, 2);
  // Converts the whole file, so the marker and the names are no longer in the encoding the game
  // writes.
  WriteBytes(ini_, *Cp949ToUtf8(ReadBytes(ini_)));

  // The list is indexed by slot number, so [2] is slot 2.
  EXPECT_EQ(SlotCaptions(ini_)[2], kEmptySlotMarker);
  GameState s = FreshBoard();
  EXPECT_TRUE(SlotSummaryLines(ini_, 2).empty());
  EXPECT_EQ(RestoreSlot(s, ini_, 2)->reason, SlotRefusal::Reason::kEmpty);
  ASSERT_EQ(RestoreSlot(s, ini_, 1), std::nullopt);
  EXPECT_EQ(s.playerName[1], "똠돌이");
}

TEST_F(SavedGameTest, TheBackupKeepsThePreviousFileUnlessThatOneIsDamaged) {
  const std::string backup = ini_ + ".bak";
  WriteSlot(MidGame(), ini_, 1, kMarch5At2107);
  const std::string first = ReadBytes(ini_);
  WriteSlot(MidGame(), ini_, 2, kMarch5At2107);
  // The backup is the file as it was before the latest write, so it trails by one step.
  EXPECT_EQ(ReadBytes(backup), first);
  const std::string second = ReadBytes(ini_);
  ClearSlot(ini_, 2);
  EXPECT_EQ(ReadBytes(backup), second);
  // The settings are written to the same file and must likewise leave the slots in place.
  WriteSettings(ini_, 4, false);
  EXPECT_EQ(IniReadInteger(ini_, "Main", "Speed", 3), 4);
  WriteSlot(MidGame(), ini_, 2, kMarch5At2107);
  const std::string sound = ReadBytes(ini_);

  // A slot damaged by hand: neither saves, clears nor the settings put it in the backup.
  Edit(2, "aPosition_Hyn[1]", "99");
  EXPECT_EQ(ReadBytes(backup), sound);
  WriteSlot(MidGame(), ini_, 3, kMarch5At2107);
  ClearSlot(ini_, 4);
  WriteSettings(ini_, 2, true);
  EXPECT_EQ(ReadBytes(backup), sound);

  // The damaged slot is offered from the backup; the others are restored from the file.
  GameState running = FreshBoard();
  // The offer is built from the refusal, so the restore has to be tried first. The game found in
  // the backup comes in the offer, for use once the player has agreed to the question.
  const auto refusal = RestoreSlot(running, ini_, 2);
  ASSERT_TRUE(refusal);
  const auto offer = OfferFromBackup(running, ini_, *refusal);
  ASSERT_TRUE(offer);
  EXPECT_EQ(SavedFields(offer->game), SavedFields(MidGame()));
  EXPECT_EQ(offer->question, RefusalText(*refusal) +
                                 "\n\n백업 파일에 이 칸의 게임이 남아 있습니다 (저장날짜 : 2024-03-05, 09:07 pm).\n" +
                                 backup + "\n백업에서 불러올까요?");
  EXPECT_FALSE(OfferFromBackup(running, ini_, *RestoreSlot(running, ini_, 5))) << "an empty slot is not damaged";

  // A file that cannot be read at all: every slot the backup holds is offered.
  fs::resize_file(ini_, 17 * 1024 * 1024);
  // Slot 1 was never damaged itself, but it is offered as well because the whole file is now
  // unreadable.
  const auto unreadable = RestoreSlot(running, ini_, 1);
  ASSERT_EQ(unreadable->reason, SlotRefusal::Reason::kUnreadable);
  ASSERT_TRUE(OfferFromBackup(running, ini_, *unreadable));
  // Without a backup there is nothing to offer, even for the same refusal.
  fs::remove(backup);
  EXPECT_FALSE(OfferFromBackup(running, ini_, *unreadable));
}

}  // namespace
}  // namespace zelvanta
