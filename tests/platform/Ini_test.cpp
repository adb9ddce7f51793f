/*
 * Checks how settings are read from and written to an INI file by planting raw bytes on disk,
 * calling the read or write functions, and comparing the returned values and the exact bytes left
 * behind. The tests share a fixture that gives each of them an empty scratch folder and a settings
 * path that does not exist until the test creates it. Reading is expected to fall back to the
 * caller's default, while a refused write throws IniWriteError and must leave the old bytes in
 * place. Later tests move to what surrounds a save: backup, ownership, links, locked folders,
 * pipes and a second process writing the same file.
 */
#include "platform/Ini.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <sstream>

#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/OtherUser.h"

namespace zelvanta {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Owns the scratch folder of one test. Expectations compare whole files and folder counts, so
// nothing may carry over from one test to the next.
class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep test programs running at the same time out of
    // each other's folders.
    dir_ = fs::temp_directory_path() / ("ini_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A crashed run whose process id comes round again could have left this folder behind, so it
    // is emptied before use.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = (dir_ / "Config.INI").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every file in the folder but the backup a save keeps: a failed write must
  // leave no temporary file behind.
  size_t FilesInFolder() const {
    // Subfolders and links count as well as plain files, so a test that creates them must include
    // them in the number it expects.
    return std::count_if(fs::directory_iterator(dir_), fs::directory_iterator(),
                         [](const fs::directory_entry& e) { return e.path().filename() != "Config.INI.bak"; });
  }

  fs::path dir_;
  // SetUp builds this path but creates no file, so a test that writes nothing first runs against a
  // missing file.
  std::string file_;
};

// What players read about a refused file: Korean words only, no English
// system text.
bool IsKoreanOnly(const std::string& reason) {
  // An empty reason fails too, so a refusal without any message cannot pass as Korean.
  if (reason.empty()) return false;
  // Looks at single bytes: in UTF-8 the bytes of a Hangul syllable are all 0x80 or above and never
  // fall in the letter ranges. Digits, blanks and punctuation are let through.
  for (const char c : reason) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return false;
  }
  return true;
}

// The reason a write of `path` was refused; empty when it was not.
std::string RefusalOf(const std::string& path, const std::function<void()>& write) {
  try {
    write();
  } catch (const IniWriteError& e) {
    // These are EXPECT checks because the ASSERT macros return without a value and do not compile
    // in a function that returns a string.
    EXPECT_EQ(e.file(), path);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    return e.reason();
  }
  return {};
}

TEST_F(IniTest, ReadsIntegersInTheirFormsAndDefaultsForAnythingElse) {
  // Marks the malformed cases in the table, so no well-formed case may expect 7; one that did
  // would be taken for malformed below.
  constexpr int32_t kDefault = 7;
  struct Case {
    const char* value;
    int32_t expected;
  };
  // Hexadecimal may fill all 32 bits and is then read as signed, so $FFFFFFFF gives -1, while
  // $100000000 needs a 33rd bit and gives the default. Decimal stops at the signed range:
  // 2147483647 is read, 2147483648 is not.
  const Case cases[] = {
      {"42", 42},
      {"-17", -17},
      {"+5", 5},
      {"0", 0},
      {"  12  ", 12},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$FF", 255},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"abc", kDefault},
      {"", kDefault},
      {"0x", kDefault},
      {"$", kDefault},
      {"12abc", kDefault},
      {"1.5", kDefault},
      {"2147483648", kDefault},
      {"0x1G", kDefault},
      {"$100000000", kDefault},
      {"- 3", kDefault},
  };
  std::string content = "[Main]\n";
  // Case i is stored under key "k" plus i, so one file serves the whole table and the second loop
  // finds each value by its index.
  for (size_t i = 0; i < std::size(cases); ++i) content += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
  WriteBytes(file_, content);

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].value);
    const std::string key = "k" + std::to_string(i);
    // Booleans go through the same number forms: "-17" is true and "0" is false under either
    // default, while "abc" follows the default. Asking with both defaults tells a value that was
    // read from a fallback.
    const bool malformed = cases[i].expected == kDefault;
    EXPECT_EQ(IniReadInteger(file_, "Main", key, kDefault), cases[i].expected);
    EXPECT_EQ(IniReadBool(file_, "Main", key, false), !malformed && cases[i].expected != 0);
    EXPECT_EQ(IniReadBool(file_, "Main", key, true), malformed || cases[i].expected != 0);
  }
}

