/*
 * Turns a GameState into the keys of one ini section and back. VisitGameFields holds the main key
 * list once, and FieldWriter and FieldReader both walk it, so the two directions agree on names;
 * square deeds and computer levels are handled beside it in PutSlot and ReadSlotFrom. Saves and
 * clears both go through PutSlot and end in one commit. Restores read into a copy, check ranges,
 * then the rules, and only then replace the caller's state. Captions and the summary skip those
 * checks, so the summary guards its own indexes.
 */
#include "saves/SavedGame.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/Board.h"
#include "model/Money.h"
#include "model/StateCheck.h"
#include "platform/Ini.h"
#include "saves/ConfigBackup.h"

namespace zelvanta {
namespace {

// Written only for a strong computer's seat.
constexpr const char* kLevelKey = "aPlayer_Level";

// Array elements are stored as separate keys: name "aMoney_Hyn" with 2 gives "aMoney_Hyn[2]".
std::string Indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// Keys 2 to 44 of a slot in the order they are written, each with the field it
// holds and its default. State is GameState or const GameState.
template <class State, class Visitor>
void VisitGameFields(State& s, Visitor& v) {
  // Player arrays are used from 1, so element 0 is neither written nor read here.
  const auto ints = [&](const char* name, auto& field, int32_t fallback) {
    for (int p = 1; p <= kMaxPlayers; ++p) v.Int(Indexed(name, p), field[p], fallback);
  };
  const auto flags = [&](const char* name, auto& field) {
    for (int p = 1; p <= kMaxPlayers; ++p) v.Bool(Indexed(name, p), field[p], false);
  };
  v.Int("nPlayer_Num", s.playerCount, 2);
  v.Int("nPlayer_Hyn", s.currentPlayer, 1);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // The default name is misspelt on purpose: saved games have always read so.
    v.Name(Indexed("aPlayer_Name", p), s.playerName[p], "Palyer " + std::to_string(p));
  }
  ints("aPlayer_Type", s.playerType, kHuman);
  flags("aPlayer_PaSan", s.bankrupt);
  ints("aPosition_Hyn", s.position, kStartSquare);
  ints("aPosition_Pre", s.previousPosition, kStartSquare);
  ints("aMoney_Start", s.startingCash, 680);
  ints("aMoney_Hyn", s.cash, 680);
  ints("aMoney_Pre", s.previousCash, 680);
  // Computed when written; a restore computes it afresh from the deeds.
  for (int p = 1; p <= kMaxPlayers; ++p) v.Derived(Indexed("aMoney_JaBon", p), [&s, p] { return TotalAssets(s, p); });
  flags("flagLucky", s.rentTicket);
  flags("flagWooJu", s.visitedStation);
  flags("flagExitBlackHall", s.escapeTicket);
  v.Int("aDoubleCount", s.doublesInARow, 0);
  ints("aBlackHallCount", s.blackHoleStay, 0);
  v.Bool("flagMonopoly", s.buildingNeedsMonopoly, false);
}

// Ignores the defaults the visitor passes, so a value equal to its default is still written out.
// It holds references only: the edit and the section string must outlive it.
struct FieldWriter {
  IniEdit& edit;
  const std::string& section;
  void Int(const std::string& key, int32_t value, int32_t) { edit.WriteInteger(section, key, value); }
  // The value arrives as a function, so that only a write pays for it; FieldReader never calls it.
  template <class Compute>
  void Derived(const std::string& key, const Compute& compute) {
    edit.WriteInteger(section, key, compute());
  }
  void Bool(const std::string& key, bool value, bool) { edit.WriteBool(section, key, value); }
  void Name(const std::string& key, const PlayerName& value, const std::string&) {
    edit.WriteString(section, key, value.str());
  }
};

// Fills the fields through the same visitor, which needs a State that is not const. Its Derived
// does nothing: while reading, the deeds that TotalAssets would count have not been loaded yet.
struct FieldReader {
  const IniFile& file;
  const std::string& section;
  void Int(const std::string& key, int32_t& field, int32_t fallback) {
    field = file.ReadInteger(section, key, fallback);
  }
  template <class Compute>
  void Derived(const std::string&, const Compute&) {}
  void Bool(const std::string& key, bool& field, bool fallback) { field = file.ReadBool(section, key, fallback); }
  void Name(const std::string& key, PlayerName& field, const std::string& fallback) {
    field = file.ReadString(section, key, fallback);
  }
};

// Every key of a slot, in the order a save writes them; a cleared slot keeps
// its square names.
void PutSlot(const std::string& iniPath, int n, const GameState& s, const std::string& saveTime, bool withNames) {
  const std::string section = SlotSection(n);
  IniEdit edit(iniPath);
  // A level left by an earlier game in the slot is cleared rather than kept.
  std::array<bool, kMaxPlayers + 1> levelInSlot{};
  // Parsed before the first write below, so it shows the levels of the slot's earlier game.
  const IniFile before = IniFile::FromContent(edit.Content());
  for (int p = 1; p <= kMaxPlayers; ++p) levelInSlot[p] = before.ReadInteger(section, Indexed(kLevelKey, p), 0) != 0;
  edit.WriteString(section, "SaveTime", saveTime);
  FieldWriter writer{edit, section};
  VisitGameFields(s, writer);
  // Index 0 is stored as well, which makes kSquares + 1 entries; ReadSlotFrom and RestoreSlotFrom
  // run over the same range.
  for (int i = 0; i <= kSquares; ++i) {
    if (withNames) edit.WriteString(section, Indexed("aBoard_Name_", i), Catalogue().squareName[i]);
    edit.WriteInteger(section, Indexed("aBoard_Owner", i), s.owner[i]);
    edit.WriteInteger(section, Indexed("aBoard_StatNum", i), s.buildings[i]);
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // The level key appears only where it matters. A seat that was strong and is now a person's
    // gets 0, while a seat that never had a level gains no key.
    if (IsStrongComputer(s, p)) {
      edit.WriteInteger(section, Indexed(kLevelKey, p), kStrongLevel);
    } else if (levelInSlot[p]) {
      edit.WriteInteger(section, Indexed(kLevelKey, p), 0);
    }
  }
  CommitKeepingSoundBackup(edit);
}

void ReadSlotFrom(GameState& s, const IniFile& file, int n) {
  const std::string section = SlotSection(n);
  FieldReader reader{file, section};
  VisitGameFields(s, reader);
  // Files without the key, and every older one, hold the fixed-rule computer.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Needs playerType, which the visitor has just filled. A level stored for a seat that is not a
    // computer's is ignored, and so is a level other than kStrongLevel.
    const bool strong =
        s.playerType[p] == kComputer && file.ReadInteger(section, Indexed(kLevelKey, p), 0) == kStrongLevel;
    s.playerLevel[p] = strong ? kStrongLevel : 0;
  }
  for (int i = 0; i <= kSquares; ++i) {
    s.owner[i] = file.ReadInteger(section, Indexed("aBoard_Owner", i), 0);
    s.buildings[i] = file.ReadInteger(section, Indexed("aBoard_StatNum", i), 0);
  }
}

