#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

constexpr int kFirstTick = 3;  // a computer seller's first deed is picked
constexpr int kSaleTick = 6;   // and sold three seconds later

}  // namespace

SellOutcome SaleSession::Sell() {
  if (entryCount == 0) {
    fx_.ShowNotice("죄송합니다.  판매할 권리증서가 없습니다!!!", "권리증서 판매", 6 * s_.stepDelay);
    return SellOutcome::kNoDeeds;
  }
  // Whose turn it is decides between telling and asking, not who sells.
  if (IsPlayer(s_.currentPlayer) && s_.playerType[s_.currentPlayer] == kComputer) {
    fx_.ShowNotice("현재의 권리증서를 판매합니다!!!", "권리증서 판매", 4 * s_.stepDelay);
  } else if (!fx_.Confirm("     현재의   [권리증서]를   판매할까요???      ", "[권리증서] 판매")) {
    return SellOutcome::kDeclined;
  }

  const int q = entrySquare[selectedLine_ + 1];
  const int seller = seller_;
  const int buyer = buyer_;
  Credit(s_, seller, price_);
  // Buildings never pass with a deed: the bank takes them back in every sale.
  s_.owner[q] = buyer;
  s_.buildings[q] = 0;
  // A buying player pays the catalogue price whatever the seller asked.
  if (buyer != kBank) Charge(s_, buyer, s_.price[q]);
  fx_.Record(events::Sale, seller, buyer, q, price_, buyer != kBank ? s_.price[q] : 0);

  PrepareSale(seller);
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
  const int p = seller_;
  const std::string& name = s_.playerName[p];
  fx_.PlayCue(Cue::kDing);
  if (!fx_.Confirm(name + "님!!!      파산신청(게임포기)을 할까요???", "파산신청")) return false;
  if (!fx_.Confirm("파산자는 게임을 계속할 수 없습니다.    파산신청을 하시겠습니까??", name + "님의 파산신청")) {
    return false;
  }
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
  return true;
}

TickOutcome SaleSession::Tick() {
  // The timer sells only for a computer whose own deeds are on show during its
  // own turn: a dialog a human opened for somebody else is left to the human.
  const int q = s_.currentPlayer;
  if (!IsPlayer(q) || seller_ != q || s_.playerType[q] != kComputer || fx_.IsPaused()) return TickOutcome::kIdle;

  ++ticksShown;
  if (ticksShown == kFirstTick) {
    if (entryCount == 0 && s_.cash[q] <= 0) {
      fx_.ShowNotice(s_.playerName[q] + "님은 파산(게임포기)했습니다.", "파산신청", 4 * s_.stepDelay);
      s_.bankrupt[q] = true;
      fx_.Record(events::Of, EventKind::kBankrupt, q);
      fx_.ShowPlayer(q);
      ticksShown = 0;
      return TickOutcome::kClose;
    }
    fx_.PlayCue(Cue::kDing);
    SelectLine(0);
    return TickOutcome::kRepaint;
  }
  if (ticksShown == kSaleTick) {
    Sell();
    ticksShown = 0;
    return TickOutcome::kClose;
  }
  return TickOutcome::kIdle;
}

}  // namespace zelvanta
