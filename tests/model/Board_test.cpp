/*
 * Checks the static board catalogue, the token layout and the reset of a game's board state. Most
 * tests read Catalogue(), indexed by square number from 1 to kSquares, and compare it with literal
 * figures or with rules that hold across squares, such as a running rent or a mutual group
 * partner. Token places come from TokenPlaceOn, which takes a player from 1 to 3 and a square.
 * Just the last test works on a GameState: it dirties one, runs InitBoard again and looks at what
 * changed and what stayed.
 */
#include "model/Board.h"

#include <gtest/gtest.h>

namespace zelvanta {
namespace {

// InitBoard works in place on a state the caller owns, so this wraps it to give a test its own
// copy.
GameState FreshBoard() {
  GameState s;
  InitBoard(s);
  return s;
}

// The listed squares add up to 18 and the lands to 22, which together make the 40 squares. A
// square changed to another kind therefore breaks either its own line or one of the totals.
TEST(Board, KindsFollowTheBoard) {
  const std::pair<std::vector<int>, int> kinds[] = {
      {{4, 38}, kFund},   {{14, 24, 34}, kEarth}, {{8, 18, 28}, kMoon}, {{6, 16, 26, 36}, kSpaceship},
      {{32, 33}, kStar},  {{11}, kSpaceStation},  {{31}, kBlackHole},   {{1}, kStart},
      {{21}, kGoToStart},
  };
  int nonLand = 0;
  for (const auto& [squares, kind] : kinds) {
    for (int sq : squares) {
      EXPECT_EQ(Catalogue().kind[sq], kind) << sq;
      EXPECT_EQ(Catalogue().colourGroup[sq], 0) << sq;
      ++nonLand;
    }
  }
  int lands = 0;
  for (int sq = 1; sq <= kSquares; ++sq) lands += Catalogue().kind[sq] == kLand ? 1 : 0;
  EXPECT_EQ(nonLand, 18);
  EXPECT_EQ(lands, 22);
}

TEST(Board, LandsCarryTheirRentsAndCostsInBoardOrder) {
  // Bare rents rise by one from land to land in board order, starting at 1. The counter moves only
  // on lands, so 22 lands leave it at 23, which the check after the loop confirms.
  int expectedBareRent = 1;
  for (int sq = 1; sq <= kSquares; ++sq) {
    if (Catalogue().kind[sq] != kLand) {
      EXPECT_EQ(GroupPartner(sq), 0) << sq;
      continue;
    }
    EXPECT_EQ(Catalogue().landRent[sq], expectedBareRent++) << sq;
    EXPECT_EQ(Catalogue().hotelCost[sq], 2 * Catalogue().baseCost[sq]) << sq;
    const int partner = GroupPartner(sq);
    // Stops the test here because the next checks use the partner as an index, and 0 is the answer
    // for a square without one.
    ASSERT_NE(partner, 0) << sq;
    EXPECT_EQ(Catalogue().colourGroup[partner], Catalogue().colourGroup[sq]) << sq;
    // Partnership has to work both ways: asking for the partner's partner leads back to the
    // starting square.
    EXPECT_EQ(GroupPartner(partner), sq) << sq;
  }
  EXPECT_EQ(expectedBareRent, 23);

  struct Row {
    int sq;
    const char* name;
    const char* english;
    int group, price, rent1, rent2, rent3, hotel, base;
  };
  // One land each from groups 1, 3, 7, 8 and 11. The base column is the cost of one base; the
  // hotel column is a rent, not the cost of building, which the loop above ties to the base cost.
  // Square 2 with base 20 thus costs 40 for a hotel and earns 100 from it.
  const Row rows[] = {
      {2, "수성", "Mercury", 1, 24, 2, 12, 36, 100, 20},
      {10, "북두칠성", "Great Bear", 3, 52, 18, 42, 126, 250, 20},
      {23, "물고기자리", "Pisces", 7, 94, 39, 111, 295, 435, 60},
      {27, "카시오페이아", "Cassiopeia", 8, 106, 45, 133, 325, 465, 60},
      {40, "쌍둥이자리", "Gemini", 11, 160, 80, 240, 560, 800, 80},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Catalogue().squareName[r.sq], r.name);
    EXPECT_EQ(Catalogue().squareEnglishName[r.sq], r.english);
    EXPECT_EQ(Catalogue().colourGroup[r.sq], r.group);
    EXPECT_EQ(Catalogue().price[r.sq], r.price);
    EXPECT_EQ(Catalogue().oneBaseRent[r.sq], r.rent1);
    EXPECT_EQ(Catalogue().twoBaseRent[r.sq], r.rent2);
    EXPECT_EQ(Catalogue().threeBaseRent[r.sq], r.rent3);
    EXPECT_EQ(Catalogue().hotelRent[r.sq], r.hotel);
    EXPECT_EQ(Catalogue().baseCost[r.sq], r.base);
  }
}

TEST(Board, OtherSquaresCarryNamesPricesAndFixedRents) {
  EXPECT_EQ(Catalogue().price[1], 80);
  EXPECT_EQ(Catalogue().price[4], 80);
  EXPECT_EQ(Catalogue().price[38], 30);
  EXPECT_EQ(Catalogue().squareName[38], "적십자 회비");
  EXPECT_EQ(Catalogue().squareEnglishName[38], "The Red Cross Dues");
  EXPECT_EQ(Catalogue().squareEnglishName[31], "BlackHall");
  EXPECT_EQ(Catalogue().squareEnglishName[11], "");
  EXPECT_EQ(Catalogue().squareEnglishName[36], "");
  for (int sq : {6, 16, 26, 36}) {
    EXPECT_EQ(Catalogue().price[sq], 80);
    EXPECT_EQ(Catalogue().landRent[sq], 0);
    EXPECT_EQ(Catalogue().oneBaseRent[sq], 10);
    EXPECT_EQ(Catalogue().twoBaseRent[sq], 20);
    EXPECT_EQ(Catalogue().threeBaseRent[sq], 40);
    EXPECT_EQ(Catalogue().hotelRent[sq], 80);
  }
  for (int sq : {32, 33}) {
    EXPECT_EQ(Catalogue().price[sq], 60);
    EXPECT_EQ(Catalogue().landRent[sq], 15);
    EXPECT_EQ(Catalogue().oneBaseRent[sq], 40);
  }
  for (int sq : {8, 11, 14, 21, 31}) EXPECT_EQ(Catalogue().price[sq], 0) << sq;
  EXPECT_EQ(Catalogue().squareName[0], "");
  EXPECT_EQ(Catalogue().price[0], 0);
}

TEST(Board, TokenCoordinates) {
  struct Row {
    int sq;
    int top[3];
    int left[3];
  };
  // Index p - 1 holds player p's place. On a corner both coordinates differ by player, while along
  // a side only one does, so tokens sharing a square stand apart.
  const Row rows[] = {
      {1, {604, 627, 580}, {37, 13, 61}},     {2, {536, 536, 536}, {37, 13, 61}},
      {10, {104, 104, 104}, {37, 13, 61}},    {11, {37, 14, 60}, {37, 13, 61}},
      {12, {37, 14, 60}, {107, 107, 107}},    {20, {37, 14, 60}, {555, 555, 555}},
      {21, {37, 14, 60}, {623, 646, 600}},    {22, {104, 104, 104}, {623, 646, 600}},
      {30, {536, 536, 536}, {623, 646, 600}}, {31, {604, 627, 580}, {623, 646, 600}},
      {32, {604, 627, 580}, {554, 554, 554}}, {40, {604, 627, 580}, {106, 106, 106}},
  };
  for (const Row& r : rows) {
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(TokenPlaceOn(p, r.sq).top, r.top[p - 1]) << "square " << r.sq << " player " << p;
      EXPECT_EQ(TokenPlaceOn(p, r.sq).left, r.left[p - 1]) << "square " << r.sq << " player " << p;
    }
  }
  // Neighbouring squares on a side lie a fixed step apart: from square 2 to 10 the top falls by 8
  // times 54, from 536 to 104. The next line does the same for the left edge with steps of 56.
  for (int sq = 3; sq <= 10; ++sq) EXPECT_EQ(TokenPlaceOn(1, sq - 1).top - TokenPlaceOn(1, sq).top, 54);
  for (int sq = 33; sq <= 40; ++sq) EXPECT_EQ(TokenPlaceOn(2, sq - 1).left - TokenPlaceOn(2, sq).left, 56);
}

