#include "flow/StrongSeat.h"

#include <gtest/gtest.h>

#include "flow/HeadlessGame.h"
#include "flow/HintTexts.h"
#include "flow/Lookahead.h"
#include "landing/Landing.h"
#include "model/Board.h"
#include "model/Money.h"
#include "support/RecordingEffects.h"
#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

// A few short looks ahead: enough to tell a ruinous answer, and quick.
constexpr LookaheadBudget kTiny{8, 30};

class StrongSeatTest : public ::testing::Test {
 protected:
  StrongSeatTest() {
    InitBoard(s);
    s.playerCount = 2;
    s.currentPlayer = 1;
    s.playerType = {0, kComputer, kComputer, 0};
    s.playerLevel = {0, kStrongLevel, 0, 0};
    s.cash = {0, 500, 500, 0};
    s.position = {0, 1, 1, 1};
    s.bankrupt[3] = true;
  }

  GameState s;
  StrongSeat seat{kTiny};
};

// Seeded games with a strong seat replay exactly: its rollouts draw from the
// situation, never from the game's own dice.
TEST_F(StrongSeatTest, SeededGamesReplayExactly) {
  const auto play = [](uint64_t seed) {
    HeadlessGame game(seed, 2);
    StrongSeat strong(kTiny);
    game.SetSeat(2, strong, kStrongLevel);
    const HeadlessResult r = game.Play(20000);
    return std::tuple(r.turns, r.winner, game.state().cash, game.state().owner, game.state().buildings);
  };
  for (const uint64_t seed : {3u, 11u}) EXPECT_EQ(play(seed), play(seed)) << "seed " << seed;
}

// The same situation is judged alike whatever was played before it and
// whatever the program's own random source holds; another situation may not be.
TEST_F(StrongSeatTest, JudgesASituationAloneAndAlike) {
  s.owner[2] = 1;
  s.owner[32] = 1;
  s.position[1] = 4;
  const Offer offer{kBuyLand, 1, 4, Catalogue().price[4]};
  GameState elsewhere = s;
  elsewhere.previousCash = {0, 1, 2, 3};
  const Judgement first = seat.JudgeOffer(s, offer);
  const Judgement again = StrongSeat(kTiny).JudgeOffer(elsewhere, offer);
  ASSERT_EQ(first.choices.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(first.choices[i].value, again.choices[i].value);
    EXPECT_DOUBLE_EQ(first.choices[i].chance, again.choices[i].chance);
    EXPECT_GE(first.choices[i].chance, 0.0);
    EXPECT_LE(first.choices[i].chance, 1.0);
  }
  EXPECT_NE(SituationSeed(s, 1), SituationSeed(elsewhere, 2));
  GameState richer = s;
  richer.cash[2] += 1;
  EXPECT_NE(SituationSeed(s, 1), SituationSeed(richer, 1));
  EXPECT_EQ(SituationSeed(s, 1), SituationSeed(elsewhere, 1));
}

// Only the bank buys, at its own value, one of the seller's deeds; without
// deeds the seat gives up only when it has no cash.
TEST_F(StrongSeatTest, SellsOnlyToTheBankAtItsValue) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> deeds;  // square, buildings
    int32_t cash;
    SaleAnswer::Kind kind;
  };
  const Case cases[] = {
      {"one deed", {{40, 0}}, -20, SaleAnswer::kSell},
      {"a star, a ship and built lands", {{32, 0}, {6, 0}, {2, 2}, {4, 4}}, -300, SaleAnswer::kSell},
      {"nothing left and no cash: gives up", {}, 0, SaleAnswer::kGiveUp},
      {"nothing left but cash: nothing to do", {}, 20, SaleAnswer::kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.owner.fill(0);
    s.buildings.fill(0);
    for (const auto& [square, built] : c.deeds) {
      s.owner[square] = 1;
      s.buildings[square] = built;
    }
    s.cash[1] = c.cash;
    const SaleAnswer answer = seat.RaisesCash(s, 1);
    EXPECT_EQ(answer.kind, c.kind);
    if (c.kind != SaleAnswer::kSell) continue;
    EXPECT_EQ(answer.buyer, kBank);
    EXPECT_EQ(s.owner[answer.square], 1);
    EXPECT_EQ(answer.price, BankValue(s, answer.square));
    EXPECT_EQ(seat.JudgeSale(s, 1).choices.size(), c.deeds.size()) << "every deed weighed once";
  }
}

