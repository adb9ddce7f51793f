// Plays seeded games of computer players through the real rules, with every
// wait at zero, and prints how they went: games, turns, game lengths, wins by
// seat, turns and games per second.
//
//   headless_games [--check] [-j threads] [games] [players 2|3] [first seed] [heartbeat limit] [monopoly 0|1]
//   headless_games --signature     prints the game signature
//   headless_games --record seed [players]             prints the record of one game
//   headless_games --chart seed out.png [players]      draws its fortune chart into a PNG
//   headless_games --chances seed [players]            prints each player's chance of winning after every round
//   headless_games [-j threads] [--budget rollouts] [--depth rolls] --strength games players [monopoly 0|1]
//                  one strong computer against the rules' computers, its seat
//                  rotating through every position; prints its wins and its
//                  thinking time per decision (CPU time of the thinking thread)
//
// --check checks the state after every step (slower); -j plays on that many
// threads, each with games of its own, and reports the same games whatever
// the count. The record and the chart are of a three-player game unless told
// otherwise.
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "flow/GameSignature.h"
#include "flow/HeadlessGame.h"
#include "flow/StrongSeat.h"
#include "flow/view/FortuneChart.h"
#include "platform/view/Fonts.h"

namespace {

// One game of computers played to its end with its record kept.
zelvanta::GameRecord RecordedGame(const char* seed, const char* players, bool chances = false) {
  zelvanta::HeadlessGame game(std::strtoull(seed, nullptr, 10), players ? std::atoi(players) : 3);
  zelvanta::GameRecord record;
  if (chances) record.KeepChances({});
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

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The strong computer with the time of each of its decisions kept.
class TimedSeat final : public zelvanta::Seat {
 public:
  explicit TimedSeat(zelvanta::LookaheadBudget budget) : seat_(budget) {}
  bool AcceptsOffer(const zelvanta::GameState& s, const zelvanta::Offer& offer) override {
    return Timed([&] { return seat_.AcceptsOffer(s, offer); });
  }
  bool UsesEscapeTicket(const zelvanta::GameState& s, int p) override {
    return Timed([&] { return seat_.UsesEscapeTicket(s, p); });
  }
  int PicksCard(const zelvanta::GameState& s, zelvanta::Deck deck, zelvanta::Random& random) override {
    return seat_.PicksCard(s, deck, random);
  }
  zelvanta::SaleAnswer RaisesCash(const zelvanta::GameState& s, int seller) override {
    return Timed([&] { return seat_.RaisesCash(s, seller); });
  }
  bool BuysDeed(const zelvanta::GameState& s, int buyer, int seller, int square, int32_t price) override {
    return seat_.BuysDeed(s, buyer, seller, square, price);
  }
  std::vector<double> milliseconds;

 private:
  template <typename F>
  std::invoke_result_t<F> Timed(F f) {
    const double start = ThreadSeconds();
    auto answer = f();
    milliseconds.push_back((ThreadSeconds() - start) * 1000.0);
    return answer;
  }
  zelvanta::StrongSeat seat_;
};

// N games of one strong computer against the rules' computers.
int Strength(int games, int players, bool monopoly, int threads, zelvanta::LookaheadBudget budget) {
  std::vector<int> won(static_cast<size_t>(games));
  std::vector<int> unfinished(static_cast<size_t>(games));
  std::vector<std::vector<double>> times(static_cast<size_t>(games));
  std::atomic<int> nextGame{0};
  const auto play = [&] {
    for (int g = nextGame++; g < games; g = nextGame++) {
      const int strong = g % players + 1;
      zelvanta::HeadlessGame game(static_cast<uint64_t>(g) + 1, players, 680, monopoly);
      TimedSeat seat(budget);
      game.SetSeat(strong, seat, zelvanta::kStrongLevel);
      const zelvanta::HeadlessResult r = game.Play(20000);
      won[static_cast<size_t>(g)] = r.finished && r.winner == strong ? 1 : 0;
      unfinished[static_cast<size_t>(g)] = r.finished ? 0 : 1;
      times[static_cast<size_t>(g)] = std::move(seat.milliseconds);
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(play);
  play();
  for (std::thread& w : workers) w.join();

  int wins = 0;
  for (int w : won) wins += w;
  int stalled = 0;
  for (int u : unfinished) stalled += u;
  std::vector<double> all;
  for (const auto& t : times) all.insert(all.end(), t.begin(), t.end());
  std::sort(all.begin(), all.end());
  const auto at = [&](double q) { return all.empty() ? 0.0 : all[static_cast<size_t>(q * (all.size() - 1))]; };
  // Wilson's interval, which stays sound near 0 % and 100 %.
  const double n = games;
  const double p = wins / n;
  const double z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf("strong wins %d of %d (%.1f%%, 95%% interval %.1f–%.1f%%)\n", wins, games, 100 * p, 100 * (centre - half),
              100 * (centre + half));
  // A game still going at the limit is won by nobody: it bounds what any seat can reach.
  std::printf("unfinished at the limit %d of %d (%.1f%%)\n", stalled, games, 100.0 * stalled / games);
  std::printf("thinking median %.1f ms, p99 %.1f ms\n", at(0.5), at(0.99));
  return 0;
}

struct Settings {
  bool check = false;
  int threads = 1;
  int games = 1000;
  int players = 2;
  uint64_t firstSeed = 1;
  int64_t limit = 20000;
  bool monopoly = false;
};

struct Outcome {
  uint64_t seed = 0;
  zelvanta::HeadlessResult result;
};

bool Parse(int argc, char** argv, Settings& s) {
  std::vector<const char*> positional;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0) {
      s.check = true;
    } else if (std::strcmp(argv[i], "-j") == 0 && i + 1 < argc) {
      s.threads = std::atoi(argv[++i]);
    } else {
      positional.push_back(argv[i]);
    }
  }
  const size_t n = positional.size();
  if (n > 0) s.games = std::atoi(positional[0]);
  if (n > 1) s.players = std::atoi(positional[1]);
  if (n > 2) s.firstSeed = std::strtoull(positional[2], nullptr, 10);
  if (n > 3) s.limit = std::atoll(positional[3]);
  if (n > 4) s.monopoly = std::atoi(positional[4]) != 0;
  return n <= 5 && s.games >= 1 && (s.players == 2 || s.players == 3) && s.limit >= 1 && s.threads >= 1;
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
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--chances") == 0) {
    const zelvanta::Fortune f = RecordedGame(argv[2], argc > 3 ? argv[3] : nullptr, true).fortune();
    for (const zelvanta::FortunePoint& point : f.points) {
      std::printf("round %d", point.round);
      for (int p = 1; p <= f.players; ++p) std::printf("  %d: %3d%%", p, point.chance[p]);
      std::printf("\n");
    }
    if (f.winner > 0) std::printf("winner %d\n", f.winner);
    return 0;
  }
  {
    int threads = 1;
    zelvanta::LookaheadBudget budget;
    std::vector<const char*> rest;
    bool strength = false;
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "-j") == 0 && i + 1 < argc) {
        threads = std::atoi(argv[++i]);
      } else if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc) {
        budget.rollouts = std::atoi(argv[++i]);
      } else if (std::strcmp(argv[i], "--depth") == 0 && i + 1 < argc) {
        budget.depth = std::atoi(argv[++i]);
      } else if (std::strcmp(argv[i], "--strength") == 0) {
        strength = true;
      } else {
        rest.push_back(argv[i]);
      }
    }
    if (strength) {
      const int games = rest.size() > 0 ? std::atoi(rest[0]) : 0;
      const int players = rest.size() > 1 ? std::atoi(rest[1]) : 0;
      const bool monopoly = rest.size() > 2 && std::atoi(rest[2]) != 0;
      if (games < 1 || (players != 2 && players != 3) || threads < 1 || budget.rollouts < 1 || budget.depth < 1 ||
          rest.size() > 3) {
        std::fprintf(
            stderr,
            "usage: %s [-j threads] [--budget rollouts] [--depth rolls] --strength games players [monopoly 0|1]\n",
            argv[0]);
        return 2;
      }
      return Strength(games, players, monopoly, threads, budget);
    }
  }
  Settings set;
  if (!Parse(argc, argv, set)) {
    std::fprintf(stderr,
                 "usage: %s [--check] [-j threads] [games] [players 2|3] [first seed] [heartbeat limit] "
                 "[monopoly 0|1]\n",
                 argv[0]);
    return 2;
  }

  // Each thread takes the next unplayed game and writes only that game's slot.
  std::vector<Outcome> outcomes(static_cast<size_t>(set.games));
  std::atomic<int> nextGame{0};
  const auto play = [&] {
    for (int g = nextGame++; g < set.games; g = nextGame++) {
      Outcome& out = outcomes[static_cast<size_t>(g)];
      out.seed = set.firstSeed + static_cast<uint64_t>(g);
      zelvanta::HeadlessGame game(out.seed, set.players, 680, set.monopoly);
      game.CheckEveryStep(set.check);
      out.result = game.Play(set.limit);
    }
  };
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  std::vector<std::thread> workers;
  for (int t = 1; t < set.threads; ++t) workers.emplace_back(play);
  play();
  for (std::thread& w : workers) w.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

  std::vector<int64_t> lengths;
  int64_t turns = 0;
  int wins[4] = {};
  int unfinished = 0;
  int faults = 0;
  for (const Outcome& out : outcomes) {
    const zelvanta::HeadlessResult& r = out.result;
    turns += r.turns;
    if (!r.fault.empty()) {
      ++faults;
      std::printf("seed %llu: %s\n", static_cast<unsigned long long>(out.seed), r.fault.c_str());
    } else if (!r.finished) {
      ++unfinished;
      std::printf("seed %llu: still playing after %lld turns\n", static_cast<unsigned long long>(out.seed),
                  static_cast<long long>(r.turns));
    } else {
      lengths.push_back(r.turns);
      ++wins[r.winner];
    }
  }

  std::sort(lengths.begin(), lengths.end());
  const auto at = [&](double q) {
    return lengths.empty() ? 0LL : static_cast<long long>(lengths[static_cast<size_t>(q * (lengths.size() - 1))]);
  };
  std::printf("games played      %d (%d players%s) on %d thread%s%s\n", set.games, set.players,
              set.monopoly ? ", monopoly rule" : "", set.threads, set.threads == 1 ? "" : "s",
              set.check ? ", state checked at every step" : "");
  std::printf("ended with winner %zu, still playing at the limit %d, faults %d\n", lengths.size(), unfinished, faults);
  std::printf("turns             %lld\n", static_cast<long long>(turns));
  std::printf("game length turns min %lld, p10 %lld, median %lld, p90 %lld, max %lld\n", at(0), at(0.1), at(0.5),
              at(0.9), at(1));
  std::printf("wins by seat      1: %d  2: %d  3: %d\n", wins[1], wins[2], wins[3]);
  std::printf("games per second  %.0f\n", set.games / seconds);
  std::printf("turns per second  %.0f\n", turns / seconds);
  // On a busy machine the wall clock also counts other programs' time.
  std::printf("turns per CPU second %.0f (%.2f s of CPU in %.2f s)\n", turns / cpuSeconds, cpuSeconds, seconds);
  return faults == 0 ? 0 : 1;
}
