#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/GameState.h"

namespace zelvanta {

// What the new-game dialog hands over.
struct NewGameSetup {
  int players = 2;
  std::array<std::string, 4> names{};  // index 1..3, as typed
  std::array<int, 4> types{};          // 1 human, 2 computer
  std::array<int, 4> levels{};         // of a computer: kStrongLevel or 0
  std::array<int, 4> money{};          // 300..1000
  std::array<bool, 4> elsewhere{};     // a person playing from another computer
  bool monopoly = false;
};

// Resets the state for a new game: the board back to the bank, every player
// on the start square with the chosen money, player 1 to move. Player 3 of a
// two-player game is bankrupt from the start.
void SetUpNewGame(GameState& s, const NewGameSetup& setup);

// Trims leading and trailing blanks, as the names are taken from the dialog.
std::string TrimBlanks(const std::string& text);

// A game set up from words, for scripts: "가람:사람,나래:원격,별:고수" gives two
// or three seats, each a name and a kind (사람, 컴퓨터, 고수 the strong
// computer, 원격 a person at another computer), with the usual money.
// Nothing when the words do not make a game.
std::optional<NewGameSetup> SetupFromWords(const std::string& words);

}  // namespace zelvanta
