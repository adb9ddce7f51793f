#include "model/Money.h"

namespace zelvanta {

std::string Grouped(int64_t n) {
  const bool negative = n < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  const std::string digits = std::to_string(magnitude);
  std::string out(negative ? 1 : 0, '-');
  const size_t len = digits.size();
  for (size_t i = 0; i < len; ++i) {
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
