#include "platform/FileAccess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "platform/Ini.h"
#include "support/Files.h"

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
      {"Config.INI.tmp.4242.7", true}, {"Config.INI.zQkheh", false},    {"Config.INI.AbCdEf", false},
      {"Config.INI.backup", false},    {"Config.INI.BACKUP", false},    {"Config.INI.Backup", false},
      {"Config.INI.bak", false},       {"Config.INI.zQkhe1", false},    {"Config.INI.tmp.12", false},
      {"Config.INI.tmp.x.1", false},   {"Config.INI.tmp.1.2.3", false}, {"Config.INI", false},
      {"Other.INI.zQkheh", false},     {"Config.INIX.zQkheh", false},   {"Config.INI.tmp..1", false},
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

TEST_F(FileAccessTest, SavesKilledMidwayLeaveAWholeFileAndAtMostOneLeftover) {
  // Big enough that a save takes a while, so the kills land inside saves.
  std::string settings = "[Main]\nSpeed=4\n\n[Game1]\nSaveTime=0\n";
  for (int i = 0; settings.size() < 400'000; ++i) settings += "aBoard_Name_[" + std::to_string(i) + "]=x\n";
  WriteBytes(file_, settings);

  std::mt19937 random(17);
  for (int kill = 0; kill < 60; ++kill) {
    const pid_t saver = ::fork();
    if (saver == 0) {
      for (int n = 1;; ++n) IniWriteInteger(file_, "Game1", "SaveTime", n);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 4000));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);

    std::string now = ReadBytes(file_);
    const size_t value = now.find("SaveTime=") + 9;
    now.erase(value, now.find('\n', value) - value);
    ASSERT_EQ(now, "[Main]\nSpeed=4\n\n[Game1]\nSaveTime=" + settings.substr(settings.find("SaveTime=0\n") + 10))
        << "after kill " << kill;
    ASSERT_LE(Folder().size(), 2u) << "after kill " << kill;
    RemoveLeftoverTemporaryFiles(file_);  // as the next start does
    ASSERT_EQ(Folder(), std::set<std::string>{"Config.INI"}) << "after kill " << kill;
  }
}

}  // namespace
}  // namespace zelvanta
