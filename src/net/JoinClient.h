#pragma once

#include <QObject>
#include <QString>

#include "net/Protocol.h"

class QWebSocket;

namespace zelvanta::net {

// The joining side: connects to a host, asks for a seat with the code and a
// name, and hands on every message the host sends once it has been checked.
// A message that fails the check ends the connection: a host that sends
// nonsense is not one to play with.
//
//   JoinClient client;
//   client.Join("192.168.0.7", 40404, "K7Q2M9", "가람");
class JoinClient : public QObject {
  Q_OBJECT
 public:
  explicit JoinClient(QObject* parent = nullptr);
  ~JoinClient() override;

  void Join(const QString& host, quint16 port, const QString& code, const QString& name);
  void Send(const ClientMessage& message);
  void Leave();
  bool IsConnected() const;

 signals:
  void received(zelvanta::net::HostMessage message);
  // The connection ended: why, in Korean.
  void ended(QString reason);

 private:
  void onText(const QString& text);
  void End(const QString& reason);

  QWebSocket* socket_;
  QString code_;
  QString name_;
  bool ended_ = false;
};

}  // namespace zelvanta::net
