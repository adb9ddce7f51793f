#include "platform/Ini.h"

#include <memory>

#include "platform/Cp949.h"
#include "platform/FileAccess.h"

namespace zelvanta {
namespace {

// CP949 trail bytes are 0x41-0x5A, 0x61-0x7A and 0x81-0xFE, so the bytes that
// give a line its shape ('\n', '\r', '=', '[', ']', ';', blanks) never occur
// inside a double-byte character and can be found in the raw bytes.
constexpr std::string_view kBlanks = " \t\r";

bool IsAscii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool FoldEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

// A byte-order mark some editors put first hides nothing: it is skipped when
// reading and kept when writing.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

size_t BodyStart(std::string_view content) { return content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0; }

// Compares a name as it stands in the file with the wanted UTF-8 name. Only
// names that both hold non-ASCII bytes need converting: a pure ASCII name can
// never equal one that is not.
bool NameMatches(std::string_view raw, std::string_view wanted) {
  const bool rawAscii = IsAscii(raw);
  if (rawAscii != IsAscii(wanted)) return false;
  if (rawAscii) return FoldEqual(raw, wanted);
  const auto decoded = Cp949ToUtf8(std::string(raw));
  return decoded && FoldEqual(*decoded, wanted);
}

// One line of the file: its bytes with the line break, and its text without.
struct Line {
  size_t begin = 0;
  size_t end = 0;  // after the line break
  bool hasLineBreak = false;
  std::string_view text;
  size_t lead = std::string_view::npos;  // the first non-blank byte of text
};

Line LineAt(std::string_view content, size_t pos) {
  Line line;
  line.begin = pos;
  const size_t newline = content.find('\n', pos);
  line.hasLineBreak = newline != std::string_view::npos;
  line.end = line.hasLineBreak ? newline + 1 : content.size();
  size_t textEnd = line.hasLineBreak ? newline : content.size();
  if (textEnd > pos && content[textEnd - 1] == '\r') --textEnd;
  line.text = content.substr(pos, textEnd - pos);
  line.lead = line.text.find_first_not_of(kBlanks);
  return line;
}

// The name between the brackets of a section line; nullopt for any other line.
std::optional<std::string_view> SectionName(const Line& line) {
  if (line.lead == std::string_view::npos || line.text[line.lead] != '[') return std::nullopt;
  const size_t close = line.text.find(']', line.lead);
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.text.substr(line.lead + 1, close - line.lead - 1));
}

// The '=' of a key line; npos for a blank line or a comment.
size_t EqualsOf(const Line& line) {
  if (line.lead == std::string_view::npos || line.text[line.lead] == ';') return std::string_view::npos;
  return line.text.find('=');
}

// A key line's value bytes: after the '=' and its blanks, up to the line break.
size_t ValueBegin(const Line& line, size_t equals) {
  const size_t value = line.text.find_first_not_of(" \t", equals + 1);
  return line.begin + (value == std::string_view::npos ? line.text.size() : value);
}

struct Location {
  bool section = false;
  // Just after the last non-blank line of the section (or its header).
  size_t sectionEnd = 0;
  bool sectionEndHasLineBreak = false;
  bool key = false;
  size_t valueBegin = 0;
  size_t valueEnd = 0;
};

// Finds the first section of that name and the first key of that name in it,
// as the game's INI files have always been read.
Location Locate(std::string_view content, std::string_view section, std::string_view key) {
  Location loc;
  bool inSection = false;
  for (size_t pos = BodyStart(content); pos < content.size();) {
    const Line line = LineAt(content, pos);
    pos = line.end;
    if (line.lead == std::string_view::npos) continue;
    if (const auto name = SectionName(line)) {
      if (inSection) break;
      if (NameMatches(*name, section)) {
        inSection = true;
        loc.section = true;
        loc.sectionEnd = line.end;
        loc.sectionEndHasLineBreak = line.hasLineBreak;
      }
      continue;
    }
    if (!inSection) continue;
    loc.sectionEnd = line.end;
    loc.sectionEndHasLineBreak = line.hasLineBreak;
    const size_t equals = EqualsOf(line);
    if (equals == std::string_view::npos) continue;
    if (NameMatches(Trim(line.text.substr(0, equals)), key)) {
      // A new value takes the place of the old one; the blanks before it stay.
      loc.key = true;
      loc.valueBegin = ValueBegin(line, equals);
      loc.valueEnd = line.begin + line.text.size();
      return loc;
    }
  }
  return loc;
}

// A name as IniFile looks it up: ASCII letters folded, other text decoded
// first; nullopt for a name no wanted name can match.
std::string FoldedName(std::string name) {
  for (char& c : name) c = FoldAscii(c);
  return name;
}

std::optional<std::string> LookupName(std::string_view raw) {
  if (IsAscii(raw)) return FoldedName(std::string(raw));
  auto decoded = Cp949ToUtf8(std::string(raw));
  if (!decoded) return std::nullopt;
  return FoldedName(std::move(*decoded));
}

std::string LimitText(std::string text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > kIniMaxText) {
      text.resize(i);
      break;
    }
  }
  return text;
}

