// Saved games from hostile files. The input is one byte choosing the slot and
// the bytes of Config.INI. Whatever the file holds, the summary and a restore
// never crash; a restored game keeps the game's rules, shows its assets
// without overflow and saves and restores again to the same game.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <tuple>

#include "FuzzFolder.h"
#include "model/Board.h"
#include "model/StateCheck.h"
#include "platform/Ini.h"
#include "saves/SavedGame.h"
#include "ui/Assets.h"

namespace {

using namespace zelvanta;
using zelvanta::fuzzing::FuzzFolder;

auto SavedFields(const GameState& s) {
  return std::tie(s.playerCount, s.currentPlayer, s.playerName, s.playerType, s.bankrupt, s.position,
                  s.previousPosition, s.startingCash, s.cash, s.previousCash, s.totalAssets, s.rentTicket,
                  s.visitedStation, s.escapeTicket, s.doublesInARow, s.blackHoleStay, s.buildingNeedsMonopoly, s.owner,
                  s.buildings);
}

const GameState& FreshBoard() {
  static const GameState board = [] {
    GameState s;
    InitBoard(s);
    return s;
  }();
  return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const FuzzFolder& folder = FuzzFolder::Get();
  folder.Clear();
  const std::string ini = folder.File("Config.INI");
  const int slot = 1 + data[0] % kSlotCount;
  std::ofstream(ini, std::ios::binary)
      .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));

  SlotCaption(ini, slot);
  SlotSummaryLines(FreshBoard(), ini, slot);
  GameState unchecked = FreshBoard();
  ReadSlot(unchecked, ini, slot);

  GameState s = FreshBoard();
  if (RestoreSlot(s, ini, slot)) {
    FUZZ_CHECK(SavedFields(s) == SavedFields(FreshBoard()));
    return 0;
  }
  FUZZ_CHECK(CheckGameState(s).empty());
  // What the window does right after a restore.
  Ranking(s);
  for (int p = 1; p <= kMaxPlayers; ++p) CalcAssets(s, p);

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
  FUZZ_CHECK(folder.Entries() == 2);
  return 0;
}
