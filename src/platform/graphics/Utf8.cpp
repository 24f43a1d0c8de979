/*
 * Decodes, encodes, checks, repairs and cuts UTF-8 text. The walks step by the length DecodeUtf8
 * reports; since an invalid byte has length 1, they move forward on any input and end. No state is
 * kept between calls.
 */
#include "platform/graphics/Utf8.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Only the lead byte is consumed, so the bytes after it are read again as possible leads: E2 41
// gives U+FFFD, then 'A'.
constexpr TCodePoint Invalid{ReplacementCharacter, 1, false};

}  // namespace

TCodePoint DecodeUtf8Slow(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  // C0 and C1 could only begin overlong forms, and F5 and above only values past U+10FFFF; these
  // and stray continuation bytes end in the last branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    smallest = 0x10000;
  } else {
    return Invalid;
  }
  // Must come before the loop, which reads length - 1 bytes past pos without checking the end.
  if (text.size() - pos < static_cast<size_t>(length)) return Invalid;
  for (int i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + static_cast<size_t>(i)]);
    if (!IsContinuation(c)) return Invalid;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (c & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
  // surrogate D800; F4 90 80 80 gives 0x110000.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Invalid;
  return {code, length, true};
}

void AppendUtf8(AnsiString& out, char32_t code) {
  // Replaced before encoding, so that what is appended is valid UTF-8 for any code.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = ReplacementCharacter;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

AnsiString Utf8Of(char32_t code) {
  AnsiString out;
  AppendUtf8(out, code);
  return out;
}

size_t FirstInvalidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    // ASCII, nearly all of a form file, eight bytes at a time.
    if (uint64_t eight = 0; pos + sizeof eight <= text.size()) {
      std::memcpy(&eight, text.data() + pos, sizeof eight);
      // The mask picks the top bit of each byte, so byte order does not matter. A block with a
      // byte above 0x7F advances by one decoded character, and then the next eight bytes are
      // tried.
      if ((eight & 0x8080808080808080ull) == 0) {
        pos += sizeof eight;
        continue;
      }
    }
    const TCodePoint c = DecodeUtf8(text, pos);
    if (!c.Valid) return pos;
    pos += static_cast<size_t>(c.Length);
  }
  return std::string_view::npos;
}

bool IsAscii(std::string_view text) {
  size_t pos = 0;
  // Eight bytes at a time: a form file is hundreds of kilobytes of ASCII.
  for (uint64_t eight = 0; pos + sizeof eight <= text.size(); pos += sizeof eight) {
    std::memcpy(&eight, text.data() + pos, sizeof eight);
    if (eight & 0x8080808080808080ull) return false;
  }
  for (; pos < text.size(); ++pos)
    if (static_cast<unsigned char>(text[pos]) >= 0x80) return false;
  return true;
}

AnsiString ValidUtf8(std::string_view text) {
  // Valid text is copied whole; only text with a fault is rebuilt character by character.
  if (IsValidUtf8(text)) return AnsiString(text);
  AnsiString out;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    if (c.Valid)
      out.append(text.substr(pos, static_cast<size_t>(c.Length)));
    else
      AppendUtf8(out, ReplacementCharacter);
    pos += static_cast<size_t>(c.Length);
  }
  return out;
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) pos += static_cast<size_t>(DecodeUtf8(text, pos).Length);
  return count;
}

bool IsOneCodePoint(std::string_view text) {
  if (text.empty()) return false;
  const TCodePoint c = DecodeUtf8(text, 0);
  return c.Valid && static_cast<size_t>(c.Length) == text.size();
}

// The first character is taken whatever it is, even a mark or an invalid byte; then marks are
// added until another character or an invalid byte. For 'e', U+0301, 'x' the offset goes from 0 to
// 1 to 3.
size_t NextCutPointSlow(std::string_view text, size_t pos) {
  pos += static_cast<size_t>(DecodeUtf8(text, pos).Length);
  while (pos < text.size()) {
    const TCodePoint next = DecodeUtf8(text, pos);
    if (!next.Valid || !IsCombiningMark(next.Code)) break;
    pos += static_cast<size_t>(next.Length);
  }
  return pos;
}

// Empty text gives just {0}; otherwise the offsets strictly increase.
std::vector<size_t> CutPoints(std::string_view text) {
  std::vector<size_t> points{0};
  for (size_t pos = 0; pos < text.size();) points.push_back(pos = NextCutPoint(text, pos));
  return points;
}