// The fixed-rule computer is spared offers below its reserve; the strong one
// is made them and weighs them itself.
TEST_F(StrongSeatTest, IsOfferedWhatTheRulesComputerIsSpared) {
  testing::RecordingEffects fx;
  Random random(1);
  s.cash[1] = 80;
  s.position[1] = 2;
  for (const int32_t level : {0, kStrongLevel}) {
    s.playerLevel[1] = level;
    GameState copy = s;
    LandingSheet sheet;
    RunAtOnce(ResolveLanding(copy, fx, random, 1, 0, sheet));
    EXPECT_EQ(sheet.HasOffer(), level == kStrongLevel) << "level " << level;
  }
}

// Paying a rent it cannot afford would ruin it: the ticket is spent.
TEST_F(StrongSeatTest, SpendsTheRentTicketRatherThanGoUnder) {
  s.owner[40] = 2;
  s.owner[39] = 2;
  s.buildings[40] = 4;
  s.position[1] = 40;
  s.cash[1] = 120;
  s.rentTicket[1] = true;
  const int32_t rent = 2 * Catalogue().landRent[40] + Catalogue().hotelRent[40];
  ASSERT_GT(rent, s.cash[1]);
  s.cash[2] += rent;  // the owner is paid before the question
  const Offer offer{kPayWithLuckyTicket, 1, 40, rent};
  const Judgement j = seat.JudgeOffer(s, offer);
  EXPECT_EQ(j.BestValue(), 1);
  EXPECT_TRUE(seat.AcceptsOffer(s, offer));
}

// A duel of two answers spends its games only while the verdict is open:
// answers that change nothing are settled in the first round, a windfall wins
// early, and neither ever plays past the budget.
TEST_F(StrongSeatTest, DuelStopsOnceTheVerdictIsPlain) {
  constexpr int kBudget = 1024;
  struct Case {
    const char* what;
    int32_t windfall;  // given to player 1 by the challenging answer
    bool prevails;
  };
  const Case cases[] = {{"the same answer twice", 0, false}, {"a windfall", 5000, true}, {"a loss", -400, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t situation = SituationSeed(s, 7);
    AnswerGames standing(s, 1, situation, kTiny.depth, [](HeadlessGame&) {});
    AnswerGames challenger(s, 1, situation, kTiny.depth,
                           [&c](HeadlessGame& game) { game.mutableState().cash[1] += c.windfall; });
    EXPECT_EQ(ChallengerPrevails(challenger, standing, kBudget), c.prevails);
    EXPECT_EQ(challenger.outcomes().size(), standing.outcomes().size());
    EXPECT_LT(challenger.outcomes().size(), static_cast<size_t>(kBudget) / 4);
  }
}

TEST_F(StrongSeatTest, ChancesFavourTheRichAndEndWithTheWinner) {
  for (const int sq : {2, 4, 7, 9, 12, 14, 32, 33}) {
    s.owner[sq] = 1;
    s.buildings[sq] = Catalogue().kind[sq] == kLand ? 4 : 0;
  }
  s.cash = {0, 900, 150, 0};
  const auto chances = WinChances(s, kTiny);
  EXPECT_GT(chances[1], 0.7);
  EXPECT_NEAR(chances[1] + chances[2], 1.0, 1e-9);
  s.bankrupt[2] = true;
  s.gameOver = true;
  EXPECT_DOUBLE_EQ(WinChances(s, kTiny)[1], 1.0);
}

TEST(HintTexts, NameTheChoiceAndEveryChance) {
  const Judgement yes{{{1, 0.623}, {0, 0.55}}, 0};
  const Judgement keep{{{1, 0.3}, {0, 0.41}}, 1};
  EXPECT_EQ(OfferHintText(yes),
            "고수라면 '예'를 고릅니다. 예를 고르면 이길 확률 약 62%, 아니오를 고르면 약 55%입니다.");
  EXPECT_EQ(EscapeHintText(keep), "고수라면 행운권을 아껴 둡니다. 지금 쓰면 이길 확률 약 30%, 아껴 두면 약 41%입니다.");
  const Judgement sale{{{2, 0.2}, {32, 0.35}}, 1};
  const std::string& vega = Catalogue().squareName[32];
  const std::string& second = Catalogue().squareName[2];
  EXPECT_EQ(SaleHintText(sale), "고수라면 " + vega + "을(를) 은행에 팝니다. 팔았을 때 이길 확률: " + vega +
                                    " 약 35%, " + second + " 약 20%.");
  EXPECT_EQ(SaleHintText({}), "팔 수 있는 권리증서가 없습니다.");
}

}  // namespace
}  // namespace zelvanta
