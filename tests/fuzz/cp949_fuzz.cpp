// Code-page conversion: whatever the bytes, a conversion either refuses or
// gives text that converts back to exactly the input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/Cp949.h"
#include "saves/PlayerName.h"

using zelvanta::Cp949ToUtf8;
using zelvanta::Cp949ToUtf8Lenient;
using zelvanta::IsAcceptablePlayerName;
using zelvanta::Utf8ToCp949;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // As UTF-8 from a name field: nothing may be dropped or changed on the way.
  if (const auto cp949 = Utf8ToCp949(bytes)) FUZZ_CHECK(Cp949ToUtf8(*cp949) == bytes);
  if (IsAcceptablePlayerName(bytes)) FUZZ_CHECK(Utf8ToCp949(bytes).has_value());

  // As CP949 from a file.
  const std::string shown = Cp949ToUtf8Lenient(bytes);
  if (const auto utf8 = Cp949ToUtf8(bytes)) {
    FUZZ_CHECK(shown == *utf8);
  } else {
    FUZZ_CHECK(shown.find('?') != std::string::npos);
  }
  // What is shown can always be stored again.
  FUZZ_CHECK(Utf8ToCp949(shown).has_value());
  return 0;
}
