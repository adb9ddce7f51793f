// Plays seeded games of computer players through the real rules, with every
// wait at zero, and prints how they went: games, turns, game lengths, wins by
// seat and turns per second.
//
//   headless_games [games] [players 2|3] [first seed] [heartbeat limit] [monopoly 0|1]
//   headless_games --signature     prints the game signature
//   headless_games --record seed [players]             prints the record of one game
//   headless_games --chart seed out.png [players]      draws its fortune chart into a PNG
// The record and the chart are of a three-player game unless told otherwise.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "flow/GameSignature.h"
#include "flow/HeadlessGame.h"
#include "flow/view/FortuneChart.h"
#include "platform/view/Fonts.h"

namespace {

// One game of computers played to its end with its record kept.
zelvanta::GameRecord RecordedGame(const char* seed, const char* players) {
  zelvanta::HeadlessGame game(std::strtoull(seed, nullptr, 10), players ? std::atoi(players) : 3);
  zelvanta::GameRecord record;
  game.KeepRecord(record);
  game.Play(20000);
  return record;
}

int WriteChart(int argc, char** argv) {
  const zelvanta::GameRecord record = RecordedGame(argv[2], argc > 4 ? argv[4] : nullptr);
  // Fonts need a GUI application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  zelvanta::InstallFontSubstitutes();
  if (!zelvanta::FortuneChartImage(record.fortune(), QSize(900, 480)).save(QString::fromLocal8Bit(argv[3]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--signature") == 0) {
    std::printf("%016llx\n", static_cast<unsigned long long>(zelvanta::GameSignature()));
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--record") == 0) {
    std::fputs(RecordedGame(argv[2], argc > 3 ? argv[3] : nullptr).Text().c_str(), stdout);
    return 0;
  }
  if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--chart") == 0) return WriteChart(argc, argv);
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int players = argc > 2 ? std::atoi(argv[2]) : 2;
  const uint64_t firstSeed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  const int64_t limit = argc > 4 ? std::atoll(argv[4]) : 20000;
  const bool monopoly = argc > 5 && std::atoi(argv[5]) != 0;
  if (games < 1 || (players != 2 && players != 3) || limit < 1) {
    std::fprintf(stderr, "usage: %s [games] [players 2|3] [first seed] [heartbeat limit] [monopoly 0|1]\n", argv[0]);
    return 2;
  }

  std::vector<int64_t> lengths;
  int64_t turns = 0;
  int wins[4] = {};
  int unfinished = 0;
  int faults = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int g = 0; g < games; ++g) {
    const uint64_t seed = firstSeed + static_cast<uint64_t>(g);
    zelvanta::HeadlessGame game(seed, players, 680, monopoly);
    const zelvanta::HeadlessResult r = game.Play(limit);
    turns += r.turns;
    if (!r.fault.empty()) {
      ++faults;
      std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), r.fault.c_str());
    } else if (!r.finished) {
      ++unfinished;
      std::printf("seed %llu: still playing after %lld turns\n", static_cast<unsigned long long>(seed),
                  static_cast<long long>(r.turns));
    } else {
      lengths.push_back(r.turns);
      ++wins[r.winner];
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::sort(lengths.begin(), lengths.end());
  const auto at = [&](double q) {
    return lengths.empty() ? 0LL : static_cast<long long>(lengths[static_cast<size_t>(q * (lengths.size() - 1))]);
  };
  std::printf("games played      %d (%d players%s)\n", games, players, monopoly ? ", monopoly rule" : "");
  std::printf("ended with winner %zu, still playing at the limit %d, faults %d\n", lengths.size(), unfinished, faults);
  std::printf("turns             %lld\n", static_cast<long long>(turns));
  std::printf("game length turns min %lld, p10 %lld, median %lld, p90 %lld, max %lld\n", at(0), at(0.1), at(0.5),
              at(0.9), at(1));
  std::printf("wins by seat      1: %d  2: %d  3: %d\n", wins[1], wins[2], wins[3]);
  std::printf("turns per second  %.0f\n", turns / seconds);
  return faults == 0 ? 0 : 1;
}
