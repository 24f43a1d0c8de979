#include "core/ComponentHelpers.h"

// Any length is taken: an escape of other than one character turns quoting off.
void THalvane::SetEscapeChar(const AnsiString& Value) {
  if (StoreChanged(FEscapeChar, Value)) InternalRepaint();
}

void THalvane::SetSubChar(const AnsiString& Value) {
  if (Value.size() != 1) return;
  if (StoreChanged(FSubChar, Value)) InternalRepaint();
}

void THalvane::SetSuperChar(const AnsiString& Value) {
  if (Value.size() != 1) return;
  if (StoreChanged(FSuperChar, Value)) InternalRepaint();
}

// The reduced font size must stay 1 point or more.
void THalvane::SetSubFontSizeDiff(const int& Value) {
  if (Value < 1 || Value >= FBufferBitmap->Canvas().Font().Size()) return;
  if (StoreChanged(FSubFontSizeDiff, Value)) InternalRepaint();
}

void THalvane::SetSuperFontSizeDiff(const int& Value) {
  if (Value < 1 || Value >= FBufferBitmap->Canvas().Font().Size()) return;
  if (StoreChanged(FSuperFontSizeDiff, Value)) InternalRepaint();
}
