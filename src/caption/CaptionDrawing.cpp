#include "core/Halvane.h"

void THalvane::DisplayCaption(const TRect& Rect) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  canvas.Brush().SetStyle(bsClear);

  TPoint pos;
  GetCaptionPos(Rect, pos);
  const bool glyph = !FBitmap->Empty();
  const bool beside =
      glyph && (FCaptionDisplay == cdBitmapLeft || FCaptionDisplay == cdBitmapRight);
  const int dx = glyph && FCaptionDisplay == cdBitmapLeft ? FCaptionToBitmapDist : 0;
  const int dy = glyph && FCaptionDisplay == cdBitmapTop ? FCaptionToBitmapDist : 0;
  const int textWidth = FCaptionWidth - (beside ? FCaptionToBitmapDist : 0);
  const int left = pos.X + dx;
  const bool disabled = DisplayedState() == stDisabled;

  int y = pos.Y + dy;
  for (const AnsiString& line : FCaptionLines->Items()) {
    const int w = CanvasTextWidth(line);
    int x = left;
    if (FAlignment == taRightJustify) x = left + textWidth - w;
    if (FAlignment == taCenter) x = left + (textWidth - w) / 2;

    canvas.Font().SetColor(Font().Color());
    if (disabled) {
      // Engraved: a light copy one pixel down and right under the grey text.
      canvas.Font().SetColor(clHighlightText);
      CanvasTextOut(x + 1, y + 1, line);
      canvas.Font().SetColor(clGrayText);
    }
    CanvasTextOut(x, y, line);
    y += CanvasTextHeight(line);
  }
}