TEST(Board, InitBoardResetsOwnershipAndTicketsOnly) {
  GameState s = FreshBoard();
  // Entry 0 is filled too, so the reset must cover the whole array and not just the real squares.
  for (int i = 0; i <= kSquares; ++i) {
    s.owner[i] = 2;
    s.buildings[i] = 3;
  }
  for (int p = 0; p <= kMaxPlayers; ++p) {
    s.rentTicket[p] = s.visitedStation[p] = s.escapeTicket[p] = true;
    s.blackHoleStay[p] = 2;
    // These fields belong to the players and the course of the game. They get recognisable values
    // here so that a reset reaching too far shows up below.
    s.cash[p] = 123;
    s.position[p] = 17;
    s.bankrupt[p] = true;
  }
  s.playerName[1] = "똠";
  s.currentPlayer = 2;
  s.doublesInARow = 1;
  s.buildingNeedsMonopoly = true;

  InitBoard(s);

  for (int i = 0; i <= kSquares; ++i) {
    EXPECT_EQ(s.owner[i], 0);
    EXPECT_EQ(s.buildings[i], 0);
  }
  for (int p = 0; p <= kMaxPlayers; ++p) {
    EXPECT_FALSE(s.rentTicket[p] || s.visitedStation[p] || s.escapeTicket[p]);
    EXPECT_EQ(s.blackHoleStay[p], 0);
    EXPECT_EQ(s.cash[p], 123);
    EXPECT_EQ(s.position[p], 17);
    EXPECT_TRUE(s.bankrupt[p]);
  }
  EXPECT_EQ(s.playerName[1], "똠");
  EXPECT_EQ(s.currentPlayer, 2);
  EXPECT_EQ(s.doublesInARow, 1);
  EXPECT_TRUE(s.buildingNeedsMonopoly);
}

}  // namespace
}  // namespace zelvanta
