/*
 * Checks the rules that run when a token stops on a square, and the answers a player can give to
 * the offer that may follow. LandOn records the position and resolves the landing, which changes
 * the state, fills the sheet and logs cues and token moves through the recording effects.
 * AnswerYes, AnswerNo or CloseWithoutAnswer then settle an open offer from the same sheet. Many
 * tests are tables whose rows start from a fresh SetUp, giving three persons 500 each on square 1.
 */
#include "landing/Landing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "landing/CardDecks.h"
#include "landing/LandingTexts.h"
#include "model/Board.h"
#include "model/Money.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

using Cues = std::vector<std::string>;

// State, effects and sheet are shared by all the steps of a test. SetUp renews only the state, so
// loops clear fx.log themselves, and set sheet.offerKind to 0 where a row expects no kind.
class LandingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = GameState{};
    InitBoard(s);
    s.playerCount = 3;
    s.playerName = {"", "해돌이", "달순이", "별똥이"};
    for (int p = 1; p <= 3; ++p) {
      s.playerType[p] = kHuman;
      // Cash and previous cash start equal, so a test can tell whether a payment recorded the
      // amount held before it.
      s.cash[p] = s.previousCash[p] = 500;
      s.position[p] = s.previousPosition[p] = 1;
    }
  }

  // Player p's token has just stopped on sq; the dialog is prepared.
  LandingSheet& LandOn(int p, int sq, int die1 = 2, int die2 = 3) {
    s.currentPlayer = p;
    // The position must be recorded first: the rules act on the square where the token now stands,
    // and the header shows the square it came from. The dice do not decide the square.
    RecordPosition(s, p, sq);
    RunAtOnce(ResolveLanding(s, fx, random, die1, die2, sheet));
    return sheet;
  }

  // Compares the four texts of the dialog and its mode: 1 only informs, 2 asks a yes-or-no
  // question. For an offer the remainder is what would be left after a yes, not the present cash.
  void ExpectLines(const std::string& label, const std::string& amount, const std::string& remainder,
                   const std::string& message, int mode) {
    EXPECT_EQ(Texts().amountLabel, label);
    EXPECT_EQ(Texts().amountText, amount);
    EXPECT_EQ(Texts().remainderText, remainder);
    EXPECT_EQ(Texts().message, message);
    EXPECT_EQ(sheet.answerMode, mode);
  }

  // Made anew from state and sheet at each call, so it has to be read before the next SetUp or
  // landing.
  LandingTexts Texts() const { return DescribeLanding(s, sheet); }

  GameState s;
  testing::RecordingEffects fx;
  Random random{7};
  LandingSheet sheet;
};

// ---------------------------------------------------------------- header

TEST_F(LandingTest, HeaderShowsRollMoveOwnerAndCash) {
  // Above 999 to show the thousands separator. The landing charges rent to player 3, yet the
  // header must still show this amount.
  s.cash[2] = 1250;
  s.doublesInARow = 2;
  s.position[2] = 5;
  s.owner[12] = s.owner[13] = 3;
  s.buildings[12] = 2;
  LandOn(2, 12, 3, 3);
  EXPECT_EQ(sheet.player, 2);
  EXPECT_EQ(sheet.square, 12);
  EXPECT_EQ(Texts().playerName, "달순이");
  EXPECT_EQ(Texts().countLine, "  3+3=6 더블!!!");
  EXPECT_EQ(Texts().doubleLine, "더블: 2회");
  EXPECT_EQ(Texts().moveLine, "(5)⇒(12)");
  EXPECT_EQ(Texts().ownerLine, "[3]별똥이");
  EXPECT_EQ(Texts().monopolyMark, "○");
  EXPECT_EQ(Texts().cashText, "1,250 만원") << "the cash before the rent";
  EXPECT_EQ(sheet.cardSquare, 12);
  EXPECT_EQ(sheet.buildingCount, 2);

  // Uses the same sheet again: the owner, the monopoly mark, the double and the building count of
  // the first landing must all be gone.
  LandOn(1, 40, 2, 5);
  EXPECT_EQ(Texts().countLine, "  2+5=7");
  EXPECT_EQ(Texts().ownerLine, "Ⅹ");
  EXPECT_EQ(Texts().monopolyMark, "Ⅹ");
  EXPECT_EQ(sheet.buildingCount, 0);
}

