#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <halvane/graphics/Types.h>

// AnsiString holds UTF-8. A character is a code point; bytes that do not form one (a stray
// continuation byte, a cut-off sequence, an overlong form, a surrogate, a value beyond U+10FFFF)
// are one character each, read as U+FFFD, so that any string can be walked, measured and drawn.

struct TCodePoint {
  char32_t Code = 0;
  int Length = 1;  // bytes taken, 1 to 4
  bool Valid = true;
};

constexpr char32_t ReplacementCharacter = 0xFFFD;

TCodePoint DecodeUtf8Slow(std::string_view text, size_t pos);

// The character that starts at byte `pos` (< text.size()).
inline TCodePoint DecodeUtf8(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1, true};
  return DecodeUtf8Slow(text, pos);
}

void AppendUtf8(AnsiString& out, char32_t code);
AnsiString Utf8Of(char32_t code);

// The byte offset of the first byte that is not part of a valid character, or npos.
size_t FirstInvalidUtf8(std::string_view text);
inline bool IsValidUtf8(std::string_view text) { return FirstInvalidUtf8(text) == std::string_view::npos; }
// The text with every invalid byte replaced by U+FFFD: what reaches JSON, window titles and logs.
AnsiString ValidUtf8(std::string_view text);

// How many characters the text holds.
size_t CodePointCount(std::string_view text);
// The text is exactly one character, a valid one.
bool IsOneCodePoint(std::string_view text);

// Unicode's combining marks (general category M): they belong to the character before them, so a
// line is never cut in front of one.
bool IsCombiningMark(char32_t code);

// Where text may be cut without splitting a character or parting a base character from the
// combining marks after it: 0, then the byte offset after each such piece, the last being the
// text's size. A mark at the very start is a piece of its own.
std::vector<size_t> CutPoints(std::string_view text);
