#pragma once

#include <cstdint>
#include <string>

#include "model/GameState.h"

namespace zelvanta {

// Whole number with thousands separated by commas and a leading minus sign:
// the pictures "###,###,##0", "###,##0" and "#,##0" all read this way.
std::string Grouped(int64_t n);

// An amount as the dialogs show it: "1,250 만원"; zero is "0 만원".
std::string MoneyText(int64_t n);

// Two digits with a leading zero, the picture "00".
std::string TwoDigits(int n);

// x / 2 to the nearest whole number, an exact half going to the even neighbour.
// Without a branch: x >> 1 is the half rounded down, and an odd x moves up
// one exactly when that half is odd.
inline int32_t HalfEven(int32_t x) { return (x + ((x >> 1) & 1)) >> 1; }

// What a deed is worth to the bank: its price and half of its buildings' cost
// (a hotel counts as three bases and the hotel).
inline int32_t DeedValue(const GameState& s, int square) {
  const int32_t stat = s.buildings[square];
  const int32_t base = HalfEven(s.baseCost[square]);
  const int32_t hotel = HalfEven(s.hotelCost[square]);
  return s.price[square] + (stat == 4 ? 3 * base + hotel : stat * base);
}

}  // namespace zelvanta
