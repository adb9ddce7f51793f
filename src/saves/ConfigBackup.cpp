/*
 * Lets the file an edit replaces become the backup only when no filled slot in it is damaged, and
 * reads a refused slot back out of that backup.
 */
#include "saves/ConfigBackup.h"

#include "model/Board.h"
#include "platform/FileAccess.h"
#include "platform/Ini.h"

namespace zelvanta {

bool IsWorthKeeping(const IniFile& file) {
  GameState board;
  InitBoard(board);
  // Slot 0, the kept running game, is not judged, so damage there alone does not stop the backup
  // from being replaced.
  for (int n = 1; n <= kSlotCount; ++n) {
    // A fresh copy per slot, so no slot is checked on top of another's values.
    GameState s = board;
    const auto refusal = RestoreSlotFrom(s, file, n);
    if (refusal && refusal->reason != SlotRefusal::Reason::kEmpty) return false;
  }
  return true;
}

void CommitKeepingSoundBackup(IniEdit& edit) { edit.Commit(IsWorthKeeping(IniFile::FromContent(edit.Previous()))); }

void WriteSettings(const std::string& iniPath, int32_t speed, bool soundOn) {
  IniEdit edit(iniPath);
  edit.WriteInteger("Main", "Speed", speed);
  edit.WriteBool("Main", "Sound", soundOn);
  CommitKeepingSoundBackup(edit);
}

std::optional<BackupOffer> OfferFromBackup(const GameState& s, const std::string& iniPath, const SlotRefusal& refusal) {
  if (refusal.reason == SlotRefusal::Reason::kEmpty) return std::nullopt;
  const std::string backupPath = BackupPathOf(iniPath);
  const IniFile backup(backupPath);
  if (backup.Problem()) return std::nullopt;
  BackupOffer offer{s, {}};
  // offer.game starts as the running state, which supplies what a slot does not store.
  if (RestoreSlotFrom(offer.game, backup, refusal.slot)) return std::nullopt;
  offer.question = RefusalText(refusal) + "\n\n백업 파일에 이 칸의 게임이 남아 있습니다 (저장날짜 : " +
                   backup.ReadString(SlotSection(refusal.slot), "SaveTime", "") + ").\n" + backupPath +
                   "\n백업에서 불러올까요?";
  return offer;
}

}  // namespace zelvanta
