#include "flow/Heartbeat.h"

#include "flow/TurnOrder.h"

namespace zelvanta {

bool IsGameWon(const GameState& s) {
  int standing = 0;
  for (int p = 1; p <= s.playerCount && p <= kMaxPlayers; ++p) standing += s.bankrupt[p] ? 0 : 1;
  return standing <= 1;
}

int Winner(const GameState& s) {
  if (!IsGameWon(s)) return 0;
  int winner = 0;
  for (int p = 1; p <= s.playerCount && p <= kMaxPlayers; ++p) {
    if (!s.bankrupt[p]) winner = p;
  }
  return winner;
}

namespace {

Task<void> AnnounceWinner(GameState& s, GameDisplay& fx) {
  const int winner = Winner(s);
  const std::string name = winner > 0 ? s.playerName[winner].str() : std::string();
  // Set before anything is shown: a tick arriving while the message is open
  // must stop early, and the window shows a game that is over.
  s.gameOver = true;
  fx.Record(events::Of, EventKind::kWinner, winner);
  fx.ShowGameOver();
  // The last sale or bankruptcy may not be on the scoreboard yet.
  fx.ShowRanking();
  fx.SetStatus("축하합니다!!!  [" + name + "]님이 게임에서 승리하였습니다!!!");
  fx.PlayCue(Cue::kFanfare);
  const std::string congratulation = "축하합니다.!!!  " + name + "님이 게임에서 승리하였습니다...";
  co_await fx.Congratulate(congratulation);
}

// The computer's roll once it has thought.
void RollAfterThinking(GameState& s, GameHost& fx) {
  // A pause pressed while the computer was thinking holds this roll too.
  if (fx.IsPaused()) return;
  if (IsPlayer(s.currentPlayer) && s.cash[s.currentPlayer] > 0) fx.StartRoll();
}

Task<void> PlayComputer(GameState& s, GameHost& fx, int q) {
  if (s.cash[q] < 1) {
    fx.SetHeartbeat(false);
    co_await fx.RaiseCash(q);
    fx.SetHeartbeat(true);
  }
  co_await fx.WaitSteps(4);
  RollAfterThinking(s, fx);
}

}  // namespace

Task<void> AnnounceWinnerIfWon(GameState& s, GameDisplay& fx) {
  if (s.gameOver || !IsGameWon(s)) return {};
  return AnnounceWinner(s, fx);
}

Task<void> PlayComputerTurn(GameState& s, GameHost& fx) {
  // Once the winner is known nobody rolls again.
  if (s.gameOver) return {};
  const int q = s.currentPlayer;
  if (!IsPlayer(q)) return {};
  const bool computer = s.playerType[q] == kComputer;
  if (computer && fx.IsPaused()) return {};
  // A bankrupt seat is passed over whoever plays it: a human who went bankrupt
  // on their own turn would otherwise hold up the computers for ever.
  if (s.bankrupt[q]) {
    NextPlayer(s, fx);
    return {};
  }
  if (!computer) return {};
  // Where the thinking pause takes no time and no cash is to be raised,
  // nothing waits: the fastest games make no frame for it.
  if (s.cash[q] >= 1 && !fx.WaitsTakeTime()) {
    RollAfterThinking(s, fx);
    return {};
  }
  return PlayComputer(s, fx, q);
}

}  // namespace zelvanta
