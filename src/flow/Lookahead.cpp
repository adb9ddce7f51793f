#include "flow/Lookahead.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "effects/Seat.h"
#include "flow/ComputerSeat.h"
#include "flow/HeadlessGame.h"
#include "landing/CardDecks.h"
#include "model/Board.h"

namespace zelvanta {
namespace {

uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

struct Hasher {
  uint64_t h = 0x2545f4914f6cdd1dULL;
  void Add(int64_t v) { h = Mix(h ^ static_cast<uint64_t>(v)); }
};

// Cash plus what the player paid for deeds and buildings: a building is worth
// its cost to its owner, who draws its rent, however little the bank pays.
int64_t Worth(const GameState& s, int p) {
  const BoardCatalogue& board = Catalogue();
  int64_t worth = s.cash[p];
  for (int sq = 1; sq <= kSquares; ++sq) {
    if (s.owner[sq] != p) continue;
    const int32_t built = s.buildings[sq];
    worth += board.price[sq] + std::min(built, 3) * board.baseCost[sq] + (built == 4 ? board.hotelCost[sq] : 0);
  }
  return std::max<int64_t>(0, worth);
}

// How the judging player goes on in a rollout: it takes every offer, as the
// strong computer does unless it sees a reason not to, and is made offers
// below the rules' reserve; otherwise it plays as the rules' computer.
class PlayoutSeat final : public Seat {
 public:
  bool AcceptsOffer(const GameState&, const Offer&) override { return true; }
  bool UsesEscapeTicket(const GameState& s, int p) override { return rules_.UsesEscapeTicket(s, p); }
  int PicksCard(const GameState&, Deck, Random& random) override { return DrawCard(random); }
  SaleAnswer RaisesCash(const GameState& s, int seller) override { return rules_.RaisesCash(s, seller); }
  bool BuysDeed(const GameState& s, int buyer, int, int square, int32_t price) override {
    return ComputerBuysDeed(s, buyer, square, price);
  }

 private:
  ComputerSeat rules_;
};

}  // namespace

uint64_t SituationSeed(const GameState& s, uint64_t question) {
  Hasher hash;
  hash.Add(static_cast<int64_t>(question));
  hash.Add(s.playerCount);
  hash.Add(s.currentPlayer);
  hash.Add(s.doublesInARow);
  hash.Add(s.buildingNeedsMonopoly);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    hash.Add(s.bankrupt[p]);
    hash.Add(s.position[p]);
    hash.Add(s.cash[p]);
    hash.Add(s.rentTicket[p]);
    hash.Add(s.visitedStation[p]);
    hash.Add(s.escapeTicket[p]);
    hash.Add(s.blackHoleStay[p]);
  }
  for (int sq = 1; sq <= kSquares; ++sq) hash.Add(s.owner[sq] * 8 + s.buildings[sq]);
  return hash.h;
}

uint64_t RolloutSeed(uint64_t situation, int k) {
  return Mix(situation + static_cast<uint64_t>(k) * 0x632be59bd9b4e019ULL);
}

double OutcomeFor(const GameState& s, int p) {
  if (s.bankrupt[p]) return 0.0;
  int64_t total = 0;
  for (int q = 1; q <= s.playerCount; ++q) {
    if (!s.bankrupt[q]) total += Worth(s, q);
  }
  if (total <= 0) return 0.0;
  return static_cast<double>(Worth(s, p)) / static_cast<double>(total);
}

AnswerGames::AnswerGames(const GameState& s, int p, uint64_t situation, int depth,
                         std::function<void(HeadlessGame&)> prepare)
    : s_(s), p_(p), situation_(situation), depth_(depth), prepare_(std::move(prepare)) {}

void AnswerGames::PlayTo(int count) {
  PlayoutSeat self;
  for (int k = static_cast<int>(outcomes_.size()); k < count; ++k) {
    HeadlessGame game(s_, RolloutSeed(situation_, k));
    game.SetSeat(p_, self, kStrongLevel);
    prepare_(game);
    game.Play(depth_);
    outcomes_.push_back(OutcomeFor(game.state(), p_));
  }
}

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0.0;
  double sum = 0.0;
  for (const double v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

namespace {

// Mean and standard error of the paired differences challenger - standing.
struct Lead {
  double mean = 0.0;
  double error = 0.0;
};

Lead LeadOf(const std::vector<double>& challenger, const std::vector<double>& standing) {
  const size_t n = std::min(challenger.size(), standing.size());
  if (n < 2) return {};
  double sum = 0.0;
  double squares = 0.0;
  for (size_t k = 0; k < n; ++k) {
    const double d = challenger[k] - standing[k];
    sum += d;
    squares += d * d;
  }
  const double mean = sum / static_cast<double>(n);
  const double variance = std::max(0.0, (squares - sum * mean) / static_cast<double>(n - 1));
  return {mean, std::sqrt(variance / static_cast<double>(n))};
}

// Games per round of a duel, and the lead in standard errors that ends it
// before the budget is spent: wider than the final test's two, as a verdict
// looked at every round would otherwise be wrong too often.
constexpr int kRound = 32;
constexpr double kBeyondDoubt = 3.0;

}  // namespace

bool ClearlyBetter(const std::vector<double>& challenger, const std::vector<double>& standing) {
  if (std::min(challenger.size(), standing.size()) < 2) return false;
  const Lead lead = LeadOf(challenger, standing);
  return lead.mean > 2.0 * lead.error;
}

bool ChallengerPrevails(AnswerGames& challenger, AnswerGames& standing, int rollouts) {
  for (int played = std::min(kRound, rollouts); played < rollouts; played = std::min(played + kRound, rollouts)) {
    challenger.PlayTo(played);
    standing.PlayTo(played);
    const Lead lead = LeadOf(challenger.outcomes(), standing.outcomes());
    if (lead.mean > kBeyondDoubt * lead.error && lead.error > 0.0) return true;
    if (lead.mean + kBeyondDoubt * lead.error <= 0.0) return false;
  }
  challenger.PlayTo(rollouts);
  standing.PlayTo(rollouts);
  return ClearlyBetter(challenger.outcomes(), standing.outcomes());
}

std::array<double, kMaxPlayers + 1> WinChances(const GameState& s, const LookaheadBudget& budget) {
  std::array<double, kMaxPlayers + 1> chances{};
  const uint64_t situation = SituationSeed(s, 0);
  for (int k = 0; k < budget.rollouts; ++k) {
    HeadlessGame game(s, RolloutSeed(situation, k));
    game.Play(budget.depth);
    for (int p = 1; p <= s.playerCount; ++p) chances[p] += OutcomeFor(game.state(), p);
  }
  for (double& c : chances) c = budget.rollouts > 0 ? c / budget.rollouts : 0.0;
  return chances;
}

}  // namespace zelvanta
