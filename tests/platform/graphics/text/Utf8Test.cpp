/*
 * Checks the UTF-8 helpers on well-formed text and on malformed bytes. Decoding never fails
 * outright: a bad byte is read as one replacement character of length 1, and counting and
 * repairing follow the same rule. The last test covers combining marks, including a range that is
 * answered without consulting the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Utf8.h"

namespace {

// Length is the number of bytes consumed, which for malformed input is 1 even when more bytes
// follow.
struct TDecodeCase {
  std::string Text;
  char32_t Code;
  int Length;
  bool Valid;
};

TEST(Utf8Test, DecodesEachCharacterAndReadsEveryBadByteAsOneReplacement) {
  const TDecodeCase cases[] = {
      {"A", 'A', 1, true},
      {"\xC3\xA9", 0xE9, 2, true},
      {"\xE4\xB8\xAD", 0x4E2D, 3, true},
      {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
      {"\x80", ReplacementCharacter, 1, false},          // a continuation byte alone
      {"\xC3", ReplacementCharacter, 1, false},          // cut off at the end
      {"\xC3(", ReplacementCharacter, 1, false},         // cut off by an ASCII byte
      {"\xC0\xAF", ReplacementCharacter, 1, false},      // overlong '/'
      {"\xE0\x80\xAF", ReplacementCharacter, 1, false},  // overlong, three bytes
      {"\xED\xA0\x80", ReplacementCharacter, 1, false},  // a surrogate
      {"\xF4\x90\x80\x80", ReplacementCharacter, 1, false},  // beyond U+10FFFF
      {"\xFF", ReplacementCharacter, 1, false},
  };
  for (const TDecodeCase& c : cases) {
    const TCodePoint decoded = DecodeUtf8(c.Text, 0);
    EXPECT_EQ(static_cast<uint32_t>(decoded.Code), static_cast<uint32_t>(c.Code)) << c.Text;
    EXPECT_EQ(decoded.Length, c.Length) << c.Text;
    EXPECT_EQ(decoded.Valid, c.Valid) << c.Text;
    // Only valid input survives the way back: a replacement character would encode to its own
    // three bytes, not to the bad byte it stood for.
    if (c.Valid) {
      EXPECT_EQ(Utf8Of(c.Code), c.Text);
    }
  }
}

TEST(Utf8Test, CountsValidatesAndRepairs) {
  // The bytes E9, followed by "t", and C3, at the end, are both malformed. With C, a, f, é, the
  // space and t that makes 8 characters, and é taking two bytes puts the first bad one at offset
  // 6.
  const std::string mixed = "Caf\xC3\xA9 \xE9t\xC3";
  EXPECT_EQ(CodePointCount(mixed), 8u);
  EXPECT_EQ(FirstInvalidUtf8(mixed), 6u);
  EXPECT_TRUE(IsValidUtf8("Za\u017C\u00F3\u0142\u0107 \u4E2D\u6587"));
  EXPECT_EQ(ValidUtf8(mixed), "Caf\u00E9 \uFFFDt\uFFFD");
  EXPECT_TRUE(IsValidUtf8(ValidUtf8("\xFF\xFE\x80")));
  for (const char* one : {"^", "\u00B2", "\u2193", "\U0001F600"}) EXPECT_TRUE(IsOneCodePoint(one)) << one;
  // An "e" with a combining accent looks like one character but is two code points.
  for (const char* notOne : {"", "ab", "e\u0301", "\xC3", "\xE9"}) EXPECT_FALSE(IsOneCodePoint(notOne)) << notOne;
  // Within the eight bytes read at a time and in the tail after them.
  for (const char* ascii : {"", "plain", "exactly8", "nine byte", "sixteen bytes..."}) EXPECT_TRUE(IsAscii(ascii)) << ascii;
  // The second string has its only non-ASCII byte in ninth place, just after the first block of
  // eight.
  for (const char* beyond : {"\xE9", "eight by\xE9", "sixteen byte\xC3\xA9.", "\x80lead"}) EXPECT_FALSE(IsAscii(beyond)) << beyond;
}

TEST(Utf8Test, CombiningMarksAreTheMarksOfEveryScript) {
  for (const char32_t mark : {0x0301u, 0x0308u, 0x05B8u, 0x064Eu, 0x093Fu, 0x20DDu, 0x3099u, 0xFE0Fu, 0x1D167u})
    EXPECT_TRUE(IsCombiningMark(mark)) << static_cast<uint32_t>(mark);
  // Precomposed letters such as U+00E9 count as bases, although they show an accent.
  for (const char32_t base : {0x20u, 0x61u, 0xE9u, 0x0142u, 0x05D0u, 0x0627u, 0x4E2Du, 0x1F600u, 0x10FFFFu})
    EXPECT_FALSE(IsCombiningMark(base)) << static_cast<uint32_t>(base);
  // The span told apart inline holds no mark by the table either, and marks border it.
  for (char32_t c = FirstMarkFreeIdeographic; c < EndMarkFreeIdeographic; ++c)
    ASSERT_FALSE(IsCombiningMarkSlow(c)) << static_cast<uint32_t>(c);
  EXPECT_TRUE(IsCombiningMark(FirstMarkFreeIdeographic - 1));
  EXPECT_TRUE(IsCombiningMark(EndMarkFreeIdeographic));
}

}  // namespace
