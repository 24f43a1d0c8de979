#include <halvane/core/Halvane.h>

// Any length is taken: an escape of other than one character turns quoting off.
void THalvane::SetEscapeChar(const AnsiString& Value) {
  if (Value == FEscapeChar) return;
  FEscapeChar = Value;
  InternalRepaint();
}

void THalvane::SetSubChar(const AnsiString& Value) {
  if (Value == FSubChar || Value.size() != 1) return;
  FSubChar = Value;
  InternalRepaint();
}

void THalvane::SetSuperChar(const AnsiString& Value) {
  if (Value == FSuperChar || Value.size() != 1) return;
  FSuperChar = Value;
  InternalRepaint();
}

// The reduced font size must stay 1 point or more.
void THalvane::SetSubFontSizeDiff(const int& Value) {
  if (Value == FSubFontSizeDiff || Value < 1 || Value >= FBufferBitmap->Canvas().Font().Size())
    return;
  FSubFontSizeDiff = Value;
  InternalRepaint();
}

void THalvane::SetSuperFontSizeDiff(const int& Value) {
  if (Value == FSuperFontSizeDiff || Value < 1 || Value >= FBufferBitmap->Canvas().Font().Size())
    return;
  FSuperFontSizeDiff = Value;
  InternalRepaint();
}