bool HasControl(std::string_view s, bool allowTab) {
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && !(allowTab && c == '\t')) || u == 0x7F) return true;
  }
  return false;
}

std::string Encode(const std::string& file, const std::string& text) {
  auto raw = Utf8ToCp949(text);
  if (!raw) throw IniWriteError(file, "코드 페이지 949에 없는 글자가 들어 있어 저장할 수 없습니다.");
  return *raw;
}

std::string EncodeName(const std::string& file, const std::string& name, std::string_view forbidden) {
  if (name.empty() || Trim(name).size() != name.size() || HasControl(name, false) ||
      name.find_first_of(forbidden) != std::string::npos) {
    throw IniWriteError(file, "\"" + name + "\"은(는) 설정 파일의 이름으로 쓸 수 없습니다.");
  }
  return Encode(file, name);
}

std::string EncodeValue(const std::string& file, const std::string& value) {
  if (HasControl(value, true)) throw IniWriteError(file, "줄바꿈이나 제어 문자가 들어 있어 저장할 수 없습니다.");
  std::string raw = Encode(file, value);
  // Reading trims blanks and strips a pair of quotes, so such values go in quotes.
  if (!raw.empty() && (Trim(raw).size() != raw.size() || Unquote(raw).size() != raw.size())) {
    return '"' + raw + '"';
  }
  return raw;
}

std::string LineBreakOf(std::string_view content) {
  const size_t newline = content.find('\n');
  return newline != std::string_view::npos && newline > 0 && content[newline - 1] == '\r' ? "\r\n" : "\n";
}

bool LastLineIsBlank(std::string_view content) {
  if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
  const size_t newline = content.rfind('\n');
  const std::string_view last = newline == std::string_view::npos ? content : content.substr(newline + 1);
  return Trim(last).empty();
}

void ApplyWrite(std::string& content, const std::string& section, const std::string& key, const std::string& rawSection,
                const std::string& rawKey, const std::string& rawValue) {
  const Location loc = Locate(content, section, key);
  if (loc.key) {
    content.replace(loc.valueBegin, loc.valueEnd - loc.valueBegin, rawValue);
    return;
  }
  const std::string lineBreak = LineBreakOf(content);
  const std::string line = rawKey + "=" + rawValue + lineBreak;
  if (loc.section) {
    content.insert(loc.sectionEnd, loc.sectionEndHasLineBreak ? line : lineBreak + line);
    return;
  }
  if (content.size() > BodyStart(content)) {
    if (content.back() != '\n') content += lineBreak;
    if (!LastLineIsBlank(content)) content += lineBreak;
  }
  content += "[" + rawSection + "]" + lineBreak + line;
}

}  // namespace

IniWriteError::IniWriteError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason), file_(file), reason_(reason) {}

std::string IniWriteFailureText(const std::string& headline, const IniWriteError& error) {
  return headline + "\n" + error.file() + "\n" + error.reason();
}

std::optional<std::string> IniReadProblem(const std::string& file) { return IniFile(file).Problem(); }

std::optional<int32_t> ParseIniInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.starts_with("$")) {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  // Hexadecimal gives a 32-bit pattern ($FFFFFFFF is -1); decimal must fit as written.
  const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return std::nullopt;
  }
  const uint32_t bits = static_cast<uint32_t>(magnitude);
  return static_cast<int32_t>(negative ? 0u - bits : bits);
}

