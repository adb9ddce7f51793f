/*
 * Runs the host's side of a game with players at other computers. Server signals arrive here, are
 * checked against the game state and then passed to the game or the main window; state and
 * displays go out to the joiners. Requests that can't be carried out at once wait: a roll is
 * polled for, a sale or surrender is queued with the window, and a returning player's seat changes
 * hands when the turn settles. A question blocks its caller in a nested event loop, so the other
 * handlers can run while it is open.
 */
#include "flow/view/HostedTable.h"

#include <QApplication>

#include "flow/Game.h"
#include "flow/TurnCycle.h"
#include "flow/view/MainWindow.h"
#include "landing/CardDecks.h"
#include "model/Board.h"
#include "platform/view/DialogLoop.h"
#include "platform/view/Pace.h"
#include "trade/SaleSession.h"
#include "ui/view/MainView.h"

namespace zelvanta {
namespace {

constexpr int kRollPollMs = 100;

}  // namespace

HostedTable::HostedTable(MainWindow& window, Game& game)
    : QObject(&window), window_(window), game_(game), s_(game.state()) {
  server_.SetSeatChooser([this](const std::string& name) { return ChooseSeat(name); });
  server_.SetWelcomeMaker([this](int seat) { return WelcomeFor(seat); });
  connect(&server_, &net::HostServer::seatJoined, this, &HostedTable::onJoined);
  connect(&server_, &net::HostServer::seatLost, this, &HostedTable::onLost);
  connect(&server_, &net::HostServer::rollRequested, this, &HostedTable::onRoll);
  connect(&server_, &net::HostServer::answered, this, &HostedTable::onAnswer);
  connect(&server_, &net::HostServer::saleRequested, this, &HostedTable::onSale);
  connect(&server_, &net::HostServer::giveUpRequested, this, &HostedTable::onGiveUp);
  // Told on the host's status line (the joiner is told by the server).
  connect(&server_, &net::HostServer::refused, this, [this](const QString& why) { window_.view().SetStatus(why); });
  rollPoll_.setInterval(kRollPollMs);
  connect(&rollPoll_, &QTimer::timeout, this, &HostedTable::RollWhenFree);
}

HostedTable::~HostedTable() = default;

bool HostedTable::Open(const QHostAddress& address, quint16 port, const QString& code, QString* reason) {
  return server_.Listen(address, port, code, reason);
}

void HostedTable::Close(const QString& reason) {
  server_.Close(reason);
  // Seats the computer already plays are passed over, since PlayedElsewhere asks for a human
  // player type.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    if (PlayedElsewhere(p)) onLost(p);
  }
}

bool HostedTable::GameRunning() const { return s_.playerCount >= 2 && !s_.gameOver; }

// The elsewhere mark alone isn't enough: a seat the computer has taken over keeps it, yet counts
// as not played elsewhere.
bool HostedTable::PlayedElsewhere(int p) const { return IsPlayer(p) && s_.elsewhere[p] && s_.playerType[p] == kHuman; }

bool HostedTable::AnswersElsewhere(int p) const { return PlayedElsewhere(p) && server_.IsSeatConnected(p); }

// A joiner takes the seat kept for its name, else the first seat played
// elsewhere that nobody holds; in a restored game, where no seat is kept for
// anybody, the person's seat of its name.
int HostedTable::ChooseSeat(const std::string& name) {
  if (!GameRunning()) return 0;
  int free = 0;
  for (int p = 1; p <= s_.playerCount; ++p) {
    if (!s_.elsewhere[p] || s_.bankrupt[p] || server_.IsSeatConnected(p)) continue;
    if (s_.playerName[p] == name) return p;
    // Only remembered, as a later seat may bear the name. If seat 2 is unnamed and seat 3 is
    // "Kim", a joiner called "Kim" gets seat 3 and anyone else seat 2.
    if (free == 0 && s_.playerName[p].empty()) free = p;
  }
  if (free != 0) return free;
  // No seat of that name and no unnamed one: a seat kept under another name is given away rather
  // than turning the joiner down.
  for (int p = 1; p <= s_.playerCount; ++p) {
    if (s_.elsewhere[p] && !s_.bankrupt[p] && !server_.IsSeatConnected(p)) return p;
  }
  for (int p = 1; p <= s_.playerCount; ++p) {
    if (s_.playerType[p] == kHuman && !s_.bankrupt[p] && s_.playerName[p] == name) return p;
  }
  // Seat numbers start at 1, so 0 stands for no seat.
  return 0;
}

net::Welcome HostedTable::WelcomeFor(int seat) {
  net::Welcome welcome;
  welcome.seat = seat;
  welcome.stepDelay = window_.settings().stepDelay;
  welcome.snapshot.state = s_;
  return welcome;
}

