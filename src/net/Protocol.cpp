/*
 * Turns the messages between host and joiners into compact JSON and back, and refuses whatever
 * breaks the limits set here. Each message is one object with the version under "v", its kind
 * under "t" and its fields beside them. Encode fills the object through a Writer; the decoders let
 * Open check the envelope, then read the fields through a Reader. The Visit functions name the
 * fields of the larger payloads once for both directions. A decoded message is returned only if no
 * fault was noted, and the state of a running game must also pass CheckGameState.
 */
#include "net/Protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <cmath>
#include <limits>
#include <optional>

#include "landing/Landing.h"
#include "model/StateCheck.h"
#include "platform/Cues.h"
#include "saves/PlayerName.h"

namespace zelvanta::net {
namespace {

// Why a message is refused.
constexpr char kTooBig[] = "메시지가 너무 큽니다.";
constexpr char kNotJson[] = "메시지를 읽을 수 없습니다.";
constexpr char kWrongVersion[] = "프로토콜 버전이 다릅니다.";
constexpr char kUnknownKind[] = "알 수 없는 메시지입니다.";
constexpr char kMissing[] = "메시지에 빠진 값이 있습니다.";
constexpr char kWrongType[] = "값의 형식이 잘못되었습니다.";
constexpr char kOutOfRange[] = "값이 범위를 벗어났습니다.";
constexpr char kWrongCount[] = "값의 개수가 맞지 않습니다.";
constexpr char kBadText[] = "글자가 잘못되었습니다.";
constexpr char kTextTooLong[] = "글이 너무 깁니다.";
constexpr char kBadName[] = "쓸 수 없는 이름입니다.";

// The kinds of message, as "t" names them.
constexpr char kJoin[] = "join";
constexpr char kRoll[] = "roll";
constexpr char kAnswer[] = "answer";
constexpr char kSell[] = "sell";
constexpr char kGiveUp[] = "giveup";
constexpr char kWelcome[] = "welcome";
constexpr char kSnapshot[] = "snapshot";
constexpr char kShow[] = "show";
constexpr char kEvent[] = "event";
constexpr char kAsk[] = "ask";
constexpr char kCard[] = "card";
constexpr char kBye[] = "bye";

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
// Prices, rents, bonuses and the amounts of events: far beyond any board's.
constexpr int32_t kMaxAmount = 10'000'000;
// Cash and the other sums a player holds may reach what a restored saved game
// may hold (model/StateCheck.cpp), so every game that can be played can be
// shown to the joiners.
constexpr int32_t kMaxHeldMoney = 1'000'000'000;
// Counted in UTF-8 bytes, not characters: Hangul takes three bytes a syllable, so 2000 bytes hold
// 666 of them.
constexpr qsizetype kMaxTextBytes = 2000;
constexpr int32_t kMaxNoticeMs = 600'000;
constexpr int32_t kMaxStepDelay = 10'000;
constexpr int32_t kMaxDoubles = 3;
// The same limit as in CheckGameState; the two have to change together.
constexpr int32_t kMaxBlackHoleStay = 5;
constexpr int32_t kHotel = 4;
constexpr int32_t kDecks = 2;
constexpr int32_t kCardsPerDeck = 13;
// Taken from the table of cues, so it grows with it.
constexpr int32_t kCues = static_cast<int32_t>(kCueWords.size());
// This limit and the two below name an enumerator: a value added after it is refused by the Reader
// until the limit is moved.
constexpr int32_t kLastEventKind = static_cast<int32_t>(EventKind::kRoundEnded);
constexpr int32_t kLastNote = static_cast<int32_t>(LandingNote::kStarRent);
constexpr int32_t kLastQuestionKind = static_cast<int32_t>(QuestionKind::kBuyOffer);

// Whether a text may hold line feeds.
enum class Lines { kOne, kMany };

QLatin1StringView Key(const char* key) { return QLatin1StringView(key); }

// Whether a text holds whole characters only, none of them a control
// character but, where a text may break lines, the line feed.
bool IsCleanText(const QString& text, Lines lines) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character beyond 16 bits is a high and a low surrogate; the pair is stepped over as one.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    // Half a pair is no character and could not be turned into UTF-8 unchanged.
    if (c.isSurrogate()) return false;
    // Tabs and carriage returns are control characters too, so they are refused even where line
    // feeds may stand.
    if (c.category() == QChar::Other_Control && !(lines == Lines::kMany && c == u'\n')) return false;
  }
  return true;
}

