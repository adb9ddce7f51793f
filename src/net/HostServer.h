#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "model/GameState.h"
#include "net/Protocol.h"

class QWebSocket;
class QWebSocketServer;

namespace zelvanta::net {

// The hosting side of a game across computers: listens while hosting, lets in
// a joiner that knows the code, binds it to a seat and passes on only what a
// seat may send. Every message is decoded in full first; anything a joiner is
// not to send closes its connection with the reason told to both sides.
//
//   HostServer server;
//   server.SetSeatChooser([](const std::string& name) { return 2; });
//   server.Listen(QHostAddress::Any, 40404, "K7Q2M9");
class HostServer : public QObject {
  Q_OBJECT
 public:
  // A wrong code counts against the address it came from: past this many in
  // a minute the address is refused without a look at its code.
  static constexpr int kTriesPerMinute = 5;
  // A connection that has not joined by then is closed.
  static constexpr int kJoinTimeoutMs = 10000;

  explicit HostServer(QObject* parent = nullptr);
  ~HostServer() override;

  // Starts listening; false with the reason (in Korean) when the port cannot
  // be had. Port 0 takes any free port.
  bool Listen(const QHostAddress& address, quint16 port, const QString& code, QString* reason);
  bool IsListening() const;
  quint16 Port() const;
  QString Code() const { return code_; }
  // Sends every joiner the reason and stops listening.
  void Close(const QString& reason);

  // Which free seat a joiner of this name takes (1..3), or 0 for none.
  void SetSeatChooser(std::function<int(const std::string& name)> chooser) { chooser_ = std::move(chooser); }
  // What a joiner is sent when let in: its welcome, made for its seat.
  void SetWelcomeMaker(std::function<Welcome(int seat)> maker) { welcome_ = std::move(maker); }

  bool IsSeatConnected(int seat) const;
  void SendTo(int seat, const HostMessage& message);
  // To every seat but `except`.
  void Broadcast(const HostMessage& message, int except = 0);
  // Closes seat's connection, telling the joiner why.
  void Refuse(int seat, const QString& reason);

 signals:
  void seatJoined(int seat, QString name);
  void seatLost(int seat);
  void rollRequested(int seat);
  void answered(int seat, zelvanta::net::Answer answer);
  void saleRequested(int seat, zelvanta::net::SaleRequest sale);
  void giveUpRequested(int seat);
  // Something a host shows its players: a joiner refused, and why.
  void refused(QString reason);

 private:
  struct Connection {
    QWebSocket* socket = nullptr;
    int seat = 0;  // 0 until it has joined
  };

  void onNewConnection();
  void onMessage(QWebSocket* socket, const QString& text);
  void onJoin(Connection& connection, const JoinRequest& join);
  void onDisconnected(QWebSocket* socket);
  void Drop(QWebSocket* socket, const QString& reason);
  void Post(std::function<void()> tell);
  bool TooManyTries(const QHostAddress& address);
  void CountTry(const QHostAddress& address);
  Connection* Find(QWebSocket* socket);
  Connection* OfSeat(int seat);
  const Connection* OfSeat(int seat) const;

  QWebSocketServer* server_;
  QString code_;
  std::vector<Connection> connections_;
  std::map<QString, std::deque<std::chrono::steady_clock::time_point>> wrongTries_;
  std::function<int(const std::string&)> chooser_;
  std::function<Welcome(int)> welcome_;
};

// Whether two codes are the same, taking as long whichever letter differs.
bool SameCode(const QString& given, const QString& code);

// "host:port" or, where a host may be left out, "port" alone: the host
// (empty when left out) and the port 1..65535; nothing when the words are
// not such. An IPv6 host is written in brackets: "[::1]:40404".
struct HostAndPort {
  QString host;
  quint16 port = 0;
};
std::optional<HostAndPort> ParseHostAndPort(const QString& words, bool hostRequired);

// Whether a join code can be given out: 1 to 16 letters and digits.
bool IsJoinCode(const QString& code);

// A short code to give out with the address: six letters and digits that
// cannot be misread (no 0/O, 1/I/L).
QString MakeJoinCode();

}  // namespace zelvanta::net
