// What keeping a game's record costs the headless runner: the same seeded
// games played with no record, with the record kept, and with the record kept
// and every line written out.
//
//   record_cost [games] [players 2|3]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "flow/HeadlessGame.h"

namespace {

enum class Mode { kNone, kKept, kWritten };

void Measure(Mode mode, const char* label, int games, int players) {
  int64_t turns = 0;
  size_t events = 0;
  size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int g = 1; g <= games; ++g) {
    zelvanta::HeadlessGame game(static_cast<uint64_t>(g), players);
    zelvanta::GameRecord record;
    if (mode != Mode::kNone) game.KeepRecord(record);
    turns += game.Play(20000).turns;
    events += record.size();
    if (mode == Mode::kWritten) bytes += record.Text().size();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-26s turns per second %9.0f   lines %zu   text %zu bytes\n", label, turns / seconds, events, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 300;
  const int players = argc > 2 ? std::atoi(argv[2]) : 3;
  if (games < 1 || (players != 2 && players != 3)) {
    std::fprintf(stderr, "usage: %s [games] [players 2|3]\n", argv[0]);
    return 2;
  }
  // Each mode twice, alternating, so a warming cache favours none of them.
  for (int pass = 0; pass < 2; ++pass) {
    Measure(Mode::kNone, "no record", games, players);
    Measure(Mode::kKept, "record kept", games, players);
    Measure(Mode::kWritten, "record kept and written", games, players);
  }
  return 0;
}
