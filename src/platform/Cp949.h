#pragma once

#include <optional>
#include <string>

namespace zelvanta {

// Code page 949 is how the game's texts are stored on disk; in memory they are
// UTF-8. Both conversions fail (nullopt) rather than guess at a character.
std::optional<std::string> Utf8ToCp949(const std::string& utf8);
std::optional<std::string> Cp949ToUtf8(const std::string& cp949);

}  // namespace zelvanta
