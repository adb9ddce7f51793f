/*
 * Drives the two dialog clocks tick by tick and compares the action, button colour or answer that
 * each tick returns. Both count towards a computer player's move and never act for a person. Reset
 * starts that count again when a dialog is shown anew, while the colour phase of the landing
 * dialog runs on.
 */
#include "landing/DialogClocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvanta {
namespace {

TEST(CardPickerClock, ComputerPicksAtTheFourthTickAndClosesAtTheEighth) {
  using A = CardPickerClock::Action;
  CardPickerClock clock;
  std::vector<A> actions;
  for (int i = 0; i < 8; ++i) actions.push_back(clock.Tick(true));
  const std::vector<A> expected = {A::kNone, A::kNone, A::kNone, A::kPick, A::kNone, A::kNone, A::kNone, A::kClose};
  EXPECT_EQ(actions, expected);
  // Closing puts the count back to 0, so the next showing starts from the beginning.
  EXPECT_EQ(clock.ticks, 0);
}

TEST(CardPickerClock, HumanPickerWaitsForTheHand) {
  CardPickerClock clock;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(clock.Tick(false), CardPickerClock::kNone) << i;
  // Ticks for a person are not even counted.
  EXPECT_EQ(clock.ticks, 0);
}

TEST(CardPickerClock, ShowingAgainStartsTheCountAfresh) {
  CardPickerClock clock;
  clock.Tick(true);
  clock.Tick(true);
  clock.Reset();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(clock.Tick(true), CardPickerClock::kNone);
  EXPECT_EQ(clock.Tick(true), CardPickerClock::kPick);
}

TEST(LandingDialogClock, ButtonsBlinkGreenRedBlueForEveryone) {
  using C = LandingDialogClock::ColourSet;
  for (bool computer : {false, true}) {
    LandingDialogClock clock;
    std::vector<C> colours;
    for (int i = 0; i < 7; ++i) colours.push_back(clock.Tick(computer).colours);
    const std::vector<C> expected = {C::kGreen, C::kRed, C::kBlue, C::kGreen, C::kRed, C::kBlue, C::kGreen};
    EXPECT_EQ(colours, expected) << computer;
  }
}

TEST(LandingDialogClock, ComputerAnswersTwoSecondsAfterShowing) {
  LandingDialogClock clock;
  std::vector<bool> answers;
  for (int i = 0; i < 8; ++i) answers.push_back(clock.Tick(true).answer);
  // Without a Reset the answer comes again after four more ticks.
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false, false, false, true}));

  LandingDialogClock human;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(human.Tick(false).answer) << i;
}

TEST(LandingDialogClock, PhaseOutlivesTheShowingTicksDoNot) {
  LandingDialogClock clock;
  clock.Tick(true);
  clock.Tick(true);
  clock.Reset();
  // Two ticks moved the phase from green past red, so blue is next; the answer still needs four
  // new ticks after Reset.
  EXPECT_EQ(clock.buttonPhase, 3);
  EXPECT_EQ(clock.Tick(true).colours, LandingDialogClock::kBlue);
  EXPECT_FALSE(clock.Tick(true).answer);
  EXPECT_FALSE(clock.Tick(true).answer);
  EXPECT_TRUE(clock.Tick(true).answer);
}

}  // namespace
}  // namespace zelvanta