// Reads the fields of one JSON object. The first fault found is kept, and
// reads after it give defaults, so a decoder reads on and looks once at the
// end; what it read is used only when nothing was wrong.
class Reader {
 public:
  // The fault is held by reference: the Readers of nested objects and copies of a Reader all write
  // to the same string, and the decoder looks at that one.
  Reader(const QJsonObject& object, std::string& fault) : object_(object), fault_(fault) {}

  bool ok() const { return fault_.empty(); }
  void Refuse(const std::string& reason) {
    // Only the first reason is kept; later ones are often mere results of it.
    if (ok()) fault_ = reason;
  }

  // T may be an enum or a narrower integer. The cast does not check, so low and high have to lie
  // within what T can hold.
  template <class T>
  void Int(const char* key, T& field, int32_t low, int32_t high) {
    field = static_cast<T>(IntOf(Get(key), low, high));
  }
  void Bool(const char* key, bool& field) { field = BoolOf(Get(key)); }
  void Text(const char* key, std::string& field, qsizetype maxBytes, Lines lines) {
    field = TextOf(Get(key), maxBytes, lines);
  }
  // An empty name is a seat nobody sat down at.
  void Name(const char* key, std::string& field) { field = NameOf(Get(key)); }

  Reader Object(const char* key) {
    const QJsonValue value = Get(key);
    // A missing value has been refused by Get already, with a better reason. After a wrong type
    // toObject gives an empty object, and the reads from it change nothing because the fault
    // stands.
    if (!value.isUndefined() && !value.isObject()) Refuse(kWrongType);
    return Reader(value.toObject(), fault_);
  }

  // Slots 1..N of a per-player or per-square array; slot 0 is never sent.
  template <size_t N>
  void Seats(const char* key, std::array<int32_t, N>& field, int32_t low, int32_t high) {
    List(key, field, [&](const QJsonValue& v) { return IntOf(v, low, high); });
  }
  // Chosen by the element type: flags have no range to pass.
  template <size_t N>
  void Seats(const char* key, std::array<bool, N>& field) {
    List(key, field, [&](const QJsonValue& v) { return BoolOf(v); });
  }
  void Names(const char* key, PlayerNames& field) {
    List(key, field, [&](const QJsonValue& v) { return PlayerName(NameOf(v)); });
  }

 private:
  QJsonValue Get(const char* key) {
    const QJsonValue value = object_.value(Key(key));
    // Every key asked for is required; there are no optional fields. A key nobody asks for is
    // ignored.
    if (value.isUndefined()) Refuse(kMissing);
    return value;
  }

  int32_t IntOf(const QJsonValue& value, int32_t low, int32_t high) {
    // After a fault the low end stands in for the value, so the field still gets something within
    // its range.
    if (!ok()) return low;
    if (!value.isDouble()) {
      Refuse(kWrongType);
      return low;
    }
    const double number = value.toDouble();
    // JSON has one type of number, read here as a double: 3.0 passes as 3, while 3.5 is refused.
    if (number != std::trunc(number)) {
      Refuse(kWrongType);
      return low;
    }
    // Checked before the cast, because casting a double that does not fit int32_t is undefined.
    if (!(number >= low && number <= high)) {
      Refuse(kOutOfRange);
      return low;
    }
    return static_cast<int32_t>(number);
  }

