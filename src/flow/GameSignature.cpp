#include "flow/GameSignature.h"

#include "flow/HeadlessGame.h"

namespace zelvanta {
namespace {

constexpr int kGamesPerSetting = 25;
constexpr int64_t kHeartbeats = 4000;

// FNV-1a over the bytes of each value.
class Fnv {
 public:
  void Add(int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash_ ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xFF;
      hash_ *= 0x100000001B3ULL;
    }
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ULL;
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

}  // namespace

uint64_t GameSignature() {
  Fnv fnv;
  uint64_t seed = 1;
  for (const int players : {2, 3}) {
    for (const bool monopoly : {false, true}) {
      for (int g = 0; g < kGamesPerSetting; ++g, ++seed) {
        HeadlessGame game(seed, players, 680, monopoly);
        game.CheckEveryStep(true);
        game.SetTurnObserver([&fnv](const GameState& s) { AddTurn(fnv, s); });
        const HeadlessResult r = game.Play(kHeartbeats);
        fnv.Add(r.finished);
        fnv.Add(r.winner);
        fnv.Add(r.turns);
        AddTurn(fnv, game.state());
      }
    }
  }
  return fnv.value();
}

}  // namespace zelvanta
