/*
 * Draws whole numbers from one engine, whose seed alone fixes the sequence unless the clock flag
 * lets it be reseeded.
 */
#include "platform/Random.h"

#include <chrono>

namespace zelvanta {
namespace {
uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

Random::Random(uint64_t seed, bool reseedFromClock) : engine_(seed), reseedFromClock_(reseedFromClock) {}

Random Random::FromClock() { return Random(ClockSeed(), true); }

// Requires lo <= hi. The distribution is rebuilt per call, so only the engine carries state.
int Random::Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

void Random::ReseedFromClock() {
  if (reseedFromClock_) engine_.seed(ClockSeed());
}

}  // namespace zelvanta
