#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "effects/GameHost.h"
#include "effects/Seat.h"
#include "effects/Task.h"
#include "model/GameState.h"
#include "model/Money.h"

namespace zelvanta {

// No player can own more than the 28 squares that can be bought; the list
// keeps a little spare room like the dialog always did.
constexpr int kSaleRoom = 44;
// ShowDeedPicture's stand-in for "no deed": both pictures stay empty.
constexpr int kNoDeedPicture = 50;
constexpr int kMaxSalePrice = 99999;
constexpr int kBank = 0;

// The bank's price of a deed with its buildings.
inline int32_t BankValue(const GameState& s, int square) { return DeedValue(s, square); }

// An amount broken into bank notes of 100, 50, 10, 5 and 1 (in that order),
// as the two note rows of the sale dialog show it.
struct NoteCounts {
  std::array<std::string, 5> count;
  // True: the note picture shows; false: the empty slot shows instead.
  std::array<bool, 5> noteShown{};
};
NoteCounts CountNotes(int32_t amount);

// A deed's name in the list's fixed-pitch column: cut to at most 15 bytes of
// code page 949, never inside a syllable, and padded with "_" to the column.
std::string DeedNameCut(const std::string& name);
std::string DeedNameColumn(const std::string& name);

// What a person selling a deed is asked first.
inline constexpr char kSellQuestion[] = "     현재의   [권리증서]를   판매할까요???      ";
inline constexpr char kSellCaption[] = "[권리증서] 판매";
// What a person giving up is asked, twice.
std::string GiveUpQuestion(const std::string& name);
inline constexpr char kGiveUpCaption[] = "파산신청";
inline constexpr char kGiveUpWarning[] = "파산자는 게임을 계속할 수 없습니다.    파산신청을 하시겠습니까??";
std::string GiveUpWarningCaption(const std::string& name);

enum class SellOutcome {
  kNoDeeds,   // the list was empty: the apology notice was shown
  kDeclined,  // a human answered Cancel
  kNotYours,  // a person pressed in a computer's place: nothing happens
  kSold,
};

// Player p's deeds as the sale dialog lists them, entries 1..count: stars,
// then spaceships, then lands, cheapest first within each.
struct DeedList {
  int count = 0;
  std::array<int32_t, kSaleRoom + 1> square{};
  std::array<int32_t, kSaleRoom + 1> buildings{};  // 0..3 bases, 4 the hotel
  std::array<int32_t, kSaleRoom + 1> value{};
  std::array<int32_t, kSaleRoom + 1> sortKey{};
};
DeedList ListDeedsForSale(const GameState& s, int p);

enum class TickOutcome {
  kIdle,     // nothing to show
  kRepaint,  // the first deed was selected and priced
  kClose,    // a deed was sold or the player went bankrupt: close the dialog
};

// Everything the sale dialog knows and does, without the window: the seller's
// sorted deed list, the buyer and price choices, the note displays, the sale,
// the bankruptcy and a computer seller's timer. The window SaleDialog only
// mirrors this object into its controls; the headless game runner drives it
// directly and never asks for a text, so texts are made only when read.
//
//   SaleSession sale(state, host);
//   sale.PrepareSale(2);       // player 2's deeds, cheapest first, to the bank
//   sale.Shown();
//   sale.SelectLine(0);
//   co_await sale.Sell();      // or, for a computer: Tick() once a second
//   sale.Closed();
class SaleSession {
 public:
  SaleSession(GameState& state, GameEffects& effects);

  // The sale list, entries 1..entryCount in display order (entry k is line
  // k-1 of the list box). Read freely; change only through the operations.
  int entryCount = 0;
  std::array<int32_t, kSaleRoom + 1> entrySquare{};
  std::array<int32_t, kSaleRoom + 1> entryBuildings{};  // 0..3 bases, 4 the hotel
  std::array<int32_t, kSaleRoom + 1> entryValue{};
  std::array<int32_t, kSaleRoom + 1> entrySortKey{};
  // Timer ticks since the dialog was shown or the counter was last reset.
  int ticksShown = 0;

