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
int32_t HalfEven(int32_t x);

// What a deed is worth to the bank: its price and half of its buildings' cost
// (a hotel counts as three bases and the hotel).
int32_t DeedValue(const GameState& s, int square);

}  // namespace zelvanta
