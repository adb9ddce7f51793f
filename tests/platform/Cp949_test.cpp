#include <gtest/gtest.h>

#include "platform/Cp949.h"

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
}

}  // namespace
}  // namespace zelvanta
