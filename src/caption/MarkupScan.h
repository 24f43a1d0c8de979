#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Types.h>

enum class TScriptMode : uint8_t { Normal, Sub, Super };

// What one character is to the scan.
enum class TScanEvent : uint8_t { Ordinary, Escape, SubMarker, SuperMarker };

// The three markers as bytes; a marker property that is not exactly one character long matches
// nothing, and with the markup off nothing is a marker, so the same scan reads plain text too.
struct TMarkupMarkers {
  int Escape = -1;
  int Sub = -1;
  int Super = -1;

  static TMarkupMarkers From(bool allowed, const AnsiString& escape, const AnsiString& sub,
                             const AnsiString& super);
};

// The state of the markup scan between two characters, so that a scan can stop anywhere and go
// on later, or be copied to look ahead.
class TMarkupScan {
 public:
  explicit TMarkupScan(const TMarkupMarkers& markers) : FMarkers(markers) {}

  // Escape wins over sub and sub over super when two markers hold the same character.
  TScanEvent Feed(char c) {
    if (FQuoting) {
      FQuoting = false;
      return TScanEvent::Ordinary;
    }
    const int code = static_cast<unsigned char>(c);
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

// Widths of single characters in each mode for one font, learnt as they are first met; only the
// bits are cleared up front.
class TCharWidths {
 public:
  bool Known(TScriptMode mode, unsigned char c) const { return FKnown[Index(mode)][c]; }
  int Width(TScriptMode mode, unsigned char c) const { return FWidths[Index(mode)][c]; }
  void Learn(TScriptMode mode, unsigned char c, int width) {
    FWidths[Index(mode)][c] = width;
    FKnown[Index(mode)].set(c);
  }

 private:
  static size_t Index(TScriptMode mode) { return static_cast<size_t>(mode); }

  std::array<std::bitset<256>, 3> FKnown;
  std::array<std::array<int, 256>, 3> FWidths;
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
  int CharWidth(TScriptMode mode, char c);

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
class TPrefixMeasure {
 public:
  TPrefixMeasure(const AnsiString& text, const TMarkupMarkers& markers, TScriptFont& font)
      : FText(text), FScan(markers), FFont(font) {}

  int Length() const { return FLength; }
  // Takes characters up to `length`; never goes back.
  void AdvanceTo(int length);
  // The sum of the widths of the ordinary characters taken so far.
  int Sum() const { return FSum; }
  // The width of the prefix as measured on its own, with the 1 of a non-zero width.
  int Width() const { return WithMargin(FSum); }
  // The width of the prefix followed by "...", the dots read in the state the prefix ends in.
  int WidthWithEllipsis() const;

 private:
  static int WithMargin(int w) { return w != 0 ? w + 1 : 0; }

  const AnsiString& FText;
  TMarkupScan FScan;
  TScriptFont& FFont;
  int FLength = 0;
  int FSum = 0;
};
