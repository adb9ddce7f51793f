// Play across computers on the loopback, measured.
//
//   build/tools/window_network [events] [messages]     (default: 2000 10000)
//
// 1. Latency: a host and a joiner in processes of their own; the host sends
//    `events` displays, each carrying the moment it was sent, and the joiner
//    notes when each arrived (one clock for both: CLOCK_MONOTONIC).
// 2. Size: the snapshot of a three-player game in mid-play, as sent.
// 3. Abuse: a hosted game in this program takes `messages` broken messages,
//    half from strangers, half from a joined seat; the game must be exactly as
//    it was and the host still serving.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "flow/HeadlessGame.h"
#include "flow/view/HostedTable.h"
#include "flow/view/ProgramWindows.h"
#include "net/HostServer.h"
#include "net/JoinClient.h"
#include "platform/view/Pace.h"

namespace {

using namespace zelvanta;

int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void Spin(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// The joiner's side, a program of its own: prints one delay in microseconds
// per display received.
int Joiner(quint16 port, int events) {
  net::JoinClient client;
  std::vector<int64_t> delays;
  bool ended = false;
  QObject::connect(&client, &net::JoinClient::received, [&](const net::HostMessage& message) {
    if (const auto* d = std::get_if<net::Display>(&message)) delays.push_back(NowNs() - std::stoll(d->text));
  });
  QObject::connect(&client, &net::JoinClient::ended, [&] { ended = true; });
  client.Join("127.0.0.1", port, "BENCH1", "가람");
  Spin([&] { return ended || static_cast<int>(delays.size()) >= events; }, 60000);
  for (const int64_t d : delays) std::printf("%lld\n", static_cast<long long>(d / 1000));
  return 0;
}

void Latency(int events) {
  net::HostServer server;
  QString reason;
  server.SetSeatChooser([](const std::string&) { return 1; });
  server.SetWelcomeMaker([](int seat) { return net::Welcome{seat, 0, {}}; });
  if (!server.Listen(QHostAddress::LocalHost, 0, "BENCH1", &reason)) return;
  QProcess joiner;
  joiner.start(QCoreApplication::applicationFilePath(),
               {"--joiner", QString::number(server.Port()), QString::number(events)});
  Spin([&] { return server.IsSeatConnected(1); }, 10000);
  for (int i = 0; i < events; ++i) {
    net::Display display;
    display.what = net::Shown::kStatus;
    display.text = std::to_string(NowNs());
    server.SendTo(1, display);
    // About the pace of a walk at the fastest speed.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 2) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  joiner.waitForFinished(60000);
  std::vector<long long> delays;
  for (const QByteArray& line : joiner.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) delays.push_back(line.toLongLong());
  }
  std::sort(delays.begin(), delays.end());
  if (delays.empty()) {
    std::printf("latency: nothing arrived\n");
    return;
  }
  std::printf("latency: %zu of %d events, median %.2f ms, p99 %.2f ms, worst %.2f ms\n", delays.size(), events,
              delays[delays.size() / 2] / 1000.0, delays[delays.size() * 99 / 100] / 1000.0, delays.back() / 1000.0);
}

void Size() {
  HeadlessGame game(3, 3);
  game.Play(600);
  GameState s = game.state();
  s.playerName = {"", "똠돌이똠돌이똠돌이똠돌이", "김똂김똂김똂김똂김똂", "Computer 3"};
  std::printf("snapshot: %lld bytes after 600 heartbeats of a three-player game\n",
              static_cast<long long>(net::Encode(net::HostMessage{net::Snapshot{s}}).size()));
}

void Abuse(int messages) {
  QTemporaryDir folder;
  ProgramWindows windows(folder.path().toStdString() + "/", Random(5));
  MainWindow& host = windows.frmMainform;
  QString reason;
  if (!host.StartHosting("127.0.0.1", 0, "BENCH1", &reason)) return;
  NewGameSetup setup;
  setup.players = 2;
  setup.names = {"", "가람", "별", ""};
  setup.types = {0, kHuman, kComputer, kHuman};
  setup.elsewhere = {false, true, false, false};
  setup.money = {0, 680, 680, 680};
  host.StartNewGame(setup);
  host.heartbeat().setEnabled(false);
  const GameState before = host.state();
  const quint16 port = host.hostedTable()->Port();

  const QByteArray samples[] = {
      net::Encode(net::ClientMessage{net::JoinRequest{"BENCH1", "가람"}}),
      net::Encode(net::ClientMessage{net::Answer{1, true}}),
      net::Encode(net::ClientMessage{net::SaleRequest{2, 0, 24}}),
      net::Encode(net::ClientMessage{net::RollRequest{}}),
      net::Encode(net::ClientMessage{net::GiveUpRequest{}}),
  };
  QRandomGenerator random(42);
  int closed = 0;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < messages; ++i) {
    // Broken: a message of the game with bytes changed until it no longer
    // reads as one (a change that still reads is a message a seat may send).
    QByteArray bytes;
    do {
      bytes = samples[random.bounded(5)];
      const int changes = 1 + static_cast<int>(random.bounded(6));
      for (int k = 0; k < changes; ++k)
        bytes[random.bounded(static_cast<int>(bytes.size()))] = char(random.bounded(256));
    } while (std::holds_alternative<net::ClientMessage>(net::DecodeClientMessage(bytes)));
    const bool asSeat = i % 2 == 1;
    QWebSocket socket;
    bool gone = false;
    QObject::connect(&socket, &QWebSocket::connected, [&] {
      if (asSeat) socket.sendTextMessage(QString::fromUtf8(samples[0]));
      socket.sendTextMessage(QString::fromLatin1(bytes));
    });
    QObject::connect(&socket, &QWebSocket::disconnected, [&] { gone = true; });
    socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
    Spin([&] { return gone; }, 5000);
    closed += gone;
    QCoreApplication::processEvents();
  }
  const double seconds = clock.elapsed() / 1000.0;
  const GameState& after = host.state();
  const bool same = after.position == before.position && after.cash == before.cash && after.owner == before.owner &&
                    after.buildings == before.buildings && after.bankrupt == before.bankrupt &&
                    after.currentPlayer == before.currentPlayer;
  // The host still lets its player in.
  QWebSocket last;
  bool welcomed = false;
  QObject::connect(&last, &QWebSocket::connected, [&] { last.sendTextMessage(QString::fromUtf8(samples[0])); });
  QObject::connect(&last, &QWebSocket::textMessageReceived,
                   [&](const QString& text) { welcomed = welcomed || text.contains("\"t\":\"welcome\""); });
  last.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
  Spin([&] { return welcomed; }, 5000);
  std::printf("abuse: %d messages in %.1f s, %d connections closed by the host, game %s, host %s\n", messages, seconds,
              closed, same ? "unchanged" : "CHANGED", welcomed ? "still serving" : "NOT SERVING");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--joiner") {
    QCoreApplication app(argc, argv);
    return Joiner(static_cast<quint16>(std::atoi(argv[2])), std::atoi(argv[3]));
  }
  const int events = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int messages = argc > 2 ? std::atoi(argv[2]) : 10000;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication app(argc, argv);
  Latency(events);
  Pace::SetScale(0.0);
  Size();
  Abuse(messages);
  return 0;
}
