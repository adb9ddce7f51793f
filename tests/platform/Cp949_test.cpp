#include "platform/Cp949.h"

#include <gtest/gtest.h>

namespace zelvanta {
namespace {

TEST(Cp949, RoundTripsHangulWhoseSecondByteIsAnAsciiLetter) {
  // 똠 is 0x8C 0x63 and 똂 0x8C 0x43: the second bytes read as 'c' and 'C'.
  const auto bytes = Utf8ToCp949("똠똂 Player 1");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, std::string("\x8c\x63\x8c\x43 Player 1"));
  EXPECT_EQ(Cp949ToUtf8(*bytes), "똠똂 Player 1");
  EXPECT_EQ(Utf8ToCp949("수성")->size(), 4u);
}

TEST(Cp949, RefusesWhatItCannotHold) {
  EXPECT_FALSE(Utf8ToCp949("emoji \xF0\x9F\x9A\x80"));
  EXPECT_FALSE(Utf8ToCp949("\xff broken"));
  EXPECT_FALSE(Cp949ToUtf8("\x8c"));
  // The tag characters U+E0000 to U+E007F, which a converter may drop unseen.
  for (unsigned tag = 0xE0000; tag <= 0xE007F; ++tag) {
    const std::string utf8 = {'A', '\xF3', static_cast<char>(0x80 | (tag >> 12 & 0x3F)),
                              static_cast<char>(0x80 | (tag >> 6 & 0x3F)), static_cast<char>(0x80 | (tag & 0x3F))};
    EXPECT_FALSE(Utf8ToCp949(utf8)) << std::hex << tag;
  }
}

TEST(Cp949, LenientReadingShowsBytesThatAreNoCharacterAsQuestionMarks) {
  EXPECT_EQ(Cp949ToUtf8Lenient("\xb1\xe8\xff\xc3\xb6 Kim\x80"), "김?철 Kim?");
  EXPECT_EQ(Cp949ToUtf8Lenient("\x8c\x63\x8c"), "똠?");
  EXPECT_EQ(Cp949ToUtf8Lenient(""), "");
  EXPECT_EQ(Cp949ToUtf8Lenient("%\xa2\xe8"), "%?");  // an unassigned pair the converter swallows
}

}  // namespace
}  // namespace zelvanta
