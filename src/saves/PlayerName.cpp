#include "saves/PlayerName.h"

#include "platform/Cp949.h"

namespace zelvanta {

bool IsAcceptablePlayerName(const std::string& utf8) {
  int characters = 0;
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    if ((u & 0xC0) != 0x80) ++characters;
  }
  // Code page 949 has no C1 controls, so this also keeps those out.
  return characters <= kMaxPlayerNameLength && Utf8ToCp949(utf8).has_value();
}

}  // namespace zelvanta
