#pragma once

#include <cstdint>
#include <functional>

#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

constexpr int ScreenPixelsPerInch = 96;

// A font description, as the class library's TFont. The size lives in Height, in pixels:
// negative for the character height (the em), positive for the cell height (ascent plus
// descent). Size in points is derived from it at 96 pixels per inch, as the class library does:
// Size = -MulDiv(Height, 72, 96) and setting Size stores Height = -MulDiv(Size, 96, 72).
// Every change of an attribute calls OnChange once; Assign calls it once for the whole copy.
class TFont {
 public:
  TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const AnsiString& Name() const { return FName; }
  void SetName(const AnsiString& value);
  int Size() const;
  void SetSize(int value);
  int Height() const { return FHeight; }
  void SetHeight(int value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  uint8_t Charset() const { return FCharset; }
  void SetCharset(uint8_t value);

  void Assign(const TFont& source);
  bool SameAs(const TFont& other) const;

  std::function<void()> OnChange;

 private:
  void Changed();

  AnsiString FName;
  int FHeight;
  TFontStyles FStyle;
  TColor FColor;
  uint8_t FCharset;
};

constexpr uint8_t DEFAULT_CHARSET = 1;
