#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "model/GameState.h"

namespace zelvanta {

class IniFile;

// Five saved games live in sections "Game1" to "Game5" of the settings file,
// 167 keys each, named after the state fields they hold.
constexpr int kSlotCount = 5;

// "SaveTime" of a slot that holds no game: never written, or cleared.
inline constexpr char kEmptySlotMarker[] = "저장안됨...";
// Row caption of a slot the player has just cleared (the file keeps the marker).
inline constexpr char kEmptySlotCaption[] = "저장 안됨...";

std::string SlotSection(int n);

// A game has been set up and is not over yet: the only kind a slot may take.
bool HasGameToSave(const GameState& s);

// "2024-03-05, 09:07 pm": hours on the 12-hour clock, 12 right after midnight and noon.
std::string SaveTimeText(const std::tm& t);

// Saves and clears read and write the file once each. They keep the previous
// file as the backup beside it when it is worth keeping (see ConfigBackup.h).

// Writes the game into slot n, every key in one atomic replacement of the file,
// and returns the time stamp it stored (local time of now). Throws IniWriteError,
// naming the file, when the file cannot be replaced or a name cannot be stored;
// the file is then exactly as it was.
std::string WriteSlot(const GameState& s, const std::string& iniPath, int n, std::time_t now);

// Marks slot n empty and zeroes its keys in one atomic replacement; the square
// names are left as they were. Throws IniWriteError like WriteSlot.
void ClearSlot(const std::string& iniPath, int n);

// Reads the saved fields of slot n into s, with the defaults for missing or
// malformed keys, whatever their values. The caller must not index arrays with
// them; RestoreSlot is the checked way to bring a game back.
void ReadSlot(GameState& s, const std::string& iniPath, int n);

struct SlotRefusal {
  enum class Reason {
    kEmpty,
    kUnreadable,   // the file is there but cannot be read
    kOutOfRange,   // a key holds a value no game can have
    kBrokenRules,  // the values together break a rule of the game
  };
  Reason reason = Reason::kEmpty;
  int slot = 0;
  std::string key;  // kOutOfRange: the first key out of range
  int32_t value = 0;
  // kUnreadable: the file and its problem; kOutOfRange: the key and its value
  // in words ("게임자 수가 7명"); kBrokenRules: the rule.
  std::string detail;
};

// Reads slot n into s only when it holds a game that can go on: the file
// reads, the slot is not the empty marker, every player count, player, type,
// position, owner and building count is in range and the game's own state
// check passes. Otherwise s is untouched and the refusal says why.
// gameOver is left to the caller.
std::optional<SlotRefusal> RestoreSlot(GameState& s, const std::string& iniPath, int n);

// RestoreSlot on a file already read.
std::optional<SlotRefusal> RestoreSlotFrom(GameState& s, const IniFile& file, int n);

// Warning text for a refused restore, naming the slot.
std::string RefusalText(const SlotRefusal& refusal);
// The same for a game kept elsewhere than in a numbered slot: `cannot` opens
// every reason but an empty place, which reads `none`.
std::string RefusalText(const SlotRefusal& refusal, const std::string& cannot, const std::string& none);

// Row caption of slot n in the save dialog: its "SaveTime", or the marker.
std::string SlotCaption(const std::string& iniPath, int n);
// The captions of slots 1 to kSlotCount from one reading of the file.
std::array<std::string, kSlotCount + 1> SlotCaptions(const std::string& iniPath);

// The lines of the slot summary, square names taken from the running catalogue
// in s; no lines for an empty slot; what is wrong for a file that cannot be read.
std::vector<std::string> SlotSummaryLines(const std::string& iniPath, int n);

}  // namespace zelvanta
