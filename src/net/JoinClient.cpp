/*
 * Keeps one WebSocket to the host: Join opens it, the join request goes out once it is connected,
 * and onText decodes each message and emits it as received. Faults, a farewell and a lost
 * connection all lead to End, which reports the end once for each Join.
 */
#include "net/JoinClient.h"

#include <QUrl>
#include <QWebSocket>

namespace zelvanta::net {

JoinClient::JoinClient(QObject* parent) : QObject(parent), socket_(new QWebSocket(QString(), {}, this)) {
  socket_->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
  socket_->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
  // The host drops a connection whose first message is anything but a join request.
  connect(socket_, &QWebSocket::connected, this, [this] {
    Send(JoinRequest{code_.toStdString(), name_.toStdString()});
  });
  connect(socket_, &QWebSocket::textMessageReceived, this, &JoinClient::onText);
  connect(socket_, &QWebSocket::binaryMessageReceived, this,
          [this](const QByteArray&) { End("호스트가 알 수 없는 메시지를 보냈습니다."); });
  connect(socket_, &QWebSocket::disconnected, this, [this] {
    const QString why = socket_->closeReason();
    End(why.isEmpty() ? QString("호스트와의 연결이 끊겼습니다.") : why);
  });
  connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          [this](QAbstractSocket::SocketError) { End("호스트에 연결할 수 없습니다: " + socket_->errorString()); });
}

// The socket outlives this destructor as a child, so its signals are cut off first.
JoinClient::~JoinClient() { socket_->disconnect(this); }

void JoinClient::Join(const QString& host, quint16 port, const QString& code, const QString& name) {
  code_ = code;
  name_ = name;
  ended_ = false;
  QUrl url;
  url.setScheme("ws");
  url.setHost(host);
  url.setPort(port);
  socket_->open(url);
}

void JoinClient::Send(const ClientMessage& message) {
  // Without a connection the message is dropped silently.
  if (IsConnected()) socket_->sendTextMessage(QString::fromUtf8(Encode(message)));
}

void JoinClient::Leave() {
  // Set first, so that leaving by choice emits no ended.
  ended_ = true;
  socket_->close(QWebSocketProtocol::CloseCodeNormal, "게임에서 나갑니다.");
}

bool JoinClient::IsConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void JoinClient::onText(const QString& text) {
  const auto decoded = DecodeHostMessage(text.toUtf8());
  if (const auto* error = std::get_if<DecodeError>(&decoded)) {
    End("호스트의 메시지가 올바르지 않습니다: " + QString::fromStdString(error->reason));
    return;
  }
  const HostMessage& message = std::get<HostMessage>(decoded);
  if (const auto* bye = std::get_if<Farewell>(&message)) {
    End(QString::fromStdString(bye->reason));
    return;
  }
  emit received(message);
}

void JoinClient::End(const QString& reason) {
  if (ended_) return;
  // Set before abort, which can raise disconnected and lead back here.
  ended_ = true;
  socket_->abort();
  emit ended(reason);
}

}  // namespace zelvanta::net
