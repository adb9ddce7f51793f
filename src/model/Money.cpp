/*
 * Values a player's deeds and total assets, and writes numbers as the text that dialogs and panels
 * show; TotalAssets builds on DeedsValue, MoneyText on Grouped.
 */
#include "model/Money.h"

#include <algorithm>
#include <limits>

namespace zelvanta {

int32_t DeedsValue(const GameState& s, int p) {
  int32_t sum = 0;
  for (int i = 1; i <= kSquares; ++i) {
    if (s.owner[i] == p) sum += DeedValue(s, i);
  }
  return sum;
}

int32_t TotalAssets(const GameState& s, int p) {
  // Cash near the limit of its type plus the deeds must not wrap round.
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(int64_t{s.cash[p]} + DeedsValue(s, p), kLow, kHigh));
}

std::string Grouped(int64_t n) {
  const bool negative = n < 0;
  // Negated as unsigned because -n would overflow for the lowest int64_t.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  const std::string digits = std::to_string(magnitude);
  std::string out(negative ? 1 : 0, '-');
  const size_t len = digits.size();
  for (size_t i = 0; i < len; ++i) {
    // A comma goes wherever a multiple of three digits is left: 1250 has four digits, so only
    // before i = 1.
    if (i > 0 && (len - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string MoneyText(int64_t n) { return Grouped(n) + " 만원"; }

std::string TwoDigits(int n) {
  if (n >= 0 && n < 10) return "0" + std::to_string(n);
  return std::to_string(n);
}

}  // namespace zelvanta
