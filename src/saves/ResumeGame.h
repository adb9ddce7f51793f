#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "model/GameState.h"
#include "saves/SavedGame.h"

namespace zelvanta {

// The game being played is kept for the next start beside the five slots the
// players fill: as slot 0, section "Game0" of the same file, in the slots'
// form and written the same safe way. The save dialog never shows it.
constexpr int kResumeSlot = 0;

// A roll's end keeps the game after every so many rolls.
constexpr int kRollsBetweenKeeps = 3;

// Writes the game into the resume slot when it can be saved (a game set up
// and not over); otherwise forgets the kept one. Throws IniWriteError, the
// file then left as it was.
void KeepRunningGame(const GameState& s, const std::string& iniPath, std::time_t now);

// Marks the resume slot empty, when it holds a game. Throws IniWriteError.
void ForgetRunningGame(const std::string& iniPath);

// What is kept, for the offer to go on: "2024-03-05, 09:07 pm · 가람, 나래";
// nullopt when nothing is kept.
std::optional<std::string> KeptGameLine(const std::string& iniPath);

// Reads the kept game into s when it can go on, with the checks of
// RestoreSlot; otherwise s is untouched and the refusal says why.
std::optional<SlotRefusal> ResumeRunningGame(GameState& s, const std::string& iniPath);

// Warning text for a refused resume.
std::string ResumeRefusalText(const SlotRefusal& refusal);

}  // namespace zelvanta
