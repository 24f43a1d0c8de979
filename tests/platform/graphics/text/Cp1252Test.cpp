/*
 * Checks Cp1252ToUnicode on sample bytes: those from 0x80 to 0x9F with a Windows character map to
 * it, and the rest keep their own value.
 */
#include <gtest/gtest.h>

#include "platform/graphics/text/Cp1252.h"

namespace {

TEST(Cp1252Test, HighControlRangeHoldsTheWindowsCharacters) {
  struct TCase {
    uint8_t Code;
    char32_t Unicode;
  };
  for (const TCase c : {TCase{0x80, U'\u20AC'}, TCase{0x85, U'\u2026'}, TCase{0x8A, U'\u0160'},
                        TCase{0x91, U'\u2018'}, TCase{0x96, U'\u2013'}, TCase{0x99, U'\u2122'},
                        TCase{0x9F, U'\u0178'}}) {
    // The cast makes a failure print the code as a number, not a character.
    EXPECT_EQ(Cp1252ToUnicode(c.Code), c.Unicode) << int(c.Code);
  }
}

TEST(Cp1252Test, OtherBytesAreLatin1AndUndefinedOnesStayControls) {
  for (int code : {0x00, 0x41, 0x7F, 0xA0, 0xE9, 0xFF, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_EQ(Cp1252ToUnicode(static_cast<uint8_t>(code)), static_cast<char32_t>(code)) << code;
  }
}

}  // namespace