// Player 2 owns all four spaceships and both stars, and still neither group gets the mark.
TEST_F(LandingTest, MonopolyMarkOnlyOnWholeLandPairs) {
  for (int ship : {6, 16, 26, 36}) s.owner[ship] = 2;
  s.owner[32] = s.owner[33] = 2;
  LandOn(2, 6);
  EXPECT_EQ(Texts().monopolyMark, "Ⅹ");
  LandOn(2, 32);
  EXPECT_EQ(Texts().monopolyMark, "Ⅹ");

  struct Case {
    int owner12, owner13;
    bool monopoly;
  };
  // The last row matters: two lands that both belong to the bank, owner 0, have equal owners but
  // are no monopoly.
  const Case cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {1, 2, false}, {0, 0, false}};
  for (const Case& c : cases) {
    s.owner[12] = c.owner12;
    s.owner[13] = c.owner13;
    EXPECT_EQ(IsMonopoly(s, 12), c.monopoly) << c.owner12 << "/" << c.owner13;
    EXPECT_EQ(IsMonopoly(s, 13), c.monopoly) << c.owner12 << "/" << c.owner13;
  }
  EXPECT_FALSE(IsMonopoly(s, 6));
  EXPECT_FALSE(IsMonopoly(s, 1));
}

TEST_F(LandingTest, OwnerInStationGoesByTheTokenOnly) {
  s.position[2] = 11;
  EXPECT_TRUE(IsOwnerInStation(s, 2)) << "however the token got there";
  EXPECT_FALSE(IsOwnerInStation(s, 1));
  s.visitedStation[3] = true;
  EXPECT_FALSE(IsOwnerInStation(s, 3)) << "the flag of an earlier visit does not count";
  // Entry 0 is put on the station on purpose, as unowned squares have owner 0 and must not count
  // as waived.
  s.position[0] = 11;
  EXPECT_FALSE(IsOwnerInStation(s, 0)) << "the bank is never on the station";
}

// Each square number runs the rule of its kind in the catalogue.
TEST_F(LandingTest, EverySquareRunsTheRuleOfItsKind) {
  // The expected text is chosen by the catalogue's kind, so the loop covers every square without a
  // list of numbers. All squares belong to the bank here, so lands, ships and stars make an offer.
  for (int sq = 1; sq <= kSquares; ++sq) {
    SetUp();
    fx.log.clear();
    LandOn(1, sq);
    const std::string& name = Catalogue().squareName[sq];
    std::string expected;
    switch (Catalogue().kind[sq]) {
      case kLand:
        expected = "토지를 구매 할까요??? ";
        break;
      case kFund:
        expected = name + " 지불합니다!!!";
        break;
      case kMoon:
        // No card was queued, and the recording effects then hand over card 1.
        expected = CardText(kMoonDeck, 1);
        break;
      case kEarth:
        expected = CardText(kEarthDeck, 1);
        break;
      case kSpaceship:
        expected = "[" + name + "]우주선을 구매 할까요???";
        break;
      case kStar:
        expected = "[" + name + "]을 구매 할까요??? ";
        break;
      case kSpaceStation:
        expected = "머물러 있는 동안 임대료 수익 없음!!!";
        break;
      case kBlackHole:
        expected = "더블이 나올때 까지 3회 머무릅니다!!!";
        break;
      case kStart:
        expected = "처음으로 돌아왔습니다!!!";
        break;
      case kGoToStart:
        expected = "출발로 갑니다!!!";
        break;
    }
    EXPECT_EQ(Texts().message, expected) << sq;
  }
}

// ---------------------------------------------------------------- special squares

