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

// The character that starts at byte `pos` (< text.size()). One and two bytes, and three outside
// the surrogates, are read here; the rest, and every fault, out of line.
inline TCodePoint DecodeUtf8(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1, true};
  const size_t left = text.size() - pos;
  if (lead >= 0xC2 && lead <= 0xDF && left >= 2) {
    const auto c1 = static_cast<unsigned char>(text[pos + 1]);
    if ((c1 & 0xC0) == 0x80) return {static_cast<char32_t>(((lead & 0x1F) << 6) | (c1 & 0x3F)), 2, true};
  } else if (lead >= 0xE1 && lead <= 0xEC && left >= 3) {
    const auto c1 = static_cast<unsigned char>(text[pos + 1]);
    const auto c2 = static_cast<unsigned char>(text[pos + 2]);
    if ((c1 & 0xC0) == 0x80 && (c2 & 0xC0) == 0x80)
      return {static_cast<char32_t>(((lead & 0x0F) << 12) | ((c1 & 0x3F) << 6) | (c2 & 0x3F)), 3, true};
  }
  return DecodeUtf8Slow(text, pos);
}

void AppendUtf8(AnsiString& out, char32_t code);
AnsiString Utf8Of(char32_t code);

// The byte offset of the first byte that is not part of a valid character, or npos.
size_t FirstInvalidUtf8(std::string_view text);
inline bool IsValidUtf8(std::string_view text) { return FirstInvalidUtf8(text) == std::string_view::npos; }
// Whether every byte is ASCII (below 0x80).
bool IsAscii(std::string_view text);
// The text with every invalid byte replaced by U+FFFD: what reaches JSON, window titles and logs.
AnsiString ValidUtf8(std::string_view text);

// How many characters the text holds.
size_t CodePointCount(std::string_view text);
// The text is exactly one character, a valid one.
bool IsOneCodePoint(std::string_view text);

// Unicode's combining marks (general category M): they belong to the character before them, so a
// line is never cut in front of one. Below U+0300 there are none; the rest of the basic plane is
// looked up in a table of bits, the planes above it among ranges.
// Kana after the voicing marks, the ideographs and Yi hold none either, so text in those scripts
// is told apart inline.
constexpr char32_t FirstMarkFreeIdeographic = 0x309B;
constexpr char32_t EndMarkFreeIdeographic = 0xA66F;
bool IsCombiningMarkSlow(char32_t code);
inline bool IsCombiningMark(char32_t code) {
  return code >= 0x300 && (code < FirstMarkFreeIdeographic || code >= EndMarkFreeIdeographic) &&
         IsCombiningMarkSlow(code);
}

// Where text may be cut without splitting a character or parting a base character from the
// combining marks after it: the byte offset after the piece that starts at `pos` (< size), that
// is the character there with the marks that follow it. A mark at the very start is a piece of
// its own, with the marks after it.
size_t NextCutPointSlow(std::string_view text, size_t pos);
inline size_t NextCutPoint(std::string_view text, size_t pos) {
  // Marks start at U+0300, whose first byte is 0xCC: ASCII before a smaller byte is a piece by
  // itself, and ASCII before a character read inline is one unless that character is a mark.
  if (static_cast<unsigned char>(text[pos]) < 0x80) {
    if (pos + 1 == text.size() || static_cast<unsigned char>(text[pos + 1]) < 0xCC) return pos + 1;
    const TCodePoint next = DecodeUtf8(text, pos + 1);
    if (!next.Valid || !IsCombiningMark(next.Code)) return pos + 1;
  }
  return NextCutPointSlow(text, pos);
}
// Every cut point: 0, then NextCutPoint after each piece, the last being the text's size.
std::vector<size_t> CutPoints(std::string_view text);
