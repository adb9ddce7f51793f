#include "model/Board.h"
#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

constexpr char kNoDeedsNotice[] = "죄송합니다.  판매할 권리증서가 없습니다!!!";

constexpr int kFirstTick = 3;  // a computer seller's first deed is picked
constexpr int kSaleTick = 6;   // and sold three seconds later

}  // namespace

Task<SellOutcome> SaleSession::Sell() {
  if (!PersonMayDecide()) co_return SellOutcome::kNotYours;
  const SellOutcome outcome = co_await SellSelected();
  co_return outcome;
}

Task<SellOutcome> SaleSession::SellSelected() {
  if (entryCount == 0) {
    co_await fx_.ShowNotice(kNoDeedsNotice, "권리증서 판매", 6);
    co_return SellOutcome::kNoDeeds;
  }
  // Whose turn it is decides between telling and asking, not who sells; a
  // seat's answer was decided where that seat sits.
  if (askedSeat_ != 0 || (IsPlayer(s_.currentPlayer) && s_.playerType[s_.currentPlayer] == kComputer)) {
    co_await fx_.ShowNotice("현재의 권리증서를 판매합니다!!!", "권리증서 판매", 4);
  } else {
    const bool confirmed = co_await fx_.Confirm(kSellQuestion, kSellCaption);
    if (!confirmed) co_return SellOutcome::kDeclined;
  }

  const int q = entrySquare[selectedLine_ + 1];
  const int seller = seller_;
  const int buyer = buyer_;
  const int32_t price = price_;
  // Across computers nobody watches a sale: the buyer's seat must take it.
  if (buyer != kBank && (s_.elsewhere[seller] || s_.elsewhere[buyer])) {
    const bool accepted = co_await fx_.BuyerAccepts(buyer, seller, q, price);
    if (!accepted) {
      co_await fx_.ShowNotice(s_.playerName[buyer] + "님이 사지 않았습니다.", "권리증서 판매", 4);
      co_return SellOutcome::kDeclined;
    }
  }
  // The game went on while the question was out: the deed must still be the
  // seller's and the buyer still in the game to take it.
  if (s_.owner[q] != seller || s_.bankrupt[seller] || (buyer != kBank && s_.bankrupt[buyer])) {
    co_return SellOutcome::kDeclined;
  }
  Credit(s_, seller, price);
  // Buildings never pass with a deed: the bank takes them back in every sale.
  s_.owner[q] = buyer;
  s_.buildings[q] = 0;
  // A buying player pays the catalogue price whatever the seller asked.
  if (buyer != kBank) Charge(s_, buyer, Catalogue().price[q]);
  fx_.Record(events::Sale, seller, buyer, q, price, buyer != kBank ? Catalogue().price[q] : 0);

  const int asked = askedSeat_;
  PrepareSale(seller);
  askedSeat_ = asked;
  fx_.ShowPlayer(seller);
  fx_.ShowBoardMarks();
  co_return SellOutcome::kSold;
}

void SaleSession::RefreshPanels() {
  fx_.ShowPlayer(1);
  fx_.ShowPlayer(2);
  if (s_.playerCount == 3) fx_.ShowPlayer(3);
}

Task<bool> SaleSession::DeclareBankrupt() {
  const int seller = seller_;
  const bool givesUp = co_await GiveUpToSend();
  if (!givesUp || s_.bankrupt[seller]) co_return false;
  GiveUp(seller);
  co_return true;
}

Task<bool> SaleSession::GiveUpToSend() {
  if (!PersonMayDecide()) co_return false;
  const std::string name = s_.playerName[seller_];
  fx_.PlayCue(Cue::kDing);
  const bool first = co_await fx_.Confirm(GiveUpQuestion(name), kGiveUpCaption);
  if (!first) co_return false;
  const bool second = co_await fx_.Confirm(kGiveUpWarning, GiveUpWarningCaption(name));
  co_return second;
}

Task<std::optional<SaleAnswer>> SaleSession::SaleToSend() {
  if (!PersonMayDecide()) co_return std::nullopt;
  if (entryCount == 0) {
    co_await fx_.ShowNotice(kNoDeedsNotice, "권리증서 판매", 6);
    co_return std::nullopt;
  }
  const int q = entrySquare[selectedLine_ + 1];
  const int buyer = buyer_;
  const int32_t price = buyer == kBank ? BankValue(s_, q) : price_;
  const bool confirmed = co_await fx_.Confirm(kSellQuestion, kSellCaption);
  if (!confirmed) co_return std::nullopt;
  co_return SaleAnswer{SaleAnswer::kSell, q, buyer, price};
}

std::string GiveUpQuestion(const std::string& name) { return name + "님!!!      파산신청(게임포기)을 할까요???"; }

std::string GiveUpWarningCaption(const std::string& name) { return name + "님의 파산신청"; }

void SaleSession::GiveUp(int p) {
  s_.bankrupt[p] = true;
  fx_.Record(events::Of, EventKind::kBankrupt, p);
  fx_.ShowPlayer(p);
  for (int i = 1; i <= kSquares; ++i) {
    if (s_.owner[i] == p) {
      s_.owner[i] = kBank;
      s_.buildings[i] = 0;
    }
  }
  fx_.ShowBoardMarks();
}

bool SaleSession::SeatAnswerPending() const { return IsPlayer(askedSeat_) && seller_ == askedSeat_; }

Task<bool> SaleSession::PutUpSeatAnswer() {
  const int q = askedSeat_;
  if (answer_.kind == SaleAnswer::kGiveUp) {
    co_await fx_.ShowNotice(s_.playerName[q] + "님은 파산(게임포기)했습니다.", "파산신청", 4);
    s_.bankrupt[q] = true;
    fx_.Record(events::Of, EventKind::kBankrupt, q);
    fx_.ShowPlayer(q);
    co_return true;
  }
  fx_.PlayCue(Cue::kDing);
  int line = 0;
  for (int k = 1; k <= entryCount; ++k) {
    if (answer_.kind == SaleAnswer::kSell && entrySquare[k] == answer_.square) line = k - 1;
  }
  SelectLine(line);
  if (answer_.kind == SaleAnswer::kSell) {
    if (answer_.buyer != buyer_) ChooseBuyer(answer_.buyer);
    SetPrice(answer_.price);
  }
  co_return false;
}

Task<void> SaleSession::CarryOutSeatAnswer() {
  if (!SeatAnswerPending()) co_return;
  const bool gaveUp = co_await PutUpSeatAnswer();
  if (!gaveUp) co_await SellSelected();
}

Task<TickOutcome> SaleSession::Tick(bool paused) {
  // The timer carries out only the answer of the computer the game asked: a
  // dialog a person opened is left to the person.
  if (!SeatAnswerPending() || paused) co_return TickOutcome::kIdle;

  ++ticksShown;
  if (ticksShown == kFirstTick) {
    const bool gaveUp = co_await PutUpSeatAnswer();
    if (!gaveUp) co_return TickOutcome::kRepaint;
    ticksShown = 0;
    co_return TickOutcome::kClose;
  }
  if (ticksShown == kSaleTick) {
    co_await SellSelected();
    ticksShown = 0;
    co_return TickOutcome::kClose;
  }
  co_return TickOutcome::kIdle;
}

}  // namespace zelvanta