// A missing "SaveTime" falls back to the marker, so a section that was never written reads as an
// empty slot.
std::string CaptionFrom(const IniFile& file, int n) {
  return file.ReadString(SlotSection(n), "SaveTime", kEmptySlotMarker);
}

}  // namespace

std::string SlotSection(int n) { return "Game" + std::to_string(n); }

// The count range is the one RestoreSlotFrom demands, so a count that passes here is not refused
// when the slot is read back.
bool HasGameToSave(const GameState& s) { return s.playerCount >= 2 && s.playerCount <= kMaxPlayers && !s.gameOver; }

std::string SaveTimeText(const std::tm& t) {
  // Hours 0 and 12 both leave remainder 0 and must read 12; hour 21 becomes 9, and the am or pm
  // below tells the halves apart.
  const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  char text[64];
  // tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 2 print as 2024-03.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d, %02d:%02d %s", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, hour,
                t.tm_min, t.tm_hour < 12 ? "am" : "pm");
  return text;
}

std::string WriteSlot(const GameState& s, const std::string& iniPath, int n, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  const std::string saveTime = SaveTimeText(local);
  // A seat played from another computer is a person's, even while the
  // computer stands in for it after its connection was lost.
  GameState kept = s;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Only the copy changes; in the running game the computer goes on standing in.
    if (kept.elsewhere[p]) {
      kept.playerType[p] = kHuman;
      kept.playerLevel[p] = 0;
    }
  }
  PutSlot(iniPath, n, kept, saveTime, true);
  return saveTime;
}

