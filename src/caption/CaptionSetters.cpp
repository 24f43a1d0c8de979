#include "core/PictureInputs.h"

// Any length is taken: an escape of other than one character turns quoting off.
void THalvane::SetEscapeChar(const AnsiString& Value) { StoreShown(FEscapeChar, Value); }

void THalvane::SetSubChar(const AnsiString& Value) {
  if (Value.size() != 1) return;
  StoreShown(FSubChar, Value);
}

void THalvane::SetSuperChar(const AnsiString& Value) {
  if (Value.size() != 1) return;
  StoreShown(FSuperChar, Value);
}

// The reduced font size must stay 1 point or more.
void THalvane::SetSubFontSizeDiff(int Value) {
  if (Value < 1 || Value >= FBufferBitmap->Canvas().Font().Size()) return;
  StoreShown(FSubFontSizeDiff, Value);
}

void THalvane::SetSuperFontSizeDiff(int Value) {
  if (Value < 1 || Value >= FBufferBitmap->Canvas().Font().Size()) return;
  StoreShown(FSuperFontSizeDiff, Value);
}