TEST_F(IniTest, MissingFileSectionOrKeyGivesTheDefaults) {
  // No file has been written yet, so these three reads cover the missing file.
  EXPECT_EQ(IniReadInteger(file_, "Main", "Speed", 3), 3);
  EXPECT_TRUE(IniReadBool(file_, "Main", "Sound", true));
  EXPECT_EQ(IniReadString(file_, "Game1", "SaveTime", "저장안됨..."), "저장안됨...");

  WriteBytes(file_, "[Main]\nSpeed=4\n");
  EXPECT_EQ(IniReadInteger(file_, "Main", "Sound", 3), 3);
  EXPECT_EQ(IniReadInteger(file_, "Game1", "Speed", 3), 3);
  EXPECT_EQ(IniReadString(file_, "Main", "Name", "Palyer 1"), "Palyer 1");
  // Present but empty is not missing.
  WriteBytes(file_, "[Main]\nName=\n");
  EXPECT_EQ(IniReadString(file_, "Main", "Name", "Palyer 1"), "");
}

TEST_F(IniTest, WritingCreatesFileSectionAndKey) {
  IniWriteInteger(file_, "Main", "Speed", 3);
  // The new file begins with the section header itself; the blank line between sections appears
  // only once something stands before the new one.
  EXPECT_EQ(ReadBytes(file_), "[Main]\nSpeed=3\n");
  IniWriteBool(file_, "Main", "Sound", true);
  IniWriteString(file_, "Game1", "aPlayer_Name[1]", "수성");
  // The text goes in as UTF-8 and is stored as CP949, two bytes for each syllable: BC F6 and BC
  // BA.
  EXPECT_EQ(ReadBytes(file_), "[Main]\nSpeed=3\nSound=1\n\n[Game1]\naPlayer_Name[1]=\xbc\xf6\xbc\xba\n");
  EXPECT_EQ(IniReadString(file_, "Game1", "aPlayer_Name[1]", ""), "수성");
  EXPECT_TRUE(IniReadBool(file_, "Main", "Sound", false));
}

TEST_F(IniTest, HangulWhoseSecondByteLooksLikeALetterStaysDistinct) {
  // 똠 is 8C 63 and 똂 8C 43: folding those second bytes would merge them.
  IniWriteString(file_, "똠", "똠", "똠값");
  IniWriteString(file_, "똠", "똂", "똂값");
  IniWriteString(file_, "똂", "똠", "다른 칸");
  IniWriteString(file_, "똠", "Name", "똠똂");

  EXPECT_EQ(IniReadString(file_, "똠", "똠", ""), "똠값");
  EXPECT_EQ(IniReadString(file_, "똠", "똂", ""), "똂값");
  EXPECT_EQ(IniReadString(file_, "똂", "똠", ""), "다른 칸");
  EXPECT_EQ(IniReadString(file_, "똂", "똂", "없음"), "없음");
  EXPECT_EQ(IniReadString(file_, "똠", "nAME", ""), "똠똂");
  // Pins the stored bytes as well, since a fault made alike in writing and reading would cancel
  // out in the reads above. The match covers the section header, the first key and the start of
  // its value.
  EXPECT_NE(ReadBytes(file_).find("[\x8c\x63]\n\x8c\x63=\x8c\x63"), std::string::npos);

  // ASCII letters do fold, in section names and keys alike.
  WriteBytes(file_, "[MAIN]\nsPeEd=4\n");
  EXPECT_EQ(IniReadInteger(file_, "Main", "Speed", 3), 4);
  // The match ignores case, yet the header and key keep the spelling already in the file; only the
  // digit changes.
  IniWriteInteger(file_, "main", "SPEED", 2);
  EXPECT_EQ(ReadBytes(file_), "[MAIN]\nsPeEd=2\n");
}

