/*
 * Runs the WebSocket server of a hosted game and turns what joiners send into signals. A new
 * socket enters connections_ with seat 0 and may send only a join request; onJoin checks the code,
 * asks the chooser for a seat and sends the welcome. From then on onMessage decodes each request
 * and posts a signal with the seat it came from. Drop starts the closing of one connection, and
 * onDisconnected removes its entry. The chooser and the welcome maker have to be set before
 * joiners arrive: without a chooser nobody gets a seat.
 */
#include "net/HostServer.h"

#include <QRandomGenerator>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <utility>

namespace zelvanta::net {
namespace {

// How long a wrong code counts against its address.
constexpr auto kTryWindow = std::chrono::minutes(1);

QByteArray Text(const HostMessage& message) { return Encode(message); }

}  // namespace

bool SameCode(const QString& given, const QString& code) {
  const QByteArray a = given.toUtf8();
  const QByteArray b = code.toUtf8();
  // The lengths take part in the result, since a missing byte is compared as 0 and would equal a
  // real zero byte.
  unsigned difference = a.size() == b.size() ? 0u : 1u;
  const qsizetype n = std::max(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    difference |= static_cast<unsigned>(x ^ y);
  }
  // An empty code matches nothing, so a server without a code lets nobody in.
  return difference == 0 && !code.isEmpty();
}

std::optional<HostAndPort> ParseHostAndPort(const QString& words, bool hostRequired) {
  QString host;
  QString port = words;
  // The last colon parts host and port, because an IPv6 host has colons of its own: "[::1]:40404"
  // gives "[::1]" and "40404", and the brackets are then taken off.
  const qsizetype colon = words.lastIndexOf(':');
  if (colon >= 0) {
    host = words.left(colon);
    port = words.mid(colon + 1);
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    if (host.isEmpty()) return std::nullopt;
  } else if (hostRequired) {
    return std::nullopt;
  }
  bool ok = false;
  const uint number = port.toUInt(&ok);
  // toUInt accepts a leading plus sign, so "+80" has to be refused by hand.
  if (!ok || number < 1 || number > 65535 || port.startsWith('+')) return std::nullopt;
  return HostAndPort{host, static_cast<quint16>(number)};
}

bool IsJoinCode(const QString& code) {
  if (code.isEmpty() || code.size() > kMaxCodeLength) return false;
  for (const QChar c : code) {
    // isLetterOrNumber is also true for letters such as Hangul, hence the ASCII limit.
    if (c.unicode() > 0x7f || !c.isLetterOrNumber()) return false;
  }
  return true;
}

QString MakeJoinCode() {
  static const char kLetters[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
  // Less one for the terminating zero, which leaves 31 characters to draw from.
  constexpr int kCount = sizeof(kLetters) - 1;
  QString code;
  for (int i = 0; i < 6; ++i) code += QChar(kLetters[QRandomGenerator::system()->bounded(kCount)]);
  return code;
}

HostServer::HostServer(QObject* parent)
    : QObject(parent), server_(new QWebSocketServer("zelvanta", QWebSocketServer::NonSecureMode, this)) {
  connect(server_, &QWebSocketServer::newConnection, this, &HostServer::onNewConnection);
}

HostServer::~HostServer() {
  // The sockets are children, destroyed only after connections_ is gone; a disconnected signal
  // from one must not reach onDisconnected then.
  for (Connection& c : connections_) c.socket->disconnect(this);
}

bool HostServer::Listen(const QHostAddress& address, quint16 port, const QString& code, QString* reason) {
  code_ = code;
  if (server_->listen(address, port)) return true;
  if (reason) *reason = QString("포트 %1에서 게임을 열 수 없습니다: %2").arg(port).arg(server_->errorString());
  return false;
}

bool HostServer::IsListening() const { return server_->isListening(); }

quint16 HostServer::Port() const { return server_->serverPort(); }

void HostServer::Close(const QString& reason) {
  // This only stops new connections; those already open are closed one by one below.
  server_->close();
  const HostMessage bye = Farewell{reason.toStdString()};
  for (Connection& c : connections_) {
    c.socket->sendTextMessage(QString::fromUtf8(Text(bye)));
    c.socket->flush();
    // Cut off before closing, so that onDisconnected cannot erase from connections_ during this
    // loop and no seatLost is told.
    c.socket->disconnect(this);
    c.socket->close(QWebSocketProtocol::CloseCodeGoingAway, reason);
    c.socket->deleteLater();
  }
  connections_.clear();
}

void HostServer::onNewConnection() {
  // One signal may stand for several waiting connections, so the queue is emptied.
  while (QWebSocket* socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    // Asked before the socket is listed: an address over the limit never gets to send a code.
    if (TooManyTries(socket->peerAddress())) {
      Drop(socket, "잘못된 코드가 너무 많았습니다. 1분 뒤에 다시 시도하세요.");
      continue;
    }
    connections_.push_back({socket, 0});
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& text) { onMessage(socket, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray&) { Drop(socket, "알 수 없는 메시지입니다."); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    // The socket is the timer's context, so the timer lapses if the socket is destroyed first.
    QTimer::singleShot(kJoinTimeoutMs, socket, [this, socket] {
      if (const Connection* c = Find(socket); c && c->seat == 0) Drop(socket, "참가 요청이 오지 않았습니다.");
    });
  }
}

void HostServer::onMessage(QWebSocket* socket, const QString& text) {
  Connection* connection = Find(socket);
  if (!connection) return;
  const auto decoded = DecodeClientMessage(text.toUtf8());
  if (const auto* error = std::get_if<DecodeError>(&decoded)) {
    Drop(socket, QString::fromStdString(error->reason));
    return;
  }
  const ClientMessage& message = std::get<ClientMessage>(decoded);
  if (connection->seat == 0) {
    if (const auto* join = std::get_if<JoinRequest>(&message)) {
      onJoin(*connection, *join);
    } else {
      Drop(socket, "먼저 게임에 참가해야 합니다.");
    }
    return;
  }
  // Copied, because the posted calls run later, when connections_ may have moved or erased the
  // entry.
  const int seat = connection->seat;
  if (std::holds_alternative<JoinRequest>(message)) {
    Drop(socket, "이미 게임에 참가했습니다.");
  } else if (std::holds_alternative<RollRequest>(message)) {
    Post([this, seat] { emit rollRequested(seat); });
  } else if (const auto* answer = std::get_if<Answer>(&message)) {
    Post([this, seat, a = *answer] { emit answered(seat, a); });
  } else if (const auto* sale = std::get_if<SaleRequest>(&message)) {
    Post([this, seat, s = *sale] { emit saleRequested(seat, s); });
  } else if (std::holds_alternative<GiveUpRequest>(message)) {
    Post([this, seat] { emit giveUpRequested(seat); });
  }
}

// A socket hands on no further message while one it handed on is being
// handled, and handling one may take a while (a question to another seat, a
// notice): what a joiner sends is told from the event queue, in order.
void HostServer::Post(std::function<void()> tell) {
  // Calls still queued when the server is destroyed are discarded with it.
  QMetaObject::invokeMethod(this, std::move(tell), Qt::QueuedConnection);
}

void HostServer::onJoin(Connection& connection, const JoinRequest& join) {
  QWebSocket* socket = connection.socket;
  // The code comes before the seat, so a wrong code is not told whether a seat is free.
  if (!SameCode(QString::fromStdString(join.code), code_)) {
    CountTry(socket->peerAddress());
    Drop(socket, "참가 코드가 틀렸습니다.");
    return;
  }
  const int seat = chooser_ ? chooser_(join.name) : 0;
  // The chooser's answer is checked again: two connections must never share a seat.
  if (!IsPlayer(seat) || IsSeatConnected(seat)) {
    Drop(socket, "이 게임에는 빈 자리가 없습니다.");
    return;
  }
  connection.seat = seat;
  // Sent directly while seatJoined is queued, so the welcome goes out before anything a handler of
  // that signal sends.
  if (welcome_) socket->sendTextMessage(QString::fromUtf8(Text(welcome_(seat))));
  Post([this, seat, name = QString::fromStdString(join.name)] { emit seatJoined(seat, name); });
}

void HostServer::onDisconnected(QWebSocket* socket) {
  const auto it = std::find_if(connections_.begin(), connections_.end(),
                               [socket](const Connection& c) { return c.socket == socket; });
  // Not found when the socket has already been taken off the list.
  if (it == connections_.end()) return;
  const int seat = it->seat;
  connections_.erase(it);
  socket->deleteLater();
  if (seat != 0) Post([this, seat] { emit seatLost(seat); });
}

void HostServer::Drop(QWebSocket* socket, const QString& reason) {
  // The reason goes out as a message of its own before the close, and flush pushes it towards the
  // network first.
  socket->sendTextMessage(QString::fromUtf8(Text(Farewell{reason.toStdString()})));
  socket->flush();
  const Connection* c = Find(socket);
  const int seat = c ? c->seat : 0;
  const QString who = seat != 0 ? QString("게임자 %1").arg(seat) : socket->peerAddress().toString();
  emit refused(QString("%1의 연결을 끊었습니다: %2").arg(who, reason));
  socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
  // A socket refused before it was listed has no disconnected handler to delete it; a listed one
  // is deleted in onDisconnected.
  if (!c) socket->deleteLater();
}

void HostServer::Refuse(int seat, const QString& reason) {
  if (Connection* c = OfSeat(seat)) Drop(c->socket, reason);
}

bool HostServer::TooManyTries(const QHostAddress& address) {
  auto it = wrongTries_.find(address.toString());
  if (it == wrongTries_.end()) return false;
  const auto now = std::chrono::steady_clock::now();
  while (!it->second.empty() && now - it->second.front() > kTryWindow) it->second.pop_front();
  // Times are added in order, so the oldest is in front. Five wrong codes within a minute refuse
  // the next connection, until the first of them is over a minute old.
  return static_cast<int>(it->second.size()) >= kTriesPerMinute;
}

void HostServer::CountTry(const QHostAddress& address) {
  // The steady clock keeps the window right when the computer's time is changed.
  wrongTries_[address.toString()].push_back(std::chrono::steady_clock::now());
}

bool HostServer::IsSeatConnected(int seat) const { return OfSeat(seat) != nullptr; }

void HostServer::SendTo(int seat, const HostMessage& message) {
  if (Connection* c = OfSeat(seat)) c->socket->sendTextMessage(QString::fromUtf8(Text(message)));
}

void HostServer::Broadcast(const HostMessage& message, int except) {
  QString text;
  for (Connection& c : connections_) {
    if (c.seat == 0 || c.seat == except) continue;
    // Encoded once, at the first seat that gets it, and not at all when there is none.
    if (text.isEmpty()) text = QString::fromUtf8(Text(message));
    c.socket->sendTextMessage(text);
  }
}

HostServer::Connection* HostServer::Find(QWebSocket* socket) {
  for (Connection& c : connections_) {
    if (c.socket == socket) return &c;
  }
  return nullptr;
}

HostServer::Connection* HostServer::OfSeat(int seat) {
  for (Connection& c : connections_) {
    // Seat 0 marks connections that have not joined, so asking for it finds nobody.
    if (c.seat != 0 && c.seat == seat) return &c;
  }
  return nullptr;
}

const HostServer::Connection* HostServer::OfSeat(int seat) const {
  for (const Connection& c : connections_) {
    if (c.seat != 0 && c.seat == seat) return &c;
  }
  return nullptr;
}

}  // namespace zelvanta::net