TEST_F(LandingTest, StartSquareShowsNoAmount) {
  s.cash[1] = 580;  // the walk onto the start paid the bonus already
  LandOn(1, 1);
  ExpectLines("임대료 ", "0 만원", "580 만원", "처음으로 돌아왔습니다!!!", 1);
  EXPECT_EQ(fx.Cues(), Cues{"수고하였습니다"});
  EXPECT_EQ(s.cash[1], 580);
  // An amount of 0 is recorded like a payment: SetUp left 500 here, and the landing brings it up
  // to the current 580.
  EXPECT_EQ(s.previousCash[1], 580);
  EXPECT_EQ(s.position[1], 1);
  EXPECT_EQ(s.previousPosition[1], 1);
}

// The fee is taken without looking at the cash: 20 less 80 leaves -60.
TEST_F(LandingTest, FundsTakeTheirFeeEvenIntoDebt) {
  struct Case {
    int sq;
    int32_t cash, after;
    const char *label, *amount, *remainder, *message;
  };
  const Case cases[] = {
      {4, 20, -60, "환경기금 ", "-80 만원", "-60 만원", "환경기금 지불합니다!!!"},
      {38, 500, 470, "적십자 회비 ", "-30 만원", "470 만원", "적십자 회비 지불합니다!!!"},
  };
  for (const Case& c : cases) {
    SetUp();
    fx.log.clear();
    s.cash[1] = c.cash;
    LandOn(1, c.sq);
    ExpectLines(c.label, c.amount, c.remainder, c.message, 1);
    EXPECT_EQ(s.cash[1], c.after) << c.sq;
    EXPECT_EQ(s.previousCash[1], c.cash) << c.sq;
    // The landing records the square a second time, so the previous position becomes the square
    // itself instead of the 1 from SetUp.
    EXPECT_EQ(s.previousPosition[1], c.sq) << c.sq;
    EXPECT_EQ(fx.Cues(), Cues{"고맙습니다"});
    for (int other : {2, 3}) EXPECT_EQ(s.cash[other], 500) << "the fee goes to no player";
  }
}

// Stopping here by dice sets the visit flag, unlike a card move to the same square.
TEST_F(LandingTest, SpaceStationMarksTheVisit) {
  LandOn(1, 11);
  ExpectLines("우주정거장 임대료", "0 만원", "500 만원", "머물러 있는 동안 임대료 수익 없음!!!", 1);
  EXPECT_TRUE(s.visitedStation[1]);
  EXPECT_EQ(s.cash[1], 500);
  EXPECT_EQ(s.position[1], 11);
  EXPECT_EQ(fx.Cues(), Cues{"아이고"});
}

TEST_F(LandingTest, GoToStartJumpsHomeWithEighty) {
  s.position[1] = 15;
  LandOn(1, 21);
  EXPECT_EQ(Texts().moveLine, "(15)⇒(21)") << "written before the jump";
  ExpectLines(" [출발]통과축하금", "80 만원", "580 만원", "출발로 갑니다!!!", 1);
  EXPECT_EQ(fx.Lines("place:"), Cues{"place:1:1"});
  EXPECT_EQ(s.position[1], 1);
  // The jump is recorded as a move from 21 to 1, so the 15 before it is no longer kept in the
  // state.
  EXPECT_EQ(s.previousPosition[1], 21);
  EXPECT_EQ(s.cash[1], 580);
  EXPECT_EQ(s.previousCash[1], 500);
  EXPECT_EQ(fx.Cues(), Cues{"수고했어요"});
}

TEST_F(LandingTest, BlackHoleStartsTheStayAfterAScreamAndASecond) {
  LandOn(3, 31);
  ExpectLines("블랙홀", "0 만원", "500 만원", "더블이 나올때 까지 3회 머무릅니다!!!", 1);
  // The order is part of the rule: the scream, a wait of 1000, and only then the token is placed.
  EXPECT_EQ(fx.log, (Cues{"wave:비명소리:0", "wait:1000", "place:3:31"}));
  EXPECT_EQ(s.blackHoleStay[3], 1);
  EXPECT_EQ(s.position[3], 31);
  EXPECT_EQ(s.previousPosition[3], 31);
  EXPECT_EQ(s.cash[3], 500);

  // A count of 2 must become 3; a rule that set it to 1 would pass the first half of this test but
  // not this one.
  s.blackHoleStay[3] = 2;
  LandOn(3, 31);
  EXPECT_EQ(s.blackHoleStay[3], 3) << "the count is raised, not set";
}

