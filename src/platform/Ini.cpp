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

struct Location {
  bool section = false;
  // Just after the last non-blank line of the section (or its header).
  size_t sectionEnd = 0;
  bool sectionEndHasLineBreak = false;
  bool key = false;
  // The key line's value bytes: after the '=' and its blanks, up to the line break.
  size_t valueBegin = 0;
  size_t valueEnd = 0;
};

// Finds the first section of that name and the first key of that name in it,
// as the game's INI files have always been read.
Location Locate(std::string_view content, std::string_view section, std::string_view key) {
  Location loc;
  bool inSection = false;
  size_t pos = BodyStart(content);
  while (pos < content.size()) {
    const size_t newline = content.find('\n', pos);
    const bool hasLineBreak = newline != std::string_view::npos;
    const size_t end = hasLineBreak ? newline + 1 : content.size();
    size_t textEnd = hasLineBreak ? newline : content.size();
    if (textEnd > pos && content[textEnd - 1] == '\r') --textEnd;
    const std::string_view text = content.substr(pos, textEnd - pos);
    const size_t begin = pos;
    pos = end;

    const size_t lead = text.find_first_not_of(kBlanks);
    if (lead == std::string_view::npos) continue;
    if (text[lead] == '[') {
      const size_t close = text.find(']', lead);
      if (close != std::string_view::npos) {
        if (inSection) break;
        if (NameMatches(Trim(text.substr(lead + 1, close - lead - 1)), section)) {
          inSection = true;
          loc.section = true;
          loc.sectionEnd = end;
          loc.sectionEndHasLineBreak = hasLineBreak;
        }
        continue;
      }
    }
    if (!inSection) continue;
    loc.sectionEnd = end;
    loc.sectionEndHasLineBreak = hasLineBreak;
    if (text[lead] == ';') continue;
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    if (NameMatches(Trim(text.substr(0, equals)), key)) {
      // A new value takes the place of the old one; the blanks before it stay.
      const size_t value = text.find_first_not_of(" \t", equals + 1);
      loc.key = true;
      loc.valueBegin = begin + (value == std::string_view::npos ? text.size() : value);
      loc.valueEnd = begin + text.size();
      return loc;
    }
  }
  return loc;
}

std::optional<std::string> ReadValue(const std::string& file, const std::string& section, const std::string& key) {
  std::optional<std::string> content;
  try {
    content = ReadWholeFile(file);
  } catch (const FileError&) {
  }
  if (!content) return std::nullopt;
  const Location loc = Locate(*content, section, key);
  if (!loc.key) return std::nullopt;
  const std::string_view raw = std::string_view(*content).substr(loc.valueBegin, loc.valueEnd - loc.valueBegin);
  // A hand-edited value CP949 cannot decode still reads as its text, never as
  // the fallback: a name must not turn silently into another.
  std::string text(Unquote(Trim(raw)));
  return IsAscii(text) ? text : Cp949ToUtf8Lenient(text);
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

std::optional<std::string> IniReadProblem(const std::string& file) {
  try {
    ReadWholeFile(file);
  } catch (const FileError& e) {
    return e.what();
  }
  return std::nullopt;
}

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

bool IniReadBool(const std::string& file, const std::string& section, const std::string& key, bool fallback) {
  const auto value = ReadValue(file, section, key);
  const auto number = value ? ParseIniInteger(*value) : std::nullopt;
  return number ? *number != 0 : fallback;
}

int32_t IniReadInteger(const std::string& file, const std::string& section, const std::string& key, int32_t fallback) {
  const auto value = ReadValue(file, section, key);
  const auto number = value ? ParseIniInteger(*value) : std::nullopt;
  return number.value_or(fallback);
}

std::string IniReadString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& fallback) {
  auto value = ReadValue(file, section, key);
  return value ? LimitText(std::move(*value)) : fallback;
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

void IniEdit::Commit() {
  try {
    update_->Replace(content_);
  } catch (const FileError& e) {
    throw IniWriteError(file_, e.what());
  }
}

}  // namespace zelvanta
