/*
 * Keeps the running game in slot 0 through the ordinary slot functions, and clears that slot once
 * there is no game to go on with.
 */
#include "saves/ResumeGame.h"

#include "platform/Ini.h"

namespace zelvanta {

void KeepRunningGame(const GameState& s, const std::string& iniPath, std::time_t now) {
  if (HasGameToSave(s)) {
    WriteSlot(s, iniPath, kResumeSlot, now);
  } else {
    ForgetRunningGame(iniPath);
  }
}

void ForgetRunningGame(const std::string& iniPath) {
  // An empty slot, or a file that cannot be read, is left alone rather than rewritten.
  if (KeptGameLine(iniPath)) ClearSlot(iniPath, kResumeSlot);
}

std::optional<std::string> KeptGameLine(const std::string& iniPath) {
  if (IniReadProblem(iniPath)) return std::nullopt;
  const std::string saveTime = SlotCaption(iniPath, kResumeSlot);
  if (saveTime == kEmptySlotMarker) return std::nullopt;
  GameState kept;
  ReadSlot(kept, iniPath, kResumeSlot);
  std::string names;
  // ReadSlot checks no ranges, so kMaxPlayers bounds the index: a stored count of 7 still gives
  // three names.
  for (int p = 1; p <= kMaxPlayers && p <= kept.playerCount; ++p) names += (p > 1 ? ", " : "") + kept.playerName[p];
  return saveTime + " · " + names;
}

std::optional<SlotRefusal> ResumeRunningGame(GameState& s, const std::string& iniPath) {
  return RestoreSlot(s, iniPath, kResumeSlot);
}

std::string ResumeRefusalText(const SlotRefusal& refusal) {
  return RefusalText(refusal, "지난번에 하던 게임을 이어할 수 없습니다.", "이어할 게임이 없습니다.");
}

}  // namespace zelvanta
