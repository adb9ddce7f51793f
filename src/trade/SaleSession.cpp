#include "trade/SaleSession.h"

#include <algorithm>
#include <utility>

#include "model/Board.h"

namespace zelvanta {
namespace {

// The list box uses a fixed-pitch font in which a Hangul syllable is two
// columns wide, exactly its byte count in code page 949; the name column is
// 15 of those bytes.
constexpr int kNameBytes = 15;

size_t Utf8CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Code page 949 keeps ASCII in one byte and every other character it has in
// two; a character it lacks still takes a wide column on screen, and a stray
// byte a narrow one.
int Cp949Width(size_t utf8Length) { return utf8Length == 1 ? 1 : 2; }

// The name cut to at most `bytes` bytes of its code page 949 form, never in
// the middle of a syllable; `width` receives the bytes it takes.
std::string CutName(const std::string& name, int bytes, int& width) {
  width = 0;
  size_t end = 0;
  while (end < name.size()) {
    const size_t len = std::min(Utf8CharLength(static_cast<unsigned char>(name[end])), name.size() - end);
    const int w = Cp949Width(len);
    if (width + w > bytes) break;
    width += w;
    end += len;
  }
  return name.substr(0, end);
}

std::string CashLine(int32_t cash) { return "현금 : " + MoneyText(cash); }

}  // namespace

std::string DeedNameColumn(const std::string& name) {
  int width = 0;
  std::string field = CutName(name, kNameBytes, width);
  field.append(static_cast<size_t>(kNameBytes - width), '_');
  return field;
}

std::string DeedNameCut(const std::string& name) {
  int width = 0;
  return CutName(name, kNameBytes, width);
}

NoteCounts CountNotes(int32_t amount) {
  NoteCounts notes;
  notes.count.fill("0");
  if (amount > 0) {
    int64_t n = amount;
    if (n >= 50) {
      const int64_t hundreds = n / 100;
      notes.count[0] = std::to_string(hundreds);
      n -= 100 * hundreds;
    }
    if (n >= 50) {
      notes.count[1] = "1";
      n -= 50;
    }
    if (n >= 10) {
      const int64_t tens = n / 10;
      notes.count[2] = std::to_string(tens);
      n -= 10 * tens;
    }
    if (n >= 5) {
      notes.count[3] = "1";
      n -= 5;
    }
    notes.count[4] = std::to_string(n);
  }
  for (size_t i = 0; i < notes.count.size(); ++i) notes.noteShown[i] = notes.count[i] != "0";
  return notes;
}

DeedList ListDeedsForSale(const GameState& s, int p) {
  DeedList list;
  for (int square = 1; square <= kSquares; ++square) {
    if (s.owner[square] != p) continue;
    const int k = ++list.count;
    list.square[k] = square;
    // Stars and spaceships sort before every land, stars first; buildings push
    // a land back, except that a single base leaves it among the bare lands.
    static constexpr int32_t kBuiltSortKeys[] = {0, 0, 2000, 3000, 4000};
    const int32_t kind = Catalogue().kind[square];
    const int32_t built = s.buildings[square];
    list.buildings[k] = built;
    if (built >= 1 && built <= 4) {
      list.sortKey[k] = kBuiltSortKeys[built];
    } else {
      list.sortKey[k] = (kind == kSpaceship || kind == kStar) ? kind * -1000 : kind;
    }
    list.value[k] = BankValue(s, square);
  }
  // Exchange sort by value plus key, as the list always was.
  const int n = list.count;
  for (int pass = 1; pass < n; ++pass) {
    for (int j = 1; j < n; ++j) {
      if (list.value[j + 1] + list.sortKey[j + 1] < list.value[j] + list.sortKey[j]) {
        std::swap(list.square[j], list.square[j + 1]);
        std::swap(list.buildings[j], list.buildings[j + 1]);
        std::swap(list.value[j], list.value[j + 1]);
        std::swap(list.sortKey[j], list.sortKey[j + 1]);
      }
    }
  }
  return list;
}

SaleSession::SaleSession(GameState& state, GameEffects& effects) : s_(state), fx_(effects) {}

void SaleSession::AskSeat(int p, const SaleAnswer& answer) {
  PrepareSale(p);
  askedSeat_ = p;
  answer_ = answer;
}

bool SaleSession::PersonMayDecide() const {
  return askedSeat_ == 0 && IsPlayer(seller_) && s_.playerType[seller_] != kComputer && !s_.elsewhere[seller_];
}

void SaleSession::PrepareSale(int p) {
  seller_ = p;
  askedSeat_ = 0;
  SetupBuyers();
  sellerCash_ = s_.cash[p];

  const DeedList list = ListDeedsForSale(s_, p);
  entryCount = list.count;
  entrySquare = list.square;
  entryBuildings = list.buildings;
  entryValue = list.value;
  entrySortKey = list.sortKey;
  selectedLine_ = entryCount > 0 ? 0 : -1;

  if (entryCount > 0) {
    ShowDeedPicture(entrySquare[1]);
    SetPrice(BankValue(s_, entrySquare[1]));
  } else {
    ShowDeedPicture(kNoDeedPicture);
    SetPrice(0);
  }
  cashNotesAmount_ = s_.cash[p];
}

std::string SaleSession::EntryName(int k) const { return DeedNameCut(Catalogue().squareName[entrySquare[k]]); }

std::string SaleSession::EntryBuildings(int k) const {
  static const char* const kBuildings[] = {"_____", "기지1", "기지2", "기지3", "호텔_"};
  const int32_t built = entryBuildings[k];
  return kBuildings[built >= 1 && built <= 4 ? built : 0];
}

std::vector<std::string> SaleSession::Lines() const {
  std::vector<std::string> lines;
  for (int k = 1; k <= entryCount; ++k) {
    lines.push_back(TwoDigits(entrySquare[k]) + "|" + DeedNameColumn(Catalogue().squareName[entrySquare[k]]) + "|" +
                    EntryBuildings(k) + "|-->" + Grouped(entryValue[k]) + "만");
  }
  return lines;
}

std::string SaleSession::SellerTitle() const { return "[ " + std::to_string(seller_) + " ]" + s_.playerName[seller_]; }

std::string SaleSession::SellerCash() const { return CashLine(sellerCash_); }

std::string SaleSession::BuyerName() const { return buyer_ == kBank ? "우주 은행!!!" : s_.playerName[buyer_]; }

std::string SaleSession::BuyerCash() const { return buyer_ == kBank ? std::string() : CashLine(buyerCash_); }

void SaleSession::SetupBuyers() {
  buyer_ = kBank;
  ShowBuyer();
  buyerEnabled_[1] = seller_ != 1;
  buyerEnabled_[2] = seller_ != 2;
  if (s_.playerCount == 2) {
    sellerEnabled_[3] = false;
    buyerEnabled_[3] = false;
  } else {
    sellerEnabled_[3] = true;
    buyerEnabled_[3] = seller_ != 3;
  }
  // A player out of the game buys nothing: the deed would leave play with them.
  for (int b = 1; b <= kMaxPlayers; ++b) buyerEnabled_[b] = buyerEnabled_[b] && !s_.bankrupt[b];
  ShowBuyer();
}

void SaleSession::ShowBuyer() { buyerCash_ = buyer_ == kBank ? 0 : s_.cash[buyer_]; }

bool SaleSession::ChooseSeller(int p) {
  // A computer's answer under way keeps its seller.
  if (!IsPlayer(p) || !sellerEnabled_[p] || askedSeat_ != 0) return false;
  fx_.PlayCue(Cue::kDing);
  PrepareSale(p);
  return true;
}

bool SaleSession::ChooseBuyer(int b) {
  if (b != kBank && (!IsPlayer(b) || !buyerEnabled_[b])) return false;
  buyer_ = b;
  fx_.PlayCue(Cue::kDing);
  ShowBuyer();
  return true;
}

void SaleSession::SelectLine(int line) {
  fx_.PlayCue(Cue::kDing);
  if (entryCount == 0) {
    ShowDeedPicture(kNoDeedPicture);
    SetPrice(0);
    return;
  }
  if (line >= 0 && line < entryCount) selectedLine_ = line;
  const int k = selectedLine_ + 1;
  ShowDeedPicture(entrySquare[k]);
  SetPrice(entryValue[k]);
}

void SaleSession::SetPrice(int price) { price_ = std::clamp(price, 0, kMaxSalePrice); }

void SaleSession::Shown() {
  ticksShown = 0;
  fx_.PlayCue(Cue::kWelcome);
}

void SaleSession::Closed() {
  ticksShown = 0;
  fx_.PlayCue(Cue::kThanks);
}

}  // namespace zelvanta
