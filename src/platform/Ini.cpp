#include "platform/Ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/Cp949.h"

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

std::optional<std::string> Decode(std::string_view raw) {
  if (IsAscii(raw)) return std::string(raw);
  return Cp949ToUtf8(std::string(raw));
}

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
  size_t pos = 0;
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

// 0 when the whole file was read, else the errno of the failure.
int ReadWholeFile(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  } else {
    out.clear();
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        out.append(buffer, static_cast<size_t>(n));
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        error = errno;
        break;
      }
    }
  }
  ::close(fd);
  return error;
}

std::optional<std::string> ReadValue(const std::string& file, const std::string& section, const std::string& key) {
  std::string content;
  if (ReadWholeFile(file, content) != 0) return std::nullopt;
  const Location loc = Locate(content, section, key);
  if (!loc.key) return std::nullopt;
  const std::string_view raw = std::string_view(content).substr(loc.valueBegin, loc.valueEnd - loc.valueBegin);
  return Decode(Unquote(Trim(raw)));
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

std::string Encode(const std::string& file, const std::string& text, const char* what) {
  auto raw = Utf8ToCp949(text);
  if (!raw) throw IniWriteError(file, std::string(what) + " cannot be written in code page 949");
  return *raw;
}

std::string EncodeName(const std::string& file, const std::string& name, const char* what, std::string_view forbidden) {
  if (name.empty() || Trim(name).size() != name.size() || HasControl(name, false) ||
      name.find_first_of(forbidden) != std::string::npos) {
    throw IniWriteError(file, std::string(what) + " \"" + name + "\" cannot be written as an INI name");
  }
  return Encode(file, name, what);
}

std::string EncodeValue(const std::string& file, const std::string& value) {
  if (HasControl(value, true)) throw IniWriteError(file, "a value holds a line break or control character");
  std::string raw = Encode(file, value, "a value");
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
  if (!content.empty()) {
    if (content.back() != '\n') content += lineBreak;
    if (!LastLineIsBlank(content)) content += lineBreak;
  }
  content += "[" + rawSection + "]" + lineBreak + line;
}

[[noreturn]] void ThrowErrno(const std::string& file, const char* step, int error) {
  throw IniWriteError(file, std::string(step) + ": " + std::strerror(error));
}

// Writes the new content to a file beside the old one, syncs it and renames it
// over, so after a crash the file is wholly old or wholly new. The folder is
// not synced as well: that would only make a finished save outlive a power cut
// and doubles the time a save takes.
void ReplaceFile(const std::string& file, const std::string& content) {
  static std::atomic<unsigned> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = file + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) ThrowErrno(file, "cannot create a file beside it", errno);

  const auto fail = [&](const char* step) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    ThrowErrno(file, step, error);
  };
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  std::string_view rest = content;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno != EINTR) fail("cannot write");
    if (n > 0) rest.remove_prefix(static_cast<size_t>(n));
  }
  if (::fsync(fd) != 0) fail("cannot flush");
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail("cannot close");
  if (::rename(temp.c_str(), file.c_str()) != 0) fail("cannot replace");
}

}  // namespace

IniWriteError::IniWriteError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason), file_(file) {}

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
  const int error = ReadWholeFile(file_, content_);
  if (error == ENOENT || error == ENOTDIR) {
    content_.clear();
  } else if (error != 0) {
    ThrowErrno(file_, "cannot read", error);
  }
}

void IniEdit::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniEdit::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniEdit::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string rawSection = EncodeName(file_, section, "section", "]");
  const std::string rawKey = EncodeName(file_, key, "key", "=");
  if (key.front() == '[' || key.front() == ';') throw IniWriteError(file_, "key \"" + key + "\" reads as no key");
  const std::string rawValue = EncodeValue(file_, value);
  ApplyWrite(content_, section, key, rawSection, rawKey, rawValue);
}

void IniEdit::Commit() const { ReplaceFile(file_, content_); }

}  // namespace zelvanta