void HostedTable::onJoined(int seat, const QString& name) {
  game_.SeatJoined(seat, name.toStdString());
  if (s_.playerType[seat] == kComputer) {
    // Back from a lost connection: the seat is the person's again once the
    // computer has finished what it is doing for it.
    if (window_.IsBusy()) {
      // The seat stays with the computer for now; TurnSettled reads this mark and hands it over.
      comingBack_[seat] = true;
    } else {
      game_.SeatToPerson(seat);
    }
  }
  window_.ShowPlayer(seat);
  ShowPresence(seat);
  SendState();
}

void HostedTable::onLost(int seat) {
  // A player who came back and was lost again within the same turn must not be given the seat when
  // the turn settles.
  comingBack_[seat] = false;
  if (!s_.elsewhere[seat]) return;
  if (GameRunning() && !s_.bankrupt[seat]) {
    game_.SeatToComputer(seat);
  }
  if (rollPending_ == seat) rollPending_ = 0;
  window_.ShowPlayer(seat);
  ShowPresence(seat);
  SendState();
}

void HostedTable::ShowPresence(int p) {
  int presence = net::kConnected;
  if (!s_.elsewhere[p] || s_.bankrupt[p] || p > s_.playerCount) {
    presence = net::kConnected;
  } else if (!server_.IsSeatConnected(p)) {
    // With nobody connected, a computer player type means the seat was taken over, while a human
    // one means it still waits for its player.
    presence = s_.playerType[p] == kComputer ? net::kConnectionLost : net::kAwaitingJoiner;
  }
  window_.view().ShowPresence(p, QString::fromUtf8(net::PresenceWords(presence)));
  net::Display display;
  display.what = net::Shown::kSeatPresence;
  display.a = p;
  display.b = presence;
  server_.Broadcast(display);
}

void HostedTable::GameBegun() {
  comingBack_ = {};
  rollPending_ = 0;
  // Forgetting the last bytes forces the next SendState to broadcast, even if the new game's state
  // encodes the same as the old.
  lastState_.clear();
  SendState();
  for (int p = 1; p <= kMaxPlayers; ++p) ShowPresence(p);
}

void HostedTable::TurnSettled() {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // The exchange comes first in the condition, so the mark is cleared even when the seat is no
    // longer connected and can't carry over to a later turn.
    if (std::exchange(comingBack_[p], false) && server_.IsSeatConnected(p) && s_.playerType[p] == kComputer) {
      game_.SeatToPerson(p);
      window_.ShowPlayer(p);
      ShowPresence(p);
    }
  }
  SendState();
}

void HostedTable::HandWaitingSeatsToComputer() {
  for (int p = 1; p <= s_.playerCount; ++p) {
    if (PlayedElsewhere(p) && !server_.IsSeatConnected(p)) onLost(p);
  }
}

void HostedTable::SendState() {
  net::Snapshot snapshot{s_};
  const QByteArray bytes = net::Encode(net::HostMessage{snapshot});
  // Comparing encoded bytes lets callers ask for a send freely: an unchanged state isn't broadcast
  // twice.
  if (bytes == lastState_) return;
  lastState_ = bytes;
  server_.Broadcast(snapshot);
}

void HostedTable::Show(const net::Display& display) {
  SendState();
  server_.Broadcast(display);
}

void HostedTable::Recorded(const GameEvent& e) { server_.Broadcast(net::RecordedEvent{e}); }

std::optional<net::Answer> HostedTable::Ask(int p, net::Question question) {
  if (!AnswersElsewhere(p)) return std::nullopt;
  SendState();
  // Ids start at 1, which leaves 0 in openQuestion_ to mean that the seat has no question open.
  question.id = ++lastQuestion_;
  openQuestion_[p] = question.id;
  answer_.reset();
  server_.SendTo(p, question);
  // The host's windows stay usable while the player elsewhere thinks.
  ++asking_;
  // Events are handled during this wait, so onAnswer can fill answer_ and onLost can change the
  // seat. A lost connection or the window's leaving ends the wait without an answer.
  RunUntil([&] { return answer_.has_value() || !AnswersElsewhere(p) || window_.leaving_; });
  --asking_;
  openQuestion_[p] = 0;
  // The last question to finish carries out a deletion put off by DeleteWhenDone. deleteLater
  // leaves the object alive for the return below, which still reads answer_.
  if (asking_ == 0 && deleteWhenDone_) deleteLater();
  return std::exchange(answer_, std::nullopt);
}

void HostedTable::DeleteWhenDone() {
  if (asking_ > 0) {
    deleteWhenDone_ = true;
  } else {
    deleteLater();
  }
}

std::optional<int> HostedTable::AskForCard(int p, Deck deck) {
  net::Question question;
  question.kind = net::QuestionKind::kCard;
  question.deck = deck;
  // Tells onAnswer to draw a card as soon as the pick arrives. The result comes back through
  // drawnCard_, where 0 means none was drawn.
  cardQuestion_ = true;
  drawnCard_ = 0;
  const std::optional<net::Answer> picked = Ask(p, question);
  cardQuestion_ = false;
  if (!picked || drawnCard_ == 0) return std::nullopt;
  return drawnCard_;
}

