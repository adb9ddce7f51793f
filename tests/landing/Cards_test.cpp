/*
 * Checks what a drawn card does to the drawer, the other players, the token and the dialog. Draw
 * hands one card number to the recording effects, puts the player on a card square and runs the
 * landing to its end. The tests then compare the game state, the log kept by the effects and the
 * texts made from the sheet. A table covers both decks on their three squares; further tests look
 * at the order of the log, who pays, the star trip and the text lookups.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "landing/LandingTexts.h"
#include "model/Board.h"
#include "model/Money.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

using Lines = std::vector<std::string>;

// SetUp is also called by hand inside loops. It resets the state and the effects but neither
// random nor sheet: the next draw fills the sheet again, and random goes on with its sequence.
class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assigned anew before InitBoard, so that tickets, bankrupt marks and black-hole counts of one
    // round cannot reach the next.
    s = GameState{};
    fx = testing::RecordingEffects{};
    InitBoard(s);
    s.playerCount = 3;
    s.playerName = {"", "해돌이", "달순이", "별똥이"};
    for (int p = 1; p <= 3; ++p) {
      s.playerType[p] = kHuman;
      s.cash[p] = s.previousCash[p] = 500;
      s.position[p] = s.previousPosition[p] = 1;
    }
  }

  // Player p lands on card square sq and the picker hands over card n.
  void Draw(int p, int sq, int n) {
    // Must be set before ResolveLanding, because the picker is asked for the card during that
    // call.
    fx.cards = {n};
    s.currentPlayer = p;
    RecordPosition(s, p, sq);
    RunAtOnce(ResolveLanding(s, fx, random, 1, 2, sheet));
  }

  LandingTexts Texts() const { return DescribeLanding(s, sheet); }

  GameState s;
  testing::RecordingEffects fx;
  Random random{11};
  LandingSheet sheet;
};

// Both markers lie outside the squares, which are counted from 1, so no real destination can be
// mistaken for them.
constexpr int kStays = 0;   // the token stays on the card square
constexpr int kAStar = -1;  // Vega or Altair

// One row per card; the three columns are the deck's squares in board order
// (Moon 8, 18, 28; Earth 14, 24, 34).
struct CardCase {
  Deck deck;
  int card;
  // Where the token ends, not what it passes: Moon 8 drawn on 18 reaches 21 and goes on to 1, so
  // its entry is 1.
  std::array<int, 3> destination;
  // The whole change of the drawer's cash, start bonus included: Earth 12 leads from 14 to 23 for
  // 0, but from 24 the way passes square 1 and brings 80.
  std::array<int32_t, 3> amount;
  // Change for each of the other two players. Only Moon 10 has one: -20 each, which makes up the
  // drawer's 40.
  int32_t othersChange;
  std::array<int32_t, 3> blackHoleCount;
  std::array<const char*, 3> cue;
  bool lucky, escape;
};

constexpr std::array<int, 3> kNoMove{kStays, kStays, kStays};
constexpr std::array<int32_t, 3> kNotHeld{0, 0, 0};
constexpr std::array<const char*, 3> kNoCue{"", "", ""};

constexpr std::array<int32_t, 3> Same(int32_t amount) { return {amount, amount, amount}; }
constexpr std::array<int, 3> To(int square) { return {square, square, square}; }

// Moon 8 goes three squares on and Earth 5 three squares back, so both meet the same special
// squares: 8+3 and 14-3 give 11, 18+3 and 24-3 give 21, 28+3 and 34-3 give 31.
const CardCase kCards[] = {
    {kMoonDeck, 1, kNoMove, Same(-28), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 2, kNoMove, Same(40), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 3, kNoMove, Same(10), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 4, kNoMove, Same(-48), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 5, kNoMove, Same(70), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 6, kNoMove, Same(80), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 7, kNoMove, Same(60), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 8, {11, 1, 31}, Same(80), 0, {0, 0, 1}, {"", "야호", "아이고"}, false, false},
    {kMoonDeck, 9, kNoMove, Same(-40), 0, kNotHeld, {"볼링하는소리", "볼링하는소리", "볼링하는소리"}, false, false},
    {kMoonDeck, 10, kNoMove, Same(40), -20, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 11, kNoMove, Same(-80), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 12, kNoMove, Same(-52), 0, kNotHeld, kNoCue, false, false},
    {kMoonDeck, 13, kNoMove, Same(0), 0, kNotHeld, kNoCue, true, false},
    {kEarthDeck, 1, kNoMove, Same(0), 0, kNotHeld, kNoCue, false, true},
    {kEarthDeck, 2, To(36), Same(0), 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 3, kNoMove, Same(80), 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 4, To(16), {0, 80, 80}, 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 5, {11, 1, 31}, {0, 80, 0}, 0, {0, 0, 1}, {"", "야호", "아이고"}, false, false},
    {kEarthDeck, 6, To(12), Same(80), 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 7, To(39), Same(0), 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 8, To(kAStar), {0, 0, 80}, 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 9, kNoMove, Same(0), 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 10, To(40), Same(0), 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 11, kNoMove, Same(60), 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 12, To(23), {0, 80, 80}, 0, kNotHeld, kNoCue, false, false},
    {kEarthDeck, 13, To(26), {0, 0, 80}, 0, kNotHeld, kNoCue, false, false},
};

TEST_F(CardTest, EveryCardOnEveryCardSquare) {
  for (const CardCase& c : kCards) {
    const std::array<int, 3> squares =
        c.deck == kMoonDeck ? std::array<int, 3>{8, 18, 28} : std::array<int, 3>{14, 24, 34};
    for (int i = 0; i < 3; ++i) {
      SetUp();
      const int sq = squares[i];
      Draw(1, sq, c.card);
      const std::string where =
          (c.deck == kMoonDeck ? "Moon " : "Earth ") + std::to_string(c.card) + " on " + std::to_string(sq);

      EXPECT_EQ(fx.Lines("pick:"), Lines{"pick:" + std::to_string(c.deck)}) << where;
      const int destination = c.destination[i];
      if (destination == kStays) {
        EXPECT_EQ(s.position[1], sq) << where;
        EXPECT_TRUE(fx.Lines("place:").empty()) << where;
      } else if (destination == kAStar) {
        EXPECT_TRUE(s.position[1] == 32 || s.position[1] == 33) << where;
        EXPECT_EQ(fx.Lines("place:"), Lines{"place:1:" + std::to_string(s.position[1])}) << where;
      } else {
        EXPECT_EQ(s.position[1], destination) << where;
        // The last placement counts, because a trip through 21 logs two of them, first 21 and then
        // 1.
        EXPECT_EQ(fx.Lines("place:").back(), "place:1:" + std::to_string(destination)) << where;
      }
      EXPECT_EQ(s.blackHoleStay[1], c.blackHoleCount[i]) << where;

      const int32_t amount = c.amount[i];
      EXPECT_EQ(s.cash[1], 500 + amount) << where;
      EXPECT_EQ(s.previousCash[1], 500) << where;
      for (int other : {2, 3}) EXPECT_EQ(s.cash[other], 500 + c.othersChange) << where;
      EXPECT_EQ(s.rentTicket[1], c.lucky) << where;
      EXPECT_EQ(s.escapeTicket[1], c.escape) << where;
      EXPECT_FALSE(s.visitedStation[1]) << where << ": a card move runs no rule of the destination";

      // The label names the card square even when the card has moved the token elsewhere.
      EXPECT_EQ(Texts().amountLabel, Catalogue().squareName[sq] + " 보너스") << where;
      EXPECT_EQ(Texts().amountText, MoneyText(amount)) << where;
      EXPECT_EQ(Texts().remainderText, MoneyText(500 + amount)) << where;
      EXPECT_EQ(Texts().message, CardText(c.deck, c.card)) << where;
      // Mode 1 asks no question: a card that ends on an unowned square such as 12 makes no
      // purchase offer.
      EXPECT_EQ(sheet.answerMode, 1) << where;

      const std::string cue = c.cue[i];
      EXPECT_EQ(fx.Cues(), cue.empty() ? Lines{} : Lines{cue}) << where;
    }
  }
}

TEST_F(CardTest, BonusLabelAndAmountTexts) {
  Draw(1, 8, 1);
  EXPECT_EQ(Texts().amountLabel, "달 보너스");
  EXPECT_EQ(Texts().amountText, "-28 만원");
  EXPECT_EQ(Texts().message, "무리한 비행으로 궤도이탈. 벌금 28만원");
  SetUp();
  Draw(1, 24, 3);
  EXPECT_EQ(Texts().amountLabel, "지구 보너스");
  EXPECT_EQ(Texts().amountText, "80 만원");
  EXPECT_EQ(Texts().message, "우주복권 당첨!!! 80만원 받음");
}

// The whole log is compared, so order matters: the token is shown on 21, the cue sounds, then the
// token goes home. The previous position depends on the card: Moon 8 from 18 leaves 21 there,
// Earth 5 from 24 leaves 24.
TEST_F(CardTest, TripsOfThreeSquaresIntoTheBlackHoleOrHome) {
  struct Case {
    int sq, card;
    Lines log;
    int position, previous;
  };
  const Case cases[] = {
      {28, 8, {"pick:1", "place:1:31", "wave:아이고:0"}, 31, 31},
      {18, 8, {"pick:1", "place:1:21", "wave:야호:0", "place:1:1"}, 1, 21},
      {8, 8, {"pick:1", "place:1:11"}, 11, 8},
      {34, 5, {"pick:2", "place:1:31", "wave:아이고:0"}, 31, 34},
      {24, 5, {"pick:2", "place:1:21", "wave:야호:0", "place:1:1"}, 1, 24},
      {14, 5, {"pick:2", "place:1:11"}, 11, 14},
  };
  for (const Case& c : cases) {
    SetUp();
    Draw(1, c.sq, c.card);
    EXPECT_EQ(fx.log, c.log) << c.sq;
    EXPECT_EQ(s.position[1], c.position) << c.sq;
    EXPECT_EQ(s.previousPosition[1], c.previous) << c.sq;
  }
}

// Each payer loses 20 and the drawer gains the sum: 500+20+20 is 540 with three players, 520 with
// two.
TEST_F(CardTest, ExplorationChargesEveryOtherPlayerInTheGame) {
  struct Case {
    int players, drawer;
    std::array<int32_t, 4> cash;
  };
  const Case cases[] = {
      {3, 3, {0, 480, 480, 540}},
      {3, 1, {0, 540, 480, 480}},
      {2, 2, {0, 480, 520, 500}},
  };
  for (const Case& c : cases) {
    SetUp();
    s.playerCount = c.players;
    s.bankrupt[3] = c.players == 2;
    Draw(c.drawer, 18, 10);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(s.cash[p], c.cash[p]) << c.players << " players, player " << p;
  }
  // A player already out of the game pays nothing, and the drawer is paid
  // only for those who did.
  SetUp();
  s.bankrupt[2] = true;
  Draw(1, 28, 10);
  EXPECT_EQ(s.cash[2], 500);
  EXPECT_EQ(s.cash[3], 480);
  EXPECT_EQ(s.cash[1], 520);
  EXPECT_EQ(Texts().amountText, "20 만원");
}

// The drawer's 4 buildings on square 2 and 2 on square 12 bring 60 together; the 3 on square 13
// belong to player 2 and do not count. In the table above the same card gives 0, as nobody has
// built there.
TEST_F(CardTest, RepairsCountTheDrawersBuildings) {
  s.owner[2] = 1;
  s.buildings[2] = 4;
  s.owner[12] = 1;
  s.buildings[12] = 2;
  s.owner[13] = 2;
  s.buildings[13] = 3;
  Draw(1, 34, 9);
  EXPECT_EQ(s.cash[1], 560);
  EXPECT_EQ(Texts().amountText, "60 만원");
  EXPECT_EQ(s.cash[2], 500);
}

// One draw shows only one star, so 40 are collected. This relies on SetUp leaving random alone;
// starting it anew for every draw would repeat the same choice.
TEST_F(CardTest, StarTripGoesToEitherStar) {
  std::set<int> reached;
  for (int i = 0; i < 40; ++i) {
    SetUp();
    Draw(2, 34, 8);
    reached.insert(s.position[2]);
  }
  EXPECT_EQ(reached, (std::set<int>{32, 33}));
}

TEST(CardDecks, DecksTextsAndTitles) {
  GameState s;
  InitBoard(s);
  for (int sq : {8, 18, 28}) EXPECT_EQ(DeckOfSquare(sq), kMoonDeck) << sq;
  for (int sq : {14, 24, 34}) EXPECT_EQ(DeckOfSquare(sq), kEarthDeck) << sq;
  EXPECT_EQ(CardText(kMoonDeck, 13), "행운권 - 1번 임대료를 지불하지 않함");
  EXPECT_EQ(CardText(kEarthDeck, 13), "쥬피터로 전진. 출발통과때 80만원 받음.");
  // Card numbers run from 1 to 13; numbers outside that range, or a deck that is neither of the
  // two, give an empty text.
  EXPECT_EQ(CardText(kEarthDeck, 0), "");
  EXPECT_EQ(CardText(kMoonDeck, 14), "");
  EXPECT_EQ(CardText(static_cast<Deck>(3), 1), "");
  EXPECT_EQ(DeckTitle(kMoonDeck), "달에 도착하였습니다... 보너스 하나를 선택하세요!!!");
  EXPECT_EQ(DeckTitle(kEarthDeck), "지구에 도착하였습니다... 보너스 하나를 선택하세요!!!");
}

}  // namespace
}  // namespace zelvanta
