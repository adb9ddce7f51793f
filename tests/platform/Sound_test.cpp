/*
 * Plays generated tones through SoundPlayer and CuePlayer, with SDL's audio driver chosen by
 * environment variables. WriteCue puts a tone where CuePlayer looks for a cue, and Play then takes
 * the folder, the sound setting by reference, the cue and a step. In these tests a true result
 * marks the call that has just switched the setting off; false covers success, sound already off
 * and a missing library. Two tests send the output to a file and measure its samples once the
 * player is gone, and the last compares the cue names with a list on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "platform/CuePlayer.h"
#include "platform/SoundPlayer.h"

namespace zelvanta {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = 22050;
// Well below the 16-bit limit of 32767, so the tone is not clipped; the peak checks further down
// are worked out from it.
constexpr int16_t kAmplitude = 8000;

// A 22050 Hz mono 16-bit PCM file holding a 1 kHz tone.
void WriteTone(const fs::path& file, int ms) {
  // Whole frames only: 200 ms gives 4410, and 50 ms gives 1102 from 1102.5. The product is an int,
  // so lengths beyond about 97 seconds would overflow.
  const uint32_t frames = kRate * ms / 1000;
  std::ofstream out(file, std::ios::binary);
  // Writes the lowest byte first, as WAV requires whatever the machine's own order: 22050 is
  // 0x5622 and goes out as 22 56 00 00.
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own field and the tag before it: 4 bytes for WAVE, 24 for the
  // format chunk and 8 for the data header make 36, plus 2 per frame. A 200 ms tone gives 8856.
  put(36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  out.write("data", 4);
  put(frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    const double phase = 2.0 * std::numbers::pi * 1000.0 * i / kRate;
    put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(kAmplitude * std::sin(phase)))), 2);
  }
}

// Tests the condition before the clock, so one that already holds succeeds at once. The limit
// turns a sound that never ends into a failed check, not a hang.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// A program folder in a temporary directory with an empty wav/ beside it. The
// audio goes to SDL's dummy driver unless a test picks another.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before a player starts the audio, because SDL reads the driver's name at that
    // point.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = fs::temp_directory_path() / ("zelvanta-sound-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "wav");
    // The folder is passed on as text with its closing slash.
    appDir_ = dir_.string() + "/";
  }
  void TearDown() override {
    // Environment variables belong to the process and would carry over into the next test.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove_all(dir_);
  }

  fs::path WriteCue(Cue cue, int ms) {
    const fs::path file = CuePlayer::CuePath(appDir_, cue);
    WriteTone(file, ms);
    return file;
  }

  fs::path dir_;
  std::string appDir_;
};

TEST_F(SoundTest, PlaysWithoutWaitingAndStartsAgainOnceFinished) {
  SoundPlayer player;
  // 300 ms is long enough for the check right after Play to find it still sounding, and the later
  // wait is twice that.
  ASSERT_TRUE(player.Open(WriteCue(Cue::kDing, 300)));
  EXPECT_TRUE(player.IsOpen());
  EXPECT_FALSE(player.IsPlaying());

  ASSERT_TRUE(player.Play());
  EXPECT_TRUE(player.IsPlaying());
  // This thread blocks; SDL's audio thread plays the sound out meanwhile.
  std::this_thread::sleep_for(600ms);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.IsOpen());

  ASSERT_TRUE(player.Play());
  EXPECT_TRUE(player.IsPlaying());

  player.Close();
  EXPECT_FALSE(player.IsOpen());
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.Play());
}

TEST_F(SoundTest, RefusesFilesItCannotPlayAndDropsTheSoundOpenBefore) {
  const fs::path good = WriteCue(Cue::kDing, 50);
  std::ofstream(dir_ / "wav" / "글.wav") << "not a sound at all";
  std::ofstream(dir_ / "wav" / "빈.wav");
  // In order: a file that does not exist, a folder, plain text and an empty file.
  const fs::path bad[] = {dir_ / "wav" / "없음.wav", dir_ / "wav", dir_ / "wav" / "글.wav", dir_ / "wav" / "빈.wav"};

  SoundPlayer player;
  EXPECT_FALSE(player.Play());
  for (const fs::path& file : bad) {
    SCOPED_TRACE(file.string());
    // Reopened in every round, so that each failing Open has a loaded sound to drop.
    ASSERT_TRUE(player.Open(good));
    EXPECT_FALSE(player.Open(file));
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(player.Play());
  }
}

TEST_F(SoundTest, CueModesOpenPlayAndClose) {
  WriteCue(Cue::kStep, 60);
  WriteCue(Cue::kDing, 300);
  CuePlayer cues;
  bool soundOn = true;

  // False is the good result here: the cue was loaded and the setting left alone.
  EXPECT_FALSE(cues.Play(appDir_, soundOn, Cue::kStep, CueStep::kOpen));
  EXPECT_TRUE(cues.IsOpen());
  EXPECT_FALSE(cues.IsPlaying());
  // A walk: the step plays at every square, each time from its beginning.
  for (int square = 0; square < 3; ++square) {
    EXPECT_FALSE(cues.Play(appDir_, soundOn, Cue::kStep, CueStep::kReplay));
    EXPECT_TRUE(cues.IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !cues.IsPlaying(); }));
  }
  EXPECT_FALSE(cues.Play(appDir_, soundOn, Cue::kStep, CueStep::kClose));
  EXPECT_FALSE(cues.IsOpen());

  EXPECT_FALSE(cues.Play(appDir_, soundOn, Cue::kDing, CueStep::kOpenAndPlay));
  EXPECT_TRUE(cues.IsPlaying());
  EXPECT_TRUE(soundOn);
}

TEST_F(SoundTest, ACueThatCannotPlaySwitchesSoundOffOnce) {
  struct Case {
    const char* what;
    // Runs on a fresh player just before the failing call. It may open cues or change the
    // environment but must leave the setting on, or the case would prove nothing.
    std::function<void(CuePlayer&, bool&)> before;
    Cue cue;
    CueStep step;
  };
  // This file is sound, so the cases that use it fail only through the order of steps or the
  // missing device. The help cue gets no file at all.
  WriteCue(Cue::kDing, 50);
  std::ofstream(CuePlayer::CuePath(appDir_, Cue::kScream)) << "RIFF broken";
  const auto nothing = [](CuePlayer&, bool&) {};
  const Case cases[] = {
      {"missing file, open and play", nothing, Cue::kSeeHelp, CueStep::kOpenAndPlay},
      {"missing file, open", nothing, Cue::kSeeHelp, CueStep::kOpen},
      {"broken file", nothing, Cue::kScream, CueStep::kOpenAndPlay},
      {"play with nothing open", nothing, Cue::kDing, CueStep::kReplay},
      {"play after close",
       [this](CuePlayer& cues, bool& flag) {
         cues.Play(appDir_, flag, Cue::kDing, CueStep::kOpen);
         cues.Play(appDir_, flag, Cue::kDing, CueStep::kClose);
       },
       Cue::kDing, CueStep::kReplay},
      {"no audio device", [](CuePlayer&, bool&) { setenv("SDL_AUDIODRIVER", "no-such-device", 1); }, Cue::kDing,
       CueStep::kOpenAndPlay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes a driver set by an earlier case, so the order of the table does not matter.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CuePlayer cues;
    bool soundOn = true;
    c.before(cues, soundOn);
    ASSERT_TRUE(soundOn);

    EXPECT_TRUE(cues.Play(appDir_, soundOn, c.cue, c.step));
    EXPECT_FALSE(soundOn);
    EXPECT_FALSE(cues.IsOpen());
    // Already off: the next cue is not even tried.
    EXPECT_FALSE(cues.Play(appDir_, soundOn, Cue::kDing, CueStep::kOpenAndPlay));
    EXPECT_FALSE(soundOn);
    EXPECT_FALSE(cues.IsOpen());
  }
}

TEST_F(SoundTest, WithoutTheLibraryThePlayerIsToldOnceAndTheSettingStays) {
  WriteCue(Cue::kDing, 50);
  // Loading a library by this name fails, while the cue's file is in place, so the library is the
  // only thing lacking.
  CuePlayer cues("libzelvanta-no-such-mixer.so.0");
  int told = 0;
  cues.WhenLibraryMissing([&told] { ++told; });
  bool soundOn = true;
  for (CueStep step : {CueStep::kOpenAndPlay, CueStep::kOpen, CueStep::kReplay, CueStep::kOpenAndPlay}) {
    EXPECT_FALSE(cues.Play(appDir_, soundOn, Cue::kDing, step));
    EXPECT_TRUE(soundOn);
    EXPECT_FALSE(cues.IsOpen());
  }
  EXPECT_EQ(told, 1);
}

// Ctrl+C and a kill must still reach the program once the audio runs.
TEST_F(SoundTest, StartingTheAudioLeavesTheSignalsAlone) {
  CuePlayer cues;
  bool soundOn = true;
  WriteCue(Cue::kDing, 50);
  ASSERT_FALSE(cues.Play(appDir_, soundOn, Cue::kDing, CueStep::kOpenAndPlay));
  ASSERT_TRUE(cues.IsOpen());
  for (int signal : {SIGINT, SIGTERM}) {
    // With a null new action, sigaction changes nothing and only reports the current handler.
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
  }
}

TEST_F(SoundTest, WithSoundOffNothingIsTouched) {
  WriteCue(Cue::kDing, 300);
  CuePlayer cues;
  bool soundOn = true;
  ASSERT_FALSE(cues.Play(appDir_, soundOn, Cue::kDing, CueStep::kOpen));

  soundOn = false;
  // Neither this folder nor the help cue's file exists, so an attempt to open it could not
  // succeed.
  const std::string nowhere = (dir_ / "no-program-here").string() + "/";
  for (CueStep step : {CueStep::kOpenAndPlay, CueStep::kOpen, CueStep::kReplay, CueStep::kClose}) {
    SCOPED_TRACE(static_cast<int>(step));
    EXPECT_FALSE(cues.Play(nowhere, soundOn, Cue::kSeeHelp, step));
    EXPECT_FALSE(soundOn);
    // The cue opened while sound was on is neither replaced, played nor closed.
    EXPECT_TRUE(cues.IsOpen());
    EXPECT_FALSE(cues.IsPlaying());
  }
  cues.Close();
  EXPECT_FALSE(cues.IsOpen());
}

TEST_F(SoundTest, TheCuesSamplesReachTheAudioDevice) {
  const fs::path raw = dir_ / "device.raw";
  // The disk driver writes the samples to the file named in the next variable. Both must be set
  // before the player opens the device.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  WriteCue(Cue::kApplause, 200);
  {
    CuePlayer cues;
    bool soundOn = true;
    ASSERT_FALSE(cues.Play(appDir_, soundOn, Cue::kApplause, CueStep::kOpenAndPlay));
    // Closing the player earlier would cut the recording short.
    ASSERT_TRUE(WaitUntil([&] { return !cues.IsPlaying(); }));
  }  // the device closes with the player and the file is complete

  // The device takes 16-bit stereo at the cues' own rate: every frame of the
  // tone arrives twice, at the tone's own amplitude.
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int sounding = 0;
  int peak = 0;
  // Steps through 2-byte samples; a lone byte at the end is skipped. The unsigned casts below stop
  // a low byte of 0x80 or more from spreading its sign over the high one: 40 1f becomes 0x1f40,
  // which is 8000.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const int16_t sample =
        static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    if (sample != 0) ++sounding;
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  // One channel has 4410 frames, the first of them zero, so only sound on both channels can exceed
  // this count.
  EXPECT_GT(sounding, kRate * 200 / 1000);
  // The peak must lie above 7200 and at most at 8000, so the cue is neither weakened nor
  // amplified.
  EXPECT_GT(peak, kAmplitude * 9 / 10);
  EXPECT_LE(peak, kAmplitude);
}

// Soft cues reach the device at about a third of the tone's amplitude.
TEST_F(SoundTest, SoftCuesAreQuieter) {
  const fs::path raw = dir_ / "soft.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  WriteCue(Cue::kApplause, 200);
  {
    CuePlayer cues;
    cues.SetSoft(true);
    bool soundOn = true;
    ASSERT_FALSE(cues.Play(appDir_, soundOn, Cue::kApplause, CueStep::kOpenAndPlay));
    ASSERT_TRUE(WaitUntil([&] { return !cues.IsPlaying(); }));
  }
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int peak = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const int16_t sample =
        static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  // The volume is a percentage, with five points allowed either way. At 30, for example, the peak
  // would have to lie between 2000 and 2800.
  EXPECT_GT(peak, kAmplitude * (CuePlayer::kSoftVolume - 5) / 100);
  EXPECT_LT(peak, kAmplitude * (CuePlayer::kSoftVolume + 5) / 100);
}

// The game plays exactly the cues the generator makes.
TEST(Cues, EveryCueHasItsFileInTheGeneratorsList) {
  // If the list cannot be opened no lines are read, and the comparison fails as long as the game
  // has any cues.
  std::ifstream list(fs::path(ZELVANTA_SOURCE_DIR) / "assets" / "sound" / "cues.txt");
  std::vector<std::string> listed;
  for (std::string line; std::getline(list, line);) {
    if (!line.empty()) listed.push_back(line);
  }
  const std::vector<std::string> played(kCueWords.begin(), kCueWords.end());
  // Compares the order and any repeats as well as the names.
  EXPECT_EQ(played, listed);
}

}  // namespace
}  // namespace zelvanta
