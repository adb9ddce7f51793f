#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zelvanta {

constexpr int kMaxPlayers = 3;
constexpr int kSquares = 40;
constexpr int kStartBonus = 80;

using PlayerArray = std::array<int32_t, kMaxPlayers + 1>;
using PlayerFlags = std::array<bool, kMaxPlayers + 1>;
using PlayerTexts = std::array<std::string, kMaxPlayers + 1>;
using SquareArray = std::array<int32_t, kSquares + 1>;
using SquareTexts = std::array<std::string, kSquares + 1>;
using SquarePlayerArray = std::array<SquareArray, kMaxPlayers + 1>;

// The one record of a running program. Field names are also the keys of a
// saved game, so they keep their historical spelling. Slot 0 of every array
// is never a player or a square. Texts are UTF-8 in memory; they are converted
// to code page 949 only where they meet a file.
struct GameState {
  // Game-wide.
  int32_t nPlayer_Num = 0;
  int32_t nPlayer_Hyn = 0;
  int32_t aDoubleCount = 0;
  bool flagMonopoly = false;
  bool flagGameOver = false;

  // Per player, index 1..3.
  PlayerTexts aPlayer_Name{};
  PlayerArray aPlayer_Type{};  // 1 human, 2 computer
  PlayerFlags aPlayer_PaSan{};
  PlayerArray aPosition_Hyn{};
  PlayerArray aPosition_Pre{};
  PlayerArray aMoney_Start{};
  PlayerArray aMoney_Hyn{};
  PlayerArray aMoney_Pre{};
  PlayerArray aMoney_JaBon{};
  PlayerFlags flagLucky{};
  PlayerFlags flagWooJu{};
  PlayerFlags flagExitBlackHall{};
  PlayerArray aBlackHallCount{};

  // Board catalogue, index 1..40, filled by InitBoard.
  SquareTexts aBoard_Name_{};
  SquareTexts aBoard_EngName{};
  SquareArray aBoard_Price{};
  SquareArray aBoard_Kind{};
  SquareArray aBoard_Group{};
  SquarePlayerArray aBoard_Top{};   // [player][square]
  SquarePlayerArray aBoard_Left{};  // [player][square]
  SquareArray aBoard_Rent{};
  SquareArray aBoard_Rent1{};
  SquareArray aBoard_Rent2{};
  SquareArray aBoard_Rent3{};
  SquareArray aBoard_RentHotel{};
  SquareArray aBoard_BaseCost{};
  SquareArray aBoard_HotelCost{};

  // Ownership, changed during play.
  SquareArray aBoard_Owner{};    // 0 the bank, 1..3 a player
  SquareArray aBoard_StatNum{};  // 0..3 bases, 4 the hotel

  // Settings and presentation of the running program (not saved).
  std::string sAppDir;
  std::string sConfigFile;
  bool flagSound = false;
  int32_t nSpeedDelay = 0;
  int32_t nBlinkStep = 0;
  int32_t nHorWallFrame = 0;
};

enum PlayerType : int32_t { kHuman = 1, kComputer = 2 };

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

constexpr int kStartSquare = 1;
constexpr int kSpaceStationSquare = 11;
constexpr int kGoToStartSquare = 21;
constexpr int kBlackHoleSquare = 31;

inline bool IsPlayer(int p) { return p >= 1 && p <= kMaxPlayers; }
inline bool IsSquare(int sq) { return sq >= 1 && sq <= kSquares; }

// The two bookkeeping steps every rule uses.
inline void Charge(GameState& s, int p, int32_t amount) {
  s.aMoney_Pre[p] = s.aMoney_Hyn[p];
  s.aMoney_Hyn[p] -= amount;
}
inline void Credit(GameState& s, int p, int32_t amount) {
  s.aMoney_Pre[p] = s.aMoney_Hyn[p];
  s.aMoney_Hyn[p] += amount;
}
inline void RecordPosition(GameState& s, int p, int32_t square) {
  s.aPosition_Pre[p] = s.aPosition_Hyn[p];
  s.aPosition_Hyn[p] = square;
}

}  // namespace zelvanta