// ---------------------------------------------------------------- land purchase

TEST_F(LandingTest, PurchaseOfferDependsOnComputerReserve) {
  struct Case {
    int type;
    int32_t cash;
    bool offered;
    const char* remainder;
    int32_t afterYes;
  };
  const Case cases[] = {
      {kComputer, 100, false, "100 만원", 100},
      {kComputer, 101, true, "-59 만원", -59},
      {kHuman, 10, true, "-150 만원", -150},
      {kHuman, 1000, true, "840 만원", 840},
  };
  for (const Case& c : cases) {
    SetUp();
    fx.log.clear();
    s.playerType[1] = c.type;
    s.cash[1] = c.cash;
    // Differs from 40, so the check of previousPosition below shows that the landing square was
    // recorded again.
    s.position[1] = 35;
    LandOn(1, 40);
    if (c.offered) {
      ExpectLines("[쌍둥이자리] 토지 구매금액 ", "160 만원", c.remainder, "토지를 구매 할까요??? ", 2);
      EXPECT_EQ(sheet.offerKind, kBuyLand);
    } else {
      ExpectLines("구매금액 ", "0 만원", c.remainder, "잔금(100만원 이하)이 적어서 토지구매안함...", 1);
    }
    EXPECT_EQ(s.cash[1], c.cash) << "nothing is charged before the answer";
    // Also called in the row without an offer, where a yes must change neither cash nor owner.
    RunAtOnce(AnswerYes(s, fx, sheet));
    EXPECT_EQ(s.cash[1], c.afterYes) << c.cash;
    EXPECT_EQ(s.owner[40], c.offered ? 1 : 0) << c.cash;
    if (c.offered) {
      EXPECT_EQ(s.previousCash[1], c.cash);
      EXPECT_EQ(s.position[1], 40);
      EXPECT_EQ(s.previousPosition[1], 40);
      EXPECT_EQ(fx.Cues(), Cues{"잘했습니다"});
    }
  }
}

// Closing after a no must not count as a second answer; neither call touches land or cash, and no
// cue sounds.
TEST_F(LandingTest, DecliningOrClosingLeavesTheLandWithTheBank) {
  LandOn(1, 40);
  AnswerNo(s, fx, sheet);
  CloseWithoutAnswer(s, fx, sheet);
  EXPECT_EQ(s.owner[40], 0);
  EXPECT_EQ(s.cash[1], 500);
  EXPECT_TRUE(fx.Cues().empty());
}

TEST_F(LandingTest, AKindLeftFromAnEarlierOfferIsNeverApplied) {
  LandOn(1, 40);
  ASSERT_EQ(sheet.offerKind, kBuyLand);
  // The fund square asks nothing but leaves offerKind as it was, so the kind alone does not tell
  // whether an offer is open. HasOffer must be asked first.
  LandOn(1, 4);
  EXPECT_EQ(sheet.offerKind, kBuyLand) << "the kind is kept like the dialog's field";
  EXPECT_FALSE(sheet.HasOffer());
  RunAtOnce(AnswerYes(s, fx, sheet));
  EXPECT_EQ(s.owner[4], 0);
  // 500 less the fund's fee of 80; the yes took nothing more.
  EXPECT_EQ(s.cash[1], 420);
}

// ---------------------------------------------------------------- building

