#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "effects/GameHost.h"
#include "effects/QuietDisplay.h"
#include "flow/ComputerSeat.h"
#include "flow/GameRecord.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "model/StateCheck.h"
#include "platform/Random.h"

namespace zelvanta {

// How one game went.
struct HeadlessResult {
  bool finished = false;  // a winner was announced
  int winner = 0;
  int64_t turns = 0;  // rolls resolved
  int64_t ticks = 0;  // heartbeats
  std::string fault;  // the first broken rule of the state, if any
};

// A game played through the same rules the windows use, with every wait at
// zero. A computer's dialog is answered the way its timer would answer it, a
// person's the way its buttons would. On request the state is checked after
// every heartbeat, roll and sale; the first broken rule ends the game.
class HeadlessGame : public ShowsNothing<GameHost> {
 public:
  HeadlessGame(uint64_t seed, int players, int money = 680, bool monopoly = false);
  // Goes on with a game as it stands, every seat played by the rules'
  // computer, on dice and cards of its own seed.
  HeadlessGame(const GameState& s, uint64_t seed);

  // Player p's questions answered by `seat` from now on; level is the
  // player's computer level (kStrongLevel for a seat that looks ahead).
  void SetSeat(int p, Seat& seat, int level);
  // Player p is a person from now on, `seat` its answers: the heartbeat leaves
  // its turn alone and it presses the dice itself, answers its landing with
  // the dialog's buttons and, when a roll is refused for want of cash, sells
  // or gives up in the sale dialog.
  void SetPerson(int p, Seat& seat);

  // Off by default: the check costs more than a roll.
  void CheckEveryStep(bool on) { checking_ = on; }
  HeadlessResult Play(int64_t maxTicks);
  const GameState& state() const { return s_; }
  // Called with the state after every resolved roll.
  void SetTurnObserver(std::function<void(const GameState&)> observer) { turnObserver_ = std::move(observer); }
  // Keeps the game's record in `record` from now on; without one nothing is
  // recorded.
  void KeepRecord(GameRecord& record);

  // Nothing is shown. The total assets are figures of the panels and the
  // scoreboard: they are brought up to date once, when Play stops.
  Later<bool> Confirm(std::string_view, std::string_view) override { return true; }
  void SetHeartbeat(bool) override {}
  bool IsPaused() override { return false; }
  Later<void> AnswerLanding(LandingSheet& sheet) override;
  Later<bool> UseEscapeTicket(int p) override { return seats_[p]->UsesEscapeTicket(s_, p); }
  Later<int> PickCard(Deck deck) override;
  Later<void> RaiseCash(int seller) override;
  void StartRoll() override;

  // A seat's sale answer carried out as the sale dialog would.
  void CarryOutSale(int seller, const SaleAnswer& answer);
  GameState& mutableState() { return s_; }
  Random& random() { return random_; }

 private:
  void Check();
  bool PersonToMove() const;
  // The dice button, as a person presses it.
  void PressDice();
  void RollDice();
  void AnswerAsPerson(LandingSheet& sheet);
  // The sale dialog a person opens, left once cash is raised or the person
  // gave up.
  void SellAsPerson(int seller);

  GameState s_;
  Random random_;
  ComputerSeat computer_;
  std::array<Seat*, kMaxPlayers + 1> seats_{&computer_, &computer_, &computer_, &computer_};
  LandingSheet sheet_;
  HeadlessResult result_;
  bool checking_ = false;
  std::function<void(const GameState&)> turnObserver_;
};

}  // namespace zelvanta
