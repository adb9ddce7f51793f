#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace zelvanta {

constexpr int kMaxPlayerNameLength = 20;  // characters

// A player's name, held inside the game state without allocating, so a copy
// of the game (a computer looks ahead on thousands) costs no more than its
// bytes. UTF-8 of at most kMaxPlayerNameLength characters: a longer text is
// cut at the last whole character that fits.
class PlayerName {
 public:
  PlayerName() = default;
  PlayerName(std::string_view utf8);  // NOLINT: a name is written as text
  PlayerName(const char* utf8) : PlayerName(std::string_view(utf8)) {}
  PlayerName(const std::string& utf8) : PlayerName(std::string_view(utf8)) {}

  std::string_view view() const { return {bytes_.data(), size_}; }
  std::string str() const { return std::string(view()); }
  operator std::string() const { return str(); }  // NOLINT: read as text wherever text is wanted
  bool empty() const { return size_ == 0; }

  friend bool operator==(const PlayerName& a, const PlayerName& b) { return a.view() == b.view(); }
  friend std::string operator+(const PlayerName& a, std::string_view b) { return a.str().append(b); }
  friend std::string operator+(std::string a, const PlayerName& b) { return a.append(b.view()); }
  friend std::ostream& operator<<(std::ostream& out, const PlayerName& name) { return out << name.view(); }

 private:
  static constexpr size_t kCapacity = 4 * kMaxPlayerNameLength;  // UTF-8 takes up to 4 bytes a character
  std::array<char, kCapacity> bytes_{};
  uint8_t size_ = 0;
};

}  // namespace zelvanta
