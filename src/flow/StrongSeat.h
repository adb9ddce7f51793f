#pragma once

#include <cstdint>
#include <vector>

#include "effects/Seat.h"
#include "flow/Lookahead.h"

namespace zelvanta {

// One answer a player may give and its estimated chance of winning.
struct Choice {
  int32_t value = 0;  // 1 yes, 0 no; for a sale, the square sold (0: give up)
  double chance = 0.0;
};

// Every answer to one question, and the one the strong computer takes.
struct Judgement {
  std::vector<Choice> choices;
  size_t best = 0;
  int32_t BestValue() const { return choices.empty() ? 0 : choices[best].value; }
};

// The strong computer ("고수"): it plays each answer on in copies of the game
// with the game's own rules and takes the one that wins most often. It sees
// what a player sees: the rollouts throw their own dice from a seed of the
// visible situation. It sells only to the bank at the bank's value, and picks
// cards blind. The same situation and budget always give the same answer.
class StrongSeat final : public Seat {
 public:
  explicit StrongSeat(LookaheadBudget budget = {}) : budget_(budget) {}

  bool AcceptsOffer(const GameState& s, const Offer& offer) override;
  bool UsesEscapeTicket(const GameState& s, int p) override;
  int PicksCard(const GameState& s, Deck deck, Random& random) override;
  SaleAnswer RaisesCash(const GameState& s, int seller) override;
  // A deed offered by another player is judged as the rules' computer judges it.
  bool BuysDeed(const GameState& s, int buyer, int seller, int square, int32_t price) override;

  // The judgements behind the answers, also shown to a person as a hint.
  Judgement JudgeOffer(const GameState& s, const Offer& offer) const;
  Judgement JudgeEscape(const GameState& s, int p) const;
  Judgement JudgeSale(const GameState& s, int seller) const;

 private:
  LookaheadBudget budget_;
};

}  // namespace zelvanta
