#pragma once

#include <optional>
#include <string>

#include "effects/GameHost.h"
#include "effects/Task.h"
#include "flow/NewGame.h"
#include "landing/LandingSession.h"
#include "landing/LandingSheet.h"
#include "model/Board.h"
#include "model/GameState.h"
#include "platform/Random.h"
#include "trade/SaleSession.h"

namespace zelvanta {

struct GameArrangement;

// The game played at this table. It alone writes the state: the windows read
// it as const and send it these commands. A question a seat answers over time
// (a landing, a sale) is carried out through the session the game lends for
// it, so a dialog holds the question, never the state.
//
//   Game game;
//   game.Begin(setup);
//   const bool mayRoll = co_await game.MayRoll(host);
//   if (mayRoll) co_await game.Roll(host, random, sheet, 3, 5);
class Game {
 public:
  Game() { InitBoard(state_); }

  const GameState& state() const { return state_; }

  // A new game from the new-game dialog's setup.
  void Begin(const NewGameSetup& setup) { SetUpNewGame(state_, setup); }
  // A saved game played on.
  void Restore(const GameState& saved);
  // The game hosted at another computer, as its host sent it: every seat but
  // `seat` is played elsewhere.
  void Mirror(const GameState& hosted, int seat);
  // The game is over at this table (its host went away).
  void End() { state_.gameOver = true; }

  // The order button pressed: player p is to move.
  void MakeCurrent(int p);
  Task<bool> MayRoll(GameHost& host);
  Task<void> Roll(GameHost& host, Random& random, LandingSheet& sheet, int die1, int die2);
  // The heartbeat's share of the game: the winner named once, and a
  // computer's turn played.
  Task<void> AnnounceWinnerIfWon(GameDisplay& display);
  Task<void> PlayComputerTurn(GameHost& host);

  // The landing of the roll under way, answered through the session while
  // the roll waits for it; `seatAnswer` is a computer's answer.
  LandingSession Landing(GameDisplay& display, LandingSheet& sheet, std::optional<bool> seatAnswer);
  // The sale dialog's session: a person's sale, a computer's raising of cash.
  SaleSession Sale(GameEffects& effects) { return SaleSession(state_, effects); }

  // Seats played from other computers. A player joined for seat p (named so
  // when the seat had no name); a lost seat is the computer's until its
  // player is back.
  void SeatJoined(int p, const std::string& name);
  void SeatToComputer(int p);
  void SeatToPerson(int p);

 private:
  // Tests set a position up by hand through it; the program never does.
  friend struct GameArrangement;

  GameState state_;
};

}  // namespace zelvanta
