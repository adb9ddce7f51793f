#pragma once

#include <optional>
#include <string>

namespace zelvanta {

// Code page 949 is how the game's texts are stored on disk; in memory they are
// UTF-8. Both conversions fail (nullopt) rather than guess at a character:
// a text converts only when it reads back exactly as it was.
std::optional<std::string> Utf8ToCp949(const std::string& utf8);
std::optional<std::string> Cp949ToUtf8(const std::string& cp949);

// Code page 949 to UTF-8 for showing a hand-edited text: every byte that is no
// part of a character becomes "?", so the text stays recognisable.
std::string Cp949ToUtf8Lenient(const std::string& cp949);

// A value as a file holds it, for showing and for saving again: code page 949
// as the game writes it, or UTF-8 where an editor saved the file so. What a
// save could not store again reads as "?": a byte that is no character, a
// control character other than the tab, a character code page 949 lacks.
std::string StoredTextToUtf8(const std::string& raw);

}  // namespace zelvanta
