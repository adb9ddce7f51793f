#include "platform/Cp949.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace zelvanta {
namespace {

// One open converter per direction and thread: opening one costs far more
// than a conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of the input as it can; false when it stopped at bytes
  // that are no character, with `in` then advanced to them.
  bool Convert(const char*& in, size_t& inLeft, std::string& out) {
    if (!Ok()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char buffer[4096];
    while (inLeft > 0) {
      char* inPtr = const_cast<char*>(in);
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      in = inPtr;
      out.append(buffer, sizeof buffer - outLeft);
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

  std::optional<std::string> operator()(const std::string& text) {
    const char* in = text.data();
    size_t left = text.size();
    std::string out;
    if (!Convert(in, left, out)) return std::nullopt;
    return out;
  }

 private:
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

bool IsControl(unsigned char u) { return (u < 0x20 && u != '\t') || u == 0x7F; }

std::string WithoutControls(std::string text) {
  for (char& c : text) {
    if (IsControl(static_cast<unsigned char>(c))) c = '?';
  }
  return text;
}

// The length of the UTF-8 character starting at text[i]; 0 when none starts there.
size_t Utf8CharacterLength(const std::string& text, size_t i) {
  const auto u = static_cast<unsigned char>(text[i]);
  const size_t length = u < 0x80                 ? 1
                        : u >= 0xC2 && u <= 0xDF ? 2
                        : u >= 0xE0 && u <= 0xEF ? 3
                        : u >= 0xF0 && u <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool IsUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8CharacterLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

Converter& ToCp949() {
  thread_local Converter converter("CP949", "UTF-8");
  return converter;
}

Converter& ToUtf8() {
  thread_local Converter converter("UTF-8", "CP949");
  return converter;
}

}  // namespace

std::optional<std::string> Utf8ToCp949(const std::string& utf8) {
  auto cp949 = ToCp949()(utf8);
  // glibc drops some characters without a word (the tag characters
  // U+E0000-U+E007F); reading the result back catches those and any like them.
  if (!cp949 || ToUtf8()(*cp949) != utf8) return std::nullopt;
  return cp949;
}

std::optional<std::string> Cp949ToUtf8(const std::string& cp949) { return ToUtf8()(cp949); }

std::string Cp949ToUtf8Lenient(const std::string& cp949) {
  const char* in = cp949.data();
  size_t left = cp949.size();
  std::string out;
  while (left > 0 && !ToUtf8().Convert(in, left, out)) {
    out += '?';
    // glibc may report an unassigned pair at the very end after taking it.
    if (left == 0) break;
    ++in;
    --left;
  }
  return out;
}

std::string StoredTextToUtf8(const std::string& raw) {
  // Numbers and time stamps, most of a file, need no converter.
  if (std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return WithoutControls(raw);
  }
  if (auto text = Cp949ToUtf8(raw)) return WithoutControls(std::move(*text));
  if (!IsUtf8(raw)) return WithoutControls(Cp949ToUtf8Lenient(raw));
  std::string out;
  for (size_t i = 0; i < raw.size();) {
    const size_t length = Utf8CharacterLength(raw, i);
    const std::string character = raw.substr(i, length);
    const bool storable = !(length == 1 && IsControl(static_cast<unsigned char>(raw[i]))) && Utf8ToCp949(character);
    out += storable ? character : "?";
    i += length;
  }
  return out;
}

}  // namespace zelvanta
