#include "flow/StrongSeat.h"

#include <algorithm>

#include "flow/HeadlessGame.h"
#include "flow/Movement.h"
#include "flow/TurnOrder.h"
#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

enum Question : uint64_t { kOfferQuestion = 1, kEscapeQuestion = 2, kSaleQuestion = 3 };

size_t BestOf(const std::vector<Choice>& choices) {
  size_t best = 0;
  for (size_t i = 1; i < choices.size(); ++i) {
    if (choices[i].chance > choices[best].chance) best = i;
  }
  return best;
}

// The turn handed on as the rules hand it on once the landing is settled.
void FinishTurn(GameState& s, GameDisplay& fx, const Offer& offer) {
  if (offer.rollsAgain) return;
  if (offer.leftBlackHole) s.blackHoleStay[offer.player] = 0;
  NextPlayer(s, fx);
  s.doublesInARow = 0;
}

}  // namespace

bool StrongSeat::AcceptsOffer(const GameState& s, const Offer& offer) { return JudgeOffer(s, offer).BestValue() == 1; }

bool StrongSeat::UsesEscapeTicket(const GameState& s, int p) { return JudgeEscape(s, p).BestValue() == 1; }

int StrongSeat::PicksCard(const GameState&, Deck, Random& random) { return DrawCard(random); }

bool StrongSeat::BuysDeed(const GameState& s, int buyer, int, int square, int32_t price) {
  return ComputerBuysDeed(s, buyer, square, price);
}

SaleAnswer StrongSeat::RaisesCash(const GameState& s, int seller) {
  const DeedList deeds = ListDeedsForSale(s, seller);
  if (deeds.count == 0) return s.cash[seller] <= 0 ? SaleAnswer{SaleAnswer::kGiveUp} : SaleAnswer{};
  const int square = JudgeSale(s, seller).BestValue();
  return {SaleAnswer::kSell, square, kBank, BankValue(s, square)};
}

Judgement StrongSeat::JudgeOffer(const GameState& s, const Offer& offer) const {
  const uint64_t situation =
      SituationSeed(s, kOfferQuestion * 1000003 + static_cast<uint64_t>(offer.kind * 64 + offer.square));
  Judgement j;
  std::vector<double> games[2];
  for (const int yes : {1, 0}) {
    games[yes] = Outcomes(s, offer.player, situation, budget_.rollouts, budget_.depth, [&](HeadlessGame& game) {
      LandingSheet sheet;
      sheet.player = offer.player;
      sheet.square = offer.square;
      sheet.answerMode = 2;
      sheet.offerKind = offer.kind;
      sheet.pendingRent = offer.amount;
      if (yes == 1) {
        AnswerYes(game.mutableState(), game, sheet);
      } else {
        AnswerNo(game.mutableState(), game, sheet);
      }
      FinishTurn(game.mutableState(), game, offer);
    });
    j.choices.push_back({yes, Mean(games[yes])});
  }
  // Taking the offer is the rule; it is turned down only on clear evidence.
  j.best = ClearlyBetter(games[0], games[1]) ? 1 : 0;
  return j;
}

Judgement StrongSeat::JudgeEscape(const GameState& s, int p) const {
  const uint64_t situation = SituationSeed(s, kEscapeQuestion);
  Judgement j;
  std::vector<double> games[2];
  for (const int use : {1, 0}) {
    games[use] = Outcomes(s, p, situation, budget_.rollouts, budget_.depth, [&](HeadlessGame& game) {
      GameState& g = game.mutableState();
      if (use == 1) {
        // The dice already thrown are not part of the question: any throw
        // but a double, which would have set the token free anyway.
        const int die1 = game.random().Between(1, 6);
        const int die2 = (die1 + game.random().Between(0, 4)) % 6 + 1;
        g.escapeTicket[p] = false;
        g.blackHoleStay[p] = 0;
        LandingSheet sheet;
        MoveToken(g, game, p, die1 + die2);
        ResolveLanding(g, game, game.random(), die1, die2, sheet);
        game.AnswerLanding(sheet);
      }
      NextPlayer(g, game);
      g.doublesInARow = 0;
    });
    j.choices.push_back({use, Mean(games[use])});
  }
  // Leaving with the ticket is the rule; it is kept only on clear evidence.
  j.best = ClearlyBetter(games[0], games[1]) ? 1 : 0;
  return j;
}

Judgement StrongSeat::JudgeSale(const GameState& s, int seller) const {
  const DeedList deeds = ListDeedsForSale(s, seller);
  Judgement j;
  if (deeds.count == 0) return j;
  const uint64_t situation = SituationSeed(s, kSaleQuestion);
  // The budget of a yes-or-no question shared among the deeds, a few games each.
  const int rollouts = std::max(8, 2 * budget_.rollouts / deeds.count);
  for (int k = 1; k <= deeds.count; ++k) {
    const int square = deeds.square[k];
    const double chance = Mean(Outcomes(s, seller, situation, rollouts, budget_.depth, [&](HeadlessGame& game) {
      game.CarryOutSale(seller, {SaleAnswer::kSell, square, kBank, BankValue(game.state(), square)});
    }));
    j.choices.push_back({square, chance});
  }
  j.best = BestOf(j.choices);
  return j;
}

}  // namespace zelvanta
