/*
 * Runs heartbeats on a three-seat game and reads the outcome from the state and from the log kept
 * by RecordingEffects. A test builds the game with ThreeSeats, bends a seat's cash or standing,
 * and calls Tick, which looks for a winner first and only then lets a computer play. A roll is
 * known by its "roll" line in the log.
 */
#include "flow/Heartbeat.h"

#include <gtest/gtest.h>

#include "flow/NewGame.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

// Seats count from 1, so slot 0 of each list is filler. Seats 2 and 3 are computers; the caller
// picks who plays seat 1.
GameState ThreeSeats(PlayerType first) {
  GameState s;
  NewGameSetup setup;
  setup.players = 3;
  setup.names = {"", "가", "나", "다"};
  setup.types = {0, first, kComputer, kComputer};
  setup.money = {0, 680, 680, 680};
  SetUpNewGame(s, setup);
  return s;
}

// One heartbeat as the main window runs it, after the blink.
void Tick(GameState& s, testing::RecordingEffects& fx) {
  RunAtOnce(AnnounceWinnerIfWon(s, fx));
  RunAtOnce(PlayComputerTurn(s, fx));
}

TEST(Heartbeat, TheWinnerToMoveDoesNotRollAfterTheAnnouncement) {
  GameState s = ThreeSeats(kComputer);
  // Seat 1 is both the last one standing and the one to move, so a heartbeat that went on after
  // the announcement would log a roll.
  s.bankrupt[2] = s.bankrupt[3] = true;
  testing::RecordingEffects fx;
  Tick(s, fx);
  EXPECT_TRUE(s.gameOver);
  // The scoreboard is brought up to date and the status line names the winner.
  EXPECT_TRUE(fx.Contains("ranking"));
  EXPECT_TRUE(fx.Contains("status:축하합니다!!!  [가]님이 게임에서 승리하였습니다!!!"));
  EXPECT_EQ(fx.Lines("congratulate:"),
            std::vector<std::string>{"congratulate:축하합니다.!!!  가님이 게임에서 승리하였습니다..."});
  EXPECT_FALSE(fx.Contains("roll"));
  Tick(s, fx);
  EXPECT_EQ(fx.Lines("congratulate:").size(), 1u) << "the winner is announced once";
  EXPECT_FALSE(fx.Contains("roll"));
}

TEST(Heartbeat, PassesOverABankruptSeatWhoeverPlaysIt) {
  struct Case {
    PlayerType type;
    bool paused;
    int next;
  };
  const Case cases[] = {
      {kHuman, false, 2},
      {kHuman, true, 2},  // the pause holds computers, not an empty seat of a person
      {kComputer, false, 2},
      {kComputer, true, 1},
  };
  for (const Case& c : cases) {
    GameState s = ThreeSeats(c.type);
    s.bankrupt[1] = true;
    testing::RecordingEffects fx;
    fx.paused = c.paused;
    Tick(s, fx);
    EXPECT_EQ(s.currentPlayer, c.next) << c.type << c.paused;
    EXPECT_FALSE(fx.Contains("roll"));
  }
}

TEST(Heartbeat, LeavesAHumanTurnToTheHuman) {
  GameState s = ThreeSeats(kHuman);
  testing::RecordingEffects fx;
  // Several ticks, since a heartbeat that only slowly pushed a person on would pass a single one.
  for (int tick = 0; tick < 5; ++tick) Tick(s, fx);
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_TRUE(fx.log.empty());
}

TEST(Heartbeat, AComputerWithoutCashSellsBeforeItRolls) {
  GameState s = ThreeSeats(kComputer);
  s.cash[1] = 0;
  testing::RecordingEffects fx;
  // Stands in for the sale by raising the seller's cash from 0 to 30, which lets the same
  // heartbeat go on to the roll.
  fx.onSaleDialog = [&](int seller) { s.cash[seller] = 30; };
  Tick(s, fx);
  EXPECT_EQ(fx.log, (std::vector<std::string>{"heartbeat:off", "sale:1", "heartbeat:on", "wait:400", "roll"}));
}

}  // namespace
}  // namespace zelvanta
