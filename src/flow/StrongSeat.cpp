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
  const auto answer = [&](bool yes) {
    return AnswerGames(s, offer.player, situation, budget_.depth, [offer, yes](HeadlessGame& game) {
      LandingSheet sheet;
      sheet.player = offer.player;
      sheet.square = offer.square;
      sheet.answerMode = 2;
      sheet.offerKind = offer.kind;
      sheet.pendingRent = offer.amount;
      if (yes) {
        RunAtOnce(AnswerYes(game.mutableState(), game, sheet));
      } else {
        AnswerNo(game.mutableState(), game, sheet);
      }
      FinishTurn(game.mutableState(), game, offer);
    });
  };
  AnswerGames yes = answer(true);
  AnswerGames no = answer(false);
  // Taking the offer is the rule; it is turned down only on clear evidence.
  const bool declines = ChallengerPrevails(no, yes, budget_.rollouts);
  Judgement j;
  j.choices = {{1, Mean(yes.outcomes())}, {0, Mean(no.outcomes())}};
  j.best = declines ? 1 : 0;
  return j;
}

Judgement StrongSeat::JudgeEscape(const GameState& s, int p) const {
  const uint64_t situation = SituationSeed(s, kEscapeQuestion);
  const auto answer = [&](bool use) {
    return AnswerGames(s, p, situation, budget_.depth, [p, use](HeadlessGame& game) {
      GameState& g = game.mutableState();
      if (use) {
        // The dice already thrown are not part of the question: any throw
        // but a double, which would have set the token free anyway.
        const int die1 = game.random().Between(1, 6);
        const int die2 = (die1 + game.random().Between(0, 4)) % 6 + 1;
        g.escapeTicket[p] = false;
        g.blackHoleStay[p] = 0;
        LandingSheet sheet;
        RunAtOnce(MoveToken(g, game, p, die1 + die2));
        RunAtOnce(ResolveLanding(g, game, game.random(), die1, die2, sheet));
        TakeNow(game.AnswerLanding(sheet));
      }
      NextPlayer(g, game);
      g.doublesInARow = 0;
    });
  };
  AnswerGames use = answer(true);
  AnswerGames keep = answer(false);
  // Leaving with the ticket is the rule; it is kept only on clear evidence.
  const bool keeps = ChallengerPrevails(keep, use, budget_.rollouts);
  Judgement j;
  j.choices = {{1, Mean(use.outcomes())}, {0, Mean(keep.outcomes())}};
  j.best = keeps ? 1 : 0;
  return j;
}

Judgement StrongSeat::JudgeSale(const GameState& s, int seller) const {
  const DeedList deeds = ListDeedsForSale(s, seller);
  Judgement j;
  if (deeds.count == 0) return j;
  const uint64_t situation = SituationSeed(s, kSaleQuestion);
  std::vector<AnswerGames> answers;
  answers.reserve(static_cast<size_t>(deeds.count));
  for (int k = 1; k <= deeds.count; ++k) {
    const int square = deeds.square[k];
    answers.emplace_back(s, seller, situation, budget_.depth, [seller, square](HeadlessGame& game) {
      game.CarryOutSale(seller, {SaleAnswer::kSell, square, kBank, BankValue(game.state(), square)});
    });
  }
  // Successive halving: the budget of two answers to a yes-or-no question
  // spread over rounds, each round playing more games for the better half of
  // the deeds still in the running. A lone deed needs no games.
  std::vector<size_t> running(answers.size());
  for (size_t i = 0; i < running.size(); ++i) running[i] = i;
  int rounds = 0;
  for (size_t n = running.size(); n > 1; n = (n + 1) / 2) ++rounds;
  int played = 0;
  while (running.size() > 1) {
    played += std::max(8, 2 * budget_.rollouts / (rounds * static_cast<int>(running.size())));
    for (const size_t i : running) answers[i].PlayTo(played);
    std::stable_sort(running.begin(), running.end(),
                     [&](size_t a, size_t b) { return Mean(answers[a].outcomes()) > Mean(answers[b].outcomes()); });
    running.resize((running.size() + 1) / 2);
  }
  for (size_t i = 0; i < answers.size(); ++i) j.choices.push_back({deeds.square[i + 1], Mean(answers[i].outcomes())});
  j.best = running.front();
  return j;
}

}  // namespace zelvanta