TEST_F(LandingTest, OwnLandOffersTheNextBuilding) {
  struct Case {
    int32_t built;
    const char *label, *amount, *remainder, *message;
    int mode;
    int32_t kind, builtAfterYes, cashAfterYes;
    Cues log;
  };
  const Case cases[] = {
      {0,
       "기지 1개 건설 비용 ",
       "-20 만원",
       "480 만원",
       "기지 1개 건설할까요???",
       2,
       kBuildBase,
       1,
       480,
       {"wave:훌륭합니다:0"}},
      {2,
       "기지 3개 건설 비용 ",
       "-20 만원",
       "480 만원",
       "기지 3개 건설할까요???",
       2,
       kBuildBase,
       3,
       480,
       {"wave:훌륭합니다:0"}},
      {3,
       "호텔 건설비용 ",
       "-40 만원",
       "460 만원",
       "호텔을 건설할까요???",
       2,
       kBuildHotel,
       4,
       460,
       {"wave:박수소리:0", "wait:2000"}},
      {4, "구매금액 ", "0 만원", "500 만원", "더 이상 건설할 기지가 없습니다!!!", 1, 0, 4, 500, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    s.owner[2] = 1;
    s.buildings[2] = c.built;
    // The sheet outlives SetUp, and the row with 4 buildings expects kind 0; without this line it
    // would see the kind of the row before.
    sheet.offerKind = 0;
    LandOn(1, 2);
    // Cleared after the landing, so the log compared below holds only what the answer caused.
    fx.log.clear();
    ExpectLines(c.label, c.amount, c.remainder, c.message, c.mode);
    EXPECT_EQ(sheet.offerKind, c.kind) << c.built;
    RunAtOnce(AnswerYes(s, fx, sheet));
    EXPECT_EQ(s.buildings[2], c.builtAfterYes) << c.built;
    EXPECT_EQ(s.cash[1], c.cashAfterYes) << c.built;
    EXPECT_EQ(s.owner[2], 1) << c.built;
    EXPECT_EQ(fx.log, c.log) << c.built;
  }
}

// With the option on, squares 2 and 3 must have the same owner before anything can be built on
// either. That check comes before the computer's reserve: a computer with 50 and no monopoly gets
// the monopoly message. With the monopoly check out of the way, 100 is refused and 101 is offered,
// as for land.
TEST_F(LandingTest, BuildingNeedsTheWholePairOnlyWithTheMonopolyOption) {
  struct Case {
    bool option;
    int partnerOwner;
    int type;
    int32_t cash;
    const char* message;
  };
  const Case cases[] = {
      {true, 0, kHuman, 500, "토지가 [독점]되어 있지 않으므로 기지건설 불가 !!!"},
      {true, 2, kHuman, 500, "토지가 [독점]되어 있지 않으므로 기지건설 불가 !!!"},
      {true, 0, kComputer, 50, "토지가 [독점]되어 있지 않으므로 기지건설 불가 !!!"},
      {true, 1, kHuman, 500, "기지 1개 건설할까요???"},
      {false, 0, kHuman, 500, "기지 1개 건설할까요???"},
      {false, 0, kComputer, 100, "잔금(100만원 이하)이 적어서 기지건설 안함..."},
      {true, 1, kComputer, 101, "기지 1개 건설할까요???"},
  };
  for (const Case& c : cases) {
    SetUp();
    s.buildingNeedsMonopoly = c.option;
    s.owner[2] = 1;
    s.owner[3] = c.partnerOwner;
    s.playerType[1] = c.type;
    s.cash[1] = c.cash;
    s.position[1] = 1;
    LandOn(1, 2);
    EXPECT_EQ(Texts().message, c.message) << c.option << " " << c.partnerOwner << " " << c.cash;
    // Taken from the text, then checked against the answer mode, so that a question without a yes
    // button, or the reverse, is noticed.
    const bool offered = Texts().message == std::string("기지 1개 건설할까요???");
    EXPECT_EQ(sheet.answerMode, offered ? 2 : 1);
    if (!offered) {
      EXPECT_EQ(Texts().amountLabel, "구매금액 ");
      EXPECT_EQ(Texts().amountText, "0 만원");
    }
  }
  SetUp();
  s.buildingNeedsMonopoly = true;
  s.owner[2] = 1;
  s.position[1] = 1;
  LandOn(1, 2);
  EXPECT_EQ(s.previousPosition[1], 2) << "a refused building still records the square";
}

// ---------------------------------------------------------------- rent

TEST_F(LandingTest, RentTiersDoubleOnlyTheBareLand) {
  struct Case {
    int32_t built;
    bool monopoly;
    int32_t rent;
    const char* what;
  };
  const Case cases[] = {
      {0, false, 1, "토지 임대료"},
      {0, true, 2, "토지 임대료[독점]"},
      {1, false, 3, "토지+기지1개 임대료"},
      {1, true, 4, "토지[독점]+기지1개 임대료"},
      {2, false, 13, "토지+기지2개 임대료"},
      {2, true, 14, "토지[독점]+기지2개 임대료"},
      {3, false, 37, "토지+기지3개 임대료"},
      {3, true, 38, "토지[독점]+기지3개 임대료"},
      {4, false, 101, "토지+호텔 임대료"},
      {4, true, 102, "토지[독점]+호텔 임대료"},
      {9, true, 102, "토지[독점]+호텔 임대료"},
  };
  for (const Case& c : cases) {
    SetUp();
    fx.log.clear();
    s.owner[2] = 2;
    // Without the monopoly the other half of the pair goes to player 3, so both lands are owned
    // but by different players.
    s.owner[3] = c.monopoly ? 2 : 3;
    s.buildings[2] = c.built;
    LandOn(1, 2);
    const std::string what = c.what;
    ExpectLines(what + " ", "-" + MoneyText(c.rent), MoneyText(500 - c.rent), what + "를 지불합니다!!!", 1);
    EXPECT_EQ(s.cash[1], 500 - c.rent) << c.built << c.monopoly;
    EXPECT_EQ(s.previousCash[1], 500);
    EXPECT_EQ(s.cash[2], 500 + c.rent) << c.built << c.monopoly;
    EXPECT_EQ(s.previousCash[2], 500);
    EXPECT_EQ(s.cash[3], 500);
    EXPECT_EQ(s.previousPosition[1], 2);
    // A count above 4 is charged as a hotel and written back as 4: the row with 9 buildings ends
    // with 4.
    EXPECT_EQ(s.buildings[2], c.built > 4 ? 4 : c.built);
    EXPECT_TRUE(fx.Cues().empty());
  }
}

// The waiver comes before the ticket: even with a hotel on a complete pair no question is asked,
// and the payer keeps the ticket for another time.
TEST_F(LandingTest, OwnerOnTheStationWaivesAnyRentAndTheTicketStays) {
  s.owner[40] = 2;
  s.owner[39] = 2;
  s.buildings[40] = 4;
  s.position[2] = 11;
  s.rentTicket[1] = true;
  LandOn(1, 40);
  ExpectLines("임대료 ", "0 만원", "500 만원", "소유권자가 [우주정거장]에 있어 임대료 없음!!", 1);
  EXPECT_EQ(fx.Cues(), Cues{"야호"});
  EXPECT_EQ(s.cash[1], 500);
  EXPECT_EQ(s.cash[2], 500);
  EXPECT_TRUE(s.rentTicket[1]);
}

// The two halves of the payment are separate. The owner gets 22 during the landing, and only the
// payer's side waits in pendingRent. A yes uses up the ticket and leaves the payer at 500; a no or
// a close takes the 22, leaves 478 and keeps the ticket.
TEST_F(LandingTest, LuckyTicketQuestionPaysTheOwnerAtOnce) {
  enum Answer { kYes, kNo, kClose };
  struct Case {
    Answer answer;
    int32_t payerAfter;
    bool ticketAfter;
  };
  const Case cases[] = {{kYes, 500, false}, {kNo, 478, true}, {kClose, 478, true}};
  for (const Case& c : cases) {
    SetUp();
    fx.log.clear();
    s.owner[40] = 2;
    s.rentTicket[1] = true;
    LandOn(1, 40);
    ExpectLines("토지 임대료 ", "-22 만원", "478 만원", "임대료를 [행운권]으로 지불할까요???", 2);
    EXPECT_EQ(sheet.offerKind, kPayWithLuckyTicket);
    EXPECT_EQ(sheet.pendingRent, 22);
    EXPECT_EQ(s.cash[2], 522) << "the owner is paid before the answer";
    EXPECT_EQ(s.cash[1], 500);
    switch (c.answer) {
      case kYes:
        RunAtOnce(AnswerYes(s, fx, sheet));
        break;
      case kNo:
        AnswerNo(s, fx, sheet);
        break;
      case kClose:
        CloseWithoutAnswer(s, fx, sheet);
        break;
    }
    EXPECT_EQ(s.cash[1], c.payerAfter) << c.answer;
    EXPECT_EQ(s.rentTicket[1], c.ticketAfter) << c.answer;
    // Still 522, so no answer pays the owner a second time.
    EXPECT_EQ(s.cash[2], 522) << c.answer;
    EXPECT_EQ(fx.Cues(), Cues{"수고했어요"}) << c.answer;
  }
}

// ---------------------------------------------------------------- spaceships and stars

TEST_F(LandingTest, SpaceshipRentGrowsWithTheOwnersFleet) {
  struct Case {
    std::vector<int> fleet;
    int landOn;
    int32_t rent;
  };
  const Case cases[] = {
      {{26}, 26, 10}, {{6, 36}, 6, 20}, {{6, 36}, 36, 20}, {{6, 16, 26}, 16, 40}, {{6, 16, 26, 36}, 36, 80},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int ship : {6, 16, 26, 36}) s.owner[ship] = 2;  // ships of someone else never count
    // Must follow the line above, which gives all four ships to player 2; here the row's fleet
    // passes to player 3 and the rest stays as a distraction.
    for (int ship : c.fleet) s.owner[ship] = 3;
    s.rentTicket[1] = true;
    LandOn(1, c.landOn);
    const std::string name = "[" + Catalogue().squareName[c.landOn] + "]";
    ExpectLines(name + "우주선 임대료 ", "-" + MoneyText(c.rent), MoneyText(500 - c.rent),
                name + "우주선 임대료를 지불합니다!!!", 1);
    EXPECT_EQ(s.cash[1], 500 - c.rent) << c.landOn;
    EXPECT_EQ(s.cash[3], 500 + c.rent) << c.landOn;
    EXPECT_TRUE(s.rentTicket[1]) << "the ticket is only for lands";
  }
}

