// What the save dialog costs on an oversized Config.INI: the settings and five
// slots followed by ballast up to the given size. Each operation runs in a
// process of its own, so its peak memory is its own.
//
//   build/tools/large_config [megabytes ...]     (default: 200 15)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "platform/Ini.h"
#include "saves/SavedGame.h"

namespace {

using namespace zelvanta;

// For each size, main writes the file afresh and hands four steps to Measure: restore, summary,
// slot list and save. Measure forks; the child runs the step on its own copy of the captured state
// and formats a result line, and a pipe carries that line to the parent, which prints it. The
// steps share the file on disk, so the save comes last: what it writes outlives its child.
GameState Game() {
  GameState s;
  InitBoard(s);
  s.playerCount = 2;
  s.currentPlayer = 1;
  s.playerName = {"", "똠돌이", "김똂", ""};
  s.playerType = {0, kHuman, kComputer, kHuman};
  s.position = s.previousPosition = {0, 1, 1, 1};
  return s;
}

void WriteConfig(const std::string& ini, size_t megabytes) {
  std::filesystem::remove(ini);
  IniWriteInteger(ini, "Main", "Speed", 3);
  for (int n = 1; n <= kSlotCount; ++n) WriteSlot(Game(), ini, n, 0);
  // Appending keeps the settings and slots just written; binary mode keeps each line at exactly
  // 100 bytes.
  std::ofstream out(ini, std::ios::binary | std::ios::app);
  out << "[Notes]\n";
  const std::string line = std::string(99, 'x') + "\n";
  // The size is read once, then counted up by 100 a line. For 15 megabytes the target is 15 << 20
  // = 15,728,640 bytes, and the loop ends with the first line that reaches it; 0 adds no ballast.
  for (size_t written = std::filesystem::file_size(ini); written < megabytes << 20; written += line.size()) out << line;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

// Runs the step in a child process and prints its wall time, work time (user
// and system CPU) and peak resident memory.
void Measure(const char* what, const std::function<std::string()>& step) {
  int pipes[2];
  if (::pipe(pipes) != 0) std::abort();
  const pid_t child = ::fork();
  if (child == 0) {
    const auto start = std::chrono::steady_clock::now();
    const std::string outcome = step();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    char line[512];
    const int n =
        std::snprintf(line, sizeof line, "%-14s wall %8.3f s   work %8.3f s   peak %7.1f MB   %s\n", what, wall,
                      Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss / 1024.0, outcome.c_str());
    // _exit skips the stdio flush, so text the parent had buffered before the fork is not printed
    // a second time.
    if (::write(pipes[1], line, static_cast<size_t>(n)) != n) ::_exit(1);
    ::_exit(0);
  }
  ::close(pipes[1]);
  char buffer[512];
  // The parent has closed its write end, so a child that dies before writing gives end of file
  // here and no line is printed.
  const ssize_t n = ::read(pipes[0], buffer, sizeof buffer);
  ::close(pipes[0]);
  ::waitpid(child, nullptr, 0);
  if (n > 0) std::fwrite(buffer, 1, static_cast<size_t>(n), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<size_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoul(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {200, 15};
  const auto dir = std::filesystem::temp_directory_path() / ("large_config_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string ini = (dir / "Config.INI").string();

  for (const size_t megabytes : sizes) {
    WriteConfig(ini, megabytes);
    std::printf("Config.INI of %ju bytes\n", static_cast<uintmax_t>(std::filesystem::file_size(ini)));
    const GameState board = Game();
    Measure("restore", [&] {
      GameState s = board;
      const auto refusal = RestoreSlot(s, ini, 3);
      // Only the last line of the refusal is shown. Without a line break rfind gives npos, and
      // npos + 1 wraps to 0, which keeps the whole text.
      return refusal ? "refused: " + RefusalText(*refusal).substr(RefusalText(*refusal).rfind('\n') + 1)
                     : std::string("restored");
    });
    Measure("summary", [&] { return std::to_string(SlotSummaryLines(ini, 3).size()) + " lines"; });
    Measure("slot list", [&] { return SlotCaptions(ini)[3]; });
    Measure("save", [&] {
      try {
        WriteSlot(board, ini, 3, 0);
        return std::string("saved");
      } catch (const IniWriteError& e) {
        return "refused: " + e.reason();
      }
    });
    std::printf("\n");
  }
  std::filesystem::remove_all(dir);
  return 0;
}