TEST_F(IniTest, WritingChangesOnlyTheValueAndKeepsEveryOtherByte) {
  // Gathers what a rewrite could damage: Windows line breaks, blanks around an equals sign, a line
  // that is not CP949, a second section of the same name and a last line without a line break.
  const std::string before =
      "; settings of the game\r\n"
      "[Main]\r\n"
      "Speed = 4\r\n"
      "Sound=0\r\n"
      "\r\n"
      "[Game1]\r\n"
      "\xff\xfe not text=1\r\n"
      "SaveTime=2024-03-05, 09:07 pm\r\n"
      "[main]\r\n"
      "Speed=9";
  WriteBytes(file_, before);
  // Mode 0640 is unlikely to be what a newly created file gets by default, so a save that replaces
  // the file without copying the mode shows up below.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  IniWriteInteger(file_, "Main", "Speed", 2);
  std::string expected = before;
  // Nine characters are swapped for nine, so the blanks around the equals sign must survive the
  // write.
  expected.replace(expected.find("Speed = 4"), 9, "Speed = 2");
  EXPECT_EQ(ReadBytes(file_), expected);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A new key goes after the section's last line, a new section at the end,
  // both with the file's own line breaks.
  IniWriteInteger(file_, "Main", "Volume", 7);
  // The search finds the line break that ends Sound=0; adding 2 steps over it, so the new key
  // lands before the blank line that separates the sections.
  expected.insert(expected.find("\r\n\r\n[Game1]") + 2, "Volume=7\r\n");
  EXPECT_EQ(ReadBytes(file_), expected);
  IniWriteString(file_, "Game2", "SaveTime", "저장안됨...");
  // The file ended in the middle of a line, so the first line break finishes Speed=9 and the
  // second makes the blank line before the new section.
  expected += "\r\n\r\n[Game2]\r\nSaveTime=\xc0\xfa\xc0\xe5\xbe\xc8\xb5\xca...\r\n";
  EXPECT_EQ(ReadBytes(file_), expected);

  // The first section of a name is the one used; the undecodable line is kept.
  EXPECT_EQ(IniReadInteger(file_, "Main", "Speed", 3), 2);
  EXPECT_EQ(IniReadString(file_, "Game1", "SaveTime", ""), "2024-03-05, 09:07 pm");
}

TEST_F(IniTest, TextKeepsBlanksAndQuotesAndIsCutAt2047Characters) {
  // Each of these would come back changed if a reader trimmed blanks or stripped quotes from text
  // that a write had stored as it was.
  for (const std::string value : {" padded ", "\"quoted\"", "'", "a=b;c [d]", "\tx"}) {
    IniWriteString(file_, "Main", "Text", value);
    EXPECT_EQ(IniReadString(file_, "Main", "Text", "?"), value);
  }
  WriteBytes(file_, "[Main]\nText=  \"hand written\"  \n");
  // In a line typed by hand, the blanks outside the quotes and the quotes themselves are dropped.
  EXPECT_EQ(IniReadString(file_, "Main", "Text", "?"), "hand written");

  std::string hangul;
  for (int i = 0; i < 3000; ++i) hangul += "똠";
  IniWriteString(file_, "Main", "Long", hangul);
  // The limit counts characters, not bytes: 2047 syllables of three UTF-8 bytes come to 6141
  // bytes, and the cut must not split a syllable.
  EXPECT_EQ(IniReadString(file_, "Main", "Long", ""), hangul.substr(0, 2047 * 3));
  // Exactly 2047 characters is still within the limit and comes back whole.
  IniWriteString(file_, "Main", "Long", std::string(2047, 'a'));
  EXPECT_EQ(IniReadString(file_, "Main", "Long", ""), std::string(2047, 'a'));
}

