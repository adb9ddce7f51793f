#include "model/Board.h"
#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

constexpr char kNoDeedsNotice[] = "죄송합니다.  판매할 권리증서가 없습니다!!!";

constexpr int kFirstTick = 3;  // a computer seller's first deed is picked
constexpr int kSaleTick = 6;   // and sold three seconds later

}  // namespace

SellOutcome SaleSession::Sell() {
  if (!PersonMayDecide()) return SellOutcome::kNotYours;
  return SellSelected();
}

SellOutcome SaleSession::SellSelected() {
  if (entryCount == 0) {
    fx_.ShowNotice(kNoDeedsNotice, "권리증서 판매", 6);
    return SellOutcome::kNoDeeds;
  }
  // Whose turn it is decides between telling and asking, not who sells; a
  // seat's answer was decided where that seat sits.
  if (askedSeat_ != 0 || (IsPlayer(s_.currentPlayer) && s_.playerType[s_.currentPlayer] == kComputer)) {
    fx_.ShowNotice("현재의 권리증서를 판매합니다!!!", "권리증서 판매", 4);
  } else if (!fx_.Confirm(kSellQuestion, kSellCaption)) {
    return SellOutcome::kDeclined;
  }

  const int q = entrySquare[selectedLine_ + 1];
  const int seller = seller_;
  const int buyer = buyer_;
  // Across computers nobody watches a sale: the buyer's seat must take it.
  if (buyer != kBank && (s_.elsewhere[seller] || s_.elsewhere[buyer]) && !fx_.BuyerAccepts(buyer, seller, q, price_)) {
    fx_.ShowNotice(s_.playerName[buyer] + "님이 사지 않았습니다.", "권리증서 판매", 4);
    return SellOutcome::kDeclined;
  }
  Credit(s_, seller, price_);
  // Buildings never pass with a deed: the bank takes them back in every sale.
  s_.owner[q] = buyer;
  s_.buildings[q] = 0;
  // A buying player pays the catalogue price whatever the seller asked.
  if (buyer != kBank) Charge(s_, buyer, Catalogue().price[q]);
  fx_.Record(events::Sale, seller, buyer, q, price_, buyer != kBank ? Catalogue().price[q] : 0);

  const int asked = askedSeat_;
  PrepareSale(seller);
  askedSeat_ = asked;
  fx_.ShowPlayer(seller);
  fx_.ShowBoardMarks();
  return SellOutcome::kSold;
}

void SaleSession::RefreshPanels() {
  fx_.ShowPlayer(1);
  fx_.ShowPlayer(2);
  if (s_.playerCount == 3) fx_.ShowPlayer(3);
}

bool SaleSession::DeclareBankrupt() {
  if (!GiveUpToSend()) return false;
  GiveUp(seller_);
  return true;
}

bool SaleSession::GiveUpToSend() {
  if (!PersonMayDecide()) return false;
  const std::string& name = s_.playerName[seller_];
  fx_.PlayCue(Cue::kDing);
  return fx_.Confirm(GiveUpQuestion(name), kGiveUpCaption) && fx_.Confirm(kGiveUpWarning, GiveUpWarningCaption(name));
}

std::optional<SaleAnswer> SaleSession::SaleToSend() {
  if (!PersonMayDecide()) return std::nullopt;
  if (entryCount == 0) {
    fx_.ShowNotice(kNoDeedsNotice, "권리증서 판매", 6);
    return std::nullopt;
  }
  if (!fx_.Confirm(kSellQuestion, kSellCaption)) return std::nullopt;
  const int q = entrySquare[selectedLine_ + 1];
  return SaleAnswer{SaleAnswer::kSell, q, buyer_, buyer_ == kBank ? BankValue(s_, q) : price_};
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

bool SaleSession::PutUpSeatAnswer() {
  const int q = askedSeat_;
  if (answer_.kind == SaleAnswer::kGiveUp) {
    fx_.ShowNotice(s_.playerName[q] + "님은 파산(게임포기)했습니다.", "파산신청", 4);
    s_.bankrupt[q] = true;
    fx_.Record(events::Of, EventKind::kBankrupt, q);
    fx_.ShowPlayer(q);
    return true;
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
  return false;
}

void SaleSession::CarryOutSeatAnswer() {
  if (!SeatAnswerPending()) return;
  if (!PutUpSeatAnswer()) SellSelected();
}

TickOutcome SaleSession::Tick(bool paused) {
  // The timer carries out only the answer of the computer the game asked: a
  // dialog a person opened is left to the person.
  if (!SeatAnswerPending() || paused) return TickOutcome::kIdle;

  ++ticksShown;
  if (ticksShown == kFirstTick) {
    if (!PutUpSeatAnswer()) return TickOutcome::kRepaint;
    ticksShown = 0;
    return TickOutcome::kClose;
  }
  if (ticksShown == kSaleTick) {
    SellSelected();
    ticksShown = 0;
    return TickOutcome::kClose;
  }
  return TickOutcome::kIdle;
}

}  // namespace zelvanta
