/*
 * Tests what a sale or a bankruptcy does to cash, deeds and buildings, and who may decide it.
 * People act through PrepareSale, Sell and DeclareBankrupt; a computer or a seat played elsewhere
 * is given its answer through AskSeat, and Tick then carries it out after Shown. The recorded log
 * shows which questions and notices came up and in what order. Many tests clear the log after
 * preparing the sale, so that it holds just the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Board.h"
#include "support/RecordingEffects.h"
#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

// Matched character for character against the log, so the runs of spaces count.
const char kAskSell[] = "ask:     현재의   [권리증서]를   판매할까요???      |[권리증서] 판매";
const char kComputerSells[] = "notice:현재의 권리증서를 판매합니다!!!|권리증서 판매|400";

// Player 3 is a computer that starts without cash, so without a deed its answer is to give up.
class SettlementTest : public ::testing::Test {
 protected:
  SettlementTest() : sale(s, fx) {
    InitBoard(s);
    s.playerCount = 3;
    s.currentPlayer = 1;
    s.playerName = {"", "하나", "두리", "로봇"};
    s.playerType = {0, kHuman, kHuman, kComputer};
    s.cash = {0, 500, 300, 0};
    // Starts equal to cash, so a test can tell that a sale stored the amount held before it.
    s.previousCash = s.cash;
  }

  void Own(int p, int square, int stat = 0) {
    s.owner[square] = p;
    s.buildings[square] = stat;
  }

  // The game asks computer p for cash with the rules' answer: its first
  // listed deed to the bank, or giving up with neither deed nor cash.
  void AskComputer(int p) {
    const DeedList deeds = ListDeedsForSale(s, p);
    SaleAnswer answer;
    if (deeds.count > 0) {
      answer = {SaleAnswer::kSell, deeds.square[1], kBank, deeds.value[1]};
    } else if (s.cash[p] <= 0) {
      // A computer with cash but no deeds matches neither branch, and the answer keeps its default
      // kind.
      answer.kind = SaleAnswer::kGiveUp;
    }
    sale.AskSeat(p, answer);
  }

  // One opening of the dialog by the heartbeat: shown, ticked until it asks to
  // close (or gives up after a minute), closed. Returns the ticks it took.
  int RunOpening(int p) {
    AskComputer(p);
    sale.Shown();
    for (int tick = 1; tick <= 60; ++tick) {
      // No test here sets holdWaits, so no wait is held back and a tick can finish within the
      // call.
      if (RunAtOnce(sale.Tick()) == TickOutcome::kClose) {
        sale.Closed();
        return tick;
      }
    }
    // No real tick is numbered 0, so callers can tell a dialog that never asked to close.
    sale.Closed();
    return 0;
  }

  GameState s;
  testing::RecordingEffects fx;
  SaleSession sale;
};

TEST_F(SettlementTest, BuiltLandSoldToTheBankAtItsBankValue) {
  Own(1, 2, 2);
  Own(1, 5);
  sale.PrepareSale(1);
  sale.SelectLine(1);
  ASSERT_EQ(sale.Price(), 44);

  EXPECT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kSold);

  EXPECT_EQ(s.cash[1], 544);
  EXPECT_EQ(s.previousCash[1], 500);
  EXPECT_EQ(s.owner[2], 0);
  EXPECT_EQ(s.buildings[2], 0);
  EXPECT_EQ(fx.Lines("ask:"), (std::vector<std::string>{kAskSell}));
  // A sale ends by redrawing the seller's panel and then the marks on the board. With the bank
  // buying there is no second panel to redraw.
  const std::vector<std::string> after = {fx.log.end() - 2, fx.log.end()};
  EXPECT_EQ(after, (std::vector<std::string>{"showplayer:1", "boardmarks"}));
  // The list is rebuilt for what is left, first line chosen, the bank buying.
  EXPECT_EQ(sale.entryCount, 1);
  EXPECT_EQ(sale.entrySquare[1], 5);
  EXPECT_EQ(sale.Price(), 40);
  EXPECT_EQ(sale.Buyer(), kBank);
  EXPECT_EQ(sale.SellerCash(), "현금 : 544 만원");
}

// The two sides use different amounts: the seller gets 44, the value with two bases, while the
// buyer pays 24 for the land alone and receives it bare.
TEST_F(SettlementTest, BuyingPlayerPaysTheCataloguePriceForTheBareDeed) {
  Own(1, 2, 2);
  sale.PrepareSale(1);
  ASSERT_TRUE(sale.ChooseBuyer(2));

  EXPECT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kSold);

  EXPECT_EQ(s.cash[1], 544);
  EXPECT_EQ(s.cash[2], 300 - 24);
  EXPECT_EQ(s.previousCash[2], 300);
  EXPECT_EQ(s.owner[2], 2);
  EXPECT_EQ(s.buildings[2], 0);
  EXPECT_EQ(sale.Buyer(), kBank);
}

// The star is listed at 60, but the bank pays whatever a person asks, here the highest price the
// field allows.
TEST_F(SettlementTest, HumanMayAskAnyPrice) {
  Own(1, 32);
  sale.PrepareSale(1);
  sale.SetPrice(99999);

  EXPECT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kSold);
  EXPECT_EQ(s.cash[1], 500 + 99999);
  EXPECT_EQ(s.owner[32], 0);
}

TEST_F(SettlementTest, CancelOrAnEmptyListChangesNothing) {
  Own(1, 2, 3);
  sale.PrepareSale(1);
  // The scripted answer cancels the question; with an empty queue the recorder answers OK.
  fx.okAnswers = {false};
  const GameState before = s;

  EXPECT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kDeclined);
  EXPECT_EQ(s.cash, before.cash);
  EXPECT_EQ(s.owner, before.owner);
  EXPECT_EQ(s.buildings, before.buildings);

  // Player 2 owns nothing, so a notice takes the place of the question and there is nothing to
  // confirm.
  sale.PrepareSale(2);
  fx.log.clear();
  EXPECT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kNoDeeds);
  EXPECT_EQ(fx.log, (std::vector<std::string>{"notice:죄송합니다.  판매할 권리증서가 없습니다!!!|권리증서 판매|600"}));
  EXPECT_EQ(s.cash, before.cash);
}

// The type of the player on turn decides, not the seller's: with computer 3 on turn, even a
// person's deed is sold with a notice.
TEST_F(SettlementTest, WhoseTurnItIsDecidesBetweenNoticeAndQuestion) {
  struct Case {
    int turn;
    int seller;
    const char* expected;
  };
  const Case cases[] = {
      {3, 1, kComputerSells},  // a human's deed sold during a computer's turn
      {1, 2, kAskSell},        // another person's deed sold during a human's turn
  };
  s.playerType[2] = kHuman;
  for (const Case& c : cases) {
    s.currentPlayer = c.turn;
    Own(c.seller, 9);
    sale.PrepareSale(c.seller);
    fx.log.clear();
    ASSERT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kSold) << c.turn;
    // The log was cleared after PrepareSale, so its first line is the first thing Sell did.
    EXPECT_EQ(fx.log.front(), c.expected) << c.turn;
  }
}

// A person may look at a computer's deeds but neither sell them nor give up
// for it, in a dialog they opened or in the computer's own.
TEST_F(SettlementTest, APersonDecidesNothingForAComputer) {
  Own(3, 9);
  s.cash[3] = 0;
  const GameState before = s;
  // The first pass opens the dialog as a person would, the second as the computer's own, with a
  // pending answer to sell square 9. Both must refuse before any question is asked.
  for (const bool computersOwnDialog : {false, true}) {
    if (computersOwnDialog) {
      AskComputer(3);
    } else {
      sale.PrepareSale(3);
    }
    fx.log.clear();
    EXPECT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kNotYours);
    EXPECT_FALSE(RunAtOnce(sale.DeclareBankrupt()));
    EXPECT_TRUE(fx.Lines("ask:").empty());
    EXPECT_EQ(s.owner, before.owner);
    EXPECT_EQ(s.cash, before.cash);
    EXPECT_FALSE(s.bankrupt[3]);
  }
  // The second pass ended with AskSeat, which fixes the seller. After PrepareSale the seller could
  // still be changed.
  EXPECT_FALSE(sale.ChooseSeller(1)) << "the computer's answer keeps its seller";
  EXPECT_EQ(sale.Seller(), 3);
}

// A seat played from another computer is like a computer to the people at
// this one: its deeds are looked at, not sold, and it is not given up here.
TEST_F(SettlementTest, APersonDecidesNothingForASeatPlayedElsewhere) {
  // The player's type stays human, so this flag alone causes the refusal.
  s.elsewhere[2] = true;
  Own(2, 9);
  const GameState before = s;
  sale.PrepareSale(2);

  EXPECT_EQ(RunAtOnce(sale.Sell()), SellOutcome::kNotYours);
  EXPECT_FALSE(RunAtOnce(sale.DeclareBankrupt()));
  EXPECT_EQ(s.owner, before.owner);
  EXPECT_EQ(s.cash, before.cash);
  EXPECT_FALSE(s.bankrupt[2]);
}

// Between people at one computer a deed changes hands as they agree there;
// where the seller or the buyer plays elsewhere, the buyer's seat decides.
TEST_F(SettlementTest, ASaleAcrossComputersNeedsTheBuyersWord) {
  // Here asked tells whether the buyer must have been questioned, and sold whether square 9 must
  // change hands.
  struct Case {
    int seller;
    bool sellerElsewhere;
    int buyer;
    bool buyerElsewhere;
    bool buyerSays;
    bool asked;
    bool sold;
  };
  // In the first row the buyer would decline, yet the sale goes through because nobody asks. In
  // the third, the seller's 500 grows by the agreed 77 to 577.
  const Case cases[] = {
      {1, false, 2, false, false, false, true},  // both here: as ever
      {1, false, 2, true, false, true, false},   // to a seat elsewhere that declines
      {1, false, 2, true, true, true, true},     // that accepts
      {2, true, 1, false, false, true, false},   // from a seat elsewhere, to a person who declines
      {2, true, 3, false, true, true, true},     // to a computer that accepts
  };
  for (const Case& c : cases) {
    s.cash = {0, 500, 300, 400};
    // Flags, owners and buyer answers are reset for each row, so that none carries over from the
    // row before.
    s.elsewhere = {};
    s.elsewhere[c.seller] = c.sellerElsewhere;
    s.elsewhere[c.buyer] = c.buyerElsewhere;
    s.owner = {};
    Own(c.seller, 9);
    fx.log.clear();
    fx.buyerAnswers = {c.buyerSays};
    const int32_t sellerCash = s.cash[c.seller];
    if (c.sellerElsewhere) {
      sale.AskSeat(c.seller, {SaleAnswer::kSell, 9, c.buyer, 77});
      sale.Shown();
      // The condition does the work. A sale closes at the sixth tick, so ten are enough, and the
      // limit ends the loop if it never closes.
      for (int tick = 0; tick < 10 && RunAtOnce(sale.Tick()) != TickOutcome::kClose; ++tick) {
      }
    } else {
      sale.PrepareSale(c.seller);
      ASSERT_TRUE(sale.ChooseBuyer(c.buyer));
      sale.SetPrice(77);
      RunAtOnce(sale.Sell());
    }
    // The recorder writes buyer, seller, square and price in this order.
    const std::string question = "buyer:" + std::to_string(c.buyer) + "|" + std::to_string(c.seller) + "|9|77";
    EXPECT_EQ(fx.Contains(question), c.asked) << c.seller << "->" << c.buyer;
    EXPECT_EQ(s.owner[9], c.sold ? c.buyer : c.seller) << c.seller << "->" << c.buyer;
    EXPECT_EQ(s.cash[c.seller], sellerCash + (c.sold ? 77 : 0)) << c.seller << "->" << c.buyer;
    // A seat's sale was decided where it sits: nobody here is asked to confirm it.
    if (c.sellerElsewhere) {
      EXPECT_TRUE(fx.Lines("ask:").empty());
    }
  }
}

// Seats beyond the player count get no panel, and the others are redrawn in seat order.
TEST_F(SettlementTest, CloseButtonRefreshesThePanelsInTheGame) {
  for (int players : {2, 3}) {
    s.playerCount = players;
    fx.log.clear();
    sale.RefreshPanels();
    std::vector<std::string> expected = {"showplayer:1", "showplayer:2"};
    if (players == 3) expected.push_back("showplayer:3");
    EXPECT_EQ(fx.log, expected) << players;
  }
}

// Giving up clears the deeds and buildings of that player alone: square 3 stays with player 1,
// base included. The 300 in cash is not touched.
TEST_F(SettlementTest, BankruptcyReturnsEveryDeedBareToTheBank) {
  Own(2, 2, 3);
  Own(2, 40, 4);
  Own(2, 6);
  Own(1, 3, 1);
  sale.PrepareSale(2);

  EXPECT_TRUE(RunAtOnce(sale.DeclareBankrupt()));

  EXPECT_TRUE(s.bankrupt[2]);
  EXPECT_EQ(s.cash[2], 300);
  for (int square : {2, 40, 6}) {
    EXPECT_EQ(s.owner[square], 0) << square;
    EXPECT_EQ(s.buildings[square], 0) << square;
  }
  EXPECT_EQ(s.owner[3], 1);
  EXPECT_EQ(s.buildings[3], 1);
  // A person has to confirm twice, and the panel and board are redrawn only after both.
  EXPECT_EQ(fx.log, (std::vector<std::string>{
                        "wave:띵:0",
                        "ask:두리님!!!      파산신청(게임포기)을 할까요???|파산신청",
                        "ask:파산자는 게임을 계속할 수 없습니다.    파산신청을 하시겠습니까??|두리님의 파산신청",
                        "showplayer:2",
                        "boardmarks",
                    }));
}

TEST_F(SettlementTest, EitherCancelKeepsThePlayerInTheGame) {
  Own(1, 2, 2);
  // The first script cancels the first question; the second accepts it and cancels the next one.
  for (const auto& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
    sale.PrepareSale(1);
    fx.okAnswers = answers;
    EXPECT_FALSE(RunAtOnce(sale.DeclareBankrupt()));
    EXPECT_FALSE(s.bankrupt[1]);
    EXPECT_EQ(s.owner[2], 1);
    EXPECT_EQ(s.buildings[2], 2);
    EXPECT_TRUE(fx.Lines("boardmarks").empty());
  }
}

// Each opening sells one deed, so the debt goes from -150 by 60 to -90, by 60 to -30, then by 360
// for the hotel square to 330. The loop stops once cash reaches 1.
TEST_F(SettlementTest, ComputerWithoutCashSellsOneDeedPerOpeningStarsFirst) {
  s.currentPlayer = 3;
  s.cash[3] = -150;
  Own(3, 40, 4);
  Own(3, 33);
  Own(3, 32);

  std::vector<int> soldAt;
  std::vector<int32_t> cash;
  while (s.cash[3] < 1) {
    const int ticks = RunOpening(3);
    // Without this check a dialog that never closes would keep the loop running, since the cash
    // would not change.
    ASSERT_NE(ticks, 0);
    soldAt.push_back(ticks);
    cash.push_back(s.cash[3]);
  }

  EXPECT_EQ(soldAt, (std::vector<int>{6, 6, 6}));
  EXPECT_EQ(cash, (std::vector<int32_t>{-90, -30, 330}));
  for (int square : {32, 33, 40}) EXPECT_EQ(s.owner[square], 0) << square;
  EXPECT_EQ(fx.Lines("notice:"), (std::vector<std::string>(3, kComputerSells)));
  EXPECT_TRUE(fx.Lines("ask:").empty());
  EXPECT_FALSE(s.bankrupt[3]);
}

// A line and a price chosen by hand are overwritten at the third tick by the computer's own
// answer: square 26 on the first line, at 80.
TEST_F(SettlementTest, FirstDeedIsPricedAtTheThirdTickWhateverWasChosenBefore) {
  s.currentPlayer = 3;
  Own(3, 2, 2);
  Own(3, 26);
  AskComputer(3);
  sale.Shown();
  sale.SelectLine(1);
  sale.SetPrice(5);

  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kIdle);
  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kIdle);
  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kRepaint);
  EXPECT_EQ(sale.SelectedLine(), 0);
  EXPECT_EQ(sale.Price(), 80);
  EXPECT_EQ(sale.ticksShown, 3);
}

// Giving up happens at the third tick, where a sale only sets its price and still needs three
// more.
TEST_F(SettlementTest, ComputerWithNothingLeftGoesBankruptAtTheThirdTick) {
  s.currentPlayer = 3;
  AskComputer(3);
  sale.Shown();
  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kIdle);
  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kIdle);
  EXPECT_FALSE(s.bankrupt[3]);

  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kClose);
  EXPECT_TRUE(s.bankrupt[3]);
  // Closing resets the counter, so the next opening starts its count from zero.
  EXPECT_EQ(sale.ticksShown, 0);
  EXPECT_TRUE(fx.Contains("notice:로봇님은 파산(게임포기)했습니다.|파산신청|400"));
  EXPECT_EQ(fx.log.back(), "showplayer:3");
}

// Cash of 1 is the smallest amount that avoids bankruptcy. The dialog then runs the full six ticks
// and ends with the notice that there is nothing to sell.
TEST_F(SettlementTest, ComputerWithCashButNoDeedIsNotDeclaredBankrupt) {
  s.currentPlayer = 3;
  s.cash[3] = 1;
  EXPECT_EQ(RunOpening(3), 6);
  EXPECT_FALSE(s.bankrupt[3]);
  EXPECT_TRUE(fx.Contains("notice:죄송합니다.  판매할 권리증서가 없습니다!!!|권리증서 판매|600"));
}

// All three dialogs are opened with PrepareSale, so no computer's answer is waiting. The counter
// must not even start.
TEST_F(SettlementTest, TimerLeavesADialogAloneUnlessTheComputerOnTurnIsSelling) {
  struct Case {
    const char* what;
    int turn;
    int seller;
  };
  const Case cases[] = {
      {"human's deeds shown during a computer's turn", 3, 1},
      {"other computer's deeds shown", 3, 2},
      {"human's own turn", 1, 1},
  };
  s.playerType[2] = kComputer;
  for (const Case& c : cases) {
    s.currentPlayer = c.turn;
    Own(c.seller, 5);
    sale.PrepareSale(c.seller);
    sale.Shown();
    const GameState before = s;
    fx.log.clear();
    // Ten ticks go well past the sixth, at which a computer's sale would have closed.
    for (int tick = 0; tick < 10; ++tick) EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kIdle) << c.what;
    EXPECT_EQ(sale.ticksShown, 0) << c.what;
    EXPECT_TRUE(fx.log.empty()) << c.what;
    EXPECT_EQ(s.owner, before.owner) << c.what;
    EXPECT_EQ(s.cash, before.cash) << c.what;
  }
}

// A paused tick neither counts nor acts. After two ticks and ten paused ones, the next is still
// the third, which sets the price; the sale closes at the sixth and brings -10 + 60 = 50.
TEST_F(SettlementTest, PauseHoldsTheCounter) {
  s.currentPlayer = 3;
  s.cash[3] = -10;
  Own(3, 32);
  AskComputer(3);
  sale.Shown();
  RunAtOnce(sale.Tick());
  RunAtOnce(sale.Tick());

  for (int tick = 0; tick < 10; ++tick) EXPECT_EQ(RunAtOnce(sale.Tick(true)), TickOutcome::kIdle);
  EXPECT_EQ(sale.ticksShown, 2);
  EXPECT_EQ(s.owner[32], 3);

  EXPECT_EQ(RunAtOnce(sale.Tick(false)), TickOutcome::kRepaint);
  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kIdle);
  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kIdle);
  EXPECT_EQ(RunAtOnce(sale.Tick()), TickOutcome::kClose);
  EXPECT_EQ(s.cash[3], 50);
}

}  // namespace
}  // namespace zelvanta
