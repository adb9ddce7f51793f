/*
 * Passes each command on to the free function or session that carries out the rule, always over
 * the one state_ held here. Tasks and sessions go on working with that state after the call
 * returns, so the Game has to outlive them.
 */
#include "flow/Game.h"

#include "flow/Heartbeat.h"
#include "flow/TurnCycle.h"
#include "flow/TurnOrder.h"

namespace zelvanta {

void Game::Restore(const GameState& saved) {
  state_ = saved;
  // A state saved after its game had ended would otherwise come back already over.
  state_.gameOver = false;
}

void Game::Mirror(const GameState& hosted, int seat) {
  state_ = hosted;
  // This replaces the host's own view of who is elsewhere: with seat 2, entry 1 becomes true and
  // entry 2 false.
  for (int p = 1; p <= kMaxPlayers; ++p) state_.elsewhere[p] = p != seat;
}

// The member hides the free function of the same name, so the namespace must be spelled out.
void Game::MakeCurrent(int p) { zelvanta::MakeCurrent(state_, p); }

Task<bool> Game::MayRoll(GameHost& host) { return zelvanta::MayRoll(state_, host); }

Task<void> Game::Roll(GameHost& host, Random& random, LandingSheet& sheet, int die1, int die2) {
  return ResolveRoll(state_, host, random, sheet, die1, die2);
}

Task<void> Game::AnnounceWinnerIfWon(GameDisplay& display) { return zelvanta::AnnounceWinnerIfWon(state_, display); }

Task<void> Game::PlayComputerTurn(GameHost& host) { return zelvanta::PlayComputerTurn(state_, host); }

LandingSession Game::Landing(GameDisplay& display, LandingSheet& sheet, std::optional<bool> seatAnswer) {
  return LandingSession(state_, display, sheet, seatAnswer);
}

void Game::SeatJoined(int p, const std::string& name) {
  if (!IsPlayer(p)) return;
  state_.elsewhere[p] = true;
  if (state_.playerName[p].empty()) state_.playerName[p] = name;
}

void Game::SeatToComputer(int p) {
  if (!IsPlayer(p)) return;
  state_.playerType[p] = kComputer;
  // The level is not remembered: SeatToPerson gives back the type alone.
  state_.playerLevel[p] = 0;
}

void Game::SeatToPerson(int p) {
  if (IsPlayer(p)) state_.playerType[p] = kHuman;
}

}  // namespace zelvanta
