/*
 * Measures and draws one caption line whose characters may switch to a lowered or raised smaller
 * font. Width, height and drawing run the same marker scan, so markers and escapes take no room
 * and are not painted; with the markup off, or for an empty text, they go straight to the canvas.
 * The marked-up heights and rows rest on the text heights ComputeCaptionSize stores, so that pass
 * has to come first.
 */
#include <cstdint>

#include "caption/CaptionImages.h"
#include "caption/MarkupScan.h"
#include "core/ComponentHelpers.h"
#include "render/KeptFace.h"

namespace {

// The distances may be set as high as int goes, so the sums are taken in 64 bits.
int WithMargin(int64_t value) { return SaturatedInt(value != 0 ? value + 1 : 0); }

}  // namespace

// A quoted marker reads as an ordinary character and does not count. The markup is scanned as if
// switched on, so callers check FAllowSubAndSuperChars first.
bool THalvane::HasSubOrSuperChars(const AnsiString& text, bool lookForSub, bool lookForSuper) {
  TMarkupScan scan(TMarkupMarkers::From(true, FEscapeChar, FSubChar, FSuperChar));
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    const TScanEvent event = scan.Feed(c);
    if (lookForSub && event == TScanEvent::SubMarker) return true;
    if (lookForSuper && event == TScanEvent::SuperMarker) return true;
    pos += static_cast<size_t>(c.Length);
  }
  return false;
}

bool THalvane::HasSubChars(const AnsiString& text) { return HasSubOrSuperChars(text, true, false); }

bool THalvane::HasSuperChars(const AnsiString& text) {
  return HasSubOrSuperChars(text, false, true);
}

int THalvane::CanvasTextWidth(const AnsiString& text) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  if (!FAllowSubAndSuperChars || text.empty()) return WithMargin(canvas.TextWidth(text));

  TScriptFont font(canvas, FSubFontSizeDiff, FSuperFontSizeDiff, FCaptionWidths);
  TPrefixMeasure measure(text, TMarkupMarkers::From(true, FEscapeChar, FSubChar, FSuperChar), font);
  measure.AdvanceTo(static_cast<int>(text.size()));
  return measure.Width();
}

int THalvane::CanvasTextHeight(const AnsiString& text) {
  if (!FAllowSubAndSuperChars || text.empty())
    return WithMargin(FBufferBitmap->Canvas().TextHeight(text));

  // Half of a small row overlaps the normal one, so only the rest adds height: with heights 21 and
  // 12 and a distance of 2, a line with sub characters takes 21 + 12 + 2 - 10 = 25, and 26 with
  // the margin.
  const int64_t halfHeight = FTextHeight / 2;
  int64_t height = FTextHeight;
  if (HasSubChars(text)) height += int64_t{FSubTextHeight} + FSubCharDist - halfHeight;
  if (HasSuperChars(text)) height += int64_t{FSuperTextHeight} + FSuperCharDist - halfHeight;
  return WithMargin(height);
}

void THalvane::CanvasTextOut(int x, int y, const AnsiString& text, int line) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  if (!FAllowSubAndSuperChars || text.empty()) {
    TextEngine::TTextImage* image = FCaptionImages && line >= 0 && static_cast<size_t>(line) < FCaptionImages->Lines.size()
                                        ? &FCaptionImages->Lines[static_cast<size_t>(line)]
                                        : nullptr;
    // Drawn through its image over a clear brush, a line writes within the image's extent.
    const bool imaged = TextEngine::CanvasTextOut(canvas, x, y, text, image);
    if (FKeptFace) {
      if (imaged && canvas.Brush().Style() == bsClear)
        FKeptFace->Note(image->Extent(x, y));
      else
        FKeptFace->NoteUnknown();
    }
    return;
  }
  if (FKeptFace) FKeptFace->NoteUnknown();

  const int64_t halfHeight = FTextHeight / 2;
  const int64_t superAllowance = int64_t{FSuperTextHeight} + FSuperCharDist - halfHeight;
  // Raised characters push the normal row down so that their own row starts at y: with the heights
  // above, 4 down, then 10 - 12 - 2 = -4 back up.
  const int64_t baseRow = HasSuperChars(text) ? y + superAllowance : y;
  // Indexed by TScriptMode, so the order must stay normal, sub, super.
  const int rowOf[] = {SaturatedInt(baseRow),
                       SaturatedInt(baseRow + (FTextHeight - halfHeight) + FSubCharDist),
                       SaturatedInt(baseRow + halfHeight - FSuperTextHeight - FSuperCharDist)};

  TScriptFont font(canvas, FSubFontSizeDiff, FSuperFontSizeDiff, FCaptionWidths);
  TMarkupScan scan(TMarkupMarkers::From(true, FEscapeChar, FSubChar, FSuperChar));
  int64_t pen = x;
  for (size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeUtf8(text, pos);
    const AnsiString bytes = text.substr(pos, static_cast<size_t>(c.Length));
    pos += static_cast<size_t>(c.Length);
    if (scan.Feed(c) != TScanEvent::Ordinary) continue;
    const TScriptMode mode = scan.Mode();
    const int width = font.CharWidth(mode, c, bytes);
    // CharWidth changes the font only when it has to measure, so the mode is selected here again
    // before drawing.
    font.Select(mode);
    canvas.TextOut(SaturatedInt(pen), rowOf[static_cast<int>(mode)], bytes);
    pen += width;
  }
}