  bool BoolOf(const QJsonValue& value) {
    if (ok() && !value.isBool()) Refuse(kWrongType);
    // After a fault the answer is false, even for a value that is true.
    return ok() && value.toBool();
  }

  std::string TextOf(const QJsonValue& value, qsizetype maxBytes, Lines lines) {
    if (!ok()) return {};
    if (!value.isString()) {
      Refuse(kWrongType);
      return {};
    }
    const QString text = value.toString();
    if (!IsCleanText(text, lines)) {
      Refuse(kBadText);
      return {};
    }
    const QByteArray utf8 = text.toUtf8();
    // The limit is applied to the bytes that will be stored, so it comes after the conversion.
    if (utf8.size() > maxBytes) {
      Refuse(kTextTooLong);
      return {};
    }
    return utf8.toStdString();
  }

  std::string NameOf(const QJsonValue& value) {
    // Read as one line: a line feed in a name is refused before the rules for names are asked.
    std::string name = TextOf(value, kMaxTextBytes, Lines::kOne);
    if (ok() && !IsAcceptablePlayerName(name)) Refuse(kBadName);
    return ok() ? name : std::string();
  }

  template <class T, size_t N, class Read>
  void List(const char* key, std::array<T, N>& field, Read read) {
    const QJsonValue value = Get(key);
    if (!ok()) return;
    if (!value.isArray()) return Refuse(kWrongType);
    const QJsonArray items = value.toArray();
    // The number of items must match exactly: a per-player array has 4 slots and needs 3 items,
    // even in a game of two; a per-square array has 41 and needs 40.
    if (items.size() != static_cast<qsizetype>(N - 1)) return Refuse(kWrongCount);
    // Item 0 goes to slot 1, and so on; slot 0 keeps its default. The loop stops at the first
    // fault.
    for (size_t i = 1; i < N && ok(); ++i) field[i] = read(items[static_cast<qsizetype>(i - 1)]);
  }

  QJsonObject object_;
  std::string& fault_;
};

// Writes what a Reader reads, under the same keys.
class Writer {
 public:
  // The range is taken only so that one Visit function can call Reader and Writer alike. Nothing
  // is checked on the way out: a value beyond it is sent and then refused by the other side.
  template <class T>
  void Int(const char* key, const T& field, int32_t, int32_t) {
    object.insert(Key(key), static_cast<int>(field));
  }
  void Bool(const char* key, bool field) { object.insert(Key(key), field); }
  void Text(const char* key, const std::string& field, qsizetype, Lines) { object.insert(Key(key), Json(field)); }
  void Name(const char* key, const std::string& field) { object.insert(Key(key), Json(field)); }
  void Object(const char* key, const QJsonObject& field) { object.insert(Key(key), field); }

  // The ranges have defaults so that flags, visited without any, use this same template.
  template <class T, size_t N>
  void Seats(const char* key, const std::array<T, N>& field, int32_t = 0, int32_t = 0) {
    QJsonArray items;
    for (size_t i = 1; i < N; ++i) items.append(Json(field[i]));
    object.insert(Key(key), items);
  }
  void Names(const char* key, const PlayerNames& field) {
    QJsonArray items;
    for (size_t i = 1; i < field.size(); ++i) items.append(Json(field[i].str()));
    object.insert(Key(key), items);
  }

  QJsonObject object;

 private:
  // One overload for each element type: a flag must go out as a JSON boolean, because BoolOf
  // refuses a number.
  static QJsonValue Json(int32_t value) { return static_cast<int>(value); }
  static QJsonValue Json(bool value) { return value; }
  static QJsonValue Json(const std::string& value) { return QString::fromStdString(value); }
};

// The fields of each structured payload, visited alike by the Reader and the
// Writer: a field encoded is a field checked on the way in.

