#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QWebSocket>
#include <QtTest>
#include <deque>
#include <memory>

#include "flow/HeadlessGame.h"
#include "flow/Heartbeat.h"
#include "flow/TurnCycle.h"
#include "flow/TurnOrder.h"
#include "flow/view/HostedTable.h"
#include "flow/view/JoinedTable.h"
#include "flow/view/ProgramWindows.h"
#include "landing/view/CardPicker.h"
#include "landing/view/LandingDialog.h"
#include "model/Board.h"
#include "net/Protocol.h"
#include "platform/view/Pace.h"
#include "platform/view/SpeedButton.h"
#include "support/view/WindowTesting.h"
#include "trade/view/SaleDialog.h"

namespace zelvanta {
namespace {

const QString kCode = "K7Q2M9";

// A program of its own: its folder, its windows, its record of settled turns.
struct Table {
  testing::ProgramFolder folder;
  ProgramWindows windows{folder.path(), Random(7)};
  MainWindow& w = windows.frmMainform;
  QString log = QString::fromStdString(folder.path()) + "turns.log";

  Table() { w.LogTurnsTo(log); }
  QStringList Turns() const {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }
};

// Answers what a person at a joined table is asked: an offer with 아니오 (so
// that the cash lasts), a landing with 다음, a card with the seventh and OK,
// a box with OK; and rolls at their turn.
class Person : public QObject {
 public:
  // rolling: the window whose dice this person presses at their turn.
  explicit Person(MainWindow* rolling = nullptr) : rolling_(rolling) {
    connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
    timer_.start(5);
  }
  int landings = 0;
  // Called with each landing dialog before it is answered.
  std::function<void(LandingDialog*)> beforeLanding;
  void RollIn(MainWindow* window) { rolling_ = window; }

 private:
  static bool Click(QWidget* dialog, const char* name) {
    auto* button = dialog->findChild<SpeedButton*>(name);
    if (!button || !button->isVisible()) return false;
    button->click();
    return true;
  }
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->button(QMessageBox::Ok)->click();
    } else if (auto* move = qobject_cast<LandingDialog*>(modal)) {
      if (beforeLanding) beforeLanding(move);
      if (Click(move, "btnNo") || Click(move, "btnNext")) ++landings;
    } else if (auto* moon = qobject_cast<CardPicker*>(modal)) {
      Click(moon, "btnMoon7");
      Click(moon, "RxSpeedButton16");
    } else if (modal && modal->objectName() == "frmEscape") {
      if (auto* ok = modal->findChild<QPushButton*>("btnOk")) ok->click();
    } else if (!modal && rolling_ && rolling_->joinedTable()) {
      const int seat = rolling_->joinedTable()->Seat();
      if (seat != 0 && rolling_->state().cash[seat] > 0) rolling_->onDiceClicked();
    }
  }
  MainWindow* rolling_;
  QTimer timer_;
};

// Runs the event loop until `done` holds or `ms` have passed.
bool Until(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QTest::qWait(5);
  return done();
}

NewGameSetup Seats(std::array<std::string, 4> names, std::array<bool, 4> elsewhere, int money = 680) {
  NewGameSetup setup;
  setup.players = names[3].empty() ? 2 : 3;
  setup.names = names;
  for (int p = 1; p <= 3; ++p) {
    setup.types[p] = elsewhere[p] || names[p].empty() ? kHuman : kComputer;
    setup.elsewhere[p] = elsewhere[p];
    setup.money[p] = money;
  }
  return setup;
}

// The same game in one program: the seats are the same people, answered by
// the rules' computer, on the dice and cards of the game's record.
class Replay : public HeadlessGame {
 public:
  Replay(const GameState& start, const GameRecord& record) : HeadlessGame(Here(start), 1) {
    mutableState().playerType = start.playerType;
    for (size_t i = 0; i < record.size(); ++i) {
      const GameEvent& e = record.Event(i);
      if (e.kind == EventKind::kRoll) dice_.push_back({e.die1, e.die2});
      if (e.kind == EventKind::kCard) cards_.push_back({e.card, e.to});
    }
  }
  void StartRoll() override {
    if (!RunAtOnce(MayRoll(mutableState(), *this)) || dice_.empty()) return;
    const auto [die1, die2] = dice_.front();
    dice_.pop_front();
    RunAtOnce(ResolveRoll(mutableState(), *this, random(), sheet_, die1, die2));
  }
  Later<int> PickCard(Deck) override {
    if (cards_.empty()) return 1;
    const auto [card, to] = cards_.front();
    cards_.pop_front();
    // The one card that draws a chance of its own, a trip to either star,
    // goes where it went.
    for (uint64_t seed = 1; seed < 64 && (to == kVegaSquare || to == kAltairSquare); ++seed) {
      if (Random(seed).Between(kVegaSquare, kAltairSquare) == to) {
        random() = Random(seed);
        break;
      }
    }
    return card;
  }

