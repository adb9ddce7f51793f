// INI reading and writing on hostile files. The input is one byte choosing
// what stands at the file's place (a file, nothing, a pipe, a folder, a link
// to a file), three lines naming a section, a key and a value to write, and
// the file's bytes.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "platform/Ini.h"

namespace {

namespace fs = std::filesystem;
using zelvanta::fuzzing::FuzzFolder;

enum Kind { kFile, kMissing, kPipe, kFolder, kLink, kKinds };

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads stop at 2047 characters.
std::string Limited(const std::string& utf8) {
  size_t characters = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++characters > zelvanta::kIniMaxText) {
      return utf8.substr(0, i);
    }
  }
  return utf8;
}

bool HasAsciiLetter(const std::string& s) {
  for (const char c : s) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  }
  return false;
}

bool FoldEqual(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const FuzzFolder& folder = FuzzFolder::Get();
  folder.Clear();
  const std::string file = folder.File("Config.INI");

  const Kind kind = static_cast<Kind>(data[0] % kKinds);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::string section, key, value;
  std::getline(in, section);
  std::getline(in, key);
  std::getline(in, value);
  const std::string content(std::istreambuf_iterator<char>(in), {});

  switch (kind) {
    case kFile:
      WriteBytes(file, content);
      break;
    case kMissing:
      break;
    case kPipe:
      FUZZ_CHECK(::mkfifo(file.c_str(), 0600) == 0);
      break;
    case kFolder:
      fs::create_directory(file);
      break;
    case kLink:
      fs::create_directory(folder.File("real"));
      WriteBytes(folder.File("real/Store.INI"), content);
      fs::create_symlink(folder.File("real/Store.INI"), file);
      break;
    case kKinds:
      break;
  }
  const bool readable = kind == kFile || kind == kLink;
  const std::string target = kind == kLink ? folder.File("real/Store.INI") : file;
  const size_t entries = folder.Entries();

  // Reads never hang and never fail: what cannot be read gives the fallbacks.
  const int32_t speed = zelvanta::IniReadInteger(file, "Main", "Speed", -7);
  const std::string other = zelvanta::IniReadString(file, "Main", "Speed", "-");
  zelvanta::IniReadBool(file, section, key, true);
  FUZZ_CHECK(zelvanta::IniReadProblem(file).has_value() == (kind == kPipe || kind == kFolder));
  if (!readable) FUZZ_CHECK(speed == -7);

  const std::string before = readable ? ReadBytes(target) : std::string();
  // The previous file, kept beside the name the game uses.
  const std::string backup = folder.File("Config.INI.bak");
  try {
    zelvanta::IniWriteString(file, section, key, value);
  } catch (const zelvanta::IniWriteError& e) {
    FUZZ_CHECK(e.file() == file);
    if (readable) FUZZ_CHECK(ReadBytes(target) == before);
    FUZZ_CHECK(folder.Entries() == entries || (folder.Entries() == entries + 1 && ReadBytes(backup) == before));
    if (kind == kPipe || kind == kFolder) FUZZ_CHECK(!HasAsciiLetter(e.reason()));
    return 0;
  }
  FUZZ_CHECK(readable || kind == kMissing);
  FUZZ_CHECK(folder.Entries() == (kind == kMissing ? 1 : entries + 1));
  if (readable) FUZZ_CHECK(ReadBytes(backup) == before);
  FUZZ_CHECK(kind != kLink || fs::is_symlink(file));
  if (kind == kLink) {
    FUZZ_CHECK(std::distance(fs::directory_iterator(folder.File("real")), fs::directory_iterator()) == 1);
  }

  // The value reads back as written; the other key is untouched; a leading
  // byte-order mark stays.
  FUZZ_CHECK(zelvanta::IniReadString(file, section, key, "\x01") == Limited(value));
  if (!(FoldEqual(section, "Main") && FoldEqual(key, "Speed"))) {
    FUZZ_CHECK(zelvanta::IniReadString(file, "Main", "Speed", "-") == other);
  }
  if (before.starts_with("\xEF\xBB\xBF")) FUZZ_CHECK(ReadBytes(target).starts_with("\xEF\xBB\xBF"));
  return 0;
}