template <class Sheet, class Visitor>
void VisitSheet(Sheet& s, Visitor& v) {
  v.Int("player", s.player, 1, kMaxPlayers);
  v.Int("square", s.square, 1, kSquares);
  v.Int("die1", s.die1, 1, 6);
  v.Int("die2", s.die2, 1, 6);
  v.Int("doubles", s.doublesInARow, 0, kMaxDoubles);
  v.Int("from", s.from, 1, kSquares);
  v.Int("to", s.to, 1, kSquares);
  v.Int("owner", s.owner, 0, kMaxPlayers);
  v.Bool("monopoly", s.monopoly);
  // Cash and the remainder have the wide limit of held money; single amounts have the narrower
  // one.
  v.Int("cash", s.cash, -kMaxHeldMoney, kMaxHeldMoney);
  v.Int("cardSquare", s.cardSquare, 0, kSquares);
  v.Int("buildings", s.buildingCount, 0, kHotel);
  v.Int("note", s.note, 0, kLastNote);
  v.Int("amount", s.amount, -kMaxAmount, kMaxAmount);
  v.Int("remainder", s.remainder, -kMaxHeldMoney, kMaxHeldMoney);
  v.Int("detail", s.detail, -kMaxAmount, kMaxAmount);
  // Never 0, unlike most numbers of the sheet, so a sheet has to have its answer mode set before
  // it is sent.
  v.Int("answerMode", s.answerMode, 1, 2);
  // 0 until the first offer: the sheet keeps the last one between landings.
  v.Int("offerKind", s.offerKind, 0, kBuySpaceship);
  v.Int("pendingRent", s.pendingRent, -kMaxAmount, kMaxAmount);
}

template <class Event, class Visitor>
void VisitEvent(Event& e, Visitor& v) {
  // Players and squares of an event are held to the range of int8_t only, so negative values pass:
  // what is read here need not be a player or a square.
  constexpr int32_t low = std::numeric_limits<int8_t>::min();
  constexpr int32_t high = std::numeric_limits<int8_t>::max();
  v.Int("kind", e.kind, 0, kLastEventKind);
  v.Int("player", e.player, low, high);
  v.Int("other", e.other, low, high);
  v.Int("square", e.square, low, high);
  v.Int("to", e.to, low, high);
  // A field an event of another kind leaves at 0.
  v.Int("die1", e.die1, 0, 6);
  v.Int("die2", e.die2, 0, 6);
  v.Int("doubles", e.doubles, 0, kMaxDoubles);
  v.Int("rollsSpent", e.rollsSpent, 0, kMaxBlackHoleStay);
  v.Int("buildings", e.buildings, 0, kHotel);
  v.Int("escape", e.escape, 0, kEscapeByTicket);
  v.Int("deck", e.deck, 0, kDecks);
  v.Int("card", e.card, 0, kCardsPerDeck);
  v.Bool("restored", e.restored);
  v.Bool("lastRound", e.lastRound);
  v.Int("amount", e.amount, -kMaxAmount, kMaxAmount);
  v.Int("paidByBuyer", e.paidByBuyer, -kMaxAmount, kMaxAmount);
  v.Int("fortunePoint", e.fortunePoint, 0, kInt32Max);
}

// Covers the whole GameState but for elsewhere, which is not sent and keeps its default in a
// decoded state. The ranges let 0 through for players, types and squares, as they stand before the
// first game; ReadSnapshot adds the stricter rules for a running one. A new field of GameState has
// to be added here to reach the joiners.
template <class State, class Visitor>
void VisitState(State& s, Visitor& v) {
  v.Int("players", s.playerCount, 0, kMaxPlayers);
  v.Int("turn", s.currentPlayer, 0, kMaxPlayers);
  v.Int("doubles", s.doublesInARow, 0, kMaxDoubles);
  v.Bool("monopoly", s.buildingNeedsMonopoly);
  v.Bool("over", s.gameOver);
  v.Names("name", s.playerName);
  v.Seats("type", s.playerType, 0, kComputer);
  v.Seats("level", s.playerLevel, 0, kStrongLevel);
  v.Seats("bankrupt", s.bankrupt);
  v.Seats("pos", s.position, 0, kSquares);
  v.Seats("prevPos", s.previousPosition, 0, kSquares);
  v.Seats("startCash", s.startingCash, -kMaxHeldMoney, kMaxHeldMoney);
  v.Seats("cash", s.cash, -kMaxHeldMoney, kMaxHeldMoney);
  v.Seats("prevCash", s.previousCash, -kMaxHeldMoney, kMaxHeldMoney);
  v.Seats("rentTicket", s.rentTicket);
  v.Seats("station", s.visitedStation);
  v.Seats("escapeTicket", s.escapeTicket);
  v.Seats("blackHole", s.blackHoleStay, 0, kMaxBlackHoleStay);
  v.Seats("owner", s.owner, 0, kMaxPlayers);
  v.Seats("buildings", s.buildings, 0, kHotel);
}

