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

int32_t HalfEven(int32_t x) {
  const int32_t q = x / 2;
  const int32_t r = x % 2;
  if (r == 0) return q;
  // An exact half: q is truncated toward zero, so the even neighbour is q
  // when q is even, else q moved one step away from zero.
  if (q % 2 == 0) return q;
  return x > 0 ? q + 1 : q - 1;
}

int32_t DeedValue(const GameState& s, int square) {
  const int32_t stat = s.aBoard_StatNum[square];
  const int32_t base = HalfEven(s.aBoard_BaseCost[square]);
  if (stat == 4) return s.aBoard_Price[square] + 3 * base + HalfEven(s.aBoard_HotelCost[square]);
  return s.aBoard_Price[square] + stat * base;
}

}  // namespace zelvanta
