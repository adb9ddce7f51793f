/*
 * Checks the JSON wire format between joiners and host in both directions. Sample messages are
 * encoded and read back, then the same encodings are edited to break one rule at a time and the
 * decoder's reason is compared. A final test damages the samples at random and demands that a
 * message is either refused with a reason or read with its values in range. Client and host
 * messages travel through the helpers as one AnyMessage, and DecodeFrom picks the decoder by
 * sender, since each side accepts only the other side's kinds.
 */
#include "net/Protocol.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdlib>
#include <limits>
#include <random>

#include "landing/Landing.h"
#include "model/Board.h"
#include "model/StateCheck.h"
#include "platform/Cues.h"
#include "saves/PlayerName.h"
#include "support/SameMessage.h"
#include "support/SampleGames.h"

namespace zelvanta::net {
namespace {

// The expected reasons, word for word as the decoder gives them. They are compared as whole
// strings, so a change of wording there has to be made here too.
const char kTooBig[] = "메시지가 너무 큽니다.";
const char kNotJson[] = "메시지를 읽을 수 없습니다.";
const char kWrongVersion[] = "프로토콜 버전이 다릅니다.";
const char kUnknownKind[] = "알 수 없는 메시지입니다.";
const char kMissing[] = "메시지에 빠진 값이 있습니다.";
const char kWrongType[] = "값의 형식이 잘못되었습니다.";
const char kOutOfRange[] = "값이 범위를 벗어났습니다.";
const char kWrongCount[] = "값의 개수가 맞지 않습니다.";
const char kBadText[] = "글자가 잘못되었습니다.";
const char kTextTooLong[] = "글이 너무 깁니다.";
const char kBadName[] = "쓸 수 없는 이름입니다.";

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The sample game, its strong computer in seat 2.
GameState MidGame() {
  GameState s = testing::MidGame();
  // Entry 0 of a per-player array belongs to no player, so the third value is seat 2.
  s.playerLevel = {0, 0, kStrongLevel, 0};
  return s;
}

// A two-player game just won: player 2 went bankrupt.
GameState GameWon() {
  GameState s;
  InitBoard(s);
  s.playerCount = 2;
  s.currentPlayer = 1;
  s.gameOver = true;
  s.playerName = {"", "해", "달", ""};
  s.playerType = {0, kComputer, kHuman, 0};
  s.bankrupt = {false, false, true, false};
  s.position = s.previousPosition = {0, 1, 40, 0};
  // Cash lies far apart on purpose: the loser sits exactly on the lower limit of minus one
  // billion, which a snapshot must still carry. Seat 3 is empty, with type 0 and no name, as the
  // game has two players.
  s.cash = {0, 10'000'000, -1'000'000'000, 0};
  return s;
}

// A landing sheet with many fields at the last value allowed, such as square 40, three doubles,
// four buildings and an amount of -10,000,000. The refusal cases go one step further, for example
// to square 41 or -10,000,001. The two dice cover both ends, 6 and 1.
LandingSheet FullSheet() {
  LandingSheet s;
  s.player = 3;
  s.square = 40;
  s.die1 = 6;
  s.die2 = 1;
  s.doublesInARow = 3;
  s.from = 33;
  s.to = 40;
  s.owner = 2;
  s.monopoly = true;
  s.cash = -1'000'000'000;
  s.cardSquare = 40;
  s.buildingCount = 4;
  s.note = LandingNote::kStarRent;
  s.amount = -10'000'000;
  s.remainder = 1'000'000'000;
  s.detail = 13;
  s.answerMode = 2;
  s.offerKind = kBuySpaceship;
  s.pendingRent = 10'000'000;
  return s;
}

// The meaning of a, b and c depends on the kind of display. Defaults let a sample name just the
// values its kind uses and leave the rest at zero or empty.
Display Shows(Shown what, int32_t a = 0, int32_t b = 0, int32_t c = 0, std::string text = {},
              std::string caption = {}) {
  return Display{what, a, b, c, std::move(text), std::move(caption)};
}

// Every field of an event at the edge of what a message may carry.
GameEvent ExtremeEvent() {
  // The braces reach both ends of a signed byte, -128 and 127. The refusal cases try 128 and -129,
  // one past each end.
  GameEvent e{EventKind::kRoundEnded, -128, 127, -1, 40};
  e.die1 = 6;
  e.die2 = 6;
  e.doubles = 3;
  e.rollsSpent = 5;
  e.buildings = 4;
  e.escape = kEscapeByTicket;
  e.deck = kEarthDeck;
  e.card = 13;
  e.restored = true;
  e.lastRound = true;
  e.amount = -10'000'000;
  e.paidByBuyer = 10'000'000;
  e.fortunePoint = kInt32Max;
  return e;
}

using AnyMessage = std::variant<ClientMessage, HostMessage>;

QByteArray EncodeAny(const AnyMessage& m) {
  // A generic lambda, so that the Encode overload is chosen by the type actually held.
  return std::visit([](const auto& message) { return Encode(message); }, m);
}

enum class From { kJoiner, kHost };

// Rests on ClientMessage being the first alternative of AnyMessage; swapping the two would send
// every message to the wrong decoder.
From SenderOf(const AnyMessage& m) { return m.index() == 0 ? From::kJoiner : From::kHost; }

// What the decoder of the sender's messages makes of bytes, or why it refused them.
std::variant<AnyMessage, DecodeError> DecodeFrom(From from, const QByteArray& bytes) {
  // The two decoders return different variant types. This turns either into a common one: an error
  // is passed on as it is, anything else is the message in alternative 0 and is moved into an
  // AnyMessage.
  const auto pass = [](auto decoded) -> std::variant<AnyMessage, DecodeError> {
    if (auto* error = std::get_if<DecodeError>(&decoded)) return *error;
    return AnyMessage{std::get<0>(std::move(decoded))};
  };
  return from == From::kJoiner ? pass(DecodeClientMessage(bytes)) : pass(DecodeHostMessage(bytes));
}

// A decoded message gives a fixed marker instead of a reason. A case that is wrongly accepted then
// fails with a readable difference, and the test of accepted input can compare against the marker.
std::string ReasonOf(const std::variant<AnyMessage, DecodeError>& decoded) {
  const auto* error = std::get_if<DecodeError>(&decoded);
  return error ? error->reason : "(decoded)";
}

// The kind is the text expected in the message's "t" field, written out by hand so that the
// encoder isn't checked against itself.
struct Sample {
  const char* kind;
  AnyMessage message;
};

// One message of every kind, each with its fields at telling values and at
// the ends of their ranges.
std::vector<Sample> Samples() {
  // This list feeds two tests: the round trip below and the random mutations at the end. A new
  // kind of message added here is covered by both. Pairs show the two ends of a range, such as a
  // sale at price 0 and one at 10,000,000, or a welcome with a running game and one with an empty
  // state.
  return {
      {"join", ClientMessage{JoinRequest{"A1b2C3d4E5f6G7h8", "똠돌이 (컴퓨터)"}}},
      {"join", ClientMessage{JoinRequest{"", "P"}}},
      {"roll", ClientMessage{RollRequest{}}},
      {"answer", ClientMessage{Answer{7, true}}},
      {"answer", ClientMessage{Answer{kInt32Max, false}}},
      {"sell", ClientMessage{SaleRequest{12, 0, 0}}},
      {"sell", ClientMessage{SaleRequest{40, 3, 10'000'000}}},
      {"giveup", ClientMessage{GiveUpRequest{}}},
      {"welcome", HostMessage{Welcome{2, 120, Snapshot{MidGame()}}}},
      {"welcome", HostMessage{Welcome{0, 10'000, Snapshot{}}}},
      {"snapshot", HostMessage{Snapshot{MidGame()}}},
      {"snapshot", HostMessage{Snapshot{GameWon()}}},
      {"show", HostMessage{Shows(Shown::kCue, static_cast<int32_t>(Cue::kSeeYouNextTime))}},
      {"show",
       HostMessage{Shows(Shown::kCue, static_cast<int32_t>(Cue::kStep), static_cast<int32_t>(CueStep::kClose))}},
      {"show", HostMessage{Shows(Shown::kNotice, 600'000, 0, 0, "두 줄의\n알림", "알림")}},
      {"show", HostMessage{Shows(Shown::kGoodNews, 0, 0, 0, std::string(2000, 'x'), std::string(2000, 'y'))}},
      {"show", HostMessage{Shows(Shown::kCongratulate, 0, 0, 0, "축하합니다!")}},
      {"show", HostMessage{Shows(Shown::kStatus, 0, 0, 0, "")}},
      {"show", HostMessage{Shows(Shown::kRollResult, 3, 1, 6)}},
      {"show", HostMessage{Shows(Shown::kPlaceToken, 1, 40)}},
      {"show", HostMessage{Shows(Shown::kWalkStep, 2, 17, 3)}},
      {"show", HostMessage{Shows(Shown::kEndWalk)}},
      {"show", HostMessage{Shows(Shown::kPlayer, 0)}},
      {"show", HostMessage{Shows(Shown::kBoardMarks)}},
      {"show", HostMessage{Shows(Shown::kRanking)}},
      {"show", HostMessage{Shows(Shown::kPlayerToMove, 3)}},
      {"show", HostMessage{Shows(Shown::kDiceStart, 1)}},
      {"show", HostMessage{Shows(Shown::kDiceReady)}},
      {"show", HostMessage{Shows(Shown::kGameOver)}},
      {"show", HostMessage{Shows(Shown::kSeatPresence, 2, kConnected)}},
      {"show", HostMessage{Shows(Shown::kSeatPresence, 3, kAwaitingJoiner)}},
      {"show", HostMessage{Shows(Shown::kWarn, 0, 0, 0, "지금은 주사위를 던질 수 없습니다.")}},
      {"event", HostMessage{RecordedEvent{events::Sale(2, 0, 17, 300, 0)}}},
      {"event", HostMessage{RecordedEvent{ExtremeEvent()}}},
      {"ask", HostMessage{Question{1, QuestionKind::kLanding, FullSheet()}}},
      {"ask", HostMessage{Question{2, QuestionKind::kEscape, {}}}},
      {"ask", HostMessage{Question{3, QuestionKind::kCard, {}, kEarthDeck}}},
      {"ask", HostMessage{Question{kInt32Max, QuestionKind::kBuyOffer, {}, kMoonDeck, 3, 39, 10'000'000}}},
      {"card", HostMessage{CardDrawn{5, 13}}},
      {"card", HostMessage{CardDrawn{1, 1}}},
      {"bye", HostMessage{Farewell{"방장이 게임을 끝냈습니다."}}},
  };
}

TEST(Protocol, EveryKindOfMessageReadsBackAsSent) {
  for (const Sample& sample : Samples()) {
    const QByteArray bytes = EncodeAny(sample.message);
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // Version and kind are read straight from the JSON, not through the decoder, so an error
    // shared by encoder and decoder can't hide.
    EXPECT_EQ(object.value("v").toInteger(), kProtocolVersion) << bytes.toStdString();
    EXPECT_EQ(object.value("t").toString().toStdString(), sample.kind) << bytes.toStdString();
    const auto decoded = DecodeFrom(SenderOf(sample.message), bytes);
    // Must stop on failure, because std::get on the next line would throw if the result held an
    // error.
    ASSERT_TRUE(std::holds_alternative<AnyMessage>(decoded)) << ReasonOf(decoded) << " " << bytes.toStdString();
    EXPECT_TRUE(std::get<AnyMessage>(decoded) == sample.message) << bytes.toStdString();
  }
}

// The largest snapshot there is: three players with the longest names.
TEST(Protocol, SnapshotsStaySmall) {
  GameState s = MidGame();
  std::string longest;
  // The length limit counts characters, and this one takes three bytes in UTF-8, so the name is
  // longer in bytes than an ASCII one of the same length.
  for (int i = 0; i < kMaxPlayerNameLength; ++i) longest += "똠";
  s.playerName = {"", longest, longest, longest};
  // The lower cash limit is also the longest to write, with its minus sign and ten digits.
  s.cash = s.previousCash = {0, -1'000'000'000, -1'000'000'000, -1'000'000'000};
  EXPECT_LT(Encode(HostMessage{Welcome{3, 10'000, Snapshot{s}}}).size(), 20 * 1024);
}

// A valid message with the value at `path` ("state/cash/0": player 1's cash)
// replaced, or removed when `value` is undefined.
QJsonValue Replaced(const QJsonValue& at, QStringList path, const QJsonValue& value) {
  // Walks down one path step per call and rebuilds each level on the way back, because Qt's JSON
  // containers are values and a change to a copy doesn't reach the parent. An empty path means
  // that the place is reached and the new value takes over.
  if (path.isEmpty()) return value;
  const QString head = path.takeFirst();
  if (at.isArray()) {
    QJsonArray items = at.toArray();
    // Path steps into arrays are positions from 0, so "state/cash/0" goes through two objects and
    // then takes the first element.
    items[head.toInt()] = Replaced(items[head.toInt()], path, value);
    return items;
  }
  QJsonObject object = at.toObject();
  // A member can only be removed by the object that holds it, so removal is handled one level
  // before the end of the path.
  if (path.isEmpty() && value.isUndefined()) {
    object.remove(head);
  } else {
    object[head] = Replaced(object[head], path, value);
  }
  return object;
}

// Raw bytes with the side that sends them, since the same bytes can be right from one side and
// refused from the other.
struct Input {
  From from;
  QByteArray bytes;
};

// Edits the finished JSON instead of the message, so it can produce what the C++ types or the
// encoder wouldn't: text in place of a number, a missing field, or 4.5 as a question number. The
// rest of the message stays valid, so the edit alone can cause a refusal.
Input With(const AnyMessage& message, const char* path, const QJsonValue& value) {
  const QJsonObject object = QJsonDocument::fromJson(EncodeAny(message)).object();
  const QJsonValue edited = Replaced(object, QString::fromUtf8(path).split(u'/'), value);
  return {SenderOf(message), QJsonDocument(edited.toObject()).toJson(QJsonDocument::Compact)};
}

// For input that no edited JSON object can give, such as cut-off text, a bare array or broken
// UTF-8.
Input Joiner(const QByteArray& bytes) { return {From::kJoiner, bytes}; }
Input Host(const QByteArray& bytes) { return {From::kHost, bytes}; }

// Builds arrays with harmless elements and a wrong length. On the wire, cash has three entries and
// owners have 40, without the unused entry 0 of the C++ arrays. That makes four and kSquares + 1
// the lengths to expect if entry 0 were sent by mistake.
QJsonArray Zeros(int n) {
  QJsonArray items;
  for (int i = 0; i < n; ++i) items.append(0);
  return items;
}

// The text in what only labels a failure. The test of accepted input uses this type too and leaves
// the reason empty without reading it.
struct Refusal {
  const char* what;
  Input input;
  std::string reason;
};

TEST(Protocol, RefusesMalformedMessages) {
  // Valid messages to start from. Each case changes a single thing in one of them, so the reason
  // that comes back can be traced to that change.
  const AnyMessage roll = ClientMessage{RollRequest{}};
  const AnyMessage join = ClientMessage{JoinRequest{"1234", "해"}};
  const AnyMessage answer = ClientMessage{Answer{4, true}};
  const AnyMessage sale = ClientMessage{SaleRequest{12, 2, 300}};
  const AnyMessage welcome = HostMessage{Welcome{1, 200, Snapshot{MidGame()}}};
  const AnyMessage snapshot = HostMessage{Snapshot{MidGame()}};
  const AnyMessage noGame = HostMessage{Snapshot{}};
  const AnyMessage notice = HostMessage{Shows(Shown::kNotice, 1500, 0, 0, "알림", "제목")};
  const AnyMessage walk = HostMessage{Shows(Shown::kWalkStep, 1, 2, 3)};
  const AnyMessage event = HostMessage{RecordedEvent{events::Roll(1, 3, 3, 1)}};
  const AnyMessage landing = HostMessage{Question{9, QuestionKind::kLanding, FullSheet()}};
  const AnyMessage pick = HostMessage{Question{9, QuestionKind::kCard, {}, kMoonDeck}};
  const AnyMessage offer = HostMessage{Question{9, QuestionKind::kBuyOffer, {}, kMoonDeck, 2, 12, 300}};
  const AnyMessage card = HostMessage{CardDrawn{9, 4}};
  const AnyMessage bye = HostMessage{Farewell{"안녕히 가세요."}};

  // Valid JSON in every way but size: the opening has 17 bytes and the closing brace one, so the
  // total is 18 bytes over the limit. Only the size check can refuse it.
  const QByteArray padded = QByteArray(R"({"v":2,"t":"roll")") + QByteArray(kMaxMessageBytes, ' ') + "}";
  // Two states whose values are each in range but break the rules of the game together. The
  // expected reason is taken from CheckGameState itself, so its wording isn't repeated here and
  // the decoder must pass it on unchanged.
  GameState startOwned = MidGame();
  startOwned.owner[kStartSquare] = 1;
  GameState allBankrupt = GameWon();
  allBankrupt.bankrupt[1] = true;

  // The cases run from the envelope inwards: size, JSON syntax, version and kind first, then
  // fields by message. Limits are tried one step outside, such as square 0 and 41 or card 14. Text
  // limits differ in unit: a name is cut off by characters, so 21 letters fail, while a notice is
  // measured in bytes, so 667 characters of three bytes make 2001 and fail. The start square is
  // entry 0 of the owners on the wire.
  const Refusal cases[] = {
      {"larger than any message", Joiner(padded), kTooBig},
      {"empty", Joiner(""), kNotJson},
      {"not JSON", Joiner("roll"), kNotJson},
      {"cut short", Joiner(R"({"v":2,"t":"roll")"), kNotJson},
      {"an array", Joiner(R"([{"v":2,"t":"roll"}])"), kNotJson},
      {"a string", Host(R"("roll")"), kNotJson},
      {"bytes that are not UTF-8", Joiner("{\"v\":2,\"t\":\"join\",\"code\":\"\",\"name\":\"\xb1\xe8\"}"), kNotJson},
      {"no version", With(roll, "v", QJsonValue::Undefined), kWrongVersion},
      {"the previous version", With(roll, "v", 1), kWrongVersion},
      {"version as text", With(roll, "v", "2"), kWrongVersion},
      {"version not whole", With(roll, "v", 2.5), kWrongVersion},
      {"no kind", With(roll, "t", QJsonValue::Undefined), kUnknownKind},
      {"kind as a number", With(roll, "t", 3), kUnknownKind},
      {"unknown kind", With(roll, "t", "jump"), kUnknownKind},
      {"a host's message sent by a joiner", With(roll, "t", "bye"), kUnknownKind},
      {"a joiner's message sent by the host", With(bye, "t", "roll"), kUnknownKind},
      {"kind in capitals", With(roll, "t", "ROLL"), kUnknownKind},

      {"answer without yes", With(answer, "yes", QJsonValue::Undefined), kMissing},
      {"yes as a number", With(answer, "yes", 1), kWrongType},
      {"question as text", With(answer, "q", "4"), kWrongType},
      {"question null", With(answer, "q", QJsonValue::Null), kWrongType},
      {"question not whole", With(answer, "q", 4.5), kWrongType},
      {"question 0", With(answer, "q", 0), kOutOfRange},
      {"question past int32", With(answer, "q", 2147483648.0), kOutOfRange},
      {"sale of square 0", With(sale, "square", 0), kOutOfRange},
      {"sale of square 41", With(sale, "square", 41), kOutOfRange},
      {"sale to player 4", With(sale, "buyer", 4), kOutOfRange},
      {"negative price", With(sale, "price", -1), kOutOfRange},
      {"price past the limit", With(sale, "price", 10'000'001), kOutOfRange},
      {"huge price", With(sale, "price", 1e300), kOutOfRange},

      {"no name", With(join, "name", QJsonValue::Undefined), kMissing},
      {"name as a number", With(join, "name", 5), kWrongType},
      {"empty name", With(join, "name", ""), kBadName},
      {"control character in a name", With(join, "name", "a\u0001b"), kBadText},
      {"line break in a name", With(join, "name", "Kim\nSaveTime=x"), kBadText},
      {"half a surrogate pair in a name", Joiner(R"({"v":2,"t":"join","code":"","name":"a\ud800"})"), kBadText},
      {"name of 21 characters", With(join, "name", QString(21, u'a')), kBadName},
      {"name the saved games cannot hold", With(join, "name", "rocket 🚀"), kBadName},
      {"code too long", With(join, "code", "12345678901234567"), kTextTooLong},
      {"tab in a code", With(join, "code", "12\t34"), kBadText},

      {"seat 4", With(welcome, "seat", 4), kOutOfRange},
      {"negative seat", With(welcome, "seat", -1), kOutOfRange},
      {"step delay past the limit", With(welcome, "delay", 10'001), kOutOfRange},
      {"welcome without the state", With(welcome, "state", QJsonValue::Undefined), kMissing},
      {"welcome with a state against the rules", With(welcome, "state/owner/0", 1), CheckGameState(startOwned)},
      {"state as an array", With(snapshot, "state", QJsonArray()), kWrongType},
      {"no owners", With(snapshot, "state/owner", QJsonValue::Undefined), kMissing},
      {"cash of two players", With(snapshot, "state/cash", Zeros(2)), kWrongCount},
      {"cash of four players", With(snapshot, "state/cash", Zeros(4)), kWrongCount},
      {"owners of 41 squares", With(snapshot, "state/owner", Zeros(kSquares + 1)), kWrongCount},
      {"cash as an object", With(snapshot, "state/cash", QJsonObject()), kWrongType},
      {"bankrupt as a number", With(snapshot, "state/bankrupt/2", 1), kWrongType},
      {"cash as text", With(snapshot, "state/cash/1", "12"), kWrongType},
      {"one player", With(snapshot, "state/players", 1), kOutOfRange},
      {"four players", With(snapshot, "state/players", 4), kOutOfRange},
      {"player to move 4", With(snapshot, "state/turn", 4), kOutOfRange},
      {"four doubles", With(snapshot, "state/doubles", 4), kOutOfRange},
      {"token on square 41", With(snapshot, "state/pos/2", 41), kOutOfRange},
      {"token on square 41 before a game", With(noGame, "state/pos/0", 41), kOutOfRange},
      {"player of no kind in the game", With(snapshot, "state/type/2", 0), kOutOfRange},
      {"player of a third kind", With(snapshot, "state/type/0", 3), kOutOfRange},
      {"unknown computer level", With(snapshot, "state/level/1", 3), kOutOfRange},
      {"owner 4", With(snapshot, "state/owner/11", 4), kOutOfRange},
      {"five buildings", With(snapshot, "state/buildings/11", 5), kOutOfRange},
      {"six rolls in the black hole", With(snapshot, "state/blackHole/1", 6), kOutOfRange},
      {"cash past the limit", With(snapshot, "state/cash/0", 1'000'000'001), kOutOfRange},
      {"control character in a player's name", With(snapshot, "state/name/1", "김\u0007"), kBadText},
      {"names of four players", With(snapshot, "state/name", QJsonArray{"a", "b", "c", "d"}), kWrongCount},
      {"the start square owned", With(snapshot, "state/owner/0", 1), CheckGameState(startOwned)},
      {"everybody bankrupt", Host(Encode(HostMessage{Snapshot{allBankrupt}})), CheckGameState(allBankrupt)},

      {"unknown display", With(notice, "what", kShownKinds), kOutOfRange},
      {"negative display", With(notice, "what", -1), kOutOfRange},
      {"unknown cue", With(HostMessage{Shows(Shown::kCue)}, "a", 24), kOutOfRange},
      {"notice past ten minutes", With(notice, "a", 600'001), kOutOfRange},
      {"notice without a caption", With(notice, "caption", QJsonValue::Undefined), kMissing},
      {"line break in a caption", With(notice, "caption", "a\nb"), kBadText},
      {"carriage return in a notice", With(notice, "text", "a\r\nb"), kBadText},
      {"notice past 2000 bytes", With(notice, "text", QString(667, u'똠')), kTextTooLong},
      {"walk of player 4", With(walk, "a", 4), kOutOfRange},
      {"walk to square 41", With(walk, "b", 41), kOutOfRange},
      {"walk frame 0", With(walk, "c", 0), kOutOfRange},
      {"walk frame 4", With(walk, "c", 4), kOutOfRange},
      {"die of 7", With(HostMessage{Shows(Shown::kRollResult, 1, 1, 1)}, "c", 7), kOutOfRange},
      {"die of 0", With(HostMessage{Shows(Shown::kRollResult, 1, 1, 1)}, "b", 0), kOutOfRange},
      {"token on square 41", With(HostMessage{Shows(Shown::kPlaceToken, 1, 1)}, "b", 41), kOutOfRange},
      {"seat neither here, gone nor awaited", With(HostMessage{Shows(Shown::kSeatPresence, 1, 1)}, "b", 3),
       kOutOfRange},
      {"cue step past the close", With(HostMessage{Shows(Shown::kCue)}, "b", 4), kOutOfRange},

      {"unknown event", With(event, "kind", 22), kOutOfRange},
      {"event of player 128", With(event, "player", 128), kOutOfRange},
      {"event square below -128", With(event, "square", -129), kOutOfRange},
      {"event die of seven", With(event, "die2", 7), kOutOfRange},
      {"event of a third deck", With(event, "deck", 3), kOutOfRange},
      {"event amount past the limit", With(event, "amount", 10'000'001), kOutOfRange},
      {"event buyer's payment below the limit", With(event, "paidByBuyer", -10'000'001), kOutOfRange},
      {"event flag as a number", With(event, "restored", 1), kWrongType},
      {"event without a square", With(event, "square", QJsonValue::Undefined), kMissing},

      {"question 0", With(pick, "id", 0), kOutOfRange},
      {"unknown question", With(pick, "kind", 4), kOutOfRange},
      {"deck 0", With(pick, "deck", 0), kOutOfRange},
      {"deck 3", With(pick, "deck", 3), kOutOfRange},
      {"offer from the bank", With(offer, "seller", 0), kOutOfRange},
      {"offer of square 41", With(offer, "square", 41), kOutOfRange},
      {"offer past the price limit", With(offer, "price", 10'000'001), kOutOfRange},
      {"landing without a sheet", With(landing, "sheet", QJsonValue::Undefined), kMissing},
      {"landing of player 0", With(landing, "sheet/player", 0), kOutOfRange},
      {"landing on square 41", With(landing, "sheet/square", 41), kOutOfRange},
      {"landing after a die of 0", With(landing, "sheet/die1", 0), kOutOfRange},
      {"landing after a die of 7", With(landing, "sheet/die2", 7), kOutOfRange},
      {"landing after four doubles", With(landing, "sheet/doubles", 4), kOutOfRange},
      {"landing from square 0", With(landing, "sheet/from", 0), kOutOfRange},
      {"landing to square 41", With(landing, "sheet/to", 41), kOutOfRange},
      {"landing owned by player 4", With(landing, "sheet/owner", 4), kOutOfRange},
      {"landing with five buildings", With(landing, "sheet/buildings", 5), kOutOfRange},
      {"landing showing card 41", With(landing, "sheet/cardSquare", 41), kOutOfRange},
      {"landing of an unknown note", With(landing, "sheet/note", 27), kOutOfRange},
      {"landing with no buttons", With(landing, "sheet/answerMode", 0), kOutOfRange},
      {"landing with three buttons", With(landing, "sheet/answerMode", 3), kOutOfRange},
      {"landing of an unknown offer", With(landing, "sheet/offerKind", 7), kOutOfRange},
      {"landing amount past the limit", With(landing, "sheet/amount", -10'000'001), kOutOfRange},
      {"landing monopoly as a number", With(landing, "sheet/monopoly", 1), kWrongType},

      {"card 0", With(card, "card", 0), kOutOfRange},
      {"card 14", With(card, "card", 14), kOutOfRange},
      {"card for question 0", With(card, "q", 0), kOutOfRange},
      {"farewell with a C1 control", With(bye, "reason", "a\u0085b"), kBadText},
      {"farewell without a reason", With(bye, "reason", QJsonValue::Undefined), kMissing},
  };
  for (const Refusal& c : cases) {
    // Compares the whole reason, so being refused for a different rule counts as a failure. The
    // output is cut to 300 bytes because one input is larger than any allowed message.
    EXPECT_EQ(ReasonOf(DecodeFrom(c.input.from, c.input.bytes)), c.reason)
        << c.what << ": " << c.input.bytes.left(300).toStdString();
  }
}

// The counterpart of the refusals: input right on a limit, or unusual but allowed, has to be read.
TEST(Protocol, ReadsWhatIsWithinTheLimits) {
  const AnyMessage roll = ClientMessage{RollRequest{}};
  const QByteArray opening = R"({"v":2,"t":"roll")";
  // Pads with spaces to exactly kMaxMessageBytes: the opening, the filling and one byte for the
  // closing brace.
  const QByteArray largest = opening + QByteArray(kMaxMessageBytes - opening.size() - 1, ' ') + "}";
  const AnyMessage notice = HostMessage{Shows(Shown::kNotice, 0, 0, 0, "x", "y")};
  // The notice has 666 characters of three bytes and two of one, which is 2000 bytes exactly. The
  // name is 60 bytes long but passes, as only its 20 characters count. Fields the decoder doesn't
  // know are ignored, and 2.0 is the same JSON number as 2.
  const Refusal cases[] = {
      {"a message of the largest size", Joiner(largest), {}},
      {"unknown fields", With(roll, "extra", QJsonArray{1, 2}), {}},
      {"version written as 2.0", Joiner(R"({"v":2.0,"t":"roll"})"), {}},
      {"a notice of 2000 bytes", With(notice, "text", QString(666, u'똠') + "xx"), {}},
      {"a name of 20 characters", With(ClientMessage{JoinRequest{"", "x"}}, "name", QString(20, u'똠')), {}},
  };
  for (const Refusal& c : cases) {
    EXPECT_EQ(ReasonOf(DecodeFrom(c.input.from, c.input.bytes)), "(decoded)") << c.what;
  }
}

// The ranges every message read keeps, whatever the bytes were.
bool InRange(const GameState& s) {
  // A count of 0 stands for no game yet and is allowed, while 1 is not. The rules of the game are
  // checked only when there is one; an empty text from CheckGameState means that it found nothing
  // wrong.
  if (s.playerCount != 0 && s.playerCount != 2 && s.playerCount != 3) return false;
  if (s.playerCount >= 2 && !CheckGameState(s).empty()) return false;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Names and positions are checked for all seats, even those beyond the player count, because
    // they are read into the state anyway. The type matters only for players in the game, as an
    // empty seat has type 0.
    if (!IsAcceptablePlayerName(s.playerName[p]) || s.position[p] < 0 || s.position[p] > kSquares) return false;
    if (p <= s.playerCount && s.playerType[p] != kHuman && s.playerType[p] != kComputer) return false;
  }
  for (int i = 1; i <= kSquares; ++i) {
    if (s.owner[i] < 0 || s.owner[i] > kMaxPlayers || s.buildings[i] < 0 || s.buildings[i] > 4) return false;
  }
  return true;
}

// Rolls and give-ups carry no values, so they fall through to true.
bool InRange(const ClientMessage& m) {
  if (const auto* join = std::get_if<JoinRequest>(&m)) {
    return !join->name.empty() && IsAcceptablePlayerName(join->name) && join->code.size() <= kMaxCodeLength;
  }
  if (const auto* answer = std::get_if<Answer>(&m)) return answer->question >= 1;
  if (const auto* sale = std::get_if<SaleRequest>(&m)) {
    return IsSquare(sale->square) && sale->buyer >= 0 && sale->buyer <= kMaxPlayers && sale->price >= 0 &&
           sale->price <= 10'000'000;
  }
  return true;
}

// The overload for the host's messages. Its bounds are written out again instead of being taken
// from the decoder, so a limit lost there is noticed here.
bool InRange(const HostMessage& m) {
  if (const auto* welcome = std::get_if<Welcome>(&m)) {
    return welcome->seat >= 0 && welcome->seat <= kMaxPlayers && InRange(welcome->snapshot.state);
  }
  if (const auto* snapshot = std::get_if<Snapshot>(&m)) return InRange(snapshot->state);
  if (const auto* display = std::get_if<Display>(&m)) {
    // One wide bound for all three values: 600,000 is the longest notice time, the largest value
    // that any kind of display may carry. The tighter limits of single kinds, such as a walk frame
    // from 1 to 3, are covered by the refusal cases.
    const auto small = [](int32_t v) { return v >= 0 && v <= 600'000; };
    return static_cast<int32_t>(display->what) >= 0 && static_cast<int32_t>(display->what) < kShownKinds &&
           small(display->a) && small(display->b) && small(display->c) && display->text.size() <= 2000;
  }
  if (const auto* recorded = std::get_if<RecordedEvent>(&m)) {
    return recorded->event.kind <= EventKind::kRoundEnded && std::abs(recorded->event.amount) <= 10'000'000;
  }
  if (const auto* question = std::get_if<Question>(&m)) {
    const LandingSheet& sheet = question->sheet;
    // Checks just the fields that the kind of question uses; an escape question, for example, has
    // nothing but its number. The switch has no default, so a number outside the four kinds ends
    // at the false below it.
    switch (question->kind) {
      case QuestionKind::kLanding:
        return question->id >= 1 && IsPlayer(sheet.player) && IsSquare(sheet.square) && sheet.die1 >= 1 &&
               sheet.die1 <= 6 && sheet.die2 >= 1 && sheet.die2 <= 6 && IsSquare(sheet.from) && IsSquare(sheet.to);
      case QuestionKind::kEscape:
        return question->id >= 1;
      case QuestionKind::kCard:
        return question->id >= 1 && (question->deck == 1 || question->deck == 2);
      case QuestionKind::kBuyOffer:
        return question->id >= 1 && IsPlayer(question->seller) && IsSquare(question->square) && question->price >= 0;
    }
    return false;
  }
  // The card is numbered from 1 to 13, and question numbers start at 1.
  if (const auto* card = std::get_if<CardDrawn>(&m)) return card->question >= 1 && card->card >= 1 && card->card <= 13;
  return true;
}

// Every leaf of a message's JSON, as a path for Replaced.
void Leaves(const QJsonValue& at, const QStringList& path, std::vector<QStringList>& out) {
  if (at.isObject()) {
    const QJsonObject object = at.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) Leaves(it.value(), path + QStringList{it.key()}, out);
  } else if (at.isArray()) {
    const QJsonArray items = at.toArray();
    for (qsizetype i = 0; i < items.size(); ++i) Leaves(items[i], path + QStringList{QString::number(i)}, out);
  } else {
    out.push_back(path);
  }
}

// Bytes that make and break JSON.
const char kBytes[] = "0123456789-.e\"{}[],:tfn\\ \xff\x80";

// Damages a valid message in one of two ways. One time in three it edits single bytes, which often
// breaks the JSON itself. Otherwise it replaces one value and keeps the JSON well formed, so the
// input gets past the parser and reaches the checks on fields.
QByteArray Mutated(const QByteArray& valid, std::mt19937& random) {
  // Gives a number from 0 to n - 1. n must not be 0, since the remainder would then be undefined.
  const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  QByteArray bytes = valid;
  switch (pick(3)) {
    case 0: {  // a few bytes changed, put in or taken out
      // Makes one to four edits. Removals can empty a short message, and the loop has to stop then
      // because pick would be called with 0.
      for (size_t n = 1 + pick(4); n > 0 && !bytes.isEmpty(); --n) {
        // The position is that of an existing byte, so an insertion lands before it and not after
        // the last one.
        const qsizetype at = static_cast<qsizetype>(pick(static_cast<size_t>(bytes.size())));
        // The size of the array includes the closing zero of the string, which the subtraction
        // leaves out.
        const char byte = kBytes[pick(sizeof kBytes - 1)];
        switch (pick(3)) {
          case 0:
            bytes[at] = byte;
            break;
          case 1:
            bytes.insert(at, byte);
            break;
          default:
            bytes.remove(at, 1);
        }
      }
      return bytes;
    }
    default: {  // one value replaced by another of any type and size, or removed
      const QJsonObject object = QJsonDocument::fromJson(valid).object();
      std::vector<QStringList> leaves;
      Leaves(object, {}, leaves);
      // Mostly values next to a limit, such as 13 and 14 for cards, 40 and 41 for squares or 127
      // and 128 for a signed byte. The others are of a different type, not whole, or too large for
      // 32 bits. Undefined, the last one, stands for removal.
      const QJsonValue values[] = {-1,
                                   0,
                                   1,
                                   2,
                                   3,
                                   4,
                                   5,
                                   6,
                                   7,
                                   13,
                                   14,
                                   40,
                                   41,
                                   127,
                                   128,
                                   -129,
                                   600001,
                                   10001,
                                   1.5,
                                   -0.0,
                                   1e9 + 1,
                                   2147483648.0,
                                   1e300,
                                   true,
                                   false,
                                   "",
                                   "\n",
                                   "똠돌이",
                                   QJsonValue::Null,
                                   QJsonArray{},
                                   QJsonObject{},
                                   QJsonValue::Undefined};
      // Can rely on at least one leaf, because every encoded message has its version and kind.
      // Those two are leaves as well, so they get damaged like any other value.
      const QStringList& path = leaves[pick(leaves.size())];
      return QJsonDocument(Replaced(object, path, values[pick(std::size(values))]).toObject())
          .toJson(QJsonDocument::Compact);
    }
  }
}

TEST(Protocol, MutatedMessagesAreReadWithinRangeOrRefused) {
  // A fixed seed makes each run use the same inputs, so a failure can be repeated. The generator's
  // sequence is set by the C++ standard, and taking remainders keeps the picks the same as well;
  // the standard distributions may differ between libraries.
  std::mt19937 random(20240317);
  const std::vector<Sample> samples = Samples();
  int decoded = 0;
  for (int round = 0; round < 20'000; ++round) {
    const Sample& sample = samples[random() % samples.size()];
    const QByteArray bytes = Mutated(EncodeAny(sample.message), random);
    const auto result = DecodeFrom(SenderOf(sample.message), bytes);
    const auto* message = std::get_if<AnyMessage>(&result);
    if (!message) {
      // A refusal is a good result here, but it has to say why.
      ASSERT_FALSE(std::get<DecodeError>(result).reason.empty()) << bytes.toStdString();
      continue;
    }
    ++decoded;
    // The type held by the message selects the InRange overload.
    const bool inRange = std::visit([](const auto& m) { return InRange(m); }, *message);
    ASSERT_TRUE(inRange) << bytes.toStdString();
    // Whatever was accepted must survive being sent on: encoding the message and reading it again
    // has to give an equal one. This catches a value that the decoder lets in but the encoder
    // writes differently.
    const auto again = DecodeFrom(SenderOf(*message), EncodeAny(*message));
    ASSERT_TRUE(std::holds_alternative<AnyMessage>(again) && std::get<AnyMessage>(again) == *message)
        << bytes.toStdString();
  }
  // The mutations must leave some messages readable, or the loop tests refusals alone.
  EXPECT_GT(decoded, 1000);
}

}  // namespace
}  // namespace zelvanta::net
