#pragma once

#include <cstdint>
#include <functional>

#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

// Bold and italic pick the face; underline and strike-out draw a bar over the text.
enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// Any combination of the styles; empty for a regular face.
using TFontStyles = TSet<TFontStyle>;

// The resolution Size and Height convert at.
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

  //@{
  // The family, found through fontconfig (its closest match when the system lacks it); default
  // "Tahoma".
  const AnsiString& Name() const { return FName; }
  void SetName(const AnsiString& value);
  //@}
  //@{
  // The size in points, derived from Height; default 8.
  int Size() const;
  void SetSize(int value);
  //@}
  //@{
  // The size in pixels, negative for the em, positive for the cell; default -11.
  int Height() const { return FHeight; }
  void SetHeight(int value);
  //@}
  //@{
  // Default empty (regular).
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles value);
  //@}
  //@{
  // The text colour; default clWindowText.
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  //@}
  //@{
  // The character set a form file names, kept and written back; text is UTF-8 whatever it says.
  // Default DEFAULT_CHARSET.
  uint8_t Charset() const { return FCharset; }
  void SetCharset(uint8_t value);
  //@}

  // Copies every attribute of source (not OnChange); nothing happens when they are the same.
  void Assign(const TFont& source);
  // True when every attribute equals other's.
  bool SameAs(const TFont& other) const;

  // Called after each change, never for a setter given the value the font has.
  std::function<void()> OnChange;

 private:
  void Changed();

  AnsiString FName;
  int FHeight;
  TFontStyles FStyle;
  TColor FColor;
  uint8_t FCharset;
};

// The character set of a font that names none in particular.
constexpr uint8_t DEFAULT_CHARSET = 1;
