#include <cstdint>

#include "caption/MarkupScan.h"
#include "core/ComponentHelpers.h"

namespace {

// The distances may be set as high as int goes, so the sums are taken in 64 bits.
int WithMargin(int64_t value) { return SaturatedInt(value != 0 ? value + 1 : 0); }

}  // namespace

bool THalvane::HasSubOrSuperChars(const AnsiString& Text, bool LookForSub,
                                  bool LookForSuper) {
  TMarkupScan scan(TMarkupMarkers::From(true, FEscapeChar, FSubChar, FSuperChar));
  for (size_t pos = 0; pos < Text.size();) {
    const TCodePoint c = DecodeUtf8(Text, pos);
    const TScanEvent event = scan.Feed(c);
    if (LookForSub && event == TScanEvent::SubMarker) return true;
    if (LookForSuper && event == TScanEvent::SuperMarker) return true;
    pos += static_cast<size_t>(c.Length);
  }
  return false;
}

bool THalvane::HasSubChars(const AnsiString& Text) { return HasSubOrSuperChars(Text, true, false); }

bool THalvane::HasSuperChars(const AnsiString& Text) {
  return HasSubOrSuperChars(Text, false, true);
}

int THalvane::CanvasTextWidth(const AnsiString& Text) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  if (!FAllowSubAndSuperChars || Text.empty()) return WithMargin(canvas.TextWidth(Text));

  TScriptFont font(canvas, FSubFontSizeDiff, FSuperFontSizeDiff, FCaptionWidths);
  TPrefixMeasure measure(Text, TMarkupMarkers::From(true, FEscapeChar, FSubChar, FSuperChar), font);
  measure.AdvanceTo(static_cast<int>(Text.size()));
  return measure.Width();
}

int THalvane::CanvasTextHeight(const AnsiString& Text) {
  if (!FAllowSubAndSuperChars || Text.empty())
    return WithMargin(FBufferBitmap->Canvas().TextHeight(Text));

  const int64_t halfHeight = FTextHeight / 2;
  int64_t height = FTextHeight;
  if (HasSubChars(Text)) height += int64_t{FSubTextHeight} + FSubCharDist - halfHeight;
  if (HasSuperChars(Text)) height += int64_t{FSuperTextHeight} + FSuperCharDist - halfHeight;
  return WithMargin(height);
}

void THalvane::CanvasTextOut(int X, int Y, const AnsiString& Text) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  if (!FAllowSubAndSuperChars || Text.empty()) {
    canvas.TextOut(X, Y, Text);
    return;
  }

  const int64_t halfHeight = FTextHeight / 2;
  const int64_t superAllowance = int64_t{FSuperTextHeight} + FSuperCharDist - halfHeight;
  const int64_t baseRow = HasSuperChars(Text) ? Y + superAllowance : Y;
  const int rowOf[] = {SaturatedInt(baseRow),
                       SaturatedInt(baseRow + (FTextHeight - halfHeight) + FSubCharDist),
                       SaturatedInt(baseRow + halfHeight - FSuperTextHeight - FSuperCharDist)};

  TScriptFont font(canvas, FSubFontSizeDiff, FSuperFontSizeDiff, FCaptionWidths);
  TMarkupScan scan(TMarkupMarkers::From(true, FEscapeChar, FSubChar, FSuperChar));
  int64_t pen = X;
  for (size_t pos = 0; pos < Text.size();) {
    const TCodePoint c = DecodeUtf8(Text, pos);
    const AnsiString bytes = Text.substr(pos, static_cast<size_t>(c.Length));
    pos += static_cast<size_t>(c.Length);
    if (scan.Feed(c) != TScanEvent::Ordinary) continue;
    const TScriptMode mode = scan.Mode();
    const int width = font.CharWidth(mode, c, bytes);
    font.Select(mode);
    canvas.TextOut(SaturatedInt(pen), rowOf[static_cast<int>(mode)], bytes);
    pen += width;
  }
}
