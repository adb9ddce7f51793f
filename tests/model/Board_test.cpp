#include <gtest/gtest.h>

#include "model/Board.h"

namespace zelvanta {
namespace {

GameState FreshBoard() {
  GameState s;
  InitBoard(s);
  return s;
}

TEST(Board, KindsFollowTheBoard) {
  const GameState s = FreshBoard();
  const std::pair<std::vector<int>, int> kinds[] = {
      {{4, 38}, kFund},       {{14, 24, 34}, kEarth},     {{8, 18, 28}, kMoon},
      {{6, 16, 26, 36}, kSpaceship}, {{32, 33}, kStar}, {{11}, kSpaceStation},
      {{31}, kBlackHole},     {{1}, kStart},              {{21}, kGoToStart},
  };
  int nonLand = 0;
  for (const auto& [squares, kind] : kinds) {
    for (int sq : squares) {
      EXPECT_EQ(s.aBoard_Kind[sq], kind) << sq;
      EXPECT_EQ(s.aBoard_Group[sq], 0) << sq;
      ++nonLand;
    }
  }
  int lands = 0;
  for (int sq = 1; sq <= kSquares; ++sq) lands += s.aBoard_Kind[sq] == kLand ? 1 : 0;
  EXPECT_EQ(nonLand, 18);
  EXPECT_EQ(lands, 22);
}

TEST(Board, LandsCarryTheirRentsAndCostsInBoardOrder) {
  const GameState s = FreshBoard();
  int expectedBareRent = 1;
  for (int sq = 1; sq <= kSquares; ++sq) {
    if (s.aBoard_Kind[sq] != kLand) continue;
    EXPECT_EQ(s.aBoard_Rent[sq], expectedBareRent++) << sq;
    EXPECT_EQ(s.aBoard_HotelCost[sq], 2 * s.aBoard_BaseCost[sq]) << sq;
    EXPECT_NE(GroupPartner(s, sq), 0) << sq;
    EXPECT_EQ(GroupPartner(s, GroupPartner(s, sq)), sq) << sq;
  }
  EXPECT_EQ(expectedBareRent, 23);

  struct Row {
    int sq;
    const char* name;
    const char* english;
    int group, price, rent1, rent2, rent3, hotel, base;
  };
  const Row rows[] = {
      {2, "수성", "Mercury", 1, 24, 2, 12, 36, 100, 20},
      {10, "북두칠성", "Great Bear", 3, 52, 18, 42, 126, 250, 20},
      {23, "물고기자리", "Pisces", 7, 94, 39, 111, 295, 435, 60},
      {27, "카시오페이아", "Cassiopeia", 8, 106, 45, 133, 325, 465, 60},
      {40, "쌍둥이자리", "Gemini", 11, 160, 80, 240, 560, 800, 80},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(s.aBoard_Name_[r.sq], r.name);
    EXPECT_EQ(s.aBoard_EngName[r.sq], r.english);
    EXPECT_EQ(s.aBoard_Group[r.sq], r.group);
    EXPECT_EQ(s.aBoard_Price[r.sq], r.price);
    EXPECT_EQ(s.aBoard_Rent1[r.sq], r.rent1);
    EXPECT_EQ(s.aBoard_Rent2[r.sq], r.rent2);
    EXPECT_EQ(s.aBoard_Rent3[r.sq], r.rent3);
    EXPECT_EQ(s.aBoard_RentHotel[r.sq], r.hotel);
    EXPECT_EQ(s.aBoard_BaseCost[r.sq], r.base);
  }
}

TEST(Board, OtherSquaresCarryNamesPricesAndFixedRents) {
  const GameState s = FreshBoard();
  EXPECT_EQ(s.aBoard_Price[1], 80);
  EXPECT_EQ(s.aBoard_Price[4], 80);
  EXPECT_EQ(s.aBoard_Price[38], 30);
  EXPECT_EQ(s.aBoard_Name_[38], "적십자 회비");
  EXPECT_EQ(s.aBoard_EngName[38], "The Red Cross Dues");
  EXPECT_EQ(s.aBoard_EngName[31], "BlackHall");
  EXPECT_EQ(s.aBoard_EngName[11], "");
  EXPECT_EQ(s.aBoard_EngName[36], "");
  for (int sq : {6, 16, 26, 36}) {
    EXPECT_EQ(s.aBoard_Price[sq], 80);
    EXPECT_EQ(s.aBoard_Rent[sq], 0);
    EXPECT_EQ(s.aBoard_Rent1[sq], 10);
    EXPECT_EQ(s.aBoard_Rent2[sq], 20);
    EXPECT_EQ(s.aBoard_Rent3[sq], 40);
    EXPECT_EQ(s.aBoard_RentHotel[sq], 80);
  }
  for (int sq : {32, 33}) {
    EXPECT_EQ(s.aBoard_Price[sq], 60);
    EXPECT_EQ(s.aBoard_Rent[sq], 15);
    EXPECT_EQ(s.aBoard_Rent1[sq], 40);
  }
  for (int sq : {8, 11, 14, 21, 31}) EXPECT_EQ(s.aBoard_Price[sq], 0) << sq;
  EXPECT_EQ(s.aBoard_Name_[0], "");
  EXPECT_EQ(s.aBoard_Price[0], 0);
}

TEST(Board, TokenCoordinates) {
  const GameState s = FreshBoard();
  struct Row {
    int sq;
    int top[3];
    int left[3];
  };
  const Row rows[] = {
      {1, {604, 627, 580}, {37, 13, 61}},    {2, {536, 536, 536}, {37, 13, 61}},
      {10, {104, 104, 104}, {37, 13, 61}},   {11, {37, 14, 60}, {37, 13, 61}},
      {12, {37, 14, 60}, {107, 107, 107}},   {20, {37, 14, 60}, {555, 555, 555}},
      {21, {37, 14, 60}, {623, 646, 600}},   {22, {104, 104, 104}, {623, 646, 600}},
      {30, {536, 536, 536}, {623, 646, 600}}, {31, {604, 627, 580}, {623, 646, 600}},
      {32, {604, 627, 580}, {554, 554, 554}}, {40, {604, 627, 580}, {106, 106, 106}},
  };
  for (const Row& r : rows) {
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(s.aBoard_Top[p][r.sq], r.top[p - 1]) << "square " << r.sq << " player " << p;
      EXPECT_EQ(s.aBoard_Left[p][r.sq], r.left[p - 1]) << "square " << r.sq << " player " << p;
    }
  }
  for (int sq = 3; sq <= 10; ++sq) EXPECT_EQ(s.aBoard_Top[1][sq - 1] - s.aBoard_Top[1][sq], 54);
  for (int sq = 33; sq <= 40; ++sq) EXPECT_EQ(s.aBoard_Left[2][sq - 1] - s.aBoard_Left[2][sq], 56);
}

TEST(Board, InitBoardResetsOwnershipAndTicketsOnly) {
  GameState s = FreshBoard();
  for (int i = 0; i <= kSquares; ++i) {
    s.aBoard_Owner[i] = 2;
    s.aBoard_StatNum[i] = 3;
  }
  for (int p = 0; p <= kMaxPlayers; ++p) {
    s.flagLucky[p] = s.flagWooJu[p] = s.flagExitBlackHall[p] = true;
    s.aBlackHallCount[p] = 2;
    s.aMoney_Hyn[p] = 123;
    s.aPosition_Hyn[p] = 17;
    s.aPlayer_PaSan[p] = true;
  }
  s.aPlayer_Name[1] = "똠";
  s.nPlayer_Hyn = 2;
  s.aDoubleCount = 1;
  s.flagMonopoly = true;

  InitBoard(s);

  for (int i = 0; i <= kSquares; ++i) {
    EXPECT_EQ(s.aBoard_Owner[i], 0);
    EXPECT_EQ(s.aBoard_StatNum[i], 0);
  }
  for (int p = 0; p <= kMaxPlayers; ++p) {
    EXPECT_FALSE(s.flagLucky[p] || s.flagWooJu[p] || s.flagExitBlackHall[p]);
    EXPECT_EQ(s.aBlackHallCount[p], 0);
    EXPECT_EQ(s.aMoney_Hyn[p], 123);
    EXPECT_EQ(s.aPosition_Hyn[p], 17);
    EXPECT_TRUE(s.aPlayer_PaSan[p]);
  }
  EXPECT_EQ(s.aPlayer_Name[1], "똠");
  EXPECT_EQ(s.nPlayer_Hyn, 2);
  EXPECT_EQ(s.aDoubleCount, 1);
  EXPECT_TRUE(s.flagMonopoly);
}

}  // namespace
}  // namespace zelvanta
