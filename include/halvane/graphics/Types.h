#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text; a character is a code point (platform/graphics/Utf8.h walks them).
using AnsiString = std::string;

// A coordinate sum or difference taken in 64 bits, held at the edge of int where it passes it:
// positions and sizes may each be as large as int goes, and no surface is ever that large.
inline int ClampToInt(int64_t value) {
  return static_cast<int>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

// A point, in pixels.
struct TPoint {
  int X = 0;  // horizontal, growing to the right
  int Y = 0;  // vertical, growing downwards
  // Equal when both coordinates are.
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive.
struct TRect {
  int Left = 0;    // the first column inside
  int Top = 0;     // the first row inside
  int Right = 0;   // the first column past the right edge
  int Bottom = 0;  // the first row past the bottom edge

  //@{
  // Right - Left and Bottom - Top, held at the edge of int; negative when the rectangle is
  // inverted.
  int Width() const { return ClampToInt(int64_t{Right} - Left); }
  int Height() const { return ClampToInt(int64_t{Bottom} - Top); }
  //@}
  // True when it holds no pixel: zero or negative width or height.
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // True when the pixel (x, y) lies inside: Left and Top included, Right and Bottom not.
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  // The rectangle moved by dx columns and dy rows, each coordinate held at the edge of int.
  TRect Offset(int dx, int dy) const {
    return {ClampToInt(int64_t{Left} + dx), ClampToInt(int64_t{Top} + dy), ClampToInt(int64_t{Right} + dx),
            ClampToInt(int64_t{Bottom} + dy)};
  }
  // Equal when all four coordinates are (so two empty rectangles may differ).
  friend bool operator==(const TRect&, const TRect&) = default;
};

//@{
// A point, or a rectangle from its four edges, or (Bounds) from its top-left corner and size.
inline TPoint Point(int x, int y) { return {x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) {
  return {left, top, ClampToInt(int64_t{left} + width), ClampToInt(int64_t{top} + height)};
}
//@}
// The common part of two rectangles; an empty result may have any coordinates.
TRect IntersectRect(const TRect& a, const TRect& b);
// The smallest rectangle holding both; an empty rectangle adds nothing.
TRect UnionRect(const TRect& a, const TRect& b);
// True when the two share a pixel.
bool RectsOverlap(const TRect& a, const TRect& b);

// A set over a small enumeration (at most 32 members), as the classic `set of` types.
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  // The set holding members; TSet{} is the empty set.
  constexpr TSet(std::initializer_list<E> members) {
    for (E m : members) FBits |= Bit(m);
  }
  // True when m is in the set.
  constexpr bool Contains(E m) const { return (FBits & Bit(m)) != 0; }
  // Adds m (nothing when it is in already) and returns the set, so that calls chain.
  constexpr TSet& Include(E m) {
    FBits |= Bit(m);
    return *this;
  }
  // Takes m out (nothing when it is not in) and returns the set.
  constexpr TSet& Exclude(E m) {
    FBits &= ~Bit(m);
    return *this;
  }
  // True when no member is in the set.
  constexpr bool Empty() const { return FBits == 0; }
  //@{
  // The set as form files and the property table store it, bit n for the enumerator of value n;
  // FromBits makes the set from such bits.
  constexpr uint32_t Bits() const { return FBits; }
  static constexpr TSet FromBits(uint32_t bits) {
    TSet s;
    s.FBits = bits;
    return s;
  }
  //@}
  // Equal when they hold the same members.
  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  static constexpr uint32_t Bit(E m) { return 1u << static_cast<unsigned>(m); }
  uint32_t FBits = 0;
};

// a * b / c with a 64-bit intermediate, rounded to the nearest integer with halves away
// from zero (2.5 gives 3, -2.5 gives -3); -1 when c is 0.
int MulDiv(int a, int b, int c);

//@{
// Remove leading or trailing characters whose code is 32 or less. In UTF-8 every byte of a
// longer character is 128 or more, so these are whole characters, never part of one.
AnsiString TrimLeft(const AnsiString& s);
AnsiString TrimRight(const AnsiString& s);
//@}
// Names in form files, class names and component names compare without regard to the case of
// ASCII letters.
bool SameText(std::string_view a, std::string_view b);
// s with its ASCII letters in lower case; other characters stay as they are.
AnsiString LowerCase(const AnsiString& s);

// An ordered list of strings, as the class library's TStringList (unsorted).
class TStringList {
 public:
  // The number of strings.
  int Count() const { return static_cast<int>(FItems.size()); }
  // Removes every string.
  void Clear() { FItems.clear(); }
  // Appends s and returns its index.
  int Add(const AnsiString& s) {
    FItems.push_back(s);
    return Count() - 1;
  }
  //@{
  // Reads or replaces the string at index, 0 to Count() - 1; std::out_of_range outside.
  const AnsiString& Strings(int index) const { return FItems.at(static_cast<size_t>(index)); }
  void SetStrings(int index, const AnsiString& s) { FItems.at(static_cast<size_t>(index)) = s; }
  //@}
  // Every string, in order.
  const std::vector<AnsiString>& Items() const { return FItems; }

 private:
  std::vector<AnsiString> FItems;
};
