/*
 * Plays a game inside one call of Play, which runs heartbeats until the game is over, a rule is
 * found broken or the ticks run out. The rules act on s_ and call back into this object as their
 * host, which puts their questions to the Seat held in seats_ for that player. Computers reach
 * RollDice through PlayComputerTurn and StartRoll, people through PressDice. The figures in
 * result_ are shared: Play clears them, RollDice counts turns and Check notes the fault.
 */
#include "flow/HeadlessGame.h"

#include "flow/Heartbeat.h"
#include "flow/NewGame.h"
#include "flow/TurnCycle.h"
#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "landing/LandingSession.h"
#include "trade/SaleSession.h"

namespace zelvanta {

HeadlessGame::HeadlessGame(uint64_t seed, int players, int money, bool monopoly) : random_(seed) {
  NewGameSetup setup;
  setup.players = players;
  setup.monopoly = monopoly;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    setup.names[p] = "컴퓨터" + std::to_string(p);
    setup.types[p] = kComputer;
    setup.money[p] = money;
  }
  SetUpNewGame(s_, setup);
}

HeadlessGame::HeadlessGame(const GameState& s, uint64_t seed) : s_(s), random_(seed) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s_.playerType[p] = kComputer;
    s_.playerLevel[p] = 0;
  }
}

// Only the address is kept, so the seat must outlive the game's play. The player's type stays as
// it was.
void HeadlessGame::SetSeat(int p, Seat& seat, int level) {
  seats_[p] = &seat;
  s_.playerLevel[p] = level;
}

void HeadlessGame::SetPerson(int p, Seat& seat) {
  seats_[p] = &seat;
  s_.playerType[p] = kHuman;
  s_.playerLevel[p] = 0;
}

void HeadlessGame::KeepRecord(GameRecord& record) {
  record.Begin(s_, false);
  KeepRecordIn(&record);
}

HeadlessResult HeadlessGame::Play(int64_t maxTicks) {
  result_ = {};
  while (!s_.gameOver && result_.ticks < maxTicks && result_.fault.empty()) {
    ++result_.ticks;
    // Comes before the turn: once gameOver is set here, nobody rolls in this heartbeat. A game
    // decided during the last permitted heartbeat therefore ends with finished false.
    RunAtOnce(AnnounceWinnerIfWon(s_, *this));
    // The heartbeat plays a computer's turn and hands a bankrupt seat's on;
    // a person presses the dice.
    if (PersonToMove()) {
      PressDice();
    } else {
      RunAtOnce(PlayComputerTurn(s_, *this));
    }
    Check();
  }
  result_.finished = s_.gameOver;
  result_.winner = s_.gameOver ? Winner(s_) : 0;
  return result_;
}

void HeadlessGame::Check() {
  if (checking_ && result_.fault.empty()) result_.fault = CheckGameState(s_);
}

bool HeadlessGame::PersonToMove() const {
  const int p = s_.currentPlayer;
  return !s_.gameOver && IsPlayer(p) && s_.playerType[p] == kHuman && !s_.bankrupt[p];
}

Later<void> HeadlessGame::AnswerLanding(LandingSheet& sheet) {
  if (IsPlayer(sheet.player) && s_.playerType[sheet.player] == kHuman) {
    AnswerAsPerson(sheet);
    return {};
  }
  // A computer's answer is given at once.
  const bool yes = !sheet.HasOffer() || seats_[sheet.player]->AcceptsOffer(s_, OfferOf(sheet));
  LandingSession session(s_, *this, sheet, yes);
  RunAtOnce(session.AnswerNow());
  session.Close();
  return {};
}

void HeadlessGame::AnswerAsPerson(LandingSheet& sheet) {
  LandingSession session(s_, *this, sheet);
  if (!sheet.HasOffer()) {
    session.Next();
  } else if (seats_[sheet.player]->AcceptsOffer(s_, OfferOf(sheet))) {
    RunAtOnce(session.Yes());
  } else {
    session.No();
  }
  session.Close();
}

// Cards and dice share one random stream, so a seat that draws here shifts the rolls that follow.
Later<int> HeadlessGame::PickCard(Deck deck) { return seats_[s_.currentPlayer]->PicksCard(s_, deck, random_); }

Later<void> HeadlessGame::RaiseCash(int seller) {
  CarryOutSale(seller, seats_[seller]->RaisesCash(s_, seller));
  return {};
}

// Carries out one answer only. A computer whose cash is still below 1 afterwards does not roll and
// is asked again at the next heartbeat.
void HeadlessGame::CarryOutSale(int seller, const SaleAnswer& answer) {
  SaleSession sale(s_, *this);
  sale.AskSeat(seller, answer);
  sale.Shown();
  RunAtOnce(sale.CarryOutSeatAnswer());
  sale.Closed();
  Check();
}

void HeadlessGame::SellAsPerson(int seller) {
  SaleSession sale(s_, *this);
  sale.PrepareSale(seller);
  sale.Shown();
  // Cash of exactly 0 still counts as short; 1 is enough to leave.
  while (s_.cash[seller] <= 0 && !s_.bankrupt[seller]) {
    const SaleAnswer answer = seats_[seller]->RaisesCash(s_, seller);
    if (answer.kind == SaleAnswer::kGiveUp) {
      RunAtOnce(sale.DeclareBankrupt());
      break;
    }
    if (answer.kind != SaleAnswer::kSell) break;
    int line = -1;
    for (int k = 1; k <= sale.entryCount; ++k) {
      if (sale.entrySquare[k] == answer.square) line = k - 1;
    }
    // Choosing the line prices the deed at the bank's value: the asked price
    // is typed in afterwards.
    if (line < 0 || !sale.ChooseBuyer(answer.buyer)) break;
    sale.SelectLine(line);
    sale.SetPrice(answer.price);
    // Any outcome but a sale ends the loop, as asking again could go round for ever.
    if (RunAtOnce(sale.Sell()) != SellOutcome::kSold) break;
    Check();
  }
  sale.RefreshPanels();
  sale.Closed();
  Check();
}

void HeadlessGame::PressDice() {
  // The roll is refused only for want of cash: the person goes to the sale
  // dialog and presses again at the next heartbeat.
  if (RunAtOnce(MayRoll(s_, *this))) {
    RollDice();
  } else {
    SellAsPerson(s_.currentPlayer);
  }
}

void HeadlessGame::StartRoll() {
  // The turn cycle's own checks come first, as when the dice button is pressed.
  if (RunAtOnce(MayRoll(s_, *this))) RollDice();
}

void HeadlessGame::RollDice() {
  // Two statements fix which die is drawn first; as arguments of one call the order would be
  // unspecified and the same seed could play differently.
  const int die1 = random_.Between(1, 6);
  const int die2 = random_.Between(1, 6);
  RunAtOnce(ResolveRoll(s_, *this, random_, sheet_, die1, die2));
  ++result_.turns;
  if (turnObserver_) turnObserver_(s_);
  Check();
}

}  // namespace zelvanta
