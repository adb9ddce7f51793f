/*
 * Runs a real HostServer and real joiners against each other over loopback WebSockets, all in one
 * thread and one event loop. The fixture starts the server and records its signals in plain
 * vectors; a test then sends something and spins the loop through Until before it looks at those
 * records. Joiners are either a JoinClient watched by Follow or a bare socket in SendRaw, which
 * can send text that JoinClient would not produce. Network events arrive only while the loop runs,
 * so a check made without waiting sees old data.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWebSocket>
#include <functional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "net/HostServer.h"
#include "net/JoinClient.h"

namespace zelvanta::net {
namespace {

const QString kCode = "K7Q2M9";

// Qt needs one application object before an event loop can run. It keeps references to argc and
// argv, so these are static and live as long as the object does.
QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "net_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Runs the event loop until `done` holds or five seconds have passed.
bool Until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  // Asks once more after the loop, so a condition met during the last round before the deadline
  // still counts.
  return done();
}

// A host on the loopback with one seat free for anybody (seat 2) and what it
// heard from its joiners.
class ConnectionTest : public ::testing::Test {
 protected:
  ConnectionTest() {
    App();
    // Returning 0 means that no seat is free. The name is recorded before that decision, so
    // refused joiners appear in names too.
    server.SetSeatChooser([this](const std::string& name) {
      names.push_back(name);
      return server.IsSeatConnected(2) ? 0 : 2;
    });
    server.SetWelcomeMaker([](int seat) {
      Welcome welcome;
      welcome.seat = seat;
      InitBoard(welcome.snapshot.state);
      return welcome;
    });
    QObject::connect(&server, &HostServer::seatJoined, [this](int seat, const QString&) { joined.push_back(seat); });
    QObject::connect(&server, &HostServer::seatLost, [this](int seat) { lost.push_back(seat); });
    QObject::connect(&server, &HostServer::rollRequested, [this](int seat) { rolls.push_back(seat); });
    // Keeps the seat and the question number and drops the yes or no, which is why a test expects
    // {2, 7} for Answer{7, true}.
    QObject::connect(&server, &HostServer::answered, [this](int seat, Answer answer) {
      answers.push_back({seat, answer.question});
    });
    QString reason;
    // Port 0 lets the system pick a free port, so test runs don't collide; joiners read the real
    // one from server.Port().
    EXPECT_TRUE(server.Listen(QHostAddress::LocalHost, 0, kCode, &reason)) << reason.toStdString();
  }

  // A joiner and what reached it.
  struct Joiner {
    JoinClient client;
    std::vector<HostMessage> messages;
    QString endedWith;
    bool ended = false;
  };
  // The handlers hold a reference to the joiner, so it must stay where it is for as long as its
  // client can emit signals.
  void Follow(Joiner& joiner) {
    QObject::connect(&joiner.client, &JoinClient::received,
                     [&joiner](const HostMessage& message) { joiner.messages.push_back(message); });
    QObject::connect(&joiner.client, &JoinClient::ended, [&joiner](const QString& why) {
      joiner.ended = true;
      joiner.endedWith = why;
    });
  }

  // A raw connection that sends `text` first and reports how it was closed.
  QString SendRaw(const QString& text) {
    // The handlers are connected before open(), so no event is missed. They write to locals by
    // reference, which is fine because the function waits for the close before it returns. An
    // empty result means that no readable farewell came.
    QWebSocket socket;
    QString farewell;
    bool closed = false;
    QObject::connect(&socket, &QWebSocket::connected, [&] { socket.sendTextMessage(text); });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& message) {
      const auto decoded = DecodeHostMessage(message.toUtf8());
      if (const auto* m = std::get_if<HostMessage>(&decoded)) {
        if (const auto* bye = std::get_if<Farewell>(m)) farewell = QString::fromStdString(bye->reason);
      }
    });
    QObject::connect(&socket, &QWebSocket::disconnected, [&] { closed = true; });
    socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(server.Port())));
    EXPECT_TRUE(Until([&] { return closed; })) << text.left(60).toStdString();
    return farewell;
  }

  HostServer server;
  std::vector<std::string> names;
  std::vector<int> joined, lost, rolls;
  std::vector<std::pair<int, int>> answers;
};

TEST_F(ConnectionTest, AJoinerWithTheCodeTakesItsSeatAndOnlyItsMessagesReachTheHost) {
  Joiner joiner;
  Follow(joiner);
  joiner.client.Join("127.0.0.1", server.Port(), kCode, "가람");
  // Waits for both ends: the host's signal and the joiner's welcome come from different sockets,
  // and either may be seen first.
  ASSERT_TRUE(Until([&] { return !joined.empty() && !joiner.messages.empty(); }));
  EXPECT_EQ(names, (std::vector<std::string>{"가람"}));
  EXPECT_EQ(joined, (std::vector<int>{2}));
  ASSERT_TRUE(std::holds_alternative<Welcome>(joiner.messages[0]));
  EXPECT_EQ(std::get<Welcome>(joiner.messages[0]).seat, 2);

  joiner.client.Send(RollRequest{});
  joiner.client.Send(Answer{7, true});
  // Waiting for the answer is enough. One connection delivers its messages in order, so the roll
  // sent before it has been handled by then.
  ASSERT_TRUE(Until([&] { return !answers.empty(); }));
  EXPECT_EQ(rolls, (std::vector<int>{2}));
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{2, 7}}));

  Display shown;
  shown.what = Shown::kStatus;
  shown.text = "가람님 차례입니다";
  server.Broadcast(shown);
  // Two messages are the welcome and this display; the size check also shows that nothing else was
  // sent in between.
  ASSERT_TRUE(Until([&] { return joiner.messages.size() == 2; }));
  EXPECT_EQ(std::get<Display>(joiner.messages[1]).text, "가람님 차례입니다");

  server.Close("호스트가 게임을 끝냈습니다.");
  ASSERT_TRUE(Until([&] { return joiner.ended; }));
  EXPECT_EQ(joiner.endedWith, "호스트가 게임을 끝냈습니다.");
}

// Anything but a join from a stranger, and anything but a seat's own
// messages from a joiner, closes the connection with the reason.
TEST_F(ConnectionTest, WhatAJoinerMayNotSendClosesItsConnection) {
  struct Case {
    const char* what;
    QString text;
    QString reason;
  };
  // A valid join, from which the protocol case is made by changing just the version number.
  const QString join = QString::fromUtf8(Encode(ClientMessage{JoinRequest{kCode.toStdString(), "가람"}}));
  const Case cases[] = {
      {"not JSON", "{{{", ""},
      {"a roll before joining", QString::fromUtf8(Encode(ClientMessage{RollRequest{}})),
       "먼저 게임에 참가해야 합니다."},
      {"a wrong code", QString::fromUtf8(Encode(ClientMessage{JoinRequest{"AAAAAA", "가람"}})),
       "참가 코드가 틀렸습니다."},
      {"another protocol", QString(join).replace("\"v\":2", "\"v\":3"), ""},
  };
  for (const Case& c : cases) {
    const QString farewell = SendRaw(c.text);
    EXPECT_FALSE(farewell.isEmpty()) << c.what;
    // The exact wording is compared only for cases that give one; the others just need some
    // farewell.
    if (!c.reason.isEmpty()) {
      EXPECT_EQ(farewell, c.reason) << c.what;
    }
  }
  EXPECT_TRUE(joined.empty());

  // Too big for any message of the game: Qt refuses it before it is read.
  QWebSocket socket;
  bool closed = false;
  QObject::connect(&socket, &QWebSocket::connected,
                   [&] { socket.sendTextMessage(QString(kMaxMessageBytes + 1, QChar('x'))); });
  QObject::connect(&socket, &QWebSocket::disconnected, [&] { closed = true; });
  socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(server.Port())));
  EXPECT_TRUE(Until([&] { return closed; }));

  // A joiner that joins twice is closed and its seat is free again.
  Joiner joiner;
  Follow(joiner);
  joiner.client.Join("127.0.0.1", server.Port(), kCode, "가람");
  ASSERT_TRUE(Until([&] { return !joined.empty(); }));
  joiner.client.Send(JoinRequest{kCode.toStdString(), "가람"});
  ASSERT_TRUE(Until([&] { return joiner.ended; }));
  EXPECT_EQ(joiner.endedWith, "이미 게임에 참가했습니다.");
  // The joiner's end and the host's loss of the seat are separate events, so the second needs its
  // own wait.
  ASSERT_TRUE(Until([&] { return !lost.empty(); }));
  EXPECT_EQ(lost, (std::vector<int>{2}));
  EXPECT_FALSE(server.IsSeatConnected(2));
}

TEST_F(ConnectionTest, WrongCodesFromOneAddressAreRefusedForAMinute) {
  // Each try opens a new connection with a different code, so the count has to be kept per
  // address. The right code is then refused as well, before any seat is given.
  for (int i = 0; i < HostServer::kTriesPerMinute; ++i) {
    EXPECT_EQ(SendRaw(QString::fromUtf8(Encode(ClientMessage{JoinRequest{"WRONG" + std::to_string(i), "가람"}}))),
              "참가 코드가 틀렸습니다.");
  }
  const QString right = QString::fromUtf8(Encode(ClientMessage{JoinRequest{kCode.toStdString(), "가람"}}));
  EXPECT_EQ(SendRaw(right), "잘못된 코드가 너무 많았습니다. 1분 뒤에 다시 시도하세요.");
  EXPECT_TRUE(joined.empty());
}

// A joiner whose connection drops loses the seat to nobody: the host hears
// of it, and the same code brings the joiner back into it.
TEST_F(ConnectionTest, ALostJoinerComesBackIntoItsSeat) {
  {
    Joiner joiner;
    Follow(joiner);
    joiner.client.Join("127.0.0.1", server.Port(), kCode, "가람");
    ASSERT_TRUE(Until([&] { return !joined.empty(); }));
    Joiner second;
    Follow(second);
    // Seat 2 is still held by the first joiner, so the chooser returns 0 and this one is turned
    // away.
    second.client.Join("127.0.0.1", server.Port(), kCode, "나래");
    ASSERT_TRUE(Until([&] { return second.ended; }));
    EXPECT_EQ(second.endedWith, "이 게임에는 빈 자리가 없습니다.");
  }
  // Leaving the block destroyed both clients and dropped the first one's connection. The refused
  // one never had a seat, so only seat 2 is reported lost.
  ASSERT_TRUE(Until([&] { return !lost.empty(); }));
  EXPECT_EQ(lost, (std::vector<int>{2}));

  Joiner again;
  Follow(again);
  again.client.Join("127.0.0.1", server.Port(), kCode, "가람");
  // The first join is still in the record, so the return shows as a second entry and not as a
  // non-empty list.
  ASSERT_TRUE(Until([&] { return joined.size() == 2; }));
  EXPECT_EQ(joined, (std::vector<int>{2, 2}));
  EXPECT_TRUE(server.IsSeatConnected(2));
}

TEST(JoinCode, SixLettersThatCannotBeMisreadAndComparedWhole) {
  // Codes are made at random, so one sample would prove little; fifty give a forbidden character
  // many chances to appear.
  for (int i = 0; i < 50; ++i) {
    const QString code = MakeJoinCode();
    ASSERT_EQ(code.size(), 6);
    for (const QChar c : code) EXPECT_FALSE(QString("01ILO").contains(c)) << code.toStdString();
    EXPECT_TRUE(SameCode(code, code));
  }
  // A shared beginning is not enough in either direction, and letter case counts.
  EXPECT_FALSE(SameCode("K7Q2M", "K7Q2M9"));
  EXPECT_FALSE(SameCode("K7Q2M9X", "K7Q2M9"));
  EXPECT_FALSE(SameCode("k7q2m9", "K7Q2M9"));
  EXPECT_FALSE(SameCode("", ""));
}

}  // namespace
}  // namespace zelvanta::net
