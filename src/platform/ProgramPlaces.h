#pragma once

#include <filesystem>
#include <string>

namespace zelvanta {

// Where the game finds its pictures and cues and where it keeps Config.INI.
//
// A copy that carries image/ beside its program file (the build tree, a
// portable folder) uses that folder for everything while it may write there.
// An installed copy reads its pictures and cues from the installed data folder
// and keeps Config.INI in the player's own data folder, as does a portable copy
// in a folder it may not write.
struct ProgramPlaces {
  std::filesystem::path dataDir;     // holds image/ and wav/
  std::filesystem::path configFile;  // the Config.INI to read and write
  // A Config.INI beside the program that this start takes over into
  // configFile, because configFile does not exist yet; empty otherwise.
  std::filesystem::path adoptFrom;
  bool dataFound = false;  // false: no image/ in either folder (dataDir is then the program's folder)
};

ProgramPlaces FindProgramPlaces(const std::filesystem::path& programDir, const std::filesystem::path& installedDataDir,
                                const std::filesystem::path& userDir);

// Makes the folder of configFile and, when adoptFrom is set, copies that file
// there. The copy appears whole or not at all, never replaces a file already
// there, and the original is only read. Returns what went wrong, in Korean;
// empty when all went well.
std::string PrepareConfigFolder(const ProgramPlaces& places);

}  // namespace zelvanta