// A default GameState supplies the values, but it is the marker in "SaveTime" that makes the slot
// count as empty.
void ClearSlot(const std::string& iniPath, int n) { PutSlot(iniPath, n, GameState{}, kEmptySlotMarker, false); }

void ReadSlot(GameState& s, const std::string& iniPath, int n) { ReadSlotFrom(s, IniFile(iniPath), n); }

std::optional<SlotRefusal> RestoreSlot(GameState& s, const std::string& iniPath, int n) {
  const IniFile file(iniPath);
  // Tested before the caption, so that a read failure is reported as such and does not pass for an
  // empty slot.
  if (const auto& problem = file.Problem()) {
    return SlotRefusal{SlotRefusal::Reason::kUnreadable, n, {}, 0, iniPath + "\n" + *problem};
  }
  return RestoreSlotFrom(s, file, n);
}

std::optional<SlotRefusal> RestoreSlotFrom(GameState& s, const IniFile& file, int n) {
  // Must come before the range checks: the values behind the marker belong to no game and are not
  // looked at.
  if (CaptionFrom(file, n) == kEmptySlotMarker) return SlotRefusal{SlotRefusal::Reason::kEmpty, n, {}, 0, {}};

  // Starting from s keeps the fields a slot does not store, gameOver among them, and lets every
  // refusal below leave s untouched.
  GameState saved = s;
  ReadSlotFrom(saved, file, n);
  std::optional<SlotRefusal> refusal;
  // what: the field in words, before and after its value.
  const auto check = [&](const std::string& key, const std::string& what, const std::string& unit, int32_t value,
                         int32_t low, int32_t high) {
    // Only the first failure is kept, so the order of the calls decides which key is reported.
    // Both bounds are inclusive.
    if (!refusal && (value < low || value > high))
      refusal = SlotRefusal{SlotRefusal::Reason::kOutOfRange, n, key, value, what + std::to_string(value) + unit};
  };
  check("nPlayer_Num", "게임자 수가 ", "명", saved.playerCount, 2, kMaxPlayers);
  // The upper bound is the count just read: in a game of two, player 3 cannot be next. If the
  // count itself was bad, its refusal already stands and this call changes nothing.
  check("nPlayer_Hyn", "차례인 게임자가 ", "번", saved.currentPlayer, 1, saved.playerCount);
  // Player 3 is checked in a two-player game too: its token is still placed.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const std::string player = std::to_string(p) + "번 게임자의 ";
    // Tested as a range, which relies on kHuman being the lower of the two constants.
    check(Indexed("aPlayer_Type", p), player + "종류가 ", "", saved.playerType[p], kHuman, kComputer);
    check(Indexed("aPosition_Hyn", p), player + "위치가 ", "번 칸", saved.position[p], 1, kSquares);
    check(Indexed("aPosition_Pre", p), player + "이전 위치가 ", "번 칸", saved.previousPosition[p], 1, kSquares);
  }
  // Deeds are checked from index 0, unlike positions, which start at 1. Owner 0 is accepted and
  // means no player, as players count from 1.
  for (int i = 0; i <= kSquares; ++i) {
    const std::string square = std::to_string(i) + "번 칸의 ";
    check(Indexed("aBoard_Owner", i), square + "주인이 ", "번 게임자", saved.owner[i], 0, kMaxPlayers);
    check(Indexed("aBoard_StatNum", i), square + "건물이 ", "개", saved.buildings[i], 0, 4);
  }
  // Returning here means CheckGameState never gets a position, owner or player number outside its
  // range.
  if (refusal) return refusal;
  if (std::string broken = CheckGameState(saved); !broken.empty()) {
    return SlotRefusal{SlotRefusal::Reason::kBrokenRules, n, {}, 0, std::move(broken)};
  }
  // The one place where s is written, after every check has passed.
  s = std::move(saved);
  return std::nullopt;
}

