/*
 * Receives a host's messages, plays them one after another in the main window, and sends this
 * seat's decisions back. Messages wait in a queue that one loop empties, and each either mirrors
 * the host's state into the local game, drives the display, adds to the record or asks a question.
 * The loop stays marked as playing while a message waits on a person, and rolls are refused until
 * it has caught up. When the computer answers for the seat, a timer starts its turns, and each
 * attempt checks the mirrored state again. Once the connection is gone, queued messages stay
 * unplayed and no further question is answered.
 */
#include "flow/view/JoinedTable.h"

#include <QTimer>
#include <utility>

#include "flow/ComputerSeat.h"
#include "flow/Game.h"
#include "flow/TurnCycle.h"
#include "flow/view/MainWindow.h"
#include "landing/Landing.h"
#include "landing/view/CardPicker.h"
#include "landing/view/LandingDialog.h"
#include "model/Board.h"
#include "platform/view/DialogLoop.h"
#include "platform/view/Pace.h"
#include "ui/view/MainView.h"

namespace zelvanta {
namespace {

// A seat that answers as the rules' computer rolls after the computer's
// thinking pause.
constexpr int kComputerPauseSteps = 4;

}  // namespace

// s_ refers to the game's own state, so every check made through it sees a snapshot as soon as
// Mirror has stored it.
JoinedTable::JoinedTable(MainWindow& window, Game& game)
    : QObject(&window), window_(window), game_(game), s_(game.state()) {
  computerTurn_.setSingleShot(true);
  connect(&computerTurn_, &QTimer::timeout, this, &JoinedTable::PlayAsComputer);
  connect(&client_, &net::JoinClient::received, this, &JoinedTable::onReceived);
  // gone_ is set before the signal goes out, so the play loop and a wait for a card can already
  // stop while listeners react.
  connect(&client_, &net::JoinClient::ended, this, [this](const QString& why) {
    gone_ = true;
    emit ended(why);
  });
}

JoinedTable::~JoinedTable() = default;

void JoinedTable::Join(const QString& host, quint16 port, const QString& code, const QString& name) {
  client_.Join(host, port, code, name);
}

void JoinedTable::Leave() {
  gone_ = true;
  client_.Leave();
}

// An empty queue is not enough: the last message is taken out before it is played and may still be
// waiting on a person.
bool JoinedTable::UpToDate() const { return !playing_ && queue_.empty(); }

void JoinedTable::Roll() {
  // A game shown behind the host's is no ground for a press.
  if (!UpToDate() || seat_ == 0 || rollSent_ || s_.gameOver || s_.playerCount < 2 || s_.currentPlayer != seat_) return;
  if (s_.cash[seat_] <= 0) {
    window_.PlayCue(Cue::kRefused);
    window_.WarnBox(kNoCashToRoll);
    return;
  }
  // Keeps a second press from sending another request; playing the host's kDiceStart clears it.
  rollSent_ = true;
  client_.Send(net::RollRequest{});
}

void JoinedTable::SendSale(const SaleAnswer& answer) {
  if (answer.kind == SaleAnswer::kGiveUp) {
    client_.Send(net::GiveUpRequest{});
  } else if (answer.kind == SaleAnswer::kSell) {
    client_.Send(net::SaleRequest{answer.square, answer.buyer, answer.price});
  }
}

void JoinedTable::onReceived(const net::HostMessage& message) {
  // The card for a pick under way is awaited by the picker itself.
  if (const auto* card = std::get_if<net::CardDrawn>(&message)) {
    // In the queue the card would sit behind the very question whose playing waits for it, and
    // neither could finish.
    card_ = *card;
    return;
  }
  queue_.push_back(message);
  // Played from the event queue: the connection hands on nothing more while
  // its own signal is being handled, and playing a message may wait.
  if (!playing_ && !playPosted_) {
    // One posted call serves a whole burst of messages, and those arriving during play are picked
    // up by the running loop.
    playPosted_ = true;
    QMetaObject::invokeMethod(this, &JoinedTable::Play, Qt::QueuedConnection);
  }
}

void JoinedTable::Play() {
  playPosted_ = false;
  if (playing_) return;
  playing_ = true;
  while (!queue_.empty() && !gone_) {
    const net::HostMessage message = std::move(queue_.front());
    queue_.pop_front();
    Apply(message);
  }
  playing_ = false;
}

void JoinedTable::Apply(const net::HostMessage& message) {
  if (const auto* welcome = std::get_if<net::Welcome>(&message)) {
    // The seat comes first, because ApplyState hands it to Mirror.
    seat_ = welcome->seat;
    window_.settings().stepDelay = welcome->stepDelay;
    ApplyState(welcome->snapshot.state, true);
    ComputerTurnSoon();
  } else if (const auto* snapshot = std::get_if<net::Snapshot>(&message)) {
    // The player counts are compared before Mirror overwrites s_. Going from 2 players to 4 brings
    // up the whole window; an equal count just updates the state.
    ApplyState(snapshot->state, s_.playerCount != snapshot->state.playerCount);
    // A snapshot may show that the deed offered last is sold, so the computer looks again whether
    // to sell more or roll.
    if (saleSent_ != 0) ComputerTurnSoon();
  } else if (const auto* display = std::get_if<net::Display>(&message)) {
    ApplyDisplay(*display);
  } else if (const auto* event = std::get_if<net::RecordedEvent>(&message)) {
    window_.record_.Add(event->event);
  } else if (const auto* question = std::get_if<net::Question>(&message)) {
    Answer(*question);
  }
}

// The host's game, every seat but this one played elsewhere.
void JoinedTable::ApplyState(const GameState& state, bool whole) {
  game_.Mirror(state, seat_);
  if (whole) window_.ShowJoinedGame();
}

void JoinedTable::ApplyDisplay(const net::Display& d) {
  MainWindow& w = window_;
  switch (d.what) {
    case net::Shown::kCue:
      w.PlayCue(static_cast<Cue>(d.a), static_cast<CueStep>(d.b));
      break;
    case net::Shown::kNotice:
      w.ShowNoticeFor(d.text, d.caption, d.a, false);
      break;
    case net::Shown::kGoodNews:
      w.ShowNoticeFor(d.text, d.caption, d.a, true);
      break;
    case net::Shown::kCongratulate:
      // Nobody sits at a table the computer answers for to close the box.
      if (computerAnswers_) {
        w.SetStatus(d.text);
      } else {
        TakeNow(w.Congratulate(d.text));
      }
      break;
    case net::Shown::kStatus:
      w.SetStatus(d.text);
      break;
    case net::Shown::kRollResult:
      w.view().ShowDiceFaces(d.b, d.c);
      w.ShowRollResult(d.a, d.b, d.c);
      break;
    case net::Shown::kPlaceToken:
      w.PlaceToken(d.a, d.b);
      break;
    case net::Shown::kWalkStep:
      w.ShowWalkStep(d.a, d.b, d.c);
      break;
    case net::Shown::kEndWalk:
      w.EndWalk();
      break;
    case net::Shown::kPlayer:
      w.ShowPlayer(d.a);
      break;
    case net::Shown::kBoardMarks:
      w.ShowBoardMarks();
      break;
    case net::Shown::kRanking:
      w.ShowRanking();
      break;
    case net::Shown::kPlayerToMove:
      w.ShowPlayerToMove(d.a);
      ComputerTurnSoon();
      break;
    case net::Shown::kDiceStart:
      rollSent_ = false;
      w.view().StartDice(d.a);
      break;
    case net::Shown::kDiceReady:
      w.ShowDiceReady();
      emit turnSettled();
      ComputerTurnSoon();
      break;
    case net::Shown::kGameOver:
      w.ShowGameOver();
      break;
    case net::Shown::kSeatPresence:
      w.view().ShowPresence(d.a, QString::fromUtf8(net::PresenceWords(d.b)));
      break;
    case net::Shown::kWarn:
      if (computerAnswers_) {
        w.SetStatus(d.text);
      } else {
        w.WarnBox(d.text);
      }
      break;
  }
}

// Several messages may ask for this in a row; starting the timer again only restarts it, so one
// attempt follows. With a stepDelay of 300, Pace::Scaled is given 4 * 300 = 1200.
void JoinedTable::ComputerTurnSoon() {
  if (computerAnswers_ && s_.currentPlayer == seat_)
    computerTurn_.start(Pace::Scaled(kComputerPauseSteps * window_.settings().stepDelay));
}

// The rules' computer's turn for this seat: cash raised first, then the roll.
void JoinedTable::PlayAsComputer() {
  if (!UpToDate()) {
    ComputerTurnSoon();
    return;
  }
  if (gone_ || seat_ == 0 || s_.gameOver || s_.currentPlayer != seat_ || s_.bankrupt[seat_]) return;
  // One deed at a time, the next once the host has sold the last.
  if (IsSquare(saleSent_) && s_.owner[saleSent_] == seat_) return;
  // Reached with no sale pending or once the offered deed has left this seat. If square 12 was
  // offered, attempts end above while owner[12] is still this seat.
  saleSent_ = 0;
  // The same bound at which Roll refuses, so the computer never runs into that warning box.
  if (s_.cash[seat_] < 1) {
    ComputerSeat computer;
    const SaleAnswer sale = computer.RaisesCash(s_, seat_);
    if (sale.kind == SaleAnswer::kSell) saleSent_ = sale.square;
    SendSale(sale);
    return;
  }
  Roll();
}

void JoinedTable::Answer(const net::Question& q) {
  if (gone_) return;
  ComputerSeat computer;
  bool yes = true;
  switch (q.kind) {
    case net::QuestionKind::kLanding:
      if (computerAnswers_) {
        yes = !q.sheet.HasOffer() || computer.AcceptsOffer(s_, OfferOf(q.sheet));
      } else {
        yes = window_.frmMove().AskLanding(q.sheet);
      }
      break;
    case net::QuestionKind::kEscape:
      yes = computerAnswers_ ? computer.UsesEscapeTicket(s_, seat_) : window_.AskAboutEscape(seat_);
      break;
    case net::QuestionKind::kCard:
      if (!computerAnswers_) {
        // The callback sends the answer itself, which is why this case returns before the common
        // Send. It holds q by reference and so must be removed before this call ends.
        window_.frmMoon().DrawCardsWith([this, &q] {
          client_.Send(net::Answer{q.id, true});
          return DrawnCard(q.id);
        });
        window_.frmMoon().PickCard(q.deck);
        window_.frmMoon().DrawCardsWith(nullptr);
        return;
      }
      break;
    case net::QuestionKind::kBuyOffer:
      yes = computerAnswers_ ? computer.BuysDeed(s_, seat_, q.seller, q.square, q.price)
                             : window_.AskAboutPurchase(seat_, q.seller, q.square, q.price);
      break;
  }
  client_.Send(net::Answer{q.id, yes});
}

// The host draws the card of a pick; while it comes the windows keep going.
int JoinedTable::DrawnCard(int question) {
  // A card for another question does not end the wait: with question 7 open, a card for 6 is
  // passed over. If the connection goes first, the picker gets card 1.
  RunUntil([&] { return gone_ || (card_ && card_->question == question); });
  const int card = card_ && card_->question == question ? card_->card : 1;
  card_.reset();
  return card;
}

}  // namespace zelvanta
