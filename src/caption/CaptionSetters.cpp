#include "core/PictureInputs.h"
#include "platform/graphics/Utf8.h"

// Any length is taken: an escape of other than one character turns quoting off. A character is
// a code point, so "exactly one" is one valid UTF-8 sequence, whatever its byte count.
void THalvane::SetEscapeChar(const AnsiString& Value) { StoreShown(FEscapeChar, Value); }

void THalvane::SetSubChar(const AnsiString& Value) {
  if (!IsOneCodePoint(Value)) return;
  StoreShown(FSubChar, Value);
}

void THalvane::SetSuperChar(const AnsiString& Value) {
  if (!IsOneCodePoint(Value)) return;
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
