#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Types.h>
#include "platform/graphics/Utf8.h"

enum class TScriptMode : uint8_t { Normal, Sub, Super };

// What one character is to the scan.
enum class TScanEvent : uint8_t { Ordinary, Escape, SubMarker, SuperMarker };

// The three markers as code points; a marker property that is not exactly one character long
// matches nothing, and with the markup off nothing is a marker, so the same scan reads plain text
// too. A byte that is not UTF-8 is never a marker.
struct TMarkupMarkers {
  int64_t Escape = -1;
  int64_t Sub = -1;
  int64_t Super = -1;

  static TMarkupMarkers From(bool allowed, const AnsiString& escape, const AnsiString& sub,
                             const AnsiString& super);
};

// The state of the markup scan between two characters, so that a scan can stop anywhere and go
// on later, or be copied to look ahead.
class TMarkupScan {
 public:
  explicit TMarkupScan(const TMarkupMarkers& markers) : FMarkers(markers) {}

  // Escape wins over sub and sub over super when two markers hold the same character.
  TScanEvent Feed(const TCodePoint& c) {
    if (FQuoting) {
      FQuoting = false;
      return TScanEvent::Ordinary;
    }
    const int64_t code = c.Valid ? static_cast<int64_t>(c.Code) : -2;
    if (code == FMarkers.Escape) {
      FQuoting = true;
      return TScanEvent::Escape;
    }
    if (code == FMarkers.Sub) {
      FMode = FMode == TScriptMode::Sub ? TScriptMode::Normal : TScriptMode::Sub;
      return TScanEvent::SubMarker;
    }
    if (code == FMarkers.Super) {
      FMode = FMode == TScriptMode::Super ? TScriptMode::Normal : TScriptMode::Super;
      return TScanEvent::SuperMarker;
    }
    return TScanEvent::Ordinary;
  }

  TScriptMode Mode() const { return FMode; }
  // The last character fed was an escape that still waits for the character it quotes.
  bool Quoting() const { return FQuoting; }

 private:
  TMarkupMarkers FMarkers;
  TScriptMode FMode = TScriptMode::Normal;
  bool FQuoting = false;
};

// Widths of single characters in each mode for one font, learnt as they are first met. Codes
// below 256 sit in tables whose bits alone are cleared up front; others in a small open-addressed
// table that allocates nothing until a first one is met.
class TCharWidths {
 public:
  // The width, or -1 while not known.
  int Find(TScriptMode mode, char32_t c) const {
    if (c < 256) return FKnown[Index(mode)][c] ? FWidths[Index(mode)][c] : -1;
    if (FOthers.empty()) return -1;
    const uint32_t key = Key(mode, c);
    for (size_t i = Slot(key);; i = (i + 1) & (FOthers.size() - 1)) {
      if (FOthers[i].first == key) return FOthers[i].second;
      if (FOthers[i].first == 0) return -1;
    }
  }
  void Learn(TScriptMode mode, char32_t c, int width);

 private:
  static size_t Index(TScriptMode mode) { return static_cast<size_t>(mode); }
  // Never 0, which marks a free slot: code points fit in 21 bits.
  static uint32_t Key(TScriptMode mode, char32_t c) {
    return ((static_cast<uint32_t>(c) << 2) | static_cast<uint32_t>(Index(mode))) + 1;
  }
  size_t Slot(uint32_t key) const { return (key * 2654435761u) & (FOthers.size() - 1); }
  void Insert(uint32_t key, int width);

  std::array<std::bitset<256>, 3> FKnown;
  std::array<std::array<int, 256>, 3> FWidths;
  std::vector<std::pair<uint32_t, int>> FOthers;  // a power of two of slots, at most half full
  size_t FOthersCount = 0;
};

// The canvas font at the size of each mode. The normal mode is the font exactly as it was found
// (a point size does not always give back the pixel height it came from), and the font is put
// back so when this goes out of scope. Character widths go to `widths` when given, which must
// belong to the same font and size differences, else to a table of this object's own.
class TScriptFont {
 public:
  TScriptFont(TCanvas& canvas, int subFontSizeDiff, int superFontSizeDiff,
              TCharWidths* widths = nullptr);
  ~TScriptFont();
  TScriptFont(const TScriptFont&) = delete;
  TScriptFont& operator=(const TScriptFont&) = delete;

  TCanvas& Canvas() { return FCanvas; }
  void Select(TScriptMode mode);
  // The width of the character `c`, whose bytes are `bytes`.
  int CharWidth(TScriptMode mode, const TCodePoint& c, std::string_view bytes);

 private:
  TCanvas& FCanvas;
  int FBaseHeight;
  std::array<int, 3> FSizes;
  TScriptMode FSelected = TScriptMode::Normal;
  TCharWidths FOwnWidths;
  TCharWidths& FWidths;
};

// The width of a growing prefix of one text, taken a character at a time: the scan state and the
// running sum are carried along, so a prefix one character longer costs one character more.
// Lengths are in bytes and always fall between characters.
class TPrefixMeasure {
 public:
  TPrefixMeasure(const AnsiString& text, const TMarkupMarkers& markers, TScriptFont& font)
      : FText(text), FScan(markers), FFont(font) {}

  int Length() const { return FLength; }
  // Takes characters up to byte `length`; never goes back.
  void AdvanceTo(int length);
  // Takes the next character with the combining marks after it: up to the next cut point.
  void AdvancePiece();
  // The sum of the widths of the ordinary characters taken so far.
  int Sum() const { return FSum; }
  // The width of the prefix as measured on its own, with the 1 of a non-zero width.
  int Width() const { return WithMargin(FSum); }
  // The width of the prefix followed by "...", the dots read in the state the prefix ends in.
  int WidthWithEllipsis() const;

 private:
  static int WithMargin(int w) { return w != 0 ? w + 1 : 0; }
  void Take(const TCodePoint& c, size_t at);

  const AnsiString& FText;
  TMarkupScan FScan;
  TScriptFont& FFont;
  int FLength = 0;
  int FSum = 0;
};
