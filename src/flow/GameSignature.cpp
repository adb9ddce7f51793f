/*
 * Plays a fixed list of seeded games and folds the states they pass through into one 64-bit hash.
 * The hash depends on order, so the seeds, the loops and the sequence of added fields are all part
 * of the result. PlayGamesWithPeople hashes nothing itself and leaves that to its callbacks.
 */
#include "flow/GameSignature.h"

#include "flow/StrongSeat.h"

namespace zelvanta {
namespace {

constexpr int kGamesPerSetting = 25;
// A game still open after this many heartbeats is hashed as it stands, with finished false and
// winner 0.
constexpr int64_t kHeartbeats = 4000;
constexpr int kMoney = 680;

// Who plays a seat of a game with people.
enum class Sitter : uint8_t { kComputer, kPerson, kStrong };

struct Table {
  int players;
  bool monopoly;
  // Seat 0 is a filler, and seats a row leaves out become kComputer, the zero value.
  std::array<Sitter, kMaxPlayers + 1> seats;  // 1..players
};

constexpr Sitter C = Sitter::kComputer;
constexpr Sitter P = Sitter::kPerson;
constexpr Sitter S = Sitter::kStrong;

// Each table plays games on seeds of their own, apart from the computers'.
constexpr Table kTablesWithPeople[] = {
    {2, false, {C, P, C}},    {2, true, {C, C, P}},    {2, false, {C, P, S}},    {2, true, {C, S, P}},
    {3, false, {C, P, C, P}}, {3, true, {C, P, P, C}}, {3, false, {C, P, S, C}}, {3, true, {C, C, P, S}},
};
constexpr int kGamesPerTable = 2;
constexpr uint64_t kFirstSeedWithPeople = 1001;

// FNV-1a over the bytes of each value.
class Fnv {
 public:
  explicit Fnv(uint64_t hash = 0xCBF29CE484222325ULL) : hash_(hash) {}
  void Add(int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      // Shifting takes the low byte first on every machine, so the hash does not depend on byte
      // order.
      hash_ ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xFF;
      hash_ *= 0x100000001B3ULL;
    }
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_;
};

void AddTurn(Fnv& fnv, const GameState& s) {
  fnv.Add(s.currentPlayer);
  for (int p = 1; p <= s.playerCount; ++p) {
    fnv.Add(s.position[p]);
    fnv.Add(s.previousPosition[p]);
    fnv.Add(s.cash[p]);
    fnv.Add(s.previousCash[p]);
    fnv.Add(s.bankrupt[p]);
  }
  for (int sq = 1; sq <= kSquares; ++sq) {
    fnv.Add(s.owner[sq]);
    fnv.Add(s.buildings[sq]);
  }
}

// The closing state is added again after the last roll's, since a heartbeat can change it without
// a roll, by a sale or a bankruptcy.
void AddEnd(Fnv& fnv, const HeadlessGame& game, const HeadlessResult& r) {
  fnv.Add(r.finished);
  fnv.Add(r.winner);
  fnv.Add(r.turns);
  AddTurn(fnv, game.state());
}

}  // namespace

uint64_t ComputersSignature() {
  Fnv fnv;
  uint64_t seed = 1;
  for (const int players : {2, 3}) {
    for (const bool monopoly : {false, true}) {
      // The seed runs on across settings: two players use 1 to 50, the latter 25 under the
      // monopoly rule, three players 51 to 100.
      for (int g = 0; g < kGamesPerSetting; ++g, ++seed) {
        HeadlessGame game(seed, players, kMoney, monopoly);
        game.CheckEveryStep(true);
        game.SetTurnObserver([&fnv](const GameState& s) { AddTurn(fnv, s); });
        AddEnd(fnv, game, game.Play(kHeartbeats));
      }
    }
  }
  return fnv.value();
}

void PlayGamesWithPeople(
    Seat& strong, const std::function<void(HeadlessGame&)>& begun,
    const std::function<void(const HeadlessGame&, const HeadlessResult&, const ScriptedPeople&)>& ended) {
  uint64_t seed = kFirstSeedWithPeople;
  for (const Table& table : kTablesWithPeople) {
    for (int g = 0; g < kGamesPerTable; ++g, ++seed) {
      HeadlessGame game(seed, table.players, kMoney, table.monopoly);
      game.CheckEveryStep(true);
      // Fresh people for each game carry nothing over; the game keeps only pointers to them, so
      // they must live until Play returns.
      ScriptedPeople people;
      for (int p = 1; p <= table.players; ++p) {
        if (table.seats[p] == Sitter::kPerson) game.SetPerson(p, people[p]);
        if (table.seats[p] == Sitter::kStrong) game.SetSeat(p, strong, kStrongLevel);
      }
      // Called after seating and before the first roll, so an observer set here misses no turn.
      begun(game);
      ended(game, game.Play(kHeartbeats), people);
    }
  }
}

uint64_t GameSignature() {
  // FNV-1a goes on from any value: the computers' games are hashed first, as
  // they always were.
  Fnv fnv(ComputersSignature());
  StrongSeat strong(kSignatureLookahead);
  PlayGamesWithPeople(
      strong, [&fnv](HeadlessGame& game) { game.SetTurnObserver([&fnv](const GameState& s) { AddTurn(fnv, s); }); },
      [&fnv](const HeadlessGame& game, const HeadlessResult& r, const ScriptedPeople&) { AddEnd(fnv, game, r); });
  return fnv.value();
}

}  // namespace zelvanta
