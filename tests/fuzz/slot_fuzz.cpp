// Saved games from hostile files. The input is one byte choosing the slot and
// where the bytes go, then the bytes: Config.INI itself, or its backup beside
// a Config.INI whose slot is damaged, or Config.INI beside a sound backup.
// Whatever the file holds, the summary and a restore never crash; a restored
// game keeps the game's rules, shows its assets without overflow and saves
// and restores again to the same game; a slot offered from the backup keeps
// the rules; a save keeps the previous file as the backup only when it is
// worth keeping.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <tuple>

#include "FuzzFolder.h"
#include "model/Board.h"
#include "model/Money.h"
#include "model/StateCheck.h"
#include "platform/FileAccess.h"
#include "platform/Ini.h"
#include "saves/ConfigBackup.h"
#include "saves/SavedGame.h"
#include "ui/Assets.h"

namespace {

using namespace zelvanta;
using zelvanta::fuzzing::FuzzFolder;

auto SavedFields(const GameState& s) {
  return std::tie(s.playerCount, s.currentPlayer, s.playerName, s.playerType, s.bankrupt, s.position,
                  s.previousPosition, s.startingCash, s.cash, s.previousCash, s.rentTicket, s.visitedStation,
                  s.escapeTicket, s.doublesInARow, s.blackHoleStay, s.buildingNeedsMonopoly, s.owner, s.buildings);
}

const GameState& FreshBoard() {
  static const GameState board = [] {
    GameState s;
    InitBoard(s);
    return s;
  }();
  return board;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file holding a game that restores in every slot, made once.
const std::string& SoundFile() {
  static const std::string bytes = [] {
    const std::string ini = FuzzFolder::Get().File("Sound.INI");
    GameState s = FreshBoard();
    s.playerCount = 2;
    s.currentPlayer = 1;
    s.playerName = {"", "해", "달", ""};
    s.playerType = {0, kHuman, kComputer, kHuman};
    s.position = s.previousPosition = {0, 1, 1, 1};
    for (int n = 1; n <= kSlotCount; ++n) WriteSlot(s, ini, n, 0);
    return ReadBytes(ini);
  }();
  return bytes;
}

// The bytes are the backup; the slot of Config.INI is damaged.
void OfferFromTheBackup(const std::string& ini, int slot) {
  std::ofstream(ini, std::ios::binary) << SoundFile();
  IniWriteInteger(ini, SlotSection(slot), "nPlayer_Num", 9);
  GameState s = FreshBoard();
  const auto refusal = RestoreSlot(s, ini, slot);
  FUZZ_CHECK(refusal && refusal->reason == SlotRefusal::Reason::kOutOfRange);
  if (const auto offer = OfferFromBackup(s, ini, *refusal)) FUZZ_CHECK(CheckGameState(offer->game).empty());
}

// The bytes are Config.INI beside a sound backup: a save keeps them as the
// backup only when they are worth keeping.
void SaveBesideTheBackup(const std::string& ini, int slot) {
  const std::string backup = BackupPathOf(ini);
  const std::string sound = ReadBytes(backup);
  const std::string before = ReadBytes(ini);
  const bool worthKeeping = IsWorthKeeping(IniFile::FromContent(before));
  try {
    WriteSlot(FreshBoard(), ini, slot, 0);
  } catch (const IniWriteError&) {
    FUZZ_CHECK(ReadBytes(ini) == before);
    return;
  }
  FUZZ_CHECK(ReadBytes(backup) == (worthKeeping ? before : sound));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const FuzzFolder& folder = FuzzFolder::Get();
  SoundFile();
  folder.Clear();
  const std::string ini = folder.File("Config.INI");
  const int slot = 1 + data[0] % kSlotCount;
  const int place = data[0] / kSlotCount % 3;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (place == 1) {
    std::ofstream(BackupPathOf(ini), std::ios::binary) << bytes;
    OfferFromTheBackup(ini, slot);
    return 0;
  }
  if (place == 2) {
    std::ofstream(BackupPathOf(ini), std::ios::binary) << SoundFile();
    std::ofstream(ini, std::ios::binary) << bytes;
    SaveBesideTheBackup(ini, slot);
    return 0;
  }
  std::ofstream(ini, std::ios::binary) << bytes;

  SlotCaption(ini, slot);
  SlotSummaryLines(ini, slot);
  GameState unchecked = FreshBoard();
  ReadSlot(unchecked, ini, slot);

  GameState s = FreshBoard();
  if (RestoreSlot(s, ini, slot)) {
    FUZZ_CHECK(SavedFields(s) == SavedFields(FreshBoard()));
    return 0;
  }
  FUZZ_CHECK(CheckGameState(s).empty());
  // What the window does right after a restore: the scoreboard's totals and
  // the panels' agree, whatever the saved cash.
  for (const RankingRow& row : Ranking(s).rows) {
    FUZZ_CHECK(std::clamp<int64_t>(row.total, INT32_MIN, INT32_MAX) == TotalAssets(s, row.player));
  }

  const std::string copy = folder.File("Copy.INI");
  try {
    WriteSlot(s, copy, slot, 0);
  } catch (const IniWriteError&) {
    return 0;  // a hand-edited name with a control character in it: refused, not saved
  }
  GameState again = FreshBoard();
  FUZZ_CHECK(!RestoreSlot(again, copy, slot));
  FUZZ_CHECK(SavedFields(again) == SavedFields(s));
  ClearSlot(copy, slot);
  FUZZ_CHECK(RestoreSlot(again, copy, slot).has_value());
  FUZZ_CHECK(folder.Entries() == 3);  // Config.INI, Copy.INI and the backup of Copy.INI
  return 0;
}
