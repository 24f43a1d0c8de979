#include "core/PictureInputs.h"
#include "platform/graphics/Utf8.h"

// Any length is taken: an escape of other than one character turns quoting off. A character is
// a code point, so "exactly one" is one valid UTF-8 sequence, whatever its byte count.
void THalvane::SetEscapeChar(const AnsiString& value) { StoreShown(FEscapeChar, value); }

void THalvane::SetSubChar(const AnsiString& value) {
  if (!IsOneCodePoint(value)) return;
  StoreShown(FSubChar, value);
}

void THalvane::SetSuperChar(const AnsiString& value) {
  if (!IsOneCodePoint(value)) return;
  StoreShown(FSuperChar, value);
}

// The reduced font size must stay 1 point or more.
void THalvane::SetSubFontSizeDiff(int value) {
  if (value < 1 || value >= FBufferBitmap->Canvas().Font().Size()) return;
  StoreShown(FSubFontSizeDiff, value);
}

void THalvane::SetSuperFontSizeDiff(int value) {
  if (value < 1 || value >= FBufferBitmap->Canvas().Font().Size()) return;
  StoreShown(FSuperFontSizeDiff, value);
}
