#include "ui/BoardClicks.h"

#include <array>
#include <utility>

#include "model/GameState.h"

namespace zelvanta {
namespace {

// Band limits shared by both columns (rows of squares, top to bottom) and by
// both rows (columns of squares, left to right); band k runs from limit k up
// to limit k+1, exclusive.
constexpr std::array<int, 12> kRowLimits = {0, 81, 135, 191, 244, 299, 351, 406, 460, 515, 570, 649};
constexpr std::array<int, 11> kColumnLimits = {83, 140, 195, 252, 308, 364, 419, 475, 530, 586, 671};

template <size_t N>
int BandOf(const std::array<int, N>& limits, int v) {
  for (size_t k = 0; k + 1 < N; ++k) {
    if (v >= limits[k] && v < limits[k + 1]) return static_cast<int>(k);
  }
  return -1;
}

}  // namespace

int SquareAt(int x, int y) {
  // The sides are tried in this order, so a corner pixel shared by two sides
  // belongs to the first one.
  const int row = BandOf(kRowLimits, y);
  const int column = BandOf(kColumnLimits, x);
  if (x <= 83 && row >= 0) return 11 - row;
  if (y <= 81 && column >= 0) return 12 + column;
  if (x >= 586 && row >= 1) return 21 + row;
  if (y >= 570 && column >= 0 && column <= 8) return 40 - column;
  return 0;
}

SquareArea AreaOfSquare(int square) {
  auto rows = [](int k) { return std::pair{kRowLimits[k], kRowLimits[k + 1] - kRowLimits[k]}; };
  auto columns = [](int k) { return std::pair{kColumnLimits[k], kColumnLimits[k + 1] - kColumnLimits[k]}; };
  if (square >= 1 && square <= 11) {
    const auto [top, height] = rows(11 - square);
    return {0, top, 84, height};
  }
  if (square >= 12 && square <= 21) {
    const auto [left, width] = columns(square - 12);
    return {left, 0, width, 82};
  }
  if (square >= 22 && square <= 31) {
    const auto [top, height] = rows(square - 21);
    return {586, top, 86, height};
  }
  if (square >= 32 && square <= 40) {
    const auto [left, width] = columns(40 - square);
    return {left, 570, width, 80};
  }
  return {};
}

std::optional<CardPlace> CardPosition(int square) {
  // The card lies in the quarter of the inner board next to its square.
  struct Span {
    int last;
    CardPlace place;
  };
  static constexpr Span kSpans[] = {
      {6, {110, 306}},  {13, {110, 106}}, {14, {148, 106}}, {15, {196, 106}}, {16, {258, 106}},
      {17, {308, 106}}, {25, {398, 106}}, {34, {398, 306}}, {35, {368, 306}}, {36, {312, 306}},
      {37, {254, 306}}, {38, {144, 306}}, {40, {108, 306}},
  };
  if (!IsSquare(square)) return std::nullopt;
  for (const Span& span : kSpans) {
    if (square <= span.last) return span.place;
  }
  return std::nullopt;
}

}  // namespace zelvanta
