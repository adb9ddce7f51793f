/*
 * Stamps each reported event with the current turn and stores it, and at a round's end samples the
 * players' assets from the live game state into a new fortune point. Begin has to come first, and
 * the state it is given must outlive its use here, because only a pointer is kept. Reading runs
 * the other way: Text gathers the lines, Line adds turn and player, and Describe words the event,
 * looking up names and points in the fortune.
 */
#include "flow/GameRecord.h"

#include <algorithm>
#include <cmath>

#include "landing/CardDecks.h"
#include "model/Board.h"
#include "model/Money.h"

namespace zelvanta {
namespace {

std::string Money(int64_t amount) { return Grouped(amount) + "만원"; }

std::string Signed(int64_t amount) { return (amount > 0 ? "+" : "") + Money(amount); }

// A value other than the two named escapes reads as the escape by ticket.
const char* Escape(int how) {
  switch (how) {
    case kEscapeByDouble:
      return "더블로 블랙홀 탈출";
    case kEscapeByWaiting:
      return "3회를 머물고 블랙홀 탈출";
    default:
      return "행운권(블랙홀 탈출)으로 블랙홀 탈출";
  }
}

}  // namespace

void GameRecord::Begin(const GameState& s, bool restored) {
  state_ = &s;
  entries_.clear();
  fortune_ = {};
  // The clamp keeps the loops over players inside the arrays, which end at kMaxPlayers.
  fortune_.players = std::clamp(s.playerCount, 0, kMaxPlayers);
  fortune_.names = s.playerName;
  fortune_.chances = keepChances_;
  turn_ = 1;
  round_ = 1;
  roundStarted_ = false;
  FortunePoint start;
  for (int p = 1; p <= fortune_.players; ++p) {
    // A restored game may hold players who went bankrupt before it was saved.
    if (s.bankrupt[p]) {
      // Since -1 is below every round number, Fortunes shows this player as bankrupt from point 0
      // on.
      fortune_.bankruptRound[p] = -1;
    } else {
      start.total[p] = TotalAssets(s, p);
    }
  }
  // The number of players must be set by now, as no chances are estimated for zero players.
  EstimateChances(start);
  fortune_.points.push_back(start);
  GameEvent begun = events::Of(EventKind::kRecordBegun, 0);
  begun.restored = restored;
  // Pushed directly because Store would mark the first round as started; turn 0 lies before the
  // first turn.
  entries_.push_back({begun, 0});
}

void GameRecord::Add(const GameEvent& e) {
  if (!state_) return;
  switch (e.kind) {
    case EventKind::kTurnPassed:
      // The turn coming back to the same or an earlier seat closes a round.
      if (e.other <= e.player) EndRound(false);
      ++turn_;
      break;
    case EventKind::kBankrupt:
      // The point that closes this round bears the same number, so it is the first to show the
      // player as bankrupt.
      if (IsPlayer(e.player)) fortune_.bankruptRound[e.player] = round_;
      Store(e);
      break;
    case EventKind::kWinner:
      fortune_.winner = e.player;
      // The victory goes in ahead of the line for the round it cuts short.
      Store(e);
      if (roundStarted_) EndRound(true);
      break;
    default:
      Store(e);
      break;
  }
  // A passed turn reaches the listener too, though it leaves no entry of its own. Lines for rounds
  // are not announced separately, so one call can find two new entries, as after a win.
  if (listener_) listener_(e);
}

void GameRecord::Store(const GameEvent& e) {
  entries_.push_back({e, turn_});
  roundStarted_ = true;
}

void GameRecord::EstimateChances(FortunePoint& point) const {
  if (!keepChances_ || fortune_.players == 0) return;
  const auto chances = WinChances(*state_, chanceBudget_);
  // Each share is rounded by itself, so the percentages need not add up to 100: three equal
  // chances give 33 each.
  for (int p = 1; p <= fortune_.players; ++p) point.chance[p] = static_cast<int32_t>(std::lround(100 * chances[p]));
}

void GameRecord::EndRound(bool cutShort) {
  FortunePoint point;
  point.round = round_;
  for (int p = 1; p <= fortune_.players; ++p) {
    // Bankrupt players keep the point's initial total of 0.
    if (!state_->bankrupt[p]) point.total[p] = TotalAssets(*state_, p);
  }
  EstimateChances(point);
  fortune_.points.push_back(point);
  GameEvent ended = events::Of(EventKind::kRoundEnded, 0);
  ended.lastRound = cutShort;
  // An index stays valid when the vector grows and moves its points. The first round to end gets
  // 1, since point 0 was made by Begin.
  ended.fortunePoint = static_cast<int32_t>(fortune_.points.size() - 1);
  entries_.push_back({ended, turn_});
  ++round_;
  roundStarted_ = false;
}

std::string GameRecord::Line(size_t i) const {
  // An index past the end throws std::out_of_range here.
  const Entry& entry = entries_.at(i);
  const GameEvent& e = entry.event;
  // The record's own entries belong to no player, so they go without the turn and name.
  if (e.kind == EventKind::kRecordBegun || e.kind == EventKind::kRoundEnded) return Describe(e);
  const std::string who = IsPlayer(e.player) ? fortune_.names[e.player].str() : std::string();
  return "[" + std::to_string(entry.turn) + "턴] " + who + ": " + Describe(e);
}

std::string GameRecord::Text() const {
  std::string text;
  for (size_t i = 0; i < entries_.size(); ++i) text += Line(i) + "\n";
  return text;
}

std::string GameRecord::SquareName(int square) const {
  if (!IsSquare(square)) return "?";
  return Catalogue().squareName[square] + "(" + std::to_string(square) + ")";
}

std::string GameRecord::Fortunes(const FortunePoint& point) const {
  std::string text;
  for (int p = 1; p <= fortune_.players; ++p) {
    if (!text.empty()) text += ", ";
    // For a bankruptcy in round 3, points 0 to 2 show money and later ones show the player as out.
    // Zero means still playing and must be ruled out first, or every point would pass the
    // comparison.
    const bool out = fortune_.bankruptRound[p] != 0 && point.round >= fortune_.bankruptRound[p];
    text += fortune_.names[p] + " " + (out ? std::string("파산") : Money(point.total[p]));
  }
  return text;
}

std::string GameRecord::Describe(const GameEvent& e) const {
  // Any number that is not a player's, 0 included, is named as the bank.
  const auto name = [this](int p) { return IsPlayer(p) ? fortune_.names[p].str() : std::string("우주 은행"); };
  // The conditional yields a temporary string, which the reference keeps alive until the function
  // returns; an event without a valid square gets an empty name.
  const std::string& square = IsSquare(e.square) ? Catalogue().squareName[e.square] : std::string();
  switch (e.kind) {
    case EventKind::kRecordBegun:
      // Begin stores the first point before this entry, so front() has something to read.
      return std::string(e.restored ? "── 저장된 게임을 불러옴 · " : "── 새 게임 · ") +
             Fortunes(fortune_.points.front()) + " ──";
    case EventKind::kRoundEnded: {
      const FortunePoint& point = fortune_.points.at(static_cast<size_t>(e.fortunePoint));
      return "── " + std::to_string(point.round) + "라운드" + (e.lastRound ? "(마지막)" : "") +
             " 끝 · 자산: " + Fortunes(point) + " ──";
    }
    case EventKind::kRoll: {
      std::string text =
          "주사위 " + std::to_string(e.die1) + " + " + std::to_string(e.die2) + " = " + std::to_string(e.die1 + e.die2);
      if (e.doubles == 1) text += " (더블)";
      if (e.doubles > 1) text += " (더블 연속 " + std::to_string(e.doubles) + "회)";
      return text;
    }
    case EventKind::kPassStart:
      return "출발을 지나며 " + Money(e.amount) + "을 받음";
    case EventKind::kWalk:
      return SquareName(e.square) + "에서 " + SquareName(e.to) + "까지 이동";
    case EventKind::kThreeDoubles:
      return "더블 연속 3회: 블랙홀로 이동";
    case EventKind::kBlackHoleFall:
      return "블랙홀에 빠짐: 더블이 나올 때까지 3회 머묾";
    case EventKind::kBlackHoleStay:
      return "블랙홀에 머묾 (" + std::to_string(e.rollsSpent) + "회째)";
    case EventKind::kBlackHoleEscape:
      return Escape(e.escape);
    case EventKind::kBuy:
      return square + " 권리증서를 " + Money(e.amount) + "에 구입";
    case EventKind::kBuild:
      // From 4 buildings on the line speaks of a hotel; with 3 it gives the count of bases.
      if (e.buildings >= 4) return square + "에 호텔 건설 (" + Money(e.amount) + ")";
      return square + "에 기지 건설 (기지 " + std::to_string(e.buildings) + "개, " + Money(e.amount) + ")";
    case EventKind::kRent:
      return name(e.other) + "에게 " + square + " 임대료 " + Money(e.amount) + " 지불";
    case EventKind::kRentByTicket:
      return name(e.other) + "에게 " + square + " 임대료 " + Money(e.amount) + "을 행운권으로 지불";
    case EventKind::kRentFree:
      return square + " 임대료 없음 (소유자 " + name(e.other) + ": 우주정거장에 머무는 중)";
    case EventKind::kFee:
      return square + " " + Money(e.amount) + " 납부";
    case EventKind::kSpaceStation:
      return "우주정거장 도착: 머무는 동안 임대료를 받지 못함";
    case EventKind::kGoToStart:
      return "출발로 이동하고 " + Money(e.amount) + "을 받음";
    case EventKind::kCard: {
      std::string text =
          (e.deck == kMoonDeck ? "달" : "지구") + std::string(" 카드 「") + CardText(e.deck, e.card) + "」";
      if (e.amount != 0) text += " " + Signed(e.amount);
      // Equal squares mean the card moved nobody, so no destination is added.
      if (e.to != e.square) text += " → " + SquareName(e.to);
      return text;
    }
    case EventKind::kSale: {
      // The bank is a place (에), a player a person (에게); a buying player
      // pays the catalogue price whatever the seller asked.
      std::string text =
          square + " 권리증서를 " + name(e.other) + (e.other == 0 ? "에 " : "에게 ") + Money(e.amount) + "에 판매";
      // If 250 was asked and the buyer paid 300, the line gives 250 and then adds the 300; equal
      // sums are given once.
      if (e.other != 0 && e.paidByBuyer != e.amount) text += " (구매자 지불 " + Money(e.paidByBuyer) + ")";
      return text;
    }
    case EventKind::kBankrupt:
      return "파산 (게임 포기)";
    case EventKind::kWinner:
      return "게임에서 승리!";
    // Add does not store passed turns; described directly, one gives an empty text.
    case EventKind::kTurnPassed:
      break;
  }
  return {};
}

}  // namespace zelvanta