// There is no SetUp between the two landings, so the amounts add up: the payer goes from 500 to
// 485 and then to 445, and the owner from 500 to 515 and then to 555.
TEST_F(LandingTest, StarRentIsFifteenOrFortyForThePair) {
  s.owner[33] = 2;
  s.rentTicket[1] = true;
  LandOn(1, 33);
  ExpectLines("[견우성] 임대료 ", "-15 만원", "485 만원", "임대료를 지불합니다!!!", 1);
  EXPECT_EQ(s.cash[2], 515);
  EXPECT_TRUE(s.rentTicket[1]);

  // Completes the pair, which raises the rent from 15 to 40 and puts both names in the label.
  s.owner[32] = 2;
  LandOn(1, 32);
  ExpectLines("[견우성/직녀성] 임대료 ", "-40 만원", "445 만원", "임대료를 지불합니다!!!", 1);
  EXPECT_EQ(s.cash[1], 445);
  EXPECT_EQ(s.cash[2], 555);
}

// Covers each outcome except rent: an offer, a computer's refusal at 100 or less, the player's own
// square, and an owner on the station. The amount of a ship offer is shown with a minus, that of a
// star offer without one, though both remainders have the price taken off: 30 less 60 gives -30.
TEST_F(LandingTest, SpaceshipsAndStarsOfferedOwnedAndWaived) {
  struct Case {
    int sq, owner, type;
    int32_t cash;
    const char *label, *amount, *remainder, *message;
    int mode;
    int32_t kind;
  };
  const Case cases[] = {
      {6, 0, kHuman, 500, "[우주선-머큐리] 구매금액 ", "-80 만원", "420 만원", "[우주선-머큐리]우주선을 구매 할까요???",
       2, kBuySpaceship},
      {36, 0, kComputer, 101, "[우주선-갤럭시] 구매금액 ", "-80 만원", "21 만원",
       "[우주선-갤럭시]우주선을 구매 할까요???", 2, kBuySpaceship},
      {6, 0, kComputer, 100, "구매금액 ", "0 만원", "100 만원", "잔금(100만원 이하)이 적어  토지 구매안함...", 1, 0},
      {16, 1, kHuman, 500, "[우주선-비너스] 구매금액 ", "0 만원", "500 만원",
       "[우주선-비너스]은 본인소유의 우주선입니다!!!", 1, 0},
      {26, 2, kHuman, 500, "임대료 ", "0 만원", "500 만원", "소유권자가 [우주정거장]에 있어 임대료 없음!!", 1, 0},
      {32, 0, kHuman, 30, "[직녀성] 구매금액 ", "60 만원", "-30 만원", "[직녀성]을 구매 할까요??? ", 2, kBuyStar},
      {33, 0, kComputer, 100, "구매금액 ", "0 만원", "100 만원", "잔금(100만원 이하)이 적어서 구매안함...", 1, 0},
      {33, 1, kComputer, 500, "[견우성] 구매금액 ", "0 만원", "500 만원", "본인토지입니다!!!", 1, 0},
      {32, 2, kHuman, 500, "임대료 ", "0 만원", "500 만원", "다행!!! 소유권자가 [우주정거장]에 있어 임대료 없음!!!", 1,
       0},
  };
  for (const Case& c : cases) {
    SetUp();
    fx.log.clear();
    s.owner[c.sq] = c.owner;
    // Set for every row, but it only matters where player 2 owns the square.
    s.position[2] = 11;
    s.playerType[1] = c.type;
    s.cash[1] = c.cash;
    sheet.offerKind = 0;
    LandOn(1, c.sq);
    ExpectLines(c.label, c.amount, c.remainder, c.message, c.mode);
    EXPECT_EQ(sheet.offerKind, c.kind) << c.sq;
    // Neither an offer nor a refusal moves money; a purchase would be charged only by a yes.
    EXPECT_EQ(s.cash[1], c.cash) << c.sq;
    EXPECT_EQ(s.cash[2], 500) << c.sq;
    EXPECT_EQ(s.previousPosition[1], c.sq) << "the square is recorded first, whatever follows";
    EXPECT_TRUE(fx.Cues().empty()) << c.sq;
  }
}

