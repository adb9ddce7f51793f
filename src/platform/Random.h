#pragma once

#include <cstdint>
#include <random>

namespace zelvanta {

// The game's one source of chance. The program seeds it from the clock and
// lets the card picker reseed it at each pick; tests seed it once and keep it
// fixed so a game can be replayed exactly.
class Random {
 public:
  explicit Random(uint64_t seed, bool reseedFromClock = false);
  static Random FromClock();

  // A whole number from lo to hi, both included.
  int Between(int lo, int hi);
  // Reseeds from the clock in the program; does nothing for a fixed seed.
  void ReseedFromClock();

 private:
  std::mt19937_64 engine_;
  bool reseedFromClock_;
};

}  // namespace zelvanta
