#include "platform/FileAccess.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "platform/Ini.h"
#include "support/Files.h"
#include "support/OtherUser.h"

namespace zelvanta {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("file_access_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = (dir_ / "Config.INI").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::set<std::string> Folder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path dir_;
  std::string file_;
};

TEST(LeftoverTemporaryName, OnlyTheNamesSavesLeave) {
  struct Case {
    const char* name;
    bool leftover;
  };
  const Case cases[] = {
      {"Config.INI.tmp.4242.7", true}, {"Config.INI.zQkheh", false},  {"Config.INI.AbCdEf", false},
      {"Config.INI.backup", false},    {"Config.INI.BACKUP", false},  {"Config.INI.Backup", false},
      {"Config.INI.bak", false},       {"Config.INI.zQkhe1", false},  {"Config.INI.bak.tmp.4242.7", false},
      {"Config.INI.tmp.12", false},    {"Config.INI.tmp.x.1", false}, {"Config.INI.tmp.1.2.3", false},
      {"Config.INI", false},           {"Other.INI.zQkheh", false},   {"Config.INIX.zQkheh", false},
      {"Config.INI.tmp..1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLeftoverTemporaryName("Config.INI", c.name), c.leftover) << c.name;
}

TEST_F(FileAccessTest, LeftoversAreRemovedUnlessASaveIsUnderWay) {
  WriteBytes(file_, "[Main]\nSpeed=4\n");
  for (const char* name : {"Config.INI.tmp.4242.7", "Config.INI.tmp.17.0", "Config.INI.backup"}) {
    WriteBytes(dir_ / name, "[Main]\n");
  }
  fs::create_directory(dir_ / "Config.INI.tmp.1.2");  // not a file: not ours

  {
    // Another copy of the game is saving: its temporary file must stay.
    IniEdit saving(file_);
    RemoveLeftoverTemporaryFiles(file_);
    EXPECT_EQ(Folder().size(), 5u);
  }
  RemoveLeftoverTemporaryFiles(file_);
  EXPECT_EQ(Folder(), (std::set<std::string>{"Config.INI", "Config.INI.tmp.1.2", "Config.INI.backup"}));
  EXPECT_EQ(ReadBytes(file_), "[Main]\nSpeed=4\n");

  // With no settings file yet, the leftovers of a first save still go.
  fs::remove(file_);
  WriteBytes(dir_ / "Config.INI.tmp.1.1", "");
  RemoveLeftoverTemporaryFiles(file_);
  EXPECT_EQ(Folder(), (std::set<std::string>{"Config.INI.tmp.1.2", "Config.INI.backup"}));
}

// A file big enough that a save takes a while, so that kills land inside
// saves; version n differs from the others in one value, of a length that
// changes with n, so a file written in place and cut short shows.
class KilledSavesTest : public FileAccessTest {
 protected:
  void SetUp() override {
    FileAccessTest::SetUp();
    Grow(400'000);
  }

  void Grow(size_t bytes) {
    for (int i = 0; tail_.size() < bytes; ++i) tail_ += "aBoard_Name_[" + std::to_string(i) + "]=x\n";
  }

  static std::string Value(int n) { return std::to_string(n) + ":" + std::string(n % 3 * 20'000, 'x'); }
  std::string Version(int n) const { return "[Main]\nSpeed=4\n\n[Game1]\nSaveTime=" + Value(n) + "\n" + tail_; }

  // The version the bytes are, whole; -1 for anything else.
  int WholeVersion(const std::string& bytes) const {
    const size_t value = bytes.find("SaveTime=");
    if (value == std::string::npos) return -1;
    const int n = std::atoi(bytes.c_str() + value + 9);
    return bytes == Version(n) ? n : -1;
  }

  // Forks a copy of the game that saves versions from `from` on until it is
  // killed, after a random while of up to `longest`.
  void SaveUntilKilled(int from, bool unprivileged, std::chrono::microseconds longest) {
    const pid_t saver = ::fork();
    if (saver == 0) {
      if (unprivileged && ::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(testing::kUnprivilegedUser) != 0 ||
           ::setuid(testing::kUnprivilegedUser) != 0)) {
        ::_exit(1);
      }
      for (int n = from;; ++n) {
        try {
          IniWriteString(file_, "Game1", "SaveTime", Value(n));
        } catch (const IniWriteError&) {
          ::_exit(2);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random_() % longest.count()));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << WEXITSTATUS(status);
  }

  std::string tail_;
  std::mt19937 random_{17};
};

TEST_F(KilledSavesTest, SavesKilledMidwayLeaveAWholeFileAWholeBackupAndAtMostOneLeftover) {
  WriteBytes(file_, Version(0));
  for (int kill = 0; kill < 60; ++kill) {
    SCOPED_TRACE(kill);
    SaveUntilKilled(1000 * kill + 1, false, std::chrono::microseconds(4000));
    ASSERT_NE(WholeVersion(ReadBytes(file_)), -1);
    const std::string backup = ReadBytes(file_ + ".bak");
    ASSERT_TRUE(backup.empty() || WholeVersion(backup) != -1);
    ASSERT_LE(Folder().size(), 3u);
    RemoveLeftoverTemporaryFiles(file_);  // as the next start does
    ASSERT_EQ(Folder().count("Config.INI"), 1u);
    ASSERT_EQ(Folder().size(), backup.empty() ? 1u : 2u);
  }
}

TEST_F(KilledSavesTest, SavesInPlaceKilledMidwayAlwaysLeaveTheLastWholeFileInTheBackup) {
  // A folder that takes no new file: every save is written in place, over the
  // backup first and then over the file. A larger file makes a write in place
  // long enough for kills to land inside it.
  Grow(4'000'000);
  WriteBytes(file_, Version(0));
  WriteBytes(file_ + ".bak", Version(0));
  ASSERT_TRUE(testing::RefuseNewFiles(dir_, {file_, file_ + ".bak"}));
  int tornFiles = 0;
  int tornBackups = 0;
  int last = 0;  // the version the file held before the kill
  constexpr int kKills = 150;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    SaveUntilKilled(last + 1, true, std::chrono::microseconds(40'000));
    const int file = WholeVersion(ReadBytes(file_));
    const int backup = WholeVersion(ReadBytes(file_ + ".bak"));
    tornBackups += backup == -1;
    if (file == -1) {
      // The way back: the backup holds the last version saved whole, or a later one.
      ++tornFiles;
      ASSERT_GE(backup, last);
      WriteBytes(file_, Version(backup));  // as restoring from the backup and saving again would
      last = backup;
    } else {
      ASSERT_GE(file, last);
      last = file;
    }
  }
  testing::AcceptNewFiles(dir_);
  ::testing::Test::RecordProperty("kills", kKills);
  ::testing::Test::RecordProperty("torn_files", tornFiles);
  ::testing::Test::RecordProperty("torn_backups", tornBackups);
  EXPECT_EQ(Folder(), (std::set<std::string>{"Config.INI", "Config.INI.bak"}));
}

TEST_F(FileAccessTest, TheCleanUpAtStartSparesASaveOfAnotherCopy) {
  // Another copy saves again and again while this one starts up: each save
  // renames a new file in place, and the clean-up must never take the
  // temporary file of a save under way for a leftover.
  WriteBytes(file_, "[Main]\nSpeed=4\n");
  constexpr int kSaves = 300;
  const pid_t other = ::fork();
  if (other == 0) {
    int refused = 0;
    for (int i = 0; i < kSaves; ++i) {
      try {
        IniWriteInteger(file_, "Game1", "k", i);
      } catch (const IniWriteError&) {
        ++refused;
      }
    }
    ::_exit(std::min(refused, 100));
  }
  int status = 0;
  while (::waitpid(other, &status, WNOHANG) == 0) RemoveLeftoverTemporaryFiles(file_);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "saves refused";
  EXPECT_EQ(IniReadInteger(file_, "Game1", "k", -1), kSaves - 1);
}

}  // namespace
}  // namespace zelvanta
