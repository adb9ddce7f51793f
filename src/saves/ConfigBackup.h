#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/GameState.h"
#include "saves/SavedGame.h"

namespace zelvanta {

class IniEdit;
class IniFile;

// Config.INI.bak, the previous Config.INI that every write keeps beside it: a
// slot the file can no longer give back may still be whole there, so a damaged
// file never takes the backup's place.

// Whether a file is worth keeping as the backup: every slot that is not empty
// restores.
bool IsWorthKeeping(const IniFile& file);

// Commits the edit, keeping the previous file as the backup only when it is
// worth keeping. Throws IniWriteError.
void CommitKeepingSoundBackup(IniEdit& edit);

// Writes the settings of section "Main" in one replacement of the file.
// Throws IniWriteError.
void WriteSettings(const std::string& iniPath, int32_t speed, bool soundOn);

struct BackupOffer {
  GameState game;        // the running state with the backup's slot read into it
  std::string question;  // what the player is asked
};

// When a slot was refused because the file cannot be read or the slot is
// damaged (not merely empty), the same slot from the backup, if it restores
// there.
std::optional<BackupOffer> OfferFromBackup(const GameState& s, const std::string& iniPath, const SlotRefusal& refusal);

}  // namespace zelvanta