TEST_F(IniTest, BadFilesGiveDefaultsAndStayIntact) {
  // The fixed seed gives the same garbage on each run, so a failure can be repeated.
  std::mt19937 random(949);
  std::string garbage(1 << 16, '\0');
  for (char& c : garbage) c = static_cast<char>(random());

  std::string tenMegabytes;
  while (tenMegabytes.size() < 10'000'000) tenMegabytes += garbage;
  // The leading line break ends whatever line the garbage left open; without it the header would
  // not start a line and the section would not be found.
  tenMegabytes += "\n[Main]\nSpeed=5\n";

  std::string longLine = "[Main]\nName=";
  for (int i = 0; i < 100'000; ++i) longLine += "\xb0\xa1";  // 가
  longLine += "\nSpeed=4\n";

  struct Case {
    const char* name;
    std::string content;
    int32_t speed;
    // A length is enough to tell the outcomes apart: 1 byte for the default, or 6141 bytes for the
    // long name after the cut.
    size_t nameBytes;  // 1: the default "-"
  };
  const Case cases[] = {
      {"empty", "", 3, 1},
      {"binary garbage", garbage, 3, 1},
      {"10 MB with a section at the end", tenMegabytes, 5, 1},
      {"100,000-character line", longLine, 4, 2047 * 3},
      {"value not CP949", "[Main]\nSpeed=\x8c\x63\n", 3, 1},
      {"key not CP949", "[Main]\n\xff=1\nSpeed=6\n", 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file_, c.content);
    EXPECT_EQ(IniReadInteger(file_, "Main", "Speed", 3), c.speed);
    const std::string name = IniReadString(file_, "Main", "Name", "-");
    EXPECT_EQ(name.size(), c.nameBytes);
    // Three bytes hold one whole 가 in UTF-8, so this also catches a long value that was decoded
    // wrongly but has the right length.
    EXPECT_EQ(name.substr(0, 3), c.nameBytes == 1 ? "-" : "가");
    EXPECT_FALSE(IniReadBool(file_, "Main", "Sound", false));

    // A write keeps whatever it cannot read, byte for byte.
    IniWriteInteger(file_, "Game1", "nPlayer_Num", 3);
    // None of the cases contains a Game1 section, so the write appends one and the old content
    // must remain as an exact prefix.
    EXPECT_EQ(ReadBytes(file_).compare(0, c.content.size(), c.content), 0);
    EXPECT_EQ(IniReadInteger(file_, "Game1", "nPlayer_Num", 0), 3);
  }

  // A folder where the file should be: defaults, and a write that says so.
  fs::remove(file_);
  fs::create_directory(file_);
  EXPECT_EQ(IniReadInteger(file_, "Main", "Speed", 3), 3);
  EXPECT_THROW(IniWriteInteger(file_, "Main", "Speed", 1), IniWriteError);
}

TEST_F(IniTest, RefusedWriteNamesTheFileAndLeavesItAsItWas) {
  const std::string before = "[Main]\nSpeed=4\nSound=1\n";
  WriteBytes(file_, before);

  // Fails when nothing is thrown, and otherwise checks that the error carries the path the caller
  // passed, both as its own field and inside the message.
  const auto expectRefusal = [&](const std::string& path, auto&& write) {
    try {
      write();
      ADD_FAILURE() << "write to " << path << " was not refused";
    } catch (const IniWriteError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  };

  {
    // The old content takes 23 bytes and the limit is 27, so the added section cannot fit and the
    // write fails after the text itself was accepted. The inner block ends the life of the limit
    // before the file is checked.
    const testing::FileSizeLimit full(before.size() + 4);
    expectRefusal(file_, [&] { IniWriteString(file_, "Game1", "SaveTime", "2024-03-05, 09:07 pm"); });
  }
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(FilesInFolder(), 1u);

  const std::string inMissingFolder = (dir_ / "missing" / "Config.INI").string();
  expectRefusal(inMissingFolder, [&] { IniWriteInteger(inMissingFolder, "Main", "Speed", 3); });
  // A write does not create the folders on the way to its file.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));

  const std::string underAFile = file_ + "/Config.INI";
  expectRefusal(underAFile, [&] { IniWriteBool(underAFile, "Main", "Sound", true); });
  EXPECT_EQ(ReadBytes(file_), before);

  // Texts that would add lines or keys, or that CP949 cannot hold, never reach the file.
  const std::pair<std::string, std::string> refusedNames[] = {
      {"Main", "Name\nInjected"}, {"Main", "a=b"},    {"Main", ""}, {"Main", " Speed"},
      {"Main", "[Game1]"},        {"Main]\n[X", "k"}, {"🚀", "k"},   {"Main", "🚀"},
  };
  // Several of these names would be read back as something else: key "a=b" with value 1 gives the
  // line a=b=1, which is key a, and a key "[Game1]" looks like a section header. Both halves of
  // the pair are checked, since either can spoil the file.
  for (const auto& [section, key] : refusedNames) {
    SCOPED_TRACE(section + "/" + key);
    expectRefusal(file_, [&] { IniWriteInteger(file_, section, key, 1); });
  }
  // The explicit length of 4 keeps the zero byte in the third text; built from the bare literal,
  // the string would stop at "nul".
  const std::string refusedValues[] = {"Kim\nInjected=1", "Kim\r", std::string("nul\0", 4), "🚀", "\xff"};
  for (const std::string& value : refusedValues) {
    SCOPED_TRACE(value);
    expectRefusal(file_, [&] { IniWriteString(file_, "Main", "Name", value); });
  }
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(IniTest, AnEditMakesWhatTheSameWritesOneByOneWould) {
  const std::string start = "[Main]\r\nSpeed=4\r\n\r\n[Game1]\r\nSaveTime=old\r\n";
  const std::string oneByOne = file_;
  const std::string batched = (dir_ / "Batched.INI").string();
  WriteBytes(oneByOne, start);
  WriteBytes(batched, start);

  struct Write {
    const char* section;
    const char* key;
    std::string value;
  };
  // The order matters: Game2 is created and then written again under the same key, and GAME1 has
  // to find the existing Game1. An edit that did not see its own earlier writes would add
  // duplicates.
  const Write writes[] = {
      {"Game1", "SaveTime", "2024-03-05, 09:07 pm"},
      {"Game2", "aPlayer_Name[1]", "똠돌이"},
      {"GAME1", "nPlayer_Num", "3"},
      {"Game2", "aPlayer_Name[1]", " 다시 "},
      {"Game2", "aBoard_Owner[0]", "0"},
      {"Main", "Sound", "1"},
  };
  IniEdit edit(batched);
  for (const Write& w : writes) {
    IniWriteString(oneByOne, w.section, w.key, w.value);
    edit.WriteString(w.section, w.key, w.value);
  }
  EXPECT_EQ(ReadBytes(batched), start) << "nothing reaches the file before Commit";
  // Content shows the pending text, which must already match the file built step by step although
  // the batched file is still untouched.
  EXPECT_EQ(edit.Content(), ReadBytes(oneByOne));
  edit.Commit();
  EXPECT_EQ(ReadBytes(batched), ReadBytes(oneByOne));

  // A refused text stops the edit before anything is written.
  IniEdit refused(batched);
  refused.WriteInteger("Game3", "nPlayer_Num", 2);
  // The integer before it was accepted, but with no Commit it must not reach the file either.
  EXPECT_THROW(refused.WriteString("Game3", "aPlayer_Name[1]", "a\nb"), IniWriteError);
  EXPECT_EQ(ReadBytes(batched), ReadBytes(oneByOne));
}

TEST_F(IniTest, UndecodableBytesReadAsQuestionMarksNotAsTheFallback) {
  struct Case {
    std::string stored;
    std::string read;
  };
  const Case cases[] = {
      {"\x8c", "?"},                      // a lead byte with nothing after it
      {"\xb1\xe8\xff\xc3\xb6", "김?철"},  // a byte no character starts with
      {"Kim\x80\x80", "Kim??"},
      {"\xc3", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    WriteBytes(file_, "[Game1]\naPlayer_Name[1]=" + c.stored + "\n");
    // The fallback differs from every expected text, so getting it back would mean that a damaged
    // name was treated as a missing key.
    EXPECT_EQ(IniReadString(file_, "Game1", "aPlayer_Name[1]", "Palyer 1"), c.read);
  }
}

TEST_F(IniTest, AByteOrderMarkIsSkippedWhenReadingAndKeptWhenWriting) {
  const std::string bom = "\xEF\xBB\xBF";
  WriteBytes(file_, bom + "[Main]\r\nSpeed=4\r\n");
  // Left in place, the three mark bytes would stand before the bracket, and the first line would
  // no longer be read as the Main header.
  EXPECT_EQ(IniReadInteger(file_, "Main", "Speed", 3), 4);
  IniWriteInteger(file_, "Main", "Speed", 2);
  IniWriteBool(file_, "Main", "Sound", false);
  EXPECT_EQ(ReadBytes(file_), bom + "[Main]\r\nSpeed=2\r\nSound=0\r\n");

  WriteBytes(file_, bom);
  IniWriteInteger(file_, "Main", "Speed", 1);
  // A file holding just the mark counts as empty: the section follows it directly, without a blank
  // line.
  EXPECT_EQ(ReadBytes(file_), bom + "[Main]\nSpeed=1\n");
}

TEST_F(IniTest, AReadOnlyFileIsRefusedEvenToAnAdministrator) {
  const std::string before = "[Main]\nSpeed=4\n";
  WriteBytes(file_, before);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // When the tests run as root, the system lets a write through whatever the mode bits say, so the
  // refusal has to come from looking at the mode itself.
  const std::string reason = RefusalOf(file_, [&] { IniWriteInteger(file_, "Main", "Speed", 1); });
  EXPECT_EQ(reason, "읽기 전용 파일입니다.");
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(IniTest, EachWriteKeepsThePreviousFileAsTheBackupWithItsOwnerGroupAndMode) {
  const std::string backup = file_ + ".bak";
  IniWriteInteger(file_, "Main", "Speed", 4);
  EXPECT_FALSE(fs::exists(backup)) << "a new file had nothing to keep";

  // Stale content that no save made here: the next save has to replace it with the file's previous
  // state, Speed=4.
  WriteBytes(backup, "[Main]\nSpeed=1\n");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // As root, a file of another user stays that user's, as a write in place would leave it.
  const bool root = ::geteuid() == 0;
  // Giving a file to another user takes root, so an ordinary run can only check that the owner
  // stays the current user.
  if (root) {
    ASSERT_EQ(::chown(file_.c_str(), testing::kUnprivilegedUser, testing::kUnprivilegedUser), 0);
  }
  IniWriteInteger(file_, "Main", "Speed", 2);
  EXPECT_EQ(ReadBytes(file_), "[Main]\nSpeed=2\n");
  EXPECT_EQ(ReadBytes(backup), "[Main]\nSpeed=4\n");
  for (const std::string& path : {file_, backup}) {
    SCOPED_TRACE(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions together with the set-id and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, root ? testing::kUnprivilegedUser : ::geteuid());
    EXPECT_EQ(st.st_gid, root ? testing::kUnprivilegedUser : ::getegid());
  }

  // A previous file not worth keeping leaves the backup as it was.
  IniEdit edit(file_);
  edit.WriteInteger("Main", "Speed", 3);
  // The file held Speed=2 before this commit, so a backup still showing 4 proves that passing
  // false skipped it.
  edit.Commit(false);
  EXPECT_EQ(ReadBytes(file_), "[Main]\nSpeed=3\n");
  EXPECT_EQ(ReadBytes(backup), "[Main]\nSpeed=4\n");
}

TEST_F(IniTest, WritesGoThroughASymbolicLink) {
  fs::create_directory(dir_ / "real");
  const fs::path target = dir_ / "real" / "Store.INI";
  WriteBytes(target, "[Main]\nSpeed=4\n");
  fs::create_symlink(target, file_);

  IniWriteInteger(file_, "Main", "Speed", 2);
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(ReadBytes(target), "[Main]\nSpeed=2\n");
  EXPECT_EQ(ReadBytes(file_ + ".bak"), "[Main]\nSpeed=4\n") << "the backup stands beside the name the game uses";
  // The two entries are the link and the folder "real".
  EXPECT_EQ(FilesInFolder(), 2u);
  // Neither a temporary file nor a second backup may stay beside the link's target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);
}

TEST_F(IniTest, AFolderThatTakesNoNewFileHasItsFileWrittenInPlaceOnlyAfterABackup) {
  // The folder refuses new files to the user who runs the game; the file itself
  // is that user's to write. Written in place, a save cut short would leave the
  // file torn, so the previous content must stand whole in the backup first.
  const std::string before = "[Main]\nSpeed=4\nSound=1\n";
  const std::string backup = file_ + ".bak";
  WriteBytes(file_, before);
  ASSERT_TRUE(testing::RefuseNewFiles(dir_, {file_}));
  // 0 saved, 1 refused for want of a backup, 2 refused for another reason.
  const auto save = [&](const std::function<void()>& write) {
    // The save runs as a user without privileges, because root is not held back by folder
    // permissions. The outcome travels back as a plain number, which is why the exception is
    // turned into 1 or 2 inside.
    return testing::RunUnprivileged([&] {
      try {
        write();
        return 0;
      } catch (const IniWriteError& e) {
        return e.reason().starts_with("폴더에 새 파일을 만들 수 없어 이전 파일의 백업을") ? 1 : 2;
      }
    });
  };
  // There is no backup yet and none can be created, so the save must give up before it touches the
  // file.
  EXPECT_EQ(save([&] { IniWriteInteger(file_, "Main", "Speed", 2); }), 1);
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_FALSE(fs::exists(backup));

  // With a backup file to write over, the save goes ahead.
  testing::AcceptNewFiles(dir_);
  // Even an empty backup is enough, because writing over an existing file needs no new entry in
  // the folder.
  WriteBytes(backup, "");
  ASSERT_TRUE(testing::RefuseNewFiles(dir_, {file_, backup}));
  EXPECT_EQ(save([&] {
              IniWriteInteger(file_, "Main", "Speed", 2);
              IniWriteString(file_, "Game1", "SaveTime", "2024-03-05, 09:07 pm");
            }),
            0);
  const std::string written = ReadBytes(file_);
  EXPECT_EQ(written, "[Main]\nSpeed=2\nSound=1\n\n[Game1]\nSaveTime=2024-03-05, 09:07 pm\n");
  // The save made two writes, each backing up the file as it stood just before, so the backup has
  // the new speed but not yet the Game1 section.
  EXPECT_EQ(ReadBytes(backup), "[Main]\nSpeed=2\nSound=1\n");

  // A save that the disk cuts short puts the old bytes back.
  EXPECT_EQ(save([&] {
              // The limit leaves 8 bytes beyond the present size: the backup of the old content
              // still fits, but the 200 added characters do not, so the failure comes while the
              // file itself is being written.
              const testing::FileSizeLimit full(written.size() + 8);
              IniWriteString(file_, "Game2", "SaveTime", std::string(200, 'x'));
            }),
            2);
  EXPECT_EQ(ReadBytes(file_), written);
  EXPECT_EQ(ReadBytes(backup), written);
  testing::AcceptNewFiles(dir_);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(IniTest, AFolderOrPipeInTheFilesPlaceReadsAsDefaultsAndIsNamedWhenWritten) {
  // A pipe no program writes to: opening it the usual way never returns.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
  // The read runs on its own thread so that a blocked open becomes a test failure after five
  // seconds.
  auto speed = std::async(std::launch::async, [&] { return IniReadInteger(file_, "Main", "Speed", 3); });
  // Should the read hang, opening the write end releases it; otherwise the future's destructor
  // would wait for that thread forever. O_NONBLOCK keeps this open from blocking in turn when no
  // reader is there.
  if (speed.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ::close(::open(file_.c_str(), O_WRONLY | O_NONBLOCK));  // lets the stuck read go
    FAIL() << "reading a pipe hangs";
  }
  EXPECT_EQ(speed.get(), 3);
  const std::string pipe = "보통 파일이 아닙니다 (파이프나 장치 파일).";
  EXPECT_EQ(IniReadProblem(file_), pipe);
  EXPECT_EQ(RefusalOf(file_, [&] { IniWriteInteger(file_, "Main", "Speed", 1); }), pipe);
  // A save that renamed a new file into place would have replaced the pipe by now.
  EXPECT_TRUE(fs::is_fifo(file_));

  fs::remove(file_);
  fs::create_directory(file_);
  EXPECT_EQ(IniReadProblem(file_), "파일 자리에 폴더가 있습니다.");
  EXPECT_EQ(RefusalOf(file_, [&] { IniWriteInteger(file_, "Main", "Speed", 1); }), "파일 자리에 폴더가 있습니다.");

  fs::remove(file_);
  EXPECT_EQ(IniReadProblem(file_), std::nullopt) << "a missing file is no problem: it reads as defaults";
  WriteBytes(file_, "[Main]\n");
  EXPECT_EQ(IniReadProblem(file_), std::nullopt);
}

TEST_F(IniTest, EveryRefusalSaysWhatIsWrongInKorean) {
  WriteBytes(file_, "[Main]\nSpeed=4\n");
  const std::string inMissingFolder = (dir_ / "missing" / "Config.INI").string();
  // The file takes 15 bytes and the limit is 20, so the 100-character name runs out of room. The
  // other three are refused for their text or their missing folder.
  const testing::FileSizeLimit full(20);
  const std::pair<std::string, std::function<void()>> refusals[] = {
      {file_, [&] { IniWriteString(file_, "Main", "Name", std::string(100, 'x')); }},
      {file_, [&] { IniWriteString(file_, "Main", "Name", "🚀"); }},
      {file_, [&] { IniWriteString(file_, "Main", "Name", "a\nb"); }},
      {inMissingFolder, [&] { IniWriteInteger(inMissingFolder, "Main", "Speed", 1); }},
  };
  for (const auto& [path, write] : refusals) {
    const std::string reason = RefusalOf(path, write);
    // A write that went through gives an empty reason, which fails here as well.
    EXPECT_TRUE(IsKoreanOnly(reason)) << reason;
  }
}

TEST_F(IniTest, TwoProgramsWritingAtOnceLoseNothing) {
  // Each program writes keys of its own; a write that read the file before the
  // other's last write and replaced it afterwards would lose that key.
  constexpr int kWrites = 150;
  // Serves as a starting gate: both processes wait on this pipe, so that their writes overlap.
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  // Reports by number because it also runs in the child, where a failed expectation would not
  // reach the parent: 0 for success, 1 for a refused write, 2 for a broken gate.
  const auto writer = [&](const std::string& section) {
    char start;
    if (::read(go[0], &start, 1) != 1) return 2;
    try {
      for (int i = 0; i < kWrites; ++i) IniWriteInteger(file_, section, "k" + std::to_string(i), i);
    } catch (const IniWriteError&) {
      return 1;
    }
    return 0;
  };
  const pid_t other = ::fork();
  // _exit leaves at once; returning from the test would run TearDown in the child and delete the
  // folder the parent is still using.
  if (other == 0) ::_exit(writer("Game1"));
  // One byte for each process, since each takes exactly one from the pipe.
  ASSERT_EQ(::write(go[1], "ab", 2), 2);
  EXPECT_EQ(writer("Game2"), 0);
  int status = 0;
  // The child must have finished before the keys are counted, or its last writes would look lost.
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(go[0]);
  ::close(go[1]);

  int lost = 0;
  for (const char* section : {"Game1", "Game2"}) {
    // The default of -1 matches no written value, so a missing key counts as lost just as a wrong
    // number does.
    for (int i = 0; i < kWrites; ++i) lost += IniReadInteger(file_, section, "k" + std::to_string(i), -1) != i;
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
}  // namespace zelvanta
