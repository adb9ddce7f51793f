#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

#include "effects/GameEvent.h"
#include "effects/Seat.h"
#include "model/GameState.h"
#include "net/HostServer.h"
#include "net/Protocol.h"

namespace zelvanta {

class Game;
class MainWindow;

// The game hosted for players at other computers: the main window's game
// stays the only one, and a seat played elsewhere answers through this table.
// Everything the main window shows goes to every joiner after the state it
// shows; what a joiner sends is taken only when it is that seat's to send
// now. A seat whose connection is lost is played by the rules' computer
// until its player joins again with the code.
class HostedTable : public QObject {
  Q_OBJECT
 public:
  HostedTable(MainWindow& window, Game& game);
  ~HostedTable() override;

  bool Open(const QHostAddress& address, quint16 port, const QString& code, QString* reason);
  // Every joiner is told why, and the seats played elsewhere go to the
  // computer.
  void Close(const QString& reason);
  // Goes once no question of its own is under way: a table ended from the
  // menu may be ended while it waits for a seat's answer.
  void DeleteWhenDone();
  quint16 Port() const { return server_.Port(); }
  QString Code() const { return server_.Code(); }

  // A person plays seat p from another computer: nobody here rolls or
  // answers for it.
  bool PlayedElsewhere(int p) const;
  // ... and is connected now, so its questions go there.
  bool AnswersElsewhere(int p) const;

  // Puts a question to seat p and waits for its answer; nothing when the
  // seat is lost meanwhile or the game ends.
  std::optional<net::Answer> Ask(int p, net::Question question);
  // Seat p picks a card of the deck there; the card is drawn here the
  // moment the pick comes, as for a person here, and sent back at once.
  std::optional<int> AskForCard(int p, Deck deck);
  // Shown on the main window: to every joiner, after the state it shows.
  void Show(const net::Display& display);
  void Recorded(const GameEvent& e);
  // A new or restored game: every joiner gets the whole state, and a seat
  // played elsewhere that nobody holds waits for its player.
  void GameBegun();
  // The turn is settled: seats whose players came back take their places.
  void TurnSettled();
  // The host's choice: a seat whose player has not come (back) is played by
  // the computer until its player joins.
  void HandWaitingSeatsToComputer();

 private:
  int ChooseSeat(const std::string& name);
  net::Welcome WelcomeFor(int seat);
  void SendState();
  void ShowPresence(int p);
  void onJoined(int seat, const QString& name);
  void onLost(int seat);
  void onRoll(int seat);
  void onAnswer(int seat, const net::Answer& answer);
  void onSale(int seat, const net::SaleRequest& sale);
  void onGiveUp(int seat);
  void RollWhenFree();
  // Why seat p may not sell so now; empty when it may.
  std::string SaleRefusal(int p, const net::SaleRequest& sale) const;
  // Why what seat p sent was not carried out after all, on its status line.
  void TellSeat(int p, const std::string& why);
  bool GameRunning() const;

  MainWindow& window_;
  Game& game_;
  const GameState& s_;
  net::HostServer server_;
  QByteArray lastState_;
  int asking_ = 0;  // questions under way
  bool deleteWhenDone_ = false;
  int lastQuestion_ = 0;
  std::array<int, kMaxPlayers + 1> openQuestion_{};
  std::optional<net::Answer> answer_;
  bool cardQuestion_ = false;
  int drawnCard_ = 0;
  // Players who joined again during a turn take their seats once it is over.
  PlayerFlags comingBack_{};
  int rollPending_ = 0;
  QTimer rollPoll_;
};

}  // namespace zelvanta