 private:
  // The same game with every seat at this computer.
  static GameState Here(GameState s) {
    s.elsewhere = {};
    return s;
  }
  std::deque<std::pair<int, int>> dice_;
  std::deque<std::pair<int, int>> cards_;  // the card and where it left the token
  LandingSheet sheet_;
};

auto Board(const GameState& s) {
  return std::tie(s.position, s.cash, s.bankrupt, s.owner, s.buildings, s.rentTicket, s.escapeTicket, s.gameOver);
}

}  // namespace

class NetworkGameTest : public QObject {
  Q_OBJECT

 private:
  static quint16 Host(Table& host, const NewGameSetup& setup) {
    QString reason;
    if (!host.w.StartHosting("127.0.0.1", 0, kCode, &reason)) qFatal("%s", qPrintable(reason));
    host.w.StartNewGame(setup);
    return host.w.hostedTable()->Port();
  }
  static void Join(Table& table, quint16 port, const char* name, bool asComputer) {
    table.w.StartJoining("127.0.0.1", port, kCode, QString::fromUtf8(name), asComputer);
  }
  // 가람 plays from another computer, owns square 2 and has joined; the host's
  // heartbeat is off. False when the joiner never saw the deed.
  static bool JoinerOwnsMercury(Table& host, Table& first) {
    const quint16 port = Host(host, Seats({"", "가람", "별", ""}, {false, true, false, false}));
    host.w.heartbeat().setEnabled(false);
    testing::Arranged(host.w).owner[2] = 1;
    Join(first, port, "가람", false);
    return Until([&] { return first.w.state().owner[2] == 1; }, 10000);
  }

 private slots:
  void initTestCase() { Pace::SetScale(0.01); }

  // Two seats answered over the network by the rules' computer and one
  // computer of the host's: after every settled turn the three tables show
  // the same squares, cash, owners and buildings.
  void threeTablesShowTheSameGameTurnByTurn() {
    Person boxes;
    Table host, first, second;
    const quint16 port = Host(host, Seats({"", "가람", "나래", "별"}, {false, true, true, false}));
    Join(first, port, "가람", true);
    Join(second, port, "나래", true);
    QVERIFY(Until([&] { return first.Turns().size() >= 12 && second.Turns().size() >= 12; }, 60000));
    const QStringList at = host.Turns();
    for (const Table* joined : {&first, &second}) {
      const QStringList seen = joined->Turns();
      for (qsizetype i = 0; i < std::min(seen.size(), at.size()); ++i) QCOMPARE(seen[i], at[i]);
    }
    QCOMPARE(first.w.joinedTable()->Seat(), 1);
    QCOMPARE(second.w.joinedTable()->Seat(), 2);
    QCOMPARE(first.w.state().playerName[3], std::string("별"));
  }

  // Seats answered by the computer over the network play the very game the
  // rules' computers play on the same dice and cards in one program.
  void aGameOfComputersAcrossTheNetworkEndsAsInOneProgram() {
    Person boxes;
    Table host, first, second;
    const quint16 port = Host(host, Seats({"", "가람", "나래", ""}, {false, true, true, false}, 300));
    const GameState start = host.w.state();
    Join(first, port, "가람", true);
    Join(second, port, "나래", true);
    QVERIFY(Until([&] { return host.w.state().gameOver; }, 120000));
    Replay replay(start, host.w.record());
    // As the joined seats play their turns: cash raised first, then the roll.
    GameState& s = replay.mutableState();
    for (int tick = 0; tick < 100000 && !s.gameOver; ++tick) {
      RunAtOnce(AnnounceWinnerIfWon(s, replay));
      const int p = s.currentPlayer;
      if (s.gameOver) break;
      if (s.bankrupt[p]) {
        NextPlayer(s, replay);
      } else if (s.cash[p] < 1) {
        TakeNow(replay.RaiseCash(p));
      } else {
        replay.StartRoll();
      }
    }
    QVERIFY(Board(replay.state()) == Board(host.w.state()));
    QVERIFY(Until([&] { return first.w.state().gameOver; }, 5000));
    QVERIFY(Board(first.w.state()) == Board(host.w.state()));
  }

