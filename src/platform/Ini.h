#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelvanta {

// INI files as the game keeps them: "[section]" lines open a section, "key=value"
// lines hold values, text is code page 949 on disk and UTF-8 in memory. Section
// and key names match with only the ASCII letters folded, so Hangul whose second
// byte looks like a letter (똠 and 똂) stays distinct. Every read opens the file,
// looks up one key and closes it again; nothing is cached. A leading UTF-8
// byte-order mark is skipped when reading and kept when writing.

class FileUpdate;

// A write that did not reach the file: the file system refused it, the file
// could not be read back first, or the text cannot be stored as one CP949 line.
// The file is left exactly as it was. The reason is in Korean, for players.
class IniWriteError : public std::runtime_error {
 public:
  IniWriteError(const std::string& file, const std::string& reason);
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

// What players read about a refused write: the headline (what did not
// happen), the file and the reason, one per line.
std::string IniWriteFailureText(const std::string& headline, const IniWriteError& error);

// Why a file that exists cannot be read (a folder, a pipe, no permission), in
// Korean; nullopt when it reads or does not exist. Reads of such a file give
// their fallbacks.
std::optional<std::string> IniReadProblem(const std::string& file);

// The key's value as an integer, not 0 meaning true; the fallback when the key
// is missing or not an integer.
bool IniReadBool(const std::string& file, const std::string& section, const std::string& key, bool fallback);
// Decimal, or hexadecimal after "0x", "0X" or "$"; the fallback when the key is
// missing or malformed.
int32_t IniReadInteger(const std::string& file, const std::string& section, const std::string& key, int32_t fallback);
// At most kIniMaxText characters; the fallback when the key is missing. Bytes
// of the value that are no CP949 character read as "?".
std::string IniReadString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& fallback);

// Each write creates the file, the section and the key as needed, changes only
// the value's line and replaces the file as a whole (see FileUpdate). Throws
// IniWriteError.
void IniWriteBool(const std::string& file, const std::string& section, const std::string& key, bool value);
void IniWriteInteger(const std::string& file, const std::string& section, const std::string& key, int32_t value);
void IniWriteString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value);

constexpr size_t kIniMaxText = 2047;

// The integer forms a value may take; nullopt when the text is none of them.
std::optional<int32_t> ParseIniInteger(std::string_view text);

// Many writes to one file applied to its content in memory, then stored with a
// single replacement. The result is byte for byte what the same writes made
// one by one would leave; if anything fails the file stays as it was. The
// file stays locked against other writers while the edit lives.
class IniEdit {
 public:
  // Reads the file's current content; a missing file starts empty. Throws
  // IniWriteError when the file cannot be read or written.
  explicit IniEdit(std::string file);
  ~IniEdit();
  IniEdit(const IniEdit&) = delete;
  IniEdit& operator=(const IniEdit&) = delete;

  // Throw IniWriteError for a name or text the file cannot hold.
  void WriteBool(const std::string& section, const std::string& key, bool value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

  // Replaces the file with the edited content. Throws IniWriteError.
  void Commit();

  const std::string& Content() const { return content_; }

 private:
  std::string file_;
  std::unique_ptr<FileUpdate> update_;
  std::string content_;  // raw CP949 bytes
};

}  // namespace zelvanta
