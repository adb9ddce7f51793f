#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/PlayerName.h"

namespace zelvanta {

constexpr int kMaxPlayers = 3;
constexpr int kSquares = 40;
constexpr int kStartBonus = 80;

using PlayerArray = std::array<int32_t, kMaxPlayers + 1>;
using PlayerFlags = std::array<bool, kMaxPlayers + 1>;
using PlayerNames = std::array<PlayerName, kMaxPlayers + 1>;
using SquareArray = std::array<int32_t, kSquares + 1>;
using SquareTexts = std::array<std::string, kSquares + 1>;

// The one record of a game, a small value copied without allocating. A saved
// game keeps most of these fields under keys of their own (see
// saves/SavedGame.cpp). Slot 0 of every array is never a player or a square.
// Names are UTF-8 in memory; they are converted to code page 949 only where
// they meet a file.
struct GameState {
  // Game-wide.
  int32_t playerCount = 0;             // 2 or 3; 0 before the first game
  int32_t currentPlayer = 0;           // the player to move, copy of the order buttons
  int32_t doublesInARow = 0;           // of the player to move, 0..3
  bool buildingNeedsMonopoly = false;  // game option: bases only on a pair owned whole
  bool gameOver = false;               // the winner has been announced

  // Per player, index 1..3.
  PlayerNames playerName{};
  PlayerArray playerType{};   // kHuman or kComputer
  PlayerArray playerLevel{};  // of a computer: kStrongLevel for the strong one, else 0
  PlayerFlags bankrupt{};     // out of the game
  PlayerArray position{};     // square of the token, 1..40
  PlayerArray previousPosition{};
  PlayerArray startingCash{};
  PlayerArray cash{};  // may fall to 0 or below after a payment
  PlayerArray previousCash{};
  PlayerFlags rentTicket{};      // holds the ticket that pays one rent
  PlayerFlags visitedStation{};  // has landed on the space station this game
  PlayerFlags escapeTicket{};    // holds the black-hole escape ticket
  PlayerArray blackHoleStay{};   // 0 free; 1 on arrival, +1 at each roll there
  // Played from another computer: nobody at this one may sell its deeds or
  // give it up, and a sale to it needs its word. Never saved: a saved game
  // keeps such a seat as a person.
  PlayerFlags elsewhere{};

  // Ownership, changed during play.
  SquareArray owner{};      // 0 the bank, 1..3 a player
  SquareArray buildings{};  // 0..3 bases, 4 the hotel
};

enum PlayerType : int32_t { kHuman = 1, kComputer = 2 };
// A computer that looks ahead before it answers; any other level plays by the
// fixed rules.
constexpr int32_t kStrongLevel = 2;

inline bool IsStrongComputer(const GameState& s, int p) {
  return s.playerType[p] == kComputer && s.playerLevel[p] == kStrongLevel;
}

enum SquareKind : int32_t {
  kLand = 0,
  kFund = 1,
  kEarth = 2,
  kMoon = 3,
  kSpaceship = 4,
  kStar = 5,
  kSpaceStation = 6,
  kBlackHole = 7,
  kStart = 8,
  kGoToStart = 9,
};

// The two card decks; their numbers are those a saved record and the
// network messages carry.
enum Deck : int32_t { kMoonDeck = 1, kEarthDeck = 2 };

// Squares the rules name.
constexpr int kStartSquare = 1;
constexpr int kSpaceStationSquare = 11;
constexpr int kGoToStartSquare = 21;
constexpr int kBlackHoleSquare = 31;
constexpr int kVegaSquare = 32;
constexpr int kAltairSquare = 33;
constexpr int kSpaceshipSquares[] = {6, 16, 26, 36};
// Where the Earth cards send a token.
constexpr int kMarsSquare = 12;
constexpr int kVenusShipSquare = 16;
constexpr int kPiscesSquare = 23;
constexpr int kJupiterShipSquare = 26;
constexpr int kGalaxyShipSquare = 36;
constexpr int kPlutoSquare = 39;
constexpr int kGeminiSquare = 40;

inline bool IsPlayer(int p) { return p >= 1 && p <= kMaxPlayers; }
inline bool IsSquare(int sq) { return sq >= 1 && sq <= kSquares; }

// The two bookkeeping steps every rule uses.
inline void Charge(GameState& s, int p, int32_t amount) {
  s.previousCash[p] = s.cash[p];
  s.cash[p] -= amount;
}
inline void Credit(GameState& s, int p, int32_t amount) {
  s.previousCash[p] = s.cash[p];
  s.cash[p] += amount;
}
inline void RecordPosition(GameState& s, int p, int32_t square) {
  s.previousPosition[p] = s.position[p];
  s.position[p] = square;
}

}  // namespace zelvanta
