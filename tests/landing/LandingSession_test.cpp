/*
 * Follows a landing dialog from showing to closing, with a session that joins the game state, the
 * sheet and the clock. The fixture prepares a purchase offer; the tests then let timer ticks, a
 * button or a close without answer settle it and check that money and ownership change at most
 * once.
 */
#include "landing/LandingSession.h"

#include <gtest/gtest.h>

#include "landing/Landing.h"
#include "model/Board.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

// Player 1 has landed on the bank's square 2 and is offered the land.
class LandingSessionTest : public ::testing::Test {
 protected:
  LandingSessionTest() {
    InitBoard(s);
    s.playerCount = 2;
    s.currentPlayer = 1;
    for (int p = 1; p <= 2; ++p) s.cash[p] = 500;
    RecordPosition(s, 1, 2);
    RunAtOnce(ResolveLanding(s, fx, random, 1, 1, sheet));
  }

  // Gives the number of the tick, counted from 1, that closes the dialog, or 0 when 20 ticks pass
  // without closing.
  int TicksUntilClose(LandingSession& session) {
    for (int tick = 1; tick <= 20; ++tick) {
      if (RunAtOnce(session.OnTimer(clock)).close) return tick;
    }
    return 0;
  }

  GameState s;
  testing::RecordingEffects fx;
  Random random{3};
  LandingSheet sheet;
  LandingDialogClock clock;
};

TEST_F(LandingSessionTest, AComputersAnswerIsGivenOnTheFourthTick) {
  s.playerType[1] = kComputer;
  ASSERT_TRUE(sheet.HasOffer());
  for (const bool accepts : {true, false}) {
    // Kept so that the second round meets the same unanswered offer and the bank still owns square
    // 2.
    const GameState before = s;
    LandingSession session(s, fx, sheet, accepts);
    EXPECT_FALSE(session.PersonMayAnswer()) << "the buttons decide nothing for a computer";
    EXPECT_EQ(TicksUntilClose(session), 4);
    EXPECT_EQ(s.owner[2], accepts ? 1 : 0);
    session.Close();
    EXPECT_EQ(s.cash[1], accepts ? 500 - Catalogue().price[2] : 500) << "closing after the answer settles nothing more";
    s = before;
  }
}

TEST_F(LandingSessionTest, APersonsDialogWaitsForTheirAnswer) {
  s.playerType[1] = kHuman;
  LandingSession session(s, fx, sheet);
  EXPECT_TRUE(session.PersonMayAnswer());
  // 0 means that the dialog never closed by itself.
  EXPECT_EQ(TicksUntilClose(session), 0);
  session.No();
  session.Close();
  EXPECT_EQ(s.owner[2], 0);
  EXPECT_EQ(s.cash[1], 500);
}

TEST_F(LandingSessionTest, AnUnansweredRentTicketQuestionIsSettledAsNo) {
  s.owner[3] = 2;
  s.rentTicket[1] = true;
  RecordPosition(s, 1, 3);
  RunAtOnce(ResolveLanding(s, fx, random, 1, 2, sheet));
  ASSERT_EQ(sheet.offerKind, kPayWithLuckyTicket);
  LandingSession session(s, fx, sheet);
  // Charges the rent once; the Close that follows must not charge it again.
  session.SettleWithoutAnswer();
  session.Close();
  EXPECT_EQ(s.cash[1], 500 - Catalogue().landRent[3]);
  EXPECT_TRUE(s.rentTicket[1]);
}

}  // namespace
}  // namespace zelvanta