std::string RefusalText(const SlotRefusal& refusal) {
  const std::string slot = std::to_string(refusal.slot) + "번 칸";
  return RefusalText(refusal, slot + "의 저장된 게임을 불러올 수 없습니다.", slot + "에는 저장된 게임이 없습니다.");
}

std::string RefusalText(const SlotRefusal& refusal, const std::string& cannot, const std::string& none) {
  switch (refusal.reason) {
    case SlotRefusal::Reason::kEmpty:
      return none;
    case SlotRefusal::Reason::kUnreadable:
      return cannot + " 설정 파일을 읽지 못했습니다.\n" + refusal.detail;
    case SlotRefusal::Reason::kOutOfRange:
      // The detail carries the value in words: a count of 7 gives "(게임자 수가 7명: 잘못된 값)" after the
      // opening sentence.
      return cannot + " (" + refusal.detail + ": 잘못된 값)";
    case SlotRefusal::Reason::kBrokenRules:
      return cannot + " (" + refusal.detail + ")";
  }
  // Reached only if reason holds none of the four enumerators.
  return cannot;
}

std::string SlotCaption(const std::string& iniPath, int n) { return CaptionFrom(IniFile(iniPath), n); }

std::array<std::string, kSlotCount + 1> SlotCaptions(const std::string& iniPath) {
  const IniFile file(iniPath);
  // Element 0 stays an empty string, so that the index equals the slot number.
  std::array<std::string, kSlotCount + 1> captions;
  for (int n = 1; n <= kSlotCount; ++n) captions[n] = CaptionFrom(file, n);
  return captions;
}

std::vector<std::string> SlotSummaryLines(const std::string& iniPath, int n) {
  std::vector<std::string> lines;
  const IniFile file(iniPath);
  if (const auto& problem = file.Problem()) return {"설정 파일을 읽지 못했습니다.", iniPath, *problem};
  const std::string section = SlotSection(n);
  const std::string saveTime = CaptionFrom(file, n);
  if (saveTime == kEmptySlotMarker) return lines;
  // For display only: a malformed value is shown as the file spells it. Values that are compared
  // or used as an index go through number instead.
  const auto text = [&](const std::string& key, const std::string& fallback) {
    return file.ReadString(section, key, fallback);
  };
  const auto number = [&](const std::string& key, int32_t fallback) {
    return file.ReadInteger(section, key, fallback);
  };

  lines.push_back("저장날짜 : " + saveTime);
  lines.push_back("게임자수 : " + text("nPlayer_Num", "2") + "명");
  lines.push_back("");
  // A hand-edited count may be anything; there are never more than three players.
  const int players = std::min<int32_t>(number("nPlayer_Num", 1), kMaxPlayers);
  const std::string rule(37, '=');
  // A count of 0 or less lists no player, and 7 is cut to kMaxPlayers.
  for (int p = 1; p <= players; ++p) {
    lines.push_back(rule);
    lines.push_back("   Player " + std::to_string(p));
    lines.push_back(rule);
    lines.push_back("게임자명 : " + text(Indexed("aPlayer_Name", p), ""));
    lines.push_back(number(Indexed("aPlayer_Type", p), 0) == kComputer ? "게임자 종류 : Computer"
                                                                       : "게임자 종류 : 사람");
    // This value has not been through RestoreSlotFrom, so it is tested before it indexes
    // squareName; -1 or kSquares + 1 shows "?".
    const int32_t square = number(Indexed("aPosition_Hyn", p), 0);
    lines.push_back("현재위치 : " +
                    (square >= 0 && square <= kSquares ? Catalogue().squareName[square] : std::string("?")));
    lines.push_back("현재금액 : " + text(Indexed("aMoney_Hyn", p), "0") + "만원");
    lines.push_back("");
  }
  return lines;
}

}  // namespace zelvanta
