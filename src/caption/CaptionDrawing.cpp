#include <cstdint>

#include "caption/CaptionImages.h"
#include "caption/CaptionLayout.h"
#include "core/ComponentHelpers.h"

void THalvane::DisplayCaption(const TRect& rect) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  canvas.Brush().SetStyle(bsClear);

  TPoint pos;
  GetCaptionPos(rect, pos);
  const bool glyph = !FBitmap->Empty();
  const bool beside = glyph && Beside(FCaptionDisplay);
  const int64_t dx = glyph && FCaptionDisplay == cdBitmapLeft ? FCaptionToBitmapDist : 0;
  const int64_t dy = glyph && FCaptionDisplay == cdBitmapTop ? FCaptionToBitmapDist : 0;
  const int64_t textWidth = int64_t{FCaptionWidth} - (beside ? FCaptionToBitmapDist : 0);
  const int64_t left = pos.X + dx;
  const bool disabled = DisplayedState() == stDisabled;

  // The glyph distance may be set as high as int goes, so the positions are taken in 64 bits.

  if (!FCaptionImages) FCaptionImages = std::make_shared<TCaptionImages>();
  FCaptionImages->Lines.resize(static_cast<size_t>(FCaptionLines->Count()));

  // The layout pass measured the lines it cut, in the font they are drawn in: measuring them
  // again at every paint would lay out each line once more only to learn the same sizes.
  const size_t count = static_cast<size_t>(FCaptionLines->Count());
  const bool measured = FLastCaptionLayout && FLastCaptionLayout->LineWidths.size() == count &&
                        FLastCaptionLayout->LineHeights.size() == count;

  int64_t y = pos.Y + dy;
  int index = 0;
  for (const AnsiString& line : FCaptionLines->Items()) {
    const size_t at = static_cast<size_t>(index);
    const int w = measured ? FLastCaptionLayout->LineWidths[at] : CanvasTextWidth(line);
    int64_t x = left;
    if (FAlignment == taRightJustify) x = left + textWidth - w;
    if (FAlignment == taCenter) x = left + (textWidth - w) / 2;

    canvas.Font().SetColor(Font().Color());
    if (disabled) {
      // Engraved: a light copy one pixel down and right under the grey text.
      canvas.Font().SetColor(clHighlightText);
      CanvasTextOut(SaturatedInt(x + 1), SaturatedInt(y + 1), line, index);
      canvas.Font().SetColor(clGrayText);
    }
    CanvasTextOut(SaturatedInt(x), SaturatedInt(y), line, index);
    y += measured ? FLastCaptionLayout->LineHeights[at] : CanvasTextHeight(line);
    ++index;
  }
}
