#include <halvane/core/Halvane.h>

void THalvane::InternalRepaint() {
  FInternalRefresh = true;
  Repaint();
}

void THalvane::ForceRefresh() {
  const bool autoRefresh = FAutoRefresh;
  FAutoRefresh = true;
  InternalRepaint();
  FAutoRefresh = autoRefresh;
}

void THalvane::CMFontChanged(TMessage& /*Message*/) {
  TFont& bufferFont = FBufferBitmap->Canvas().Font();
  const int previousSize = bufferFont.Size();
  bufferFont.Assign(Font());
  const auto acceptable = [this](int size) { return size > FSubFontSizeDiff && size > FSuperFontSizeDiff; };
  // Restoring a size that is itself unacceptable would bounce between the two sizes for ever.
  if (!acceptable(bufferFont.Size()) && acceptable(previousSize)) {
    Font().SetSize(previousSize);
    bufferFont.SetSize(previousSize);
  }
  InternalRepaint();
}

void THalvane::CMTextChanged(TMessage& /*Message*/) {
  const AnsiString text = GetText();
  const AnsiString trimmed = TrimRight(TrimLeft(text));
  if (trimmed != text) SetText(trimmed);
  InternalRepaint();
}
