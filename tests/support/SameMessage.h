/*
 * Defines equality for the network messages. Flat messages compare inside their own operator,
 * while GameState, LandingSheet and GameEvent go through TiedFields, whose tuples of references
 * are compared by the messages that wrap them. Equality covers just what is tied: a member added
 * to one of these types takes no part in a comparison until it is added to the tie as well.
 */
#pragma once

#include <tuple>

#include "net/Protocol.h"

// Messages compared field by field, so a message read back can be checked
// against the one sent: a snapshot without the program's own settings, which
// no message carries.
namespace zelvanta::net {

// The tuple refers to the members of s, so s must outlive it. The elsewhere flags are not tied:
// two states that differ only there compare equal.
inline auto TiedFields(const GameState& s) {
  return std::tie(s.playerCount, s.currentPlayer, s.doublesInARow, s.buildingNeedsMonopoly, s.gameOver, s.playerName,
                  s.playerType, s.playerLevel, s.bankrupt, s.position, s.previousPosition, s.startingCash, s.cash,
                  s.previousCash, s.rentTicket, s.visitedStation, s.escapeTicket, s.blackHoleStay, s.owner,
                  s.buildings);
}

inline auto TiedFields(const LandingSheet& s) {
  return std::tie(s.player, s.square, s.die1, s.die2, s.doublesInARow, s.from, s.to, s.owner, s.monopoly, s.cash,
                  s.cardSquare, s.buildingCount, s.note, s.amount, s.remainder, s.detail, s.answerMode, s.offerKind,
                  s.pendingRent);
}

inline auto TiedFields(const GameEvent& e) {
  return std::tie(e.kind, e.player, e.other, e.square, e.to, e.die1, e.die2, e.doubles, e.rollsSpent, e.buildings,
                  e.escape, e.deck, e.card, e.restored, e.lastRound, e.amount, e.paidByBuyer, e.fortunePoint);
}

inline bool operator==(const JoinRequest& x, const JoinRequest& y) {
  return std::tie(x.code, x.name) == std::tie(y.code, y.name);
}
// No member is compared, so two of these are equal as soon as their types match.
inline bool operator==(const RollRequest&, const RollRequest&) { return true; }
inline bool operator==(const Answer& x, const Answer& y) {
  return std::tie(x.question, x.yes) == std::tie(y.question, y.yes);
}
inline bool operator==(const SaleRequest& x, const SaleRequest& y) {
  return std::tie(x.square, x.buyer, x.price) == std::tie(y.square, y.buyer, y.price);
}
inline bool operator==(const GiveUpRequest&, const GiveUpRequest&) { return true; }

inline bool operator==(const Snapshot& x, const Snapshot& y) { return TiedFields(x.state) == TiedFields(y.state); }
// Relies on the Snapshot operator above, which in turn compares the tied game state.
inline bool operator==(const Welcome& x, const Welcome& y) {
  return x.seat == y.seat && x.stepDelay == y.stepDelay && x.snapshot == y.snapshot;
}
inline bool operator==(const Display& x, const Display& y) {
  return std::tie(x.what, x.a, x.b, x.c, x.text, x.caption) == std::tie(y.what, y.a, y.b, y.c, y.text, y.caption);
}
inline bool operator==(const RecordedEvent& x, const RecordedEvent& y) {
  return TiedFields(x.event) == TiedFields(y.event);
}
// The sheet is compared apart from the tie because this header gives LandingSheet a TiedFields but
// no operator==.
inline bool operator==(const Question& x, const Question& y) {
  return std::tie(x.id, x.kind, x.deck, x.seller, x.square, x.price) ==
             std::tie(y.id, y.kind, y.deck, y.seller, y.square, y.price) &&
         TiedFields(x.sheet) == TiedFields(y.sheet);
}
inline bool operator==(const CardDrawn& x, const CardDrawn& y) {
  return std::tie(x.question, x.card) == std::tie(y.question, y.card);
}
inline bool operator==(const Farewell& x, const Farewell& y) { return x.reason == y.reason; }

}  // namespace zelvanta::net