// What each kind of Display uses; the rest is neither sent nor read.
struct Span {
  // Both ends belong to the range.
  int32_t low = 0;
  int32_t high = 0;
};
// A number without a span is not used by that kind of Display.
struct ShownFields {
  std::optional<Span> a = std::nullopt;
  std::optional<Span> b = std::nullopt;
  std::optional<Span> c = std::nullopt;
  bool text = false;
  bool caption = false;
};

// 0 passes as well, as no player; the same holds for squares below.
constexpr Span kAnyPlayer{0, kMaxPlayers};
constexpr Span kAnySquare{0, kSquares};
constexpr Span kDie{1, 6};

// Decides what goes over the wire for each kind, so both sides must agree on it. A walk step, for
// example, has a player in a, a square in b and a mover frame 1..3 in c, and no text.
ShownFields FieldsOf(Shown what) {
  switch (what) {
    case Shown::kCue:
      return {.a = Span{0, kCues - 1}, .b = Span{0, static_cast<int32_t>(CueStep::kClose)}};
    case Shown::kNotice:
    case Shown::kGoodNews:
      // The time is in milliseconds, at most 600,000, which is ten minutes.
      return {.a = Span{0, kMaxNoticeMs}, .text = true, .caption = true};
    case Shown::kCongratulate:
    case Shown::kStatus:
      return {.text = true};
    case Shown::kRollResult:
      return {.a = kAnyPlayer, .b = kDie, .c = kDie};
    case Shown::kPlaceToken:
      return {.a = kAnyPlayer, .b = kAnySquare};
    case Shown::kWalkStep:
      return {.a = kAnyPlayer, .b = kAnySquare, .c = Span{1, 3}};
    case Shown::kPlayer:
    case Shown::kPlayerToMove:
    case Shown::kDiceStart:
      return {.a = kAnyPlayer};
    case Shown::kSeatPresence:
      // Relies on kConnectionLost being the lowest presence and kAwaitingJoiner the highest.
      return {.a = kAnyPlayer, .b = Span{kConnectionLost, kAwaitingJoiner}};
    case Shown::kWarn:
      return {.text = true};
    // These kinds say everything by themselves and get the empty set. With no default label, a
    // compiler can warn of a Shown value left out here.
    case Shown::kEndWalk:
    case Shown::kBoardMarks:
    case Shown::kRanking:
    case Shown::kDiceReady:
    case Shown::kGameOver:
      break;
  }
  return {};
}

template <class D, class Visitor>
void VisitDisplay(D& d, Visitor& v) {
  // The kind selects the fields, so d.what has to be set and within range before this is called.
  const ShownFields fields = FieldsOf(d.what);
  if (fields.a) v.Int("a", d.a, fields.a->low, fields.a->high);
  if (fields.b) v.Int("b", d.b, fields.b->low, fields.b->high);
  if (fields.c) v.Int("c", d.c, fields.c->low, fields.c->high);
  // The text may run over several lines; the caption has to stay on one.
  if (fields.text) v.Text("text", d.text, kMaxTextBytes, Lines::kMany);
  if (fields.caption) v.Text("caption", d.caption, kMaxTextBytes, Lines::kOne);
}

