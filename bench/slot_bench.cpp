// Times one save and one restore of a slot against a Config.INI that holds
// the settings and all five slots, as the save dialog meets it.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "model/Board.h"
#include "platform/Ini.h"
#include "saves/SavedGame.h"

namespace {

using namespace zelvanta;

// Fills a scratch file from a made-up three-player position, then repeats each slot operation and
// prints the median, fastest and slowest time. All steps work in turn on the same file, so what
// one writes is what the next one meets. The program's figures are for this one file size; the
// folder carries the process id, which keeps two runs at once apart.
GameState MidGame() {
  GameState s;
  InitBoard(s);
  s.playerCount = 3;
  s.currentPlayer = 2;
  s.buildingNeedsMonopoly = true;
  s.playerName = {"", "똠돌이", "김똂", "컴퓨터"};
  s.playerType = {0, kHuman, kComputer, kComputer};
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Each player gets different figures: player 2 stands on 21 with 680 - 300 = 380 in cash.
    s.position[p] = s.previousPosition[p] = 10 * p + 1;
    s.startingCash[p] = 680;
    s.cash[p] = s.previousCash[p] = 680 - 150 * p;
  }
  for (int i = 1; i <= kSquares; ++i) {
    const int kind = Catalogue().kind[i];
    if (kind != kLand && kind != kSpaceship && kind != kStar) continue;
    // Remainder 0 leaves a square unowned and so without buildings; a land square 7 would get
    // owner 3 and 2 buildings.
    s.owner[i] = i % 4;
    s.buildings[i] = kind == kLand && s.owner[i] != 0 ? i % 5 : 0;
  }
  return s;
}

struct Figures {
  double median, fastest, slowest;
};

// Needs at least one run, as an empty list has no median or ends. Each duration is worked out
// before push_back, so the list's growth is not timed.
Figures Time(int runs, const std::function<void()>& step) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  // An even count takes the upper of the two middle values: 60 runs give index 30, the 31st
  // fastest.
  return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void Print(const char* what, int runs, const Figures& f) {
  std::printf("%-28s median %8.3f ms   fastest %8.3f ms   slowest %8.3f ms   (%d runs)\n", what, f.median, f.fastest,
              f.slowest, runs);
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("slot_bench_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string ini = (dir / "Config.INI").string();

  const GameState game = MidGame();
  IniWriteInteger(ini, "Main", "Speed", 3);
  IniWriteBool(ini, "Main", "Sound", true);
  for (int n = 1; n <= kSlotCount; ++n) WriteSlot(game, ini, n, std::time(nullptr));
  std::printf("Config.INI with the settings and five slots: %ju bytes\n\n", static_cast<uintmax_t>(fs::file_size(ini)));

  constexpr int kWrites = 60;
  constexpr int kReads = 200;
  GameState read = game;
  Print("WriteSlot (slot 3)", kWrites, Time(kWrites, [&] { WriteSlot(game, ini, 3, std::time(nullptr)); }));
  Print("ReadSlot (slot 3)", kReads, Time(kReads, [&] { ReadSlot(read, ini, 3); }));
  Print("RestoreSlot (slot 3)", kReads, Time(kReads, [&] {
          // RestoreSlot returns a value only when it refuses, so a printed figure covers
          // successful restores alone.
          if (RestoreSlot(read, ini, 3)) std::abort();
        }));
  // Nothing refills slot 5 between runs, so only the first of the 60 meets it as WriteSlot left
  // it.
  Print("ClearSlot (slot 5)", kWrites, Time(kWrites, [&] { ClearSlot(ini, 5); }));
  Print("SlotSummaryLines (slot 3)", kReads, Time(kReads, [&] { SlotSummaryLines(ini, 3); }));
  Print("five row captions", kReads, Time(kReads, [&] {
          for (int n = 1; n <= kSlotCount; ++n) SlotCaption(ini, n);
        }));
  Print("IniWriteInteger (one key)", kWrites, Time(kWrites, [&] { IniWriteInteger(ini, "Main", "Speed", 4); }));

  fs::remove_all(dir);
  return 0;
}
