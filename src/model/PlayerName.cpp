/*
 * Cuts UTF-8 text between characters to fit a name's fixed buffer.
 */
#include "model/PlayerName.h"

#include <algorithm>

namespace zelvanta {
namespace {

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

PlayerName::PlayerName(std::string_view utf8) {
  size_t end = 0;
  for (int characters = 0; end < utf8.size() && characters < kMaxPlayerNameLength; ++characters) {
    size_t next = end + 1;
    while (next < utf8.size() && Continues(utf8[next])) ++next;
    // Stray continuation bytes can make one step longer than four bytes, so counting characters
    // alone would not keep to the buffer.
    if (next > kCapacity) break;
    end = next;
  }
  std::copy_n(utf8.begin(), end, bytes_.begin());
  size_ = static_cast<uint8_t>(end);
}

}  // namespace zelvanta
