#pragma once

#include <cstdint>

#include "model/GameState.h"

namespace zelvanta {

// Something that happened in a game, as the rules report it for the game's
// record. Kept to a few numbers: a record builds its Korean line only when
// somebody reads it, so a game nobody records pays nothing for the words.
enum class EventKind : uint8_t {
  kRoll,             // the dice and the doubles in a row
  kPassStart,        // amount: the start bonus paid on the way
  kWalk,             // square: from; to: where the walk ended
  kThreeDoubles,     // the third double in a row: sent to the black hole
  kBlackHoleFall,    // landed on the black hole
  kBlackHoleStay,    // rolls spent there so far
  kBlackHoleEscape,  // how the token got out
  kBuy,              // square, amount: the price
  kBuild,            // square; buildings now; amount: the cost
  kRent,             // other: the owner paid; square; amount
  kRentByTicket,     // the lucky ticket paid the owner: other, square, amount
  kRentFree,         // other: the owner, on the space station; square
  kFee,              // square, amount
  kSpaceStation,     // landed on the space station
  kGoToStart,        // sent to the start; amount: the bonus
  // deck, card; amount: credited (negative: paid); square: drawn on; to:
  // where the card left the token.
  kCard,
  // player: seller; other: buyer (0 the bank); square; amount: the price;
  // paidByBuyer: what a buying player paid.
  kSale,
  kBankrupt,    // player gave up the game
  kTurnPassed,  // player: the one whose turn ended; other: the one to move now
  kWinner,      // player won
  // The record's own marks, never reported by the rules.
  kRecordBegun,
  kRoundEnded,  // a round of turns came back to the first seat
};

enum EscapeKind : int8_t { kEscapeByDouble = 1, kEscapeByWaiting = 2, kEscapeByTicket = 3 };

struct GameEvent {
  EventKind kind{};
  int8_t player = 0;  // who the event is about
  int8_t other = 0;   // the other side: the owner paid, the buyer, the next player; 0 the bank
  int8_t square = 0;  // the square or deed concerned
  int8_t to = 0;      // where the token ended up
  int8_t die1 = 0;    // kRoll
  int8_t die2 = 0;
  int8_t doubles = 0;     // kRoll: doubles in a row
  int8_t rollsSpent = 0;  // kBlackHoleStay: rolls spent in the black hole so far
  int8_t buildings = 0;   // kBuild: buildings now, 4 the hotel
  EscapeKind escape{};    // kBlackHoleEscape
  Deck deck{};            // kCard, with the card drawn
  int8_t card = 0;
  bool restored = false;     // kRecordBegun: the game came from a saved slot
  bool lastRound = false;    // kRoundEnded: the game ended within the round
  int32_t amount = 0;        // 만원
  int32_t paidByBuyer = 0;   // kSale: what a buying player paid
  int32_t fortunePoint = 0;  // kRoundEnded: the round's point of the fortune chart
};

// Where the events go when somebody keeps the game's record.
class GameEventSink {
 public:
  virtual ~GameEventSink() = default;
  virtual void Add(const GameEvent& e) = 0;
};

// Builders that name each event's fields at the place it is reported.
namespace events {

inline GameEvent Of(EventKind kind, int p) { return GameEvent{kind, static_cast<int8_t>(p)}; }

inline GameEvent Roll(int p, int die1, int die2, int doublesInARow) {
  GameEvent e = Of(EventKind::kRoll, p);
  e.die1 = static_cast<int8_t>(die1);
  e.die2 = static_cast<int8_t>(die2);
  e.doubles = static_cast<int8_t>(doublesInARow);
  return e;
}
inline GameEvent PassStart(int p, int32_t bonus) {
  GameEvent e = Of(EventKind::kPassStart, p);
  e.amount = bonus;
  return e;
}
inline GameEvent Walk(int p, int from, int to) {
  GameEvent e = Of(EventKind::kWalk, p);
  e.square = static_cast<int8_t>(from);
  e.to = static_cast<int8_t>(to);
  return e;
}
inline GameEvent BlackHoleStay(int p, int rollsSpent) {
  GameEvent e = Of(EventKind::kBlackHoleStay, p);
  e.rollsSpent = static_cast<int8_t>(rollsSpent);
  return e;
}
inline GameEvent BlackHoleEscape(int p, EscapeKind how) {
  GameEvent e = Of(EventKind::kBlackHoleEscape, p);
  e.escape = how;
  return e;
}
inline GameEvent OnSquare(EventKind kind, int p, int square, int32_t amount) {
  GameEvent e = Of(kind, p);
  e.square = static_cast<int8_t>(square);
  e.amount = amount;
  return e;
}
inline GameEvent Build(int p, int square, int buildings, int32_t cost) {
  GameEvent e = OnSquare(EventKind::kBuild, p, square, cost);
  e.buildings = static_cast<int8_t>(buildings);
  return e;
}
// kRent, kRentByTicket and kRentFree.
inline GameEvent Rent(EventKind kind, int payer, int owner, int square, int32_t amount) {
  GameEvent e = OnSquare(kind, payer, square, amount);
  e.other = static_cast<int8_t>(owner);
  return e;
}
inline GameEvent Card(int p, Deck deck, int card, int square, int32_t amount, int endedOn) {
  GameEvent e = OnSquare(EventKind::kCard, p, square, amount);
  e.deck = deck;
  e.card = static_cast<int8_t>(card);
  e.to = static_cast<int8_t>(endedOn);
  return e;
}
inline GameEvent Sale(int seller, int buyer, int square, int32_t price, int32_t paidByBuyer) {
  GameEvent e = OnSquare(EventKind::kSale, seller, square, price);
  e.other = static_cast<int8_t>(buyer);
  e.paidByBuyer = paidByBuyer;
  return e;
}
inline GameEvent TurnPassed(int from, int to) {
  GameEvent e = Of(EventKind::kTurnPassed, from);
  e.other = static_cast<int8_t>(to);
  return e;
}

}  // namespace events
}  // namespace zelvanta
