#pragma once

#include "model/Board.h"
#include "model/GameState.h"

namespace zelvanta {

// What the board says of each square, index 1..40: the same in every game,
// so one constant copy serves them all and a game copies none of it.
struct BoardCatalogue {
  SquareTexts squareName{};
  SquareTexts squareEnglishName{};
  SquareArray price{};
  SquareArray kind{};  // SquareKind
  SquareArray colourGroup{};
  SquareArray landRent{};     // the bare land's rent
  SquareArray oneBaseRent{};  // what the buildings add to it
  SquareArray twoBaseRent{};
  SquareArray threeBaseRent{};
  SquareArray hotelRent{};
  SquareArray baseCost{};
  SquareArray hotelCost{};
};
BoardCatalogue MakeCatalogue();
// Inline: the rules ask for it at nearly every step.
inline const BoardCatalogue& Catalogue() {
  static const BoardCatalogue catalogue = MakeCatalogue();
  return catalogue;
}

// Where player p's token stands on a square of the board picture, in pixels.
struct TokenPlace {
  int top = 0;
  int left = 0;
};
TokenPlace TokenPlaceOn(int p, int square);

// Hands every square back to the bank: owners, buildings, tickets and
// black-hole stays of slots 0..3 are cleared; cash, positions, names and the
// turn bookkeeping are left as they are.
void InitBoard(GameState& s);

// Colour-pair partner of a land, 0 for any other square.
int GroupPartner(int square);

}  // namespace zelvanta