template <class Q, class Visitor>
void VisitQuestionFields(Q& q, Visitor& v) {
  // The sheet of a landing question is left to the callers, because a Reader opens a nested object
  // while a Writer is handed a finished one.
  switch (q.kind) {
    case QuestionKind::kLanding:
    case QuestionKind::kEscape:
      break;
    case QuestionKind::kCard:
      v.Int("deck", q.deck, 1, kDecks);
      break;
    case QuestionKind::kBuyOffer:
      v.Int("seller", q.seller, 1, kMaxPlayers);
      v.Int("square", q.square, 1, kSquares);
      v.Int("price", q.price, 0, kMaxAmount);
      break;
  }
}

// Decoding --------------------------------------------------------------------

void ReadSnapshot(Reader object, Snapshot& snapshot) {
  // The Reader is a copy, but its faults still reach the caller through the shared string.
  GameState& s = snapshot.state;
  VisitState(s, object);
  // The checks below use the player count as a bound and are worth making only on fields that were
  // all read.
  if (!object.ok()) return;
  // The range 0..3 lets 1 through, but a state has either no game in it (0) or two or three
  // players.
  if (s.playerCount == 1) return object.Refuse(kOutOfRange);
  for (int p = 1; p <= s.playerCount; ++p) {
    // Type 0 is right for an empty seat only; a seat within the player count must be a person or a
    // computer.
    if (s.playerType[p] != kHuman && s.playerType[p] != kComputer) return object.Refuse(kOutOfRange);
  }
  // CheckGameState refuses fewer than two players, so the state before the first game is not put
  // to it.
  if (s.playerCount >= 2) {
    if (std::string broken = CheckGameState(s); !broken.empty()) object.Refuse(broken);
  }
}

// The object of a message of this protocol's version, and its kind in "t".
std::optional<DecodeError> Open(const QByteArray& bytes, QJsonObject& object, QString& kind) {
  // Measured before parsing, so no work is spent on an oversized message.
  if (bytes.size() > kMaxMessageBytes) return DecodeError{kTooBig};
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return DecodeError{kNotJson};
  object = document.object();
  const QJsonValue version = object.value(Key("v"));
  // Looked at before the kind: a message of another version is refused for its version, not for a
  // kind that is unknown here.
  if (!version.isDouble() || version.toDouble() != kProtocolVersion) return DecodeError{kWrongVersion};
  const QJsonValue t = object.value(Key("t"));
  if (!t.isString()) return DecodeError{kUnknownKind};
  kind = t.toString();
  return std::nullopt;
}

template <class Message>
std::variant<Message, DecodeError> Decoded(Message message, const std::string& fault) {
  // The one place where a fault decides: whatever was read up to it is thrown away.
  if (!fault.empty()) return DecodeError{fault};
  return message;
}

// Encoding --------------------------------------------------------------------

Writer MessageOf(const char* kind) {
  Writer w;
  // Open expects these two keys in every message. No field may be called "v" or "t", or it would
  // overwrite them.
  w.object.insert(Key("v"), kProtocolVersion);
  w.object.insert(Key("t"), QLatin1StringView(kind));
  return w;
}

QJsonObject StateObject(const Snapshot& snapshot) {
  Writer w;
  VisitState(snapshot.state, w);
  return w.object;
}

QByteArray Bytes(const Writer& w) { return QJsonDocument(w.object).toJson(QJsonDocument::Compact); }

// Joins the lambdas given to std::visit into one callable. A message type for which no lambda fits
// stops the build.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Spelt out for compilers without deduction for aggregates.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