  // Fills the dialog for seller p: buyer back to the bank, list rebuilt and
  // sorted, first line selected and priced, seller's cash notes. Opened so
  // by a person, the dialog is theirs: nothing is sold by its timer.
  void PrepareSale(int p);
  // The game asks computer p to raise cash; the timer carries out `answer`
  // at the pace of the dialog, and a person's presses change nothing.
  void AskSeat(int p, const SaleAnswer& answer);
  // A person may sell and give up here: the seller is a person at this
  // computer and the dialog is not a seat's answer under way.
  bool PersonMayDecide() const;
  // Bank as buyer; buyer and seller buttons enabled by who is selling.
  void SetupBuyers();
  // Buyer's name and cash texts for the chosen buyer.
  void ShowBuyer();
  // onSellerClicked: a seller button pressed. False when that button is
  // disabled (then nothing happens).
  bool ChooseSeller(int p);
  // onBuyerClicked: buyer 0 (the bank) or 1..3 pressed. False when disabled.
  bool ChooseBuyer(int b);
  // onDeedLineClicked: a click on line `line` (0-based) of the deed list puts the
  // deed's picture up and its bank value into the price.
  void SelectLine(int line);
  // The spin edit's value, kept within 0..99999.
  void SetPrice(int price);

  // OnShown and OnClosed: the counter restarts, greeting and thanks cues.
  void Shown();
  void Closed();

  // onSellClicked: sells the selected deed to the chosen buyer at the price.
  Task<SellOutcome> Sell();
  // onCloseClicked: every player panel in the game brought up to date; the
  // window closes afterwards.
  void RefreshPanels();
  // onBankruptClicked: the seller gives up after two confirmations. True when the
  // player went bankrupt and the dialog must close.
  Task<bool> DeclareBankrupt();
  // Player p is out of the game: its deeds go back to the bank.
  void GiveUp(int p);
  // Where the game is hosted on another computer, a person's presses are
  // sent there: the sale 판매 결정 stands for, asked as Sell asks (to the
  // bank always at its bank value), or nothing when it is declined or not
  // the person's to make; and whether the person gives up, asked as
  // DeclareBankrupt asks.
  Task<std::optional<SaleAnswer>> SaleToSend();
  Task<bool> GiveUpToSend();
  // onTimer, once a second while the dialog is shown: the asked seat's
  // answer is put up on the third tick and carried out on the sixth. While
  // the pause button holds the game the count stands still.
  Task<TickOutcome> Tick(bool paused = false);
  // The asked seat's answer carried out at once, where nobody watches.
  Task<void> CarryOutSeatAnswer();

  int Seller() const { return seller_; }
  int Buyer() const { return buyer_; }
  int SelectedLine() const { return selectedLine_; }
  int Price() const { return price_; }
  // btnPlayer1..3 and btnBuy1..3 (btnBuy4, the bank, is always enabled).
  bool SellerEnabled(int p) const { return sellerEnabled_[p]; }
  bool BuyerEnabled(int b) const { return b == kBank || buyerEnabled_[b]; }

  // Lines of lstOwner1 in UTF-8, one per entry.
  std::vector<std::string> Lines() const;
  // Entry k's name cut to at most 15 bytes of code page 949, and its
  // buildings in exactly 5.
  std::string EntryName(int k) const;
  std::string EntryBuildings(int k) const;
  // Square whose deed card (and building picture) is shown, or kNoDeedPicture.
  int ShownDeed() const { return shownDeed_; }

  std::string SellerTitle() const;                                       // panName1
  std::string SellerCash() const;                                        // panMoney1
  std::string BuyerName() const;                                         // panBuyName
  std::string BuyerCash() const;                                         // panMoney2
  NoteCounts CashNotes() const { return CountNotes(cashNotesAmount_); }  // imgMon_/lblMon_
  // imgDon_/lblDon_: always the price as it stands.
  NoteCounts PriceNotes() const { return CountNotes(price_); }

 private:
  // The game asked a seat of this dialog's seller for an answer.
  bool SeatAnswerPending() const;
  // The asked seat's deed, buyer and price put up; true when it gave up
  // instead, and the dialog is done.
  Task<bool> PutUpSeatAnswer();
  Task<SellOutcome> SellSelected();
  void ShowDeedPicture(int square) { shownDeed_ = square; }

  GameState& s_;
  GameEffects& fx_;
  int seller_ = 1;
  int askedSeat_ = 0;  // the computer whose answer the timer carries out
  SaleAnswer answer_;
  int buyer_ = kBank;
  int selectedLine_ = -1;
  int price_ = 0;
  std::array<bool, kMaxPlayers + 1> sellerEnabled_{false, true, true, true};
  std::array<bool, kMaxPlayers + 1> buyerEnabled_{false, true, true, true};
  int shownDeed_ = kNoDeedPicture;
  // The amounts as they were when last shown; the texts are made from them.
  int32_t sellerCash_ = 0;
  int32_t buyerCash_ = 0;
  int32_t cashNotesAmount_ = 0;
};

}  // namespace zelvanta
