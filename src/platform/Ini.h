#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zelvanta {

// INI files as the game keeps them: "[section]" lines open a section, "key=value"
// lines hold values, text is code page 949 on disk and UTF-8 in memory. Section
// and key names match with only the ASCII letters folded, so Hangul whose second
// byte looks like a letter (똠 and 똂) stays distinct. A leading UTF-8
// byte-order mark is skipped when reading and kept when writing. Nothing is
// kept between operations: each one reads the file afresh.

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

// One reading of an INI file for one operation (a restore, the slot list):
// the file is read once and its sections are found as they are asked for.
class IniFile {
 public:
  // Reads the file. One that does not exist reads as empty, and so does one
  // that cannot be read, with Problem() saying why.
  explicit IniFile(const std::string& path);
  // Raw CP949 bytes already in memory.
  static IniFile FromContent(std::string content);
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  // Why the file could not be read (a folder, a pipe, no permission, too
  // large), in Korean; nullopt when it was read or does not exist.
  const std::optional<std::string>& Problem() const { return problem_; }

  bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const;
  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;

 private:
  struct Section;
  IniFile();
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;

  std::string content_;
  std::optional<std::string> problem_;
  // The sections asked for so far, by their name with the ASCII letters folded.
  mutable std::unordered_map<std::string, std::unique_ptr<Section>> sections_;
};

// Why a file that exists cannot be read, as IniFile::Problem; reads of such a
// file give their fallbacks.
std::optional<std::string> IniReadProblem(const std::string& file);

// Each of these reads the file for the one key. The key's value as an integer, not 0 meaning true; the fallback when
// the key is missing or not an integer.
bool IniReadBool(const std::string& file, const std::string& section, const std::string& key, bool fallback);
// Decimal, or hexadecimal after "0x", "0X" or "$"; the fallback when the key is
// missing or malformed.
int32_t IniReadInteger(const std::string& file, const std::string& section, const std::string& key, int32_t fallback);
// At most kIniMaxText characters; the fallback when the key is missing. What
// a save could not store again reads as "?" (see StoredTextToUtf8).
std::string IniReadString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& fallback);

// Each write creates the file, the section and the key as needed, changes only
// the value's line and replaces the file as a whole, keeping the previous one
// as the backup (see IniEdit). Throws IniWriteError.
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

  // Replaces the file with the edited content, keeping the previous content
  // as the backup beside it unless keepBackup is false (see
  // FileUpdate::Replace). Throws IniWriteError.
  void Commit(bool keepBackup = true);

  const std::string& Content() const { return content_; }
  // The file as it was read, raw.
  const std::string& Previous() const;

 private:
  std::string file_;
  std::unique_ptr<FileUpdate> update_;
  std::string content_;  // raw CP949 bytes
};

}  // namespace zelvanta