std::variant<ClientMessage, DecodeError> DecodeClientMessage(const QByteArray& bytes) {
  QJsonObject object;
  QString kind;
  // On success object and kind are filled; otherwise the reason goes straight back.
  if (auto refused = Open(bytes, object, kind)) return *refused;
  std::string fault;
  Reader r(object, fault);
  if (kind == Key(kJoin)) {
    JoinRequest join;
    r.Text("code", join.code, kMaxCodeLength, Lines::kOne);
    r.Name("name", join.name);
    // A seat in a snapshot may have no name, but somebody who joins must give one.
    if (r.ok() && join.name.empty()) r.Refuse(kBadName);
    return Decoded<ClientMessage>(join, fault);
  }
  // Nothing but the kind counts here; other keys in the object are not looked at.
  if (kind == Key(kRoll)) return ClientMessage{RollRequest{}};
  if (kind == Key(kAnswer)) {
    Answer answer;
    r.Int("q", answer.question, 1, kInt32Max);
    r.Bool("yes", answer.yes);
    return Decoded<ClientMessage>(answer, fault);
  }
  if (kind == Key(kSell)) {
    SaleRequest sale;
    // Only the ranges are checked. Whether the seat owns the square, or the buyer can pay, is for
    // the handler of saleRequested to settle.
    r.Int("square", sale.square, 1, kSquares);
    r.Int("buyer", sale.buyer, 0, kMaxPlayers);
    r.Int("price", sale.price, 0, kMaxAmount);
    return Decoded<ClientMessage>(sale, fault);
  }
  if (kind == Key(kGiveUp)) return ClientMessage{GiveUpRequest{}};
  return DecodeError{kUnknownKind};
}

std::variant<HostMessage, DecodeError> DecodeHostMessage(const QByteArray& bytes) {
  QJsonObject object;
  QString kind;
  if (auto refused = Open(bytes, object, kind)) return *refused;
  std::string fault;
  Reader r(object, fault);
  if (kind == Key(kWelcome)) {
    Welcome welcome;
    r.Int("seat", welcome.seat, 0, kMaxPlayers);
    r.Int("delay", welcome.stepDelay, 0, kMaxStepDelay);
    ReadSnapshot(r.Object("state"), welcome.snapshot);
    return Decoded<HostMessage>(welcome, fault);
  }
  if (kind == Key(kSnapshot)) {
    Snapshot snapshot;
    ReadSnapshot(r.Object("state"), snapshot);
    return Decoded<HostMessage>(snapshot, fault);
  }
  if (kind == Key(kShow)) {
    Display display;
    // kShownKinds is a count, so the last valid kind is one less.
    r.Int("what", display.what, 0, kShownKinds - 1);
    // Which fields are due depends on the kind, so nothing more is read when the kind itself was
    // refused.
    if (r.ok()) VisitDisplay(display, r);
    return Decoded<HostMessage>(display, fault);
  }
  if (kind == Key(kEvent)) {
    RecordedEvent recorded;
    VisitEvent(recorded.event, r);
    return Decoded<HostMessage>(recorded, fault);
  }
  if (kind == Key(kAsk)) {
    Question question;
    r.Int("id", question.id, 1, kInt32Max);
    r.Int("kind", question.kind, 0, kLastQuestionKind);
    // Other kinds of question have no sheet, and Get would refuse the absent key as missing.
    if (r.ok() && question.kind == QuestionKind::kLanding) {
      Reader sheet = r.Object("sheet");
      VisitSheet(question.sheet, sheet);
    }
    if (r.ok()) VisitQuestionFields(question, r);
    return Decoded<HostMessage>(question, fault);
  }
  if (kind == Key(kCard)) {
    CardDrawn card;
    r.Int("q", card.question, 1, kInt32Max);
    r.Int("card", card.card, 1, kCardsPerDeck);
    return Decoded<HostMessage>(card, fault);
  }
  if (kind == Key(kBye)) {
    Farewell farewell;
    // One line only, and within the limit for texts: a reason the host sends with a line feed in
    // it is itself refused, and the joiner is told of that fault.
    r.Text("reason", farewell.reason, kMaxTextBytes, Lines::kOne);
    return Decoded<HostMessage>(farewell, fault);
  }
  return DecodeError{kUnknownKind};
}

