#include "trade/SaleSession.h"

#include <algorithm>
#include <utility>

#include "platform/Cp949.h"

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

int Cp949Width(const std::string& ch) {
  if (const auto converted = Utf8ToCp949(ch)) return static_cast<int>(converted->size());
  // A character the code page lacks still takes a wide column on screen.
  return ch.size() == 1 ? 1 : 2;
}

// The name cut to at most `bytes` bytes of its code page 949 form, never in
// the middle of a syllable; `width` receives the bytes it takes.
std::string CutName(const std::string& name, int bytes, int& width) {
  std::string out;
  width = 0;
  for (size_t i = 0; i < name.size();) {
    const size_t len = std::min(Utf8CharLength(static_cast<unsigned char>(name[i])), name.size() - i);
    const std::string ch = name.substr(i, len);
    const int w = Cp949Width(ch);
    if (width + w > bytes) break;
    out += ch;
    width += w;
    i += len;
  }
  return out;
}

std::string NameField(const std::string& name) {
  int width = 0;
  std::string field = CutName(name, kNameBytes, width);
  field.append(static_cast<size_t>(kNameBytes - width), '_');
  return field;
}

}  // namespace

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

SaleSession::SaleSession(GameState& state, GameEffects& effects)
    : s_(state), fx_(effects), cashNotes_(CountNotes(0)), priceNotes_(CountNotes(0)) {}

void SaleSession::PrepareSale(int p) {
  seller_ = p;
  SetupBuyers();
  sellerTitle_ = "[ " + std::to_string(p) + " ]" + s_.aPlayer_Name[p];
  sellerCash_ = "현금 : " + MoneyText(s_.aMoney_Hyn[p]);

  nSale_Count = 0;
  lines_.clear();
  for (int i = 1; i <= kSquares; ++i) {
    if (s_.aBoard_Owner[i] == p) AppendEntry(i);
  }
  SortSaleList(nSale_Count);
  for (int k = 1; k <= nSale_Count; ++k) {
    lines_.push_back(TwoDigits(aSale_Square[k]) + "|" + NameField(aSale_Name[k]) + "|" + aSale_Stat[k] + "|-->" +
                     Grouped(aSale_Money[k]) + "만");
  }
  selectedLine_ = nSale_Count > 0 ? 0 : -1;

  if (nSale_Count > 0) {
    ShowDeedPicture(aSale_Square[1]);
    SetPrice(BankValue(s_, aSale_Square[1]));
  } else {
    ShowDeedPicture(kNoDeedPicture);
    SetPrice(0);
  }
  cashNotes_ = CountNotes(s_.aMoney_Hyn[p]);
}

void SaleSession::AppendEntry(int square) {
  const int k = ++nSale_Count;
  aSale_Square[k] = square;
  int width = 0;
  aSale_Name[k] = CutName(s_.aBoard_Name_[square], kNameBytes, width);

  // Stars and spaceships sort before every land, stars first; buildings push
  // a land back, except that a single base leaves it among the bare lands.
  const int32_t kind = s_.aBoard_Kind[square];
  aSale_Key[k] = (kind == kSpaceship || kind == kStar) ? kind * -1000 : kind;
  switch (s_.aBoard_StatNum[square]) {
    case 1:
      aSale_Stat[k] = "기지1";
      aSale_Key[k] = 0;
      break;
    case 2:
      aSale_Stat[k] = "기지2";
      aSale_Key[k] = 2000;
      break;
    case 3:
      aSale_Stat[k] = "기지3";
      aSale_Key[k] = 3000;
      break;
    case 4:
      aSale_Stat[k] = "호텔_";
      aSale_Key[k] = 4000;
      break;
    default:
      aSale_Stat[k] = "_____";
      break;
  }
  aSale_Money[k] = BankValue(s_, square);
}

void SaleSession::SortSaleList(int n) {
  for (int pass = 1; pass < n; ++pass) {
    for (int j = 1; j < n; ++j) {
      if (aSale_Money[j + 1] + aSale_Key[j + 1] < aSale_Money[j] + aSale_Key[j]) SwapEntries(j, j + 1);
    }
  }
}

void SaleSession::SwapEntries(int j, int k) {
  std::swap(aSale_Square[j], aSale_Square[k]);
  std::swap(aSale_Name[j], aSale_Name[k]);
  std::swap(aSale_Stat[j], aSale_Stat[k]);
  std::swap(aSale_Money[j], aSale_Money[k]);
  std::swap(aSale_Key[j], aSale_Key[k]);
}

void SaleSession::SetupBuyers() {
  buyer_ = kBank;
  ShowBuyer();
  buyerEnabled_[1] = seller_ != 1;
  buyerEnabled_[2] = seller_ != 2;
  if (s_.nPlayer_Num == 2) {
    sellerEnabled_[3] = false;
    buyerEnabled_[3] = false;
  } else {
    sellerEnabled_[3] = true;
    buyerEnabled_[3] = seller_ != 3;
  }
  // A player out of the game buys nothing: the deed would leave play with them.
  for (int b = 1; b <= kMaxPlayers; ++b) buyerEnabled_[b] = buyerEnabled_[b] && !s_.aPlayer_PaSan[b];
  ShowBuyer();
}

void SaleSession::ShowBuyer() {
  if (buyer_ == kBank) {
    buyerName_ = "우주 은행!!!";
    buyerCash_.clear();
  } else {
    buyerName_ = s_.aPlayer_Name[buyer_];
    buyerCash_ = "현금 : " + MoneyText(s_.aMoney_Hyn[buyer_]);
  }
}

bool SaleSession::ChooseSeller(int p) {
  if (!IsPlayer(p) || !sellerEnabled_[p]) return false;
  fx_.PlayWave("띵", 0);
  PrepareSale(p);
  return true;
}

bool SaleSession::ChooseBuyer(int b) {
  if (b != kBank && (!IsPlayer(b) || !buyerEnabled_[b])) return false;
  buyer_ = b;
  fx_.PlayWave("띵", 0);
  ShowBuyer();
  return true;
}

void SaleSession::SelectLine(int line) {
  fx_.PlayWave("띵", 0);
  if (nSale_Count == 0) {
    ShowDeedPicture(kNoDeedPicture);
    SetPrice(0);
    priceNotes_ = CountNotes(0);
    return;
  }
  if (line >= 0 && line < nSale_Count) selectedLine_ = line;
  const int k = selectedLine_ + 1;
  ShowDeedPicture(aSale_Square[k]);
  SetPrice(aSale_Money[k]);
  priceNotes_ = CountNotes(aSale_Money[k]);
}

void SaleSession::SetPrice(int price) { price_ = std::clamp(price, 0, kMaxSalePrice); }

void SaleSession::Shown() {
  nSale_Tick = 0;
  priceNotes_ = CountNotes(0);
  fx_.PlayWave("반갑습니다", 0);
}

void SaleSession::Closed() {
  nSale_Tick = 0;
  fx_.PlayWave("감사합니다", 0);
}

}  // namespace zelvanta