// The first key of each name in a section, with its raw value bytes.
struct IniFile::Section {
  std::unordered_map<std::string, std::string_view> values;
};

IniFile::IniFile() = default;
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile::IniFile(const std::string& path) {
  try {
    content_ = ReadWholeFile(path).value_or(std::string());
  } catch (const FileError& e) {
    problem_ = e.what();
  }
}

IniFile IniFile::FromContent(std::string content) {
  IniFile file;
  file.content_ = std::move(content);
  return file;
}

std::optional<std::string> IniFile::Value(const std::string& section, const std::string& key) const {
  const std::string folded = FoldedName(section);
  auto found = sections_.find(folded);
  if (found == sections_.end()) {
    // One pass finds the first section of the name and every key in it.
    auto index = std::make_unique<Section>();
    const std::string_view content = content_;
    bool inSection = false;
    for (size_t pos = BodyStart(content); pos < content.size();) {
      const Line line = LineAt(content, pos);
      pos = line.end;
      if (const auto name = SectionName(line)) {
        if (inSection) break;
        inSection = NameMatches(*name, section);
        continue;
      }
      const size_t equals = inSection ? EqualsOf(line) : std::string_view::npos;
      if (equals == std::string_view::npos) continue;
      if (auto name = LookupName(Trim(line.text.substr(0, equals)))) {
        const size_t value = ValueBegin(line, equals);
        index->values.emplace(std::move(*name), content.substr(value, line.begin + line.text.size() - value));
      }
    }
    found = sections_.emplace(folded, std::move(index)).first;
  }
  const auto value = found->second->values.find(FoldedName(key));
  if (value == found->second->values.end()) return std::nullopt;
  // A hand-edited value that cannot be decoded still reads as its text, never
  // as the fallback: a name must not turn silently into another.
  return StoredTextToUtf8(std::string(Unquote(Trim(value->second))));
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  const auto value = Value(section, key);
  const auto number = value ? ParseIniInteger(*value) : std::nullopt;
  return number ? *number != 0 : fallback;
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const {
  const auto value = Value(section, key);
  const auto number = value ? ParseIniInteger(*value) : std::nullopt;
  return number.value_or(fallback);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
  auto value = Value(section, key);
  return value ? LimitText(std::move(*value)) : fallback;
}

bool IniReadBool(const std::string& file, const std::string& section, const std::string& key, bool fallback) {
  return IniFile(file).ReadBool(section, key, fallback);
}

int32_t IniReadInteger(const std::string& file, const std::string& section, const std::string& key, int32_t fallback) {
  return IniFile(file).ReadInteger(section, key, fallback);
}

std::string IniReadString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& fallback) {
  return IniFile(file).ReadString(section, key, fallback);
}

void IniWriteBool(const std::string& file, const std::string& section, const std::string& key, bool value) {
  IniEdit edit(file);
  edit.WriteBool(section, key, value);
  edit.Commit();
}

void IniWriteInteger(const std::string& file, const std::string& section, const std::string& key, int32_t value) {
  IniEdit edit(file);
  edit.WriteInteger(section, key, value);
  edit.Commit();
}

void IniWriteString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) {
  IniEdit edit(file);
  edit.WriteString(section, key, value);
  edit.Commit();
}

IniEdit::IniEdit(std::string file) : file_(std::move(file)) {
  try {
    update_ = std::make_unique<FileUpdate>(file_);
  } catch (const FileError& e) {
    throw IniWriteError(file_, e.what());
  }
  content_ = update_->Content();
}

IniEdit::~IniEdit() = default;

void IniEdit::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniEdit::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniEdit::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string rawSection = EncodeName(file_, section, "]");
  const std::string rawKey = EncodeName(file_, key, "=");
  if (key.front() == '[' || key.front() == ';') {
    throw IniWriteError(file_, "\"" + key + "\"은(는) 설정 파일의 이름으로 쓸 수 없습니다.");
  }
  const std::string rawValue = EncodeValue(file_, value);
  ApplyWrite(content_, section, key, rawSection, rawKey, rawValue);
}

const std::string& IniEdit::Previous() const { return update_->Content(); }

void IniEdit::Commit(bool keepBackup) {
  try {
    update_->Replace(content_, keepBackup);
  } catch (const FileError& e) {
    throw IniWriteError(file_, e.what());
  }
}

}  // namespace zelvanta