// These fields are written out by hand, not through a Visit function, so a key or a range changed
// here has to be changed in DecodeClientMessage too.
QByteArray Encode(const ClientMessage& message) {
  return std::visit(Overloaded{
                        [](const JoinRequest& join) {
                          Writer w = MessageOf(kJoin);
                          w.Text("code", join.code, kMaxCodeLength, Lines::kOne);
                          w.Name("name", join.name);
                          return Bytes(w);
                        },
                        [](const RollRequest&) { return Bytes(MessageOf(kRoll)); },
                        [](const Answer& answer) {
                          Writer w = MessageOf(kAnswer);
                          w.Int("q", answer.question, 1, kInt32Max);
                          w.Bool("yes", answer.yes);
                          return Bytes(w);
                        },
                        [](const SaleRequest& sale) {
                          Writer w = MessageOf(kSell);
                          w.Int("square", sale.square, 1, kSquares);
                          w.Int("buyer", sale.buyer, 0, kMaxPlayers);
                          w.Int("price", sale.price, 0, kMaxAmount);
                          return Bytes(w);
                        },
                        [](const GiveUpRequest&) { return Bytes(MessageOf(kGiveUp)); },
                    },
                    message);
}

// The counterpart of DecodeHostMessage. State, display, event and sheet share their Visit
// functions with it; the remaining keys have to be kept alike by hand.
QByteArray Encode(const HostMessage& message) {
  return std::visit(Overloaded{
                        [](const Welcome& welcome) {
                          Writer w = MessageOf(kWelcome);
                          w.Int("seat", welcome.seat, 0, kMaxPlayers);
                          w.Int("delay", welcome.stepDelay, 0, kMaxStepDelay);
                          w.Object("state", StateObject(welcome.snapshot));
                          return Bytes(w);
                        },
                        [](const Snapshot& snapshot) {
                          Writer w = MessageOf(kSnapshot);
                          w.Object("state", StateObject(snapshot));
                          return Bytes(w);
                        },
                        [](const Display& display) {
                          Writer w = MessageOf(kShow);
                          w.Int("what", display.what, 0, kShownKinds - 1);
                          VisitDisplay(display, w);
                          return Bytes(w);
                        },
                        [](const RecordedEvent& recorded) {
                          Writer w = MessageOf(kEvent);
                          VisitEvent(recorded.event, w);
                          return Bytes(w);
                        },
                        [](const Question& question) {
                          Writer w = MessageOf(kAsk);
                          w.Int("id", question.id, 1, kInt32Max);
                          w.Int("kind", question.kind, 0, kLastQuestionKind);
                          if (question.kind == QuestionKind::kLanding) {
                            // Built in a Writer of its own and nested under "sheet", so its keys
                            // cannot overwrite those of the question.
                            Writer sheet;
                            VisitSheet(question.sheet, sheet);
                            w.Object("sheet", sheet.object);
                          }
                          VisitQuestionFields(question, w);
                          return Bytes(w);
                        },
                        [](const CardDrawn& card) {
                          Writer w = MessageOf(kCard);
                          w.Int("q", card.question, 1, kInt32Max);
                          w.Int("card", card.card, 1, kCardsPerDeck);
                          return Bytes(w);
                        },
                        [](const Farewell& farewell) {
                          Writer w = MessageOf(kBye);
                          w.Text("reason", farewell.reason, kMaxTextBytes, Lines::kOne);
                          return Bytes(w);
                        },
                    },
                    message);
}

const char* PresenceWords(int32_t presence) {
  switch (presence) {
    case kConnectionLost:
      return "연결 끊김";
    case kAwaitingJoiner:
      return "참가 기다림";
    default:
      // Any other presence gives an empty text rather than null, so the result can be used as a
      // string without a check.
      return "";
  }
}

}  // namespace zelvanta::net