// Ships and stars carry no buildings, so buying one sets the count to 0; the 2 put there
// beforehand shows that it is really written.
TEST_F(LandingTest, BuyingAShipOrAStarClearsItsBuildings) {
  for (int sq : {16, 33}) {
    SetUp();
    fx.log.clear();
    s.buildings[sq] = 2;
    s.position[1] = 10;
    LandOn(1, sq);
    RunAtOnce(AnswerYes(s, fx, sheet));
    EXPECT_EQ(s.owner[sq], 1) << sq;
    EXPECT_EQ(s.buildings[sq], 0) << sq;
    EXPECT_EQ(s.cash[1], 500 - Catalogue().price[sq]) << sq;
    EXPECT_EQ(s.previousCash[1], 500) << sq;
    EXPECT_EQ(fx.Cues(), Cues{"잘했습니다"}) << sq;
  }
}

// ---------------------------------------------------------------- panels

TEST_F(LandingTest, PanelsOfThePlayersInTheGameAreRefreshed) {
  RefreshPlayerPanels(s, fx);
  EXPECT_EQ(fx.log, (Cues{"showplayer:1", "showplayer:2", "showplayer:3"}));
  fx.log.clear();
  s.playerCount = 2;
  RefreshPlayerPanels(s, fx);
  EXPECT_EQ(fx.log, (Cues{"showplayer:1", "showplayer:2"}));
}

}  // namespace
}  // namespace zelvanta
