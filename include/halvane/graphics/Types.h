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
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return ClampToInt(int64_t{Right} - Left); }
  int Height() const { return ClampToInt(int64_t{Bottom} - Top); }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  TRect Offset(int dx, int dy) const {
    return {ClampToInt(int64_t{Left} + dx), ClampToInt(int64_t{Top} + dy), ClampToInt(int64_t{Right} + dx),
            ClampToInt(int64_t{Bottom} + dy)};
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) { return {x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) {
  return {left, top, ClampToInt(int64_t{left} + width), ClampToInt(int64_t{top} + height)};
}
// The common part of two rectangles; an empty result may have any coordinates.
TRect IntersectRect(const TRect& a, const TRect& b);
// The smallest rectangle holding both; an empty rectangle adds nothing.
TRect UnionRect(const TRect& a, const TRect& b);
bool RectsOverlap(const TRect& a, const TRect& b);

// A set over a small enumeration (at most 32 members), as the classic `set of` types.
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (E m : members) FBits |= Bit(m);
  }
  constexpr bool Contains(E m) const { return (FBits & Bit(m)) != 0; }
  constexpr TSet& Include(E m) {
    FBits |= Bit(m);
    return *this;
  }
  constexpr TSet& Exclude(E m) {
    FBits &= ~Bit(m);
    return *this;
  }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr uint32_t Bits() const { return FBits; }
  static constexpr TSet FromBits(uint32_t bits) {
    TSet s;
    s.FBits = bits;
    return s;
  }
  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  static constexpr uint32_t Bit(E m) { return 1u << static_cast<unsigned>(m); }
  uint32_t FBits = 0;
};

// a * b / c with a 64-bit intermediate, rounded to the nearest integer with halves away
// from zero (2.5 gives 3, -2.5 gives -3); -1 when c is 0.
int MulDiv(int a, int b, int c);

// Remove leading or trailing characters whose code is 32 or less. In UTF-8 every byte of a
// longer character is 128 or more, so these are whole characters, never part of one.
AnsiString TrimLeft(const AnsiString& s);
AnsiString TrimRight(const AnsiString& s);
// Names in form files, class names and component names compare without regard to the case of
// ASCII letters.
bool SameText(std::string_view a, std::string_view b);
AnsiString LowerCase(const AnsiString& s);

// An ordered list of strings, as the class library's TStringList (unsorted).
class TStringList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  void Clear() { FItems.clear(); }
  int Add(const AnsiString& s) {
    FItems.push_back(s);
    return Count() - 1;
  }
  const AnsiString& Strings(int index) const { return FItems.at(static_cast<size_t>(index)); }
  void SetStrings(int index, const AnsiString& s) { FItems.at(static_cast<size_t>(index)) = s; }
  const std::vector<AnsiString>& Items() const { return FItems; }

 private:
  std::vector<AnsiString> FItems;
};