  // A person's answers come from their own table; when that table is lost in
  // the middle of a question the computer takes the seat and the game goes
  // on; joining again with the code gives the seat back to the person.
  void aLostPersonIsStoodInForAndComesBack() {
    Person person;
    Table host;
    const quint16 port = Host(host, Seats({"", "가람", "별", ""}, {false, true, false, false}));
    auto first = std::make_unique<Table>();
    person.RollIn(&first->w);
    Join(*first, port, "가람", false);
    QVERIFY(Until([&] { return person.landings >= 2; }, 60000));
    QCOMPARE(host.w.state().playerType[1], kHuman);
    // The connection is lost while the host waits on this seat's landing.
    bool dropped = false;
    person.beforeLanding = [&](LandingDialog* open) {
      if (dropped || open->parentWidget() != &first->w) return;
      dropped = true;
      first->w.joinedTable()->Leave();
    };
    QVERIFY(Until([&] { return dropped; }, 60000));
    person.RollIn(nullptr);
    person.beforeLanding = nullptr;
    first.reset();
    QVERIFY(Until([&] { return host.w.state().playerType[1] == kComputer; }, 10000));
    const int turns = host.Turns().size();
    QVERIFY(Until([&] { return host.Turns().size() >= turns + 3; }, 60000));
    auto presence = host.w.findChild<QLabel*>("lblPresence1");
    QCOMPARE(presence->text(), QString("연결 끊김"));

    // Held between turns, so that the computers do not finish the game first.
    host.w.heartbeat().setEnabled(false);
    Table again;
    person.RollIn(&again.w);
    Join(again, port, "가람", false);
    QVERIFY(Until([&] { return host.w.state().playerType[1] == kHuman; }, 30000));
    QVERIFY(presence->isHidden() || presence->text().isEmpty());
    QVERIFY(Until([&] { return again.w.joinedTable()->Seat() == 1; }, 10000));
    host.w.heartbeat().setEnabled(true);
    const int landings = person.landings;
    QVERIFY(Until([&] { return person.landings > landings; }, 60000));
  }

