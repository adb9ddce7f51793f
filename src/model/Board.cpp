/*
 * Holds the fixed data of the forty squares and answers questions about it. Two tables, one for
 * lands and one for everything else, together list each square from 1 to 40 once, and
 * MakeCatalogue spreads them into arrays indexed by square number. GroupPartner derives its pairs
 * from the land table alone, while TokenPlaceOn works from pixel constants. InitBoard touches only
 * the changing state of a game, never this data.
 */
#include "model/Board.h"

#include <array>

namespace zelvanta {
namespace {

// Rows are filled by position, so the field order here must match the columns of kLands. Each
// group number from 1 to 11 occurs on exactly two rows, which GroupPartner relies on.
struct LandRow {
  int square;
  const char* name;
  const char* english;
  int group, price, rent, rent1, rent2, rent3, rentHotel, baseCost, hotelCost;
};

constexpr LandRow kLands[] = {
    {2, "수성", "Mercury", 1, 24, 1, 2, 12, 36, 100, 20, 40},
    {3, "게자리", "Cancer", 1, 24, 2, 8, 24, 72, 180, 20, 40},
    {5, "처녀자리", "Virgo", 2, 40, 3, 12, 36, 108, 220, 20, 40},
    {7, "사자자리", "Leo", 2, 44, 4, 14, 38, 114, 230, 20, 40},
    {9, "금성", "Venus", 3, 48, 5, 16, 40, 120, 240, 20, 40},
    {10, "북두칠성", "Great Bear", 3, 52, 6, 18, 42, 126, 250, 20, 40},
    {12, "화성", "Mars", 4, 60, 7, 22, 68, 190, 350, 40, 80},
    {13, "백조자리", "Cygnus", 4, 64, 8, 24, 72, 200, 360, 40, 80},
    {15, "천칭자리", "Libra", 5, 68, 9, 26, 76, 210, 370, 40, 80},
    {17, "전갈자리", "Scorpius", 5, 72, 10, 28, 80, 220, 380, 40, 80},
    {19, "목성", "Jupiter", 6, 76, 11, 30, 84, 230, 390, 40, 80},
    {20, "궁수자리", "Archer", 6, 80, 12, 32, 88, 240, 400, 40, 80},
    {22, "토성", "Saturn", 7, 88, 13, 36, 100, 280, 420, 60, 120},
    {23, "물고기자리", "Pisces", 7, 94, 14, 39, 111, 295, 435, 60, 120},
    {25, "페가수스", "Pegasus", 8, 100, 15, 42, 122, 310, 450, 60, 120},
    {27, "카시오페이아", "Cassiopeia", 8, 106, 16, 45, 133, 325, 465, 60, 120},
    {29, "천왕성", "Uranus", 9, 112, 17, 48, 144, 340, 480, 60, 120},
    {30, "안드로메다", "Andromeda", 9, 118, 18, 51, 155, 355, 495, 60, 120},
    {35, "해왕성", "Neptune", 10, 126, 19, 56, 168, 370, 520, 80, 160},
    {37, "황소자리", "Taurus", 10, 132, 20, 60, 180, 400, 560, 80, 160},
    {39, "명왕성", "Pluto", 11, 140, 21, 70, 200, 440, 600, 80, 160},
    {40, "쌍둥이자리", "Gemini", 11, 160, 22, 80, 240, 560, 800, 80, 160},
};

struct OtherRow {
  int square;
  const char* name;
  const char* english;
  int kind, price;
};

constexpr OtherRow kOthers[] = {
    {1, "출발", "GO!!", kStart, 80},
    {4, "환경기금", "Environment Fund", kFund, 80},
    {6, "우주선-머큐리", "Mercury", kSpaceship, 80},
    {8, "달", "Moon", kMoon, 0},
    {11, "우주정거장", "", kSpaceStation, 0},
    {14, "지구", "Earth", kEarth, 0},
    {16, "우주선-비너스", "Venus", kSpaceship, 80},
    {18, "달", "Moon", kMoon, 0},
    {21, "출발로", "Go Start", kGoToStart, 0},
    {24, "지구", "Earth", kEarth, 0},
    {26, "우주선-쥬피터", "Jupiter", kSpaceship, 80},
    {28, "달", "Moon", kMoon, 0},
    {31, "블랙홀", "BlackHall", kBlackHole, 0},
    {32, "직녀성", "Vega", kStar, 60},
    {33, "견우성", "Altair", kStar, 60},
    {34, "지구", "Earth", kEarth, 0},
    {36, "우주선-갤럭시", "", kSpaceship, 80},
    {38, "적십자 회비", "The Red Cross Dues", kFund, 30},
};

// Token coordinates: on a side square the three tokens stand across the strip
// at one coordinate along it; corners give every player a pair of its own.
constexpr int kCornerBottom[] = {0, 604, 627, 580};
// Slot 0 is filler in these four tables, so players 1 to 3 index them directly.
constexpr int kCornerTop[] = {0, 37, 14, 60};
constexpr int kColumnLeft[] = {0, 37, 13, 61};
constexpr int kColumnRight[] = {0, 623, 646, 600};

}  // namespace

// Squares run clockwise from the bottom left corner: up the left side to 11, along the top to 21,
// down the right side to 31 and back along the bottom. The caller must pass p from 1 to 3 and n
// from 1 to 40, as neither is checked.
TokenPlace TokenPlaceOn(int p, int n) {
  int top = 0;
  int left = 0;
  if (n == 1) {
    top = kCornerBottom[p];
    left = kColumnLeft[p];
  } else if (n <= 10) {
    // Square 2 gives 536 and square 10 gives 536 - 54 * 8 = 104; the right side runs through the
    // same values downwards, from 104 at 22 to 536 at 30.
    top = 536 - 54 * (n - 2);
    left = kColumnLeft[p];
  } else if (n == 11) {
    top = kCornerTop[p];
    left = kColumnLeft[p];
  } else if (n <= 20) {
    top = kCornerTop[p];
    left = 107 + 56 * (n - 12);
  } else if (n == 21) {
    top = kCornerTop[p];
    left = kColumnRight[p];
  } else if (n <= 30) {
    top = 104 + 54 * (n - 22);
    left = kColumnRight[p];
  } else if (n == 31) {
    top = kCornerBottom[p];
    left = kColumnRight[p];
  } else {
    top = kCornerBottom[p];
    // Runs leftwards, from 554 at square 32 to 554 - 56 * 8 = 106 at square 40.
    left = 554 - 56 * (n - 32);
  }
  return {top, left};
}

// Index 0 belongs to no row and keeps the zero or empty values the struct starts with.
BoardCatalogue MakeCatalogue() {
  BoardCatalogue s;
  for (const LandRow& r : kLands) {
    const int i = r.square;
    s.squareName[i] = r.name;
    s.squareEnglishName[i] = r.english;
    s.kind[i] = kLand;
    s.colourGroup[i] = r.group;
    s.price[i] = r.price;
    s.landRent[i] = r.rent;
    s.oneBaseRent[i] = r.rent1;
    s.twoBaseRent[i] = r.rent2;
    s.threeBaseRent[i] = r.rent3;
    s.hotelRent[i] = r.rentHotel;
    s.baseCost[i] = r.baseCost;
    s.hotelCost[i] = r.hotelCost;
  }
  for (const OtherRow& r : kOthers) {
    const int i = r.square;
    s.squareName[i] = r.name;
    s.squareEnglishName[i] = r.english;
    s.kind[i] = r.kind;
    // Group 0 marks a square outside the colour pairs; lands use 1 and up.
    s.colourGroup[i] = 0;
    s.price[i] = r.price;
    s.landRent[i] = 0;
    s.oneBaseRent[i] = 0;
    s.twoBaseRent[i] = 0;
    s.threeBaseRent[i] = 0;
    s.hotelRent[i] = 0;
    s.baseCost[i] = 0;
    s.hotelCost[i] = 0;
    // The rent columns record what the spaceship and star rules charge.
    if (r.kind == kSpaceship) {
      s.oneBaseRent[i] = 10;
      s.twoBaseRent[i] = 20;
      s.threeBaseRent[i] = 40;
      s.hotelRent[i] = 80;
    } else if (r.kind == kStar) {
      s.landRent[i] = 15;
      s.oneBaseRent[i] = 40;
    }
  }
  return s;
}

void InitBoard(GameState& s) {
  // Starts at 0, so the filler slot is cleared along with the real squares.
  for (int i = 0; i <= kSquares; ++i) {
    s.owner[i] = 0;
    s.buildings[i] = 0;
  }
  for (int p = 0; p <= kMaxPlayers; ++p) {
    s.rentTicket[p] = false;
    s.visitedStation[p] = false;
    s.escapeTicket[p] = false;
    s.blackHoleStay[p] = 0;
  }
}

int GroupPartner(int square) {
  // The pairs are fixed by the board: looked up once, not searched at every landing.
  static constexpr std::array<int, kSquares + 1> kPartners = [] {
    // Zeroed first, so squares that are not lands keep 0, the answer for no partner.
    std::array<int, kSquares + 1> partners{};
    for (const LandRow& a : kLands) {
      for (const LandRow& b : kLands) {
        // Squares 2 and 3 share group 1, so partners[2] becomes 3 and partners[3] becomes 2. A
        // third land in a group would overwrite an earlier match, as there is room for one partner
        // only.
        if (a.square != b.square && a.group == b.group) partners[a.square] = b.square;
      }
    }
    return partners;
  }();
  // The check comes before the lookup, so a number off the board yields 0 instead of reading
  // outside the table.
  return IsSquare(square) ? kPartners[square] : 0;
}

}  // namespace zelvanta
