/*
 * Holds a font's name, height, style, colour and charset and reports real changes. Setters drop an
 * equal value, otherwise store it and then call Changed, so the handler already reads the new
 * state. The point size is derived from the height, not stored.
 */
#include <halvane/graphics/Font.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int DefaultFontHeight = -11;  // 8 points at 96 pixels per inch

// -value without the overflow of negating the smallest int.
int Negated(int value) {
  return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value;
}

}  // namespace

TFont::TFont()
    : FName("Tahoma"),
      FHeight(DefaultFontHeight),
      FStyle(),
      FColor(clWindowText),
      FCharset(DEFAULT_CHARSET) {}

void TFont::Changed() {
  if (OnChange) OnChange();
}

void TFont::SetName(const AnsiString& value) {
  if (value == FName) return;
  FName = value;
  Changed();
}

// Height -11 at 96 pixels per inch gives 8.25, so 8 points; a positive height gives a negative
// size.
int TFont::Size() const { return Negated(MulDiv(FHeight, 72, ScreenPixelsPerInch)); }

void TFont::SetSize(int value) { SetHeight(Negated(MulDiv(value, ScreenPixelsPerInch, 72))); }

void TFont::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed();
}

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TFont::SetCharset(uint8_t value) {
  if (value == FCharset) return;
  FCharset = value;
  Changed();
}

void TFont::Assign(const TFont& source) {
  if (&source == this || SameAs(source)) return;
  // OnChange is not copied: this font keeps its own handler, called once after all five fields are
  // set.
  FName = source.FName;
  FHeight = source.FHeight;
  FStyle = source.FStyle;
  FColor = source.FColor;
  FCharset = source.FCharset;
  Changed();
}

bool TFont::SameAs(const TFont& other) const {
  return FName == other.FName && FHeight == other.FHeight && FStyle == other.FStyle &&
         FColor == other.FColor && FCharset == other.FCharset;
}
