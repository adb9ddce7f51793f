#pragma once

#include <cstdint>
#include <string>

#include "model/Board.h"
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
inline int32_t HalfEven(int32_t x) {
  const int32_t q = x / 2;
  // An exact half: q is truncated toward zero, so the even neighbour is q
  // when q is even, else q moved one step away from zero.
  if (x % 2 == 0 || q % 2 == 0) return q;
  return x > 0 ? q + 1 : q - 1;
}

// What a deed is worth to the bank: its price and half of its buildings' cost
// (a hotel counts as three bases and the hotel).
inline int32_t DeedValue(const GameState& s, int square) {
  const int32_t stat = s.buildings[square];
  const int32_t base = HalfEven(Catalogue().baseCost[square]);
  if (stat == 4) return Catalogue().price[square] + 3 * base + HalfEven(Catalogue().hotelCost[square]);
  return Catalogue().price[square] + stat * base;
}

// Every deed player p owns at the bank's value.
int32_t DeedsValue(const GameState& s, int p);

// Cash plus the deeds: what the scoreboard, the panels and a saved game show
// as a player's total assets, held to the range of its type.
int32_t TotalAssets(const GameState& s, int p);

}  // namespace zelvanta