void HostedTable::onAnswer(int seat, const net::Answer& answer) {
  if (openQuestion_[seat] == 0 || answer.question != openQuestion_[seat]) {
    server_.Refuse(seat, "묻지 않은 질문에 답했습니다.");
    return;
  }
  // Closed on the first answer, so a second one to the same question is refused above.
  openQuestion_[seat] = 0;
  answer_ = answer;
  if (cardQuestion_) {
    drawnCard_ = DrawCard(window_.random_);
    server_.SendTo(seat, net::CardDrawn{answer.question, drawnCard_});
  }
}

void HostedTable::onRoll(int seat) {
  if (!GameRunning() || !PlayedElsewhere(seat) || s_.bankrupt[seat]) {
    server_.Refuse(seat, "게임에 없는 자리에서 주사위를 던졌습니다.");
    return;
  }
  // A press that crossed the turn's end on its way is no harm: it is told so.
  if (seat != s_.currentPlayer) {
    net::Display late;
    late.what = net::Shown::kWarn;
    late.text = "지금은 " + s_.playerName[seat] + "님의 차례가 아닙니다.";
    server_.SendTo(seat, late);
    return;
  }
  // Holds one seat, so pressing again while waiting still gives a single roll.
  rollPending_ = seat;
  RollWhenFree();
}

// The press waits while the host's game is busy or a person here holds it
// (a dialog open), as a click here would.
void HostedTable::RollWhenFree() {
  const int seat = rollPending_;
  // Checked anew on each poll, because the turn may have passed or the seat been lost while the
  // press waited; the press is then dropped.
  if (seat == 0 || !GameRunning() || seat != s_.currentPlayer || !AnswersElsewhere(seat)) {
    rollPending_ = 0;
    rollPoll_.stop();
    return;
  }
  if (window_.IsBusy() || window_.holds_ > 0 || Pace::IsWaiting() || QApplication::activeModalWidget()) {
    // The timer repeats, so another try comes every kRollPollMs until the roll is made or dropped.
    rollPoll_.start();
    return;
  }
  // Cleared before rolling, so one press can't roll twice if events are handled during the roll.
  rollPending_ = 0;
  rollPoll_.stop();
  if (s_.cash[seat] <= 0) {
    net::Display refusal;
    refusal.what = net::Shown::kWarn;
    refusal.text = kNoCashToRoll;
    server_.SendTo(seat, refusal);
    return;
  }
  window_.RollFromElsewhere();
}

// The order of the checks matters: the square and the buyer are tested for range before they index
// the owner and bankrupt arrays. A buyer must also sit in this game, so with three players buyer 4
// is refused.
std::string HostedTable::SaleRefusal(int p, const net::SaleRequest& sale) const {
  if (!GameRunning() || !PlayedElsewhere(p) || s_.bankrupt[p]) return "지금은 권리증서를 팔 수 없습니다.";
  if (!IsSquare(sale.square) || s_.owner[sale.square] != p) return "자기 권리증서만 팔 수 있습니다.";
  if (sale.buyer == kBank) {
    if (sale.price != BankValue(s_, sale.square)) return "은행에는 은행 가격으로만 팔 수 있습니다.";
    return {};
  }
  if (!IsPlayer(sale.buyer) || sale.buyer == p || sale.buyer > s_.playerCount || s_.bankrupt[sale.buyer]) {
    return "살 수 없는 게임자에게 팔려고 했습니다.";
  }
  if (sale.price < 0 || sale.price > kMaxSalePrice) return "가격이 범위를 벗어났습니다.";
  return {};
}

void HostedTable::TellSeat(int p, const std::string& why) {
  net::Display told;
  told.what = net::Shown::kStatus;
  told.text = why;
  server_.SendTo(p, told);
}

void HostedTable::onSale(int seat, const net::SaleRequest& sale) {
  if (const std::string why = SaleRefusal(seat, sale); !why.empty()) {
    server_.Refuse(seat, QString::fromStdString(why));
    return;
  }
  // Carried out once the turn under way is over, checked again then.
  window_.RunForElsewhere([this, seat, sale] {
    if (const std::string why = SaleRefusal(seat, sale); !why.empty()) {
      // The request was valid when sent, so the seat gets a status line here instead of the Refuse
      // used above.
      TellSeat(seat, why);
      return;
    }
    window_.SellFromElsewhere(seat, {SaleAnswer::kSell, sale.square, sale.buyer, sale.price});
  });
}

void HostedTable::onGiveUp(int seat) {
  if (!GameRunning() || !PlayedElsewhere(seat) || s_.bankrupt[seat]) {
    server_.Refuse(seat, "지금은 파산할 수 없습니다.");
    return;
  }
  window_.RunForElsewhere([this, seat] {
    // The same conditions again: by the time this runs, the seat may have gone bankrupt, passed to
    // the computer, or the game may be over.
    if (GameRunning() && PlayedElsewhere(seat) && !s_.bankrupt[seat]) {
      window_.GiveUpFromElsewhere(seat);
    } else {
      TellSeat(seat, "지금은 파산할 수 없습니다.");
    }
  });
}

}  // namespace zelvanta
