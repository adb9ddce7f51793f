#pragma once

#include <optional>

namespace zelvanta {

// Square under a click on the board picture (pixels of ImgWall, 672 × 650):
// 1..40, or 0 for the middle of the board and anything outside the ring.
int SquareAt(int x, int y);

// The part of the board picture that SquareAt answers with `square`; an
// empty area for anything but a square.
struct SquareArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
SquareArea AreaOfSquare(int square);

// Where the card panel panStar goes on panBoard for a square's card.
struct CardPlace {
  int left = 0;
  int top = 0;
  bool operator==(const CardPlace&) const = default;
};
std::optional<CardPlace> CardPosition(int square);

}  // namespace zelvanta
