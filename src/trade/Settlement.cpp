#include "trade/SaleSession.h"

namespace zelvanta {
namespace {

constexpr int kFirstTick = 3;  // a computer seller's first deed is picked
constexpr int kSaleTick = 6;   // and sold three seconds later

}  // namespace

SellOutcome SaleSession::Sell() {
  if (nSale_Count == 0) {
    fx_.ShowNotice("죄송합니다.  판매할 권리증서가 없습니다!!!", "권리증서 판매", 6 * s_.nSpeedDelay);
    return SellOutcome::kNoDeeds;
  }
  // Whose turn it is decides between telling and asking, not who sells.
  if (IsPlayer(s_.nPlayer_Hyn) && s_.aPlayer_Type[s_.nPlayer_Hyn] == kComputer) {
    fx_.ShowNotice("현재의 권리증서를 판매합니다!!!", "권리증서 판매", 4 * s_.nSpeedDelay);
  } else if (!fx_.AskOkCancel("     현재의   [권리증서]를   판매할까요???      ", "[권리증서] 판매")) {
    return SellOutcome::kDeclined;
  }

  const int q = aSale_Square[selectedLine_ + 1];
  const int seller = seller_;
  const int buyer = buyer_;
  Credit(s_, seller, price_);
  // Buildings never pass with a deed: the bank takes them back in every sale.
  s_.aBoard_Owner[q] = buyer;
  s_.aBoard_StatNum[q] = 0;
  // A buying player pays the catalogue price whatever the seller asked.
  if (buyer != kBank) Charge(s_, buyer, s_.aBoard_Price[q]);

  PrepareSale(seller);
  fx_.ShowPlayer(seller);
  fx_.ShowBoardMarks();
  return SellOutcome::kSold;
}

void SaleSession::RefreshPanels() {
  fx_.ShowPlayer(1);
  fx_.ShowPlayer(2);
  if (s_.nPlayer_Num == 3) fx_.ShowPlayer(3);
}

bool SaleSession::DeclareBankrupt() {
  const int p = seller_;
  const std::string& name = s_.aPlayer_Name[p];
  fx_.PlayWave("띵", 0);
  if (!fx_.AskOkCancel(name + "님!!!      파산신청(게임포기)을 할까요???", "파산신청")) return false;
  if (!fx_.AskOkCancel("파산자는 게임을 계속할 수 없습니다.    파산신청을 하시겠습니까??", name + "님의 파산신청")) {
    return false;
  }
  s_.aPlayer_PaSan[p] = true;
  fx_.ShowPlayer(p);
  for (int i = 1; i <= kSquares; ++i) {
    if (s_.aBoard_Owner[i] == p) {
      s_.aBoard_Owner[i] = kBank;
      s_.aBoard_StatNum[i] = 0;
    }
  }
  fx_.ShowBoardMarks();
  return true;
}

TickOutcome SaleSession::Tick() {
  // The timer sells only for a computer whose own deeds are on show during its
  // own turn: a dialog a human opened for somebody else is left to the human.
  const int q = s_.nPlayer_Hyn;
  if (!IsPlayer(q) || seller_ != q || s_.aPlayer_Type[q] != kComputer || fx_.IsPaused()) return TickOutcome::kIdle;

  ++nSale_Tick;
  if (nSale_Tick == kFirstTick) {
    if (nSale_Count == 0 && s_.aMoney_Hyn[q] <= 0) {
      fx_.ShowNotice(s_.aPlayer_Name[q] + "님은 파산(게임포기)했습니다.", "파산신청", 4 * s_.nSpeedDelay);
      s_.aPlayer_PaSan[q] = true;
      fx_.ShowPlayer(q);
      nSale_Tick = 0;
      return TickOutcome::kClose;
    }
    fx_.PlayWave("띵", 0);
    SelectLine(0);
    return TickOutcome::kRepaint;
  }
  if (nSale_Tick == kSaleTick) {
    Sell();
    nSale_Tick = 0;
    return TickOutcome::kClose;
  }
  return TickOutcome::kIdle;
}

}  // namespace zelvanta
