/*
 * Tries the search for pictures and configuration on real folders under the system's temporary
 * directory. SetUp gives each test its own root, the test lays out folders and files in it, and
 * Find hands the three paths to FindProgramPlaces. The result reflects the disk at that moment, so
 * the tests call Find again after changing the layout. PrepareConfigFolder then acts on the result
 * and returns an empty string on success or the text of the problem.
 */
#include "platform/ProgramPlaces.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/FileSizeLimit.h"
#include "support/Files.h"

namespace zelvanta {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// A prefix with the program in bin/ and, as each case lays them out, pictures
// beside it or in share/zelvanta, and the player's own folder in home/.
class ProgramPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("places_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    program_ = root_ / "bin";
    installed_ = root_ / "share" / "zelvanta";
    user_ = root_ / "home" / "zelvanta";
    // Only bin/ exists at the start; share/ and home/ stay absent until a test or
    // PrepareConfigFolder makes them.
    fs::create_directories(program_);
  }
  void TearDown() override { fs::remove_all(root_); }

  ProgramPlaces Find() const { return FindProgramPlaces(program_, installed_, user_); }

  fs::path root_;
  fs::path program_;
  fs::path installed_;
  fs::path user_;
};

TEST_F(ProgramPlacesTest, PicturesBesideTheProgramComeFirstThenTheInstalledOnes) {
  // An empty image folder is enough for the installed place to count as found.
  fs::create_directories(installed_ / "image");
  ProgramPlaces installed = Find();
  EXPECT_EQ(installed.dataDir, installed_);
  EXPECT_TRUE(installed.dataFound);
  EXPECT_EQ(installed.configFile, user_ / "Config.INI");

  // A build tree or portable copy: everything stays beside the program.
  fs::create_directories(program_ / "image");
  ProgramPlaces portable = Find();
  EXPECT_EQ(portable.dataDir, program_);
  EXPECT_EQ(portable.configFile, program_ / "Config.INI");
  EXPECT_TRUE(portable.adoptFrom.empty());

  // With no pictures anywhere, dataDir falls back to the program's folder, as for a portable copy,
  // so only dataFound tells the two apart.
  fs::remove_all(root_ / "share");
  fs::remove_all(program_ / "image");
  ProgramPlaces none = Find();
  EXPECT_FALSE(none.dataFound);
  EXPECT_EQ(none.dataDir, program_);
}

TEST_F(ProgramPlacesTest, AnInstalledCopyTakesOverTheConfigBesideItOnceAndLeavesItAsItWas) {
  fs::create_directories(installed_ / "image");
  const std::string saved = "[Main]\r\nSpeed=2\r\nSound=0\r\n[Game1]\r\nnPlayer_Num=2\r\n";
  WriteBytes(program_ / "Config.INI", saved);
  const auto written = fs::last_write_time(program_ / "Config.INI");

  const ProgramPlaces first = Find();
  EXPECT_EQ(first.adoptFrom, program_ / "Config.INI");
  EXPECT_EQ(PrepareConfigFolder(first), "");
  EXPECT_EQ(ReadBytes(user_ / "Config.INI"), saved);
  EXPECT_EQ(ReadBytes(program_ / "Config.INI"), saved);
  EXPECT_EQ(fs::last_write_time(program_ / "Config.INI"), written);

  // Later starts keep the player's own file, whatever lies beside the program.
  WriteBytes(user_ / "Config.INI", "[Main]\r\nSpeed=5\r\n");
  const ProgramPlaces later = Find();
  EXPECT_TRUE(later.adoptFrom.empty());
  EXPECT_EQ(PrepareConfigFolder(later), "");
  EXPECT_EQ(ReadBytes(user_ / "Config.INI"), "[Main]\r\nSpeed=5\r\n");
}

TEST_F(ProgramPlacesTest, ACopyCutShortLeavesNoConfigSoTheNextStartTriesAgain) {
  fs::create_directories(installed_ / "image");
  const std::string saved(64 * 1024, 'x');
  WriteBytes(program_ / "Config.INI", saved);
  std::string problem;
  {
    // The 64 KiB file cannot fit in 1024 bytes, so the copy fails partway. The block ends the
    // limit before the second attempt.
    testing::FileSizeLimit diskFull(1024);
    problem = PrepareConfigFolder(Find());
  }
  EXPECT_NE(problem.find(program_.string()), std::string::npos) << problem;
  // A partial file left here would pass for the player's own at the next start and stop the
  // adoption.
  EXPECT_FALSE(fs::exists(user_ / "Config.INI"));
  EXPECT_EQ(ReadBytes(program_ / "Config.INI"), saved);

  EXPECT_EQ(PrepareConfigFolder(Find()), "");
  EXPECT_EQ(ReadBytes(user_ / "Config.INI"), saved);
}

TEST_F(ProgramPlacesTest, AMissingPersonalFolderIsReportedInKoreanWithItsPath) {
  fs::create_directories(installed_ / "image");
  // A plain file named home makes it impossible to create home/zelvanta beneath it.
  WriteBytes(root_ / "home", "a file where the folder should be");
  const std::string problem = PrepareConfigFolder(Find());
  EXPECT_EQ(problem.rfind("설정 폴더를 만들지 못했습니다: ", 0), 0u) << problem;
  EXPECT_NE(problem.find(user_.string()), std::string::npos);
  EXPECT_NE(problem.find("\n폴더 자리에 파일이 있습니다."), std::string::npos) << problem;
}

}  // namespace
}  // namespace zelvanta
