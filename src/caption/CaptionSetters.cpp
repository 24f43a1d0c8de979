#include "core/PictureInputs.h"
#include "platform/graphics/Utf8.h"

// Any length is taken: an escape of other than one character turns quoting off. A character is
// a code point, so "exactly one" is one valid UTF-8 sequence, whatever its byte count.
void THalvane::SetEscapeChar(const AnsiString& value) { StoreRead(FEscapeChar, value); }

void THalvane::SetSubChar(const AnsiString& value) {
  if (!IsOneCodePoint(value)) return;
  StoreRead(FSubChar, value);
}

void THalvane::SetSuperChar(const AnsiString& value) {
  if (!IsOneCodePoint(value)) return;
  StoreRead(FSuperChar, value);
}

// The reduced font size must stay 1 point or more.
void THalvane::SetSubFontSizeDiff(int value) {
  if (value < 1 || value >= FBufferBitmap->Canvas().Font().Size()) return;
  StoreRead(FSubFontSizeDiff, value);
}

void THalvane::SetSuperFontSizeDiff(int value) {
  if (value < 1 || value >= FBufferBitmap->Canvas().Font().Size()) return;
  StoreRead(FSuperFontSizeDiff, value);
}
