#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <variant>

#include "effects/GameEvent.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"

namespace zelvanta::net {

// The messages between a hosting game and the players who joined it: JSON
// text frames over a WebSocket, each an object with the protocol version "v"
// and its kind "t". The host's game is the only authority: a joiner sends its
// name and code, its own dice press and the answers to questions put to its
// seat, and nothing else. Every message read is checked in full (size, version,
// kind, every field's type and range) before anything acts on it.
constexpr int kProtocolVersion = 2;
// A snapshot is a few kilobytes; nothing the game sends comes near this.
constexpr int kMaxMessageBytes = 64 * 1024;
constexpr int kMaxCodeLength = 16;

// Joiner to host ---------------------------------------------------------------

struct JoinRequest {
  std::string code;
  std::string name;  // UTF-8, an acceptable player name
};
// The dice press of the joiner's seat.
struct RollRequest {};
// The answer to question `question`: an offer taken or declined, the escape
// ticket used or kept, a card picked (yes), a deed bought at the price asked.
struct Answer {
  int32_t question = 0;
  bool yes = false;
};
// A deed of the joiner's own sold: to the bank (buyer 0) at its bank value,
// or to another player at a price that player's seat must accept.
struct SaleRequest {
  int32_t square = 0;
  int32_t buyer = 0;
  int32_t price = 0;
};
// The joiner's seat gives up the game.
struct GiveUpRequest {};

using ClientMessage = std::variant<JoinRequest, RollRequest, Answer, SaleRequest, GiveUpRequest>;

// Host to joiner -----------------------------------------------------------------

// The game's state as the windows show it.
struct Snapshot {
  GameState state;
};

// Accepted: the joiner plays seat `seat` (1..3, or 0 while the host has no
// game yet); its step delay paces the host's walks and notices.
struct Welcome {
  int32_t seat = 0;
  int32_t stepDelay = 0;
  Snapshot snapshot;
};

// One thing the host's main window showed, for the joiners to show alike.
enum class Shown : int32_t {
  kCue,           // a: Cue, b: CueStep
  kNotice,        // text, caption, a: milliseconds
  kGoodNews,      // text, caption, a: milliseconds
  kCongratulate,  // text
  kStatus,        // text
  kRollResult,    // a: player, b: die 1, c: die 2
  kPlaceToken,    // a: player, b: square
  kWalkStep,      // a: player, b: square, c: frame 1..3
  kEndWalk,
  kPlayer,  // a: player
  kBoardMarks,
  kRanking,
  kPlayerToMove,  // a: player
  kDiceStart,     // a: player
  kDiceReady,
  kGameOver,
  kSeatPresence,  // a: player, b: SeatPresence
  kWarn,          // text: a refusal for this joiner alone
};
constexpr int32_t kShownKinds = static_cast<int32_t>(Shown::kWarn) + 1;

// How a seat played from another computer stands.
enum SeatPresence : int32_t { kConnectionLost = 0, kConnected = 1, kAwaitingJoiner = 2 };
// The word over a seat's panel: empty for a seat that is connected.
const char* PresenceWords(int32_t presence);

// Only the fields its kind names above are sent; the others arrive as their
// defaults.
struct Display {
  Shown what = Shown::kStatus;
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  std::string text;     // UTF-8, at most a few hundred bytes
  std::string caption;  // UTF-8
};

// An event of the game's record.
struct RecordedEvent {
  GameEvent event;
};

// A question put to the joiner's seat, answered with Answer{id, ...}.
enum class QuestionKind : int32_t {
  kLanding,   // sheet: the landing to show; yes takes its offer
  kEscape,    // leave the black hole with the escape ticket now?
  kCard,      // deck: pick a card (the host draws it and sends CardDrawn)
  kBuyOffer,  // player `seller` offers deed `square` at `price`: buy it?
};

// Only the fields its kind uses are sent; the others arrive as their defaults.
struct Question {
  int32_t id = 0;  // positive, new for each question
  QuestionKind kind = QuestionKind::kLanding;
  LandingSheet sheet;     // kLanding
  Deck deck = kMoonDeck;  // kCard
  int32_t seller = 0;     // kBuyOffer
  int32_t square = 0;     // kBuyOffer
  int32_t price = 0;      // kBuyOffer
};

// The card the host drew for the joiner's pick of question `question`.
struct CardDrawn {
  int32_t question = 0;
  int32_t card = 0;  // 1..13
};

// The host refuses the joiner, closes its connection or quits: why, in Korean.
struct Farewell {
  std::string reason;
};

using HostMessage = std::variant<Welcome, Snapshot, Display, RecordedEvent, Question, CardDrawn, Farewell>;

// Decoding ------------------------------------------------------------------------

// Why a message was refused, in Korean words for the players.
struct DecodeError {
  std::string reason;
};

std::variant<ClientMessage, DecodeError> DecodeClientMessage(const QByteArray& bytes);
std::variant<HostMessage, DecodeError> DecodeHostMessage(const QByteArray& bytes);

QByteArray Encode(const ClientMessage& message);
QByteArray Encode(const HostMessage& message);

}  // namespace zelvanta::net
