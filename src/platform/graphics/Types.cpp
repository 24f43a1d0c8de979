/*
 * Rectangle, scaled-integer and string helpers that share no state. Case and blanks are judged
 * byte by byte in ASCII, so the bytes of multi-byte UTF-8 characters pass through unchanged.
 */
#include <halvane/graphics/Types.h>

#include <algorithm>
#include <cstdint>

// Rectangles that do not meet give an inverted result: 0..2 and 5..8 become Left 5, Right 2.
TRect IntersectRect(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

// Without the early returns, the corners of an empty rectangle would stretch the union to wherever
// it lies.
TRect UnionRect(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

bool RectsOverlap(const TRect& a, const TRect& b) { return !IntersectRect(a, b).IsEmpty(); }

// Divides magnitudes and puts the sign back, so halves round away from zero: -5 * 1 / 2 is (5 + 1)
// / 2 = 3, then -3. A zero divisor and a result outside int both give -1, which a caller cannot
// tell from a real -1.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const uint64_t magnitude = static_cast<uint64_t>(product < 0 ? -product : product);
  const uint64_t divisor = static_cast<uint64_t>(c < 0 ? -static_cast<int64_t>(c) : c);
  const uint64_t rounded = (magnitude + divisor / 2) / divisor;
  const int64_t result = negative ? -static_cast<int64_t>(rounded) : static_cast<int64_t>(rounded);
  if (result > INT32_MAX || result < INT32_MIN) return -1;
  return static_cast<int>(result);
}

// The cast keeps bytes from 0x80 up from being negative where char is signed; they would then
// count as blanks and be trimmed.
static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

AnsiString TrimLeft(const AnsiString& s) {
  size_t first = 0;
  while (first < s.size() && IsBlank(s[first])) ++first;
  return s.substr(first);
}

AnsiString TrimRight(const AnsiString& s) {
  size_t end = s.size();
  while (end > 0 && IsBlank(s[end - 1])) --end;
  return s.substr(0, end);
}

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

AnsiString LowerCase(const AnsiString& s) {
  AnsiString lower = s;
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}