  // Whatever a seat sends that is not its own to send closes its connection
  // and changes nothing; the game plays on with the computer in its place.
  void aHostRefusesWhatASeatMayNotSendAndPlaysOn() {
    Person boxes;
    Table host;
    const quint16 port = Host(host, Seats({"", "가람", "별", ""}, {false, true, false, false}));
    // Held still, so that nothing but the messages could change the game.
    host.w.heartbeat().setEnabled(false);
    testing::Arranged(host.w).owner[2] = 2;
    const auto send = [&](const net::ClientMessage& message) {
      QWebSocket socket;
      bool closed = false;
      QObject::connect(&socket, &QWebSocket::connected, [&] {
        socket.sendTextMessage(QString::fromUtf8(net::Encode(net::ClientMessage{net::JoinRequest{"K7Q2M9", "가람"}})));
        socket.sendTextMessage(QString::fromUtf8(net::Encode(message)));
      });
      QObject::connect(&socket, &QWebSocket::disconnected, [&] { closed = true; });
      socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
      return Until([&] { return closed; }, 5000);
    };
    const GameState before = host.w.state();
    QVERIFY(send(net::Answer{99, true}));
    QVERIFY(send(net::SaleRequest{2, 0, 24}));  // another player's deed
    QVERIFY(send(net::SaleRequest{5, 0, 1}));   // a deed nobody owns
    // A press that is not its turn changes nothing and is told so.
    testing::Arranged(host.w).currentPlayer = 2;
    {
      QWebSocket socket;
      QString told;
      QObject::connect(&socket, &QWebSocket::connected, [&] {
        socket.sendTextMessage(QString::fromUtf8(net::Encode(net::ClientMessage{net::JoinRequest{"K7Q2M9", "가람"}})));
        socket.sendTextMessage(QString::fromUtf8(net::Encode(net::ClientMessage{net::RollRequest{}})));
      });
      QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        const auto decoded = net::DecodeHostMessage(text.toUtf8());
        if (const auto* m = std::get_if<net::HostMessage>(&decoded)) {
          if (const auto* d = std::get_if<net::Display>(m); d && d->what == net::Shown::kWarn) {
            told = QString::fromStdString(d->text);
          }
        }
      });
      socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
      QVERIFY(Until([&] { return !told.isEmpty(); }, 5000));
      QCOMPARE(told, QString("지금은 가람님의 차례가 아닙니다."));
    }
    testing::Arranged(host.w).currentPlayer = 1;
    QVERIFY(Board(host.w.state()) == Board(before));

    // Random bytes and broken messages, from strangers and from the seat.
    QRandomGenerator random(11);
    const QByteArray valid = net::Encode(net::ClientMessage{net::Answer{1, true}});
    for (int i = 0; i < 200; ++i) {
      QByteArray bytes = valid;
      for (int k = 0; k < 1 + int(random.bounded(4)); ++k)
        bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
      QWebSocket socket;
      bool closed = false;
      QObject::connect(&socket, &QWebSocket::connected, [&] { socket.sendTextMessage(QString::fromLatin1(bytes)); });
      QObject::connect(&socket, &QWebSocket::disconnected, [&] { closed = true; });
      socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
      QVERIFY(Until([&] { return closed; }, 5000));
    }
    QVERIFY(Board(host.w.state()) == Board(before));
    // The seat nobody holds is handed to the computer, and the game goes on.
    host.w.hostedTable()->HandWaitingSeatsToComputer();
    QCOMPARE(host.w.state().playerType[1], kComputer);
    host.w.heartbeat().setEnabled(true);
    QVERIFY(Until([&] { return host.Turns().size() >= 4; }, 60000));
  }

  // A joiner sells its own deed to the bank from its sale dialog: the host
  // carries it out at the bank's value and every table shows it.
  void aJoinerSellsItsOwnDeedToTheBank() {
    Table host, first;
    QVERIFY(JoinerOwnsMercury(host, first));
    const int32_t cash = host.w.state().cash[1];

    testing::AnswerNextMessageBox(QMessageBox::Ok);
    QTimer::singleShot(0, [&] {
      auto* sale = qobject_cast<SaleDialog*>(QApplication::activeModalWidget());
      QVERIFY(sale);
      sale->findChild<SpeedButton*>("btnYes")->click();
    });
    first.w.onSellDeedsClicked(1);
    QVERIFY(Until([&] { return host.w.state().owner[2] == 0; }, 10000));
    QCOMPARE(host.w.state().cash[1], cash + 24);
    QVERIFY(Until([&] { return first.w.state().owner[2] == 0; }, 10000));
    QCOMPARE(first.w.state().cash[1], cash + 24);
  }

  // A joiner who takes the seat and then answers nothing: 네트워크 게임 끝내기
  // ends the wait at once, and the rules' computer answers in its place.
  void theHostEndsTheWaitForASilentJoiner() {
    Person boxes;
    Table host;
    const quint16 port = Host(host, Seats({"", "가람", "별", ""}, {false, true, false, false}));
    host.w.heartbeat().setEnabled(false);
    QWebSocket silent;
    QObject::connect(&silent, &QWebSocket::connected, [&] {
      silent.sendTextMessage(QString::fromUtf8(net::Encode(net::ClientMessage{net::JoinRequest{"K7Q2M9", "가람"}})));
    });
    bool asked = false;
    QObject::connect(&silent, &QWebSocket::textMessageReceived, [&](const QString& text) {
      const auto message = net::DecodeHostMessage(text.toUtf8());
      if (const auto* decoded = std::get_if<net::HostMessage>(&message)) {
        asked = asked || std::holds_alternative<net::Question>(*decoded);
      }
    });
    silent.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
    QVERIFY(Until([&] { return host.w.hostedTable()->PlayedElsewhere(1) && silent.isValid(); }, 5000));
    QTest::qWait(200);
    // The question runs the host's windows in a loop of its own: the test
    // looks from a timer there.
    QElapsedTimer sinceEnd;
    qint64 endedAfter = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (asked && !sinceEnd.isValid()) {
        QVERIFY(host.w.IsBusy());
        sinceEnd.start();
        testing::Find<QAction>(host.w, "mnNetEnd")->trigger();
      } else if (sinceEnd.isValid() && endedAfter < 0 && !host.w.IsBusy() && !host.w.hostedTable()) {
        endedAfter = sinceEnd.elapsed();
      } else if (sinceEnd.isValid() && sinceEnd.elapsed() > 5000) {
        // The test's own way out of a wait that would never end.
        silent.abort();
      }
    });
    watch.start(10);
    silent.sendTextMessage(QString::fromUtf8(net::Encode(net::ClientMessage{net::RollRequest{}})));
    QVERIFY(Until([&] { return endedAfter >= 0; }, 20000));
    QVERIFY2(endedAfter < 3000, qPrintable(QString::number(endedAfter)));
  }

  // A person at the host sells to a joiner, presses 판매 결정! again while the
  // joiner decides, and the joiner's link drops: one question went out, and
  // the deed is sold once, the buyer charged once.
  void aSecondSaleWhileTheBuyerDecidesIsRefused() {
    Person boxes;
    Table host;
    const quint16 port = Host(host, Seats({"", "가람", "별", ""}, {false, false, true, false}));
    host.w.heartbeat().setEnabled(false);
    // 가람 is a person at the host.
    testing::Arranged(host.w).playerType[1] = kHuman;
    testing::Arranged(host.w).owner[2] = 1;
    QWebSocket buyer;
    QObject::connect(&buyer, &QWebSocket::connected, [&] {
      buyer.sendTextMessage(QString::fromUtf8(net::Encode(net::ClientMessage{net::JoinRequest{"K7Q2M9", "별"}})));
    });
    int questions = 0;
    QObject::connect(&buyer, &QWebSocket::textMessageReceived, [&](const QString& text) {
      const auto message = net::DecodeHostMessage(text.toUtf8());
      if (const auto* decoded = std::get_if<net::HostMessage>(&message)) {
        questions += std::holds_alternative<net::Question>(*decoded) ? 1 : 0;
      }
    });
    buyer.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
    QVERIFY(Until([&] { return host.w.hostedTable()->AnswersElsewhere(2); }, 5000));
    const GameState before = host.w.state();

    // The sale dialog and the questions beneath it run loops of their own:
    // every press comes from a timer of its own, and the watch looks on.
    int step = 0;
    bool saleInFront = false;
    QElapsedTimer sincePress;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      SaleDialog& sale = host.windows.frmSale;
      const auto press = [&sale](const char* name) {
        QTimer::singleShot(0, &sale, [&sale, name] { sale.findChild<SpeedButton*>(name)->click(); });
      };
      if (Pace::IsWaiting()) return;
      if (step == 0 && sale.isVisible()) {
        step = 1;
        press("btnBuy2");
      } else if (step == 1 && sale.findChild<SpeedButton*>("btnBuy2")->isChecked()) {
        step = 2;
        press("btnYes");
      } else if (step == 2 && questions > 0) {
        step = 3;
        press("btnYes");
        sincePress.start();
      } else if (step == 3 && sincePress.elapsed() > 500) {
        step = 4;
        // The refusal is a cue and a word: no box over the sale under way.
        saleInFront = QApplication::activeModalWidget() == &sale;
        buyer.abort();
      } else if (step == 4 && QApplication::activeModalWidget() == &sale) {
        step = 5;
        sale.reject();
      }
    });
    watch.start(10);
    QTimer::singleShot(0, &host.w, [&] { host.w.onSellDeedsClicked(1); });
    QVERIFY(Until([&] { return step == 5 && !host.windows.frmSale.isVisible(); }, 20000));
    watch.stop();

    const GameState& s = host.w.state();
    QCOMPARE(questions, 1);
    QVERIFY(saleInFront);
    const int32_t price = Catalogue().price[2];
    QCOMPARE(s.owner[2], 2);
    QCOMPARE(s.cash[1], before.cash[1] + price);
    QCOMPARE(s.cash[2], before.cash[2] - price);
  }

  // A joiner's sale that comes while the host has a box open is carried out
  // once the box is closed, never dropped.
  void aJoinersSaleWaitsForABoxOpenAtTheHost() {
    Table host, first;
    QVERIFY(JoinerOwnsMercury(host, first));
    const int32_t cash = host.w.state().cash[1];

    QMessageBox box(&host.w);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QCOMPARE(QApplication::activeModalWidget(), &box);
    first.w.SendSale(1, {SaleAnswer::kSell, 2, kBank, 24});
    QTest::qWait(500);
    QCOMPARE(host.w.state().owner[2], 1);
    box.close();
    QVERIFY(Until([&] { return host.w.state().owner[2] == 0; }, 10000));
    QCOMPARE(host.w.state().cash[1], cash + 24);
    QVERIFY(Until([&] { return first.w.state().owner[2] == 0; }, 10000));
  }
};

}  // namespace zelvanta

QTEST_MAIN(zelvanta::NetworkGameTest)
#include "NetworkGame_test.moc"
