#include "model/StateCheck.h"

#include <cstdlib>

#include "model/Board.h"

namespace zelvanta {
namespace {

// Far beyond anything a game can reach: money past it means a runaway sum.
constexpr int64_t kMoneyLimit = 1'000'000'000;

std::string SquareName(int i) {
  return i >= 1 && !Catalogue().squareName[i].empty() ? "'" + Catalogue().squareName[i] + "'"
                                                      : std::to_string(i) + "번 자리";
}

std::string Player(int p) { return std::to_string(p) + "번 게임자"; }

}  // namespace

std::string CheckGameState(const GameState& s) {
  if (s.playerCount < 2 || s.playerCount > kMaxPlayers) return "게임자 수가 2명이나 3명이 아닙니다.";
  bool anyoneLeft = false;
  for (int p = 1; p <= s.playerCount; ++p) anyoneLeft |= !s.bankrupt[p];
  // The game ends with one player left, so it never reaches none.
  if (!anyoneLeft) return "모든 게임자가 파산했습니다.";
  for (int i = 0; i <= kSquares; ++i) {
    const int owner = s.owner[i];
    const int stat = s.buildings[i];
    if ((owner | stat) == 0) continue;  // the bank's bare square: nothing to check
    const int kind = Catalogue().kind[i];
    const auto fault = [&](const char* what) { return SquareName(i) + what; };
    if (owner < 0 || owner > s.playerCount) return fault("의 주인이 게임에 없는 게임자입니다.");
    if (owner > 0 && (i == 0 || (kind != kLand && kind != kSpaceship && kind != kStar))) {
      return fault("은(는) 살 수 없는 칸인데 주인이 있습니다.");
    }
    if (owner > 0 && s.bankrupt[owner]) return fault("의 주인이 파산한 게임자입니다.");
    if (stat < 0 || stat > 4) return fault("의 건물 수가 0에서 4 사이가 아닙니다.");
    // A sale or a bankruptcy pulls the buildings down with the deed; a buyer
    // from the bank would otherwise get them for the land price.
    if (owner == 0) return fault("은(는) 주인이 없는데 건물이 있습니다.");
    if (stat > 0 && (i == 0 || kind != kLand)) return fault("은(는) 땅이 아닌데 건물이 있습니다.");
  }
  for (int p = 1; p <= s.playerCount; ++p) {
    if (!IsSquare(s.position[p]) || !IsSquare(s.previousPosition[p])) {
      return Player(p) + "의 위치가 1에서 40 사이가 아닙니다.";
    }
    if (std::llabs(static_cast<int64_t>(s.cash[p])) > kMoneyLimit) {
      return Player(p) + "의 현금이 한도(10억)를 넘습니다.";
    }
    if (s.blackHoleStay[p] < 0 || s.blackHoleStay[p] > 5) {
      return Player(p) + "의 블랙홀 대기 횟수가 0에서 5 사이가 아닙니다.";
    }
  }
  if (s.doublesInARow < 0 || s.doublesInARow > 3) return "더블 횟수가 0에서 3 사이가 아닙니다.";
  if (!IsPlayer(s.currentPlayer) || s.currentPlayer > s.playerCount) return "차례인 게임자가 게임에 없는 게임자입니다.";
  return {};
}

}  // namespace zelvanta
