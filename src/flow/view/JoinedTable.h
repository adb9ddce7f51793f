#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <optional>

#include "effects/Seat.h"
#include "model/GameState.h"
#include "net/JoinClient.h"
#include "net/Protocol.h"

namespace zelvanta {

class Game;
class MainWindow;

// A seat in a game hosted at another computer. The main window shows the
// host's game as the host sends it, in the host's order and pace: each
// message is played in turn, and one that takes time (a notice, a question)
// holds the ones after it. What the person here decides goes to the host,
// which carries it out; nothing of the game is decided here.
class JoinedTable : public QObject {
  Q_OBJECT
 public:
  JoinedTable(MainWindow& window, Game& game);
  ~JoinedTable() override;

  void Join(const QString& host, quint16 port, const QString& code, const QString& name);
  void Leave();
  // The seat the host gave, 0 until welcomed.
  int Seat() const { return seat_; }
  // The seat's answers come from the rules' computer instead of the person.
  void AnswerAsComputer(bool on) { computerAnswers_ = on; }
  // The dice button of the seat to move.
  void Roll();
  void SendSale(const SaleAnswer& answer);

 signals:
  // The host is gone or sent what it may not: why, in Korean.
  void ended(QString reason);
  // A turn was settled at the host: what every table shows now.
  void turnSettled();

 private:
  void onReceived(const net::HostMessage& message);
  void Play();
  void Apply(const net::HostMessage& message);
  void ApplyState(const GameState& state, bool whole);
  void ApplyDisplay(const net::Display& display);
  void PlayAsComputer();
  // Every message the host sent has been played.
  bool UpToDate() const;
  void ComputerTurnSoon();
  void Answer(const net::Question& question);
  int DrawnCard(int question);

  MainWindow& window_;
  Game& game_;
  const GameState& s_;
  net::JoinClient client_;
  int seat_ = 0;
  bool computerAnswers_ = false;
  bool rollSent_ = false;
  std::deque<net::HostMessage> queue_;
  bool playing_ = false;
  bool playPosted_ = false;
  bool gone_ = false;
  std::optional<net::CardDrawn> card_;
  QTimer computerTurn_;
  int saleSent_ = 0;  // the deed the computer here last offered the bank
};

}  // namespace zelvanta
