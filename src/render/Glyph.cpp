#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Halvane.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Raster.h"

namespace {

TBitmapInfoHeader DibHeader(int width, int height) {
  TBitmapInfoHeader info;
  info.biWidth = width;
  info.biHeight = height;
  info.biSizeImage = static_cast<uint32_t>(4 * static_cast<size_t>(width) * static_cast<size_t>(height));
  return info;
}

bool RectInside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// One axis of the part of the glyph within the region: from start, at most length long and not
// past the glyph's end. A start past the end leaves the part empty.
void CropStart(int64_t start, int length, int& from, int& to) {
  const int end = to;
  from = static_cast<int>(std::min<int64_t>(start, end));
  to = static_cast<int>(std::min<int64_t>(end, start + length));
}

}  // namespace

void THalvane::GetSubBitmap(TBitmap& Dest, const TRect& DestRect, TRect& SourceRect) {
  const int w = FBitmapWidth;
  const int h = FBitmap->Height();
  const THalvaneState shown = DisplayedState();

  SourceRect = Rect(0, 0, w, h);
  if (shown == stDown && FBitmapNumber >= bn3) {
    SourceRect = Rect(2 * w, 0, 3 * w, h);
  } else if (shown == stDisabled && FBitmapNumber >= bn2) {
    SourceRect = Rect(w, 0, 2 * w, h);
  }
  if (FHasFocus && FBitmapNumber == bn4 && shown == stUp) {
    SourceRect = Rect(3 * w, 0, 4 * w, h);
  }
  Dest.Canvas().CopyRect(DestRect, FBitmap->Canvas(), SourceRect);
}

// The class library's mask already marks exactly the pixels of the bitmap's transparent colour,
// whichever colour that is, so it is taken as it is.
void THalvane::ComputeMonoBitmap() {
  try {
    const int width = FBitmap->Width();
    const int height = FBitmap->Height();
    const std::unique_ptr<TBitmap> mask = FBitmap->MaskHandle();
    FMonoBitmap->SetSize(width, height);

    const TBitmapInfoHeader info = DibHeader(width, height);
    std::vector<uint32_t> bits(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (GetDIBits(*mask, 0, height, bits.data(), info, DIB_RGB_COLORS) != height) return;
    if (SetDIBits(*FMonoBitmap, 0, height, bits.data(), info, DIB_RGB_COLORS) != height) return;
    FMonoBitmapDirty = false;
  } catch (...) {
    // The paint goes on with the mask as it is; the next one tries again.
  }
}

void THalvane::DisplayBitmap(const TRect& Rect) {
  try {
    // In 64 bits: the caption block and the placement may lie as far off as int goes.
    int64_t width = 0, height = 0, left = 0, top = 0;
    if (FStretch) {
      width = Rect.Width();
      height = Rect.Height();
      left = Rect.Left;
      top = Rect.Top;
      if (FCaptionDisplay == cdBitmapLeft || FCaptionDisplay == cdBitmapRight) width -= FCaptionWidth;
      if (FCaptionDisplay == cdBitmapTop || FCaptionDisplay == cdBitmapBottom) height -= FCaptionHeight;
      if (FCaptionDisplay == cdBitmapRight) left += FCaptionWidth;
      if (FCaptionDisplay == cdBitmapBottom) top += FCaptionHeight;
    } else {
      width = FBitmapWidth;
      height = FBitmap->Height();
      TPoint placed;
      GetBitmapPos(Rect, placed);
      left = placed.X;
      top = placed.Y;
    }
    if (width <= 0 || height <= 0) return;
    // Whatever is drawn lies within the glyph's area, so a glyph wholly off the buffer shows
    // nothing; past this, its position and size are ints.
    if (left >= FBufferBitmap->Width() || top >= FBufferBitmap->Height() || left + width <= 0 ||
        top + height <= 0)
      return;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    TPoint pos = {static_cast<int>(left), static_cast<int>(top)};

    // The work images are kept from paint to paint: each step below writes every pixel that
    // reaches the buffer, so what they held before never shows.
    TBitmap& glyph = FGlyphWork;
    TBitmap& mask = FMaskWork;
    TBitmap& composite = FCompositeWork;
    glyph.SetSize(w, h);
    mask.SetSize(w, h);
    composite.SetSize(w, h);
    const TRect area = ::Rect(0, 0, w, h);
    TRect source;
    GetSubBitmap(glyph, area, source);
    if (FMonoBitmapDirty) ComputeMonoBitmap();
    // Where the mask has no pixels for the cell (it could not be built for this bitmap), the
    // work image shows white, as a new image would.
    if (!RectInside(source, ::Rect(0, 0, FMonoBitmap->Width(), FMonoBitmap->Height()))) {
      mask.Canvas().Brush().SetColor(clWhite);
      mask.Canvas().FillRect(area);
    }
    mask.Canvas().CopyRect(area, FMonoBitmap->Canvas(), source);
    composite.Canvas().CopyRect(area, FBufferBitmap->Canvas(), Bounds(pos.X, pos.Y, w, h));

    BitBlt(composite.Canvas(), 0, 0, w, h, mask.Canvas(), 0, 0, SRCAND);
    BitBlt(mask.Canvas(), 0, 0, w, h, mask.Canvas(), 0, 0, NOTSRCCOPY);
    BitBlt(glyph.Canvas(), 0, 0, w, h, mask.Canvas(), 0, 0, SRCAND);
    BitBlt(composite.Canvas(), 0, 0, w, h, glyph.Canvas(), 0, 0, SRCPAINT);

    // Only the top and left are cropped: past the right and bottom of Rect the glyph is drawn
    // whole.
    if (pos.X < Rect.Left || pos.Y < Rect.Top) {
      TRect part = ::Rect(0, 0, FBitmapWidth, FBitmap->Height());
      if (pos.Y < Rect.Top) CropStart(int64_t{Rect.Top} - pos.Y, Rect.Height(), part.Top, part.Bottom);
      if (pos.X < Rect.Left) CropStart(int64_t{Rect.Left} - pos.X, Rect.Width(), part.Left, part.Right);
      if (part.IsEmpty()) return;
      pos.X = std::max(pos.X, Rect.Left);
      pos.Y = std::max(pos.Y, Rect.Top);
      // Drawn straight from its place in the composite, which keeps its size for the next paint.
      FBufferBitmap->Canvas().CopyRect(Bounds(pos.X, pos.Y, part.Width(), part.Height()),
                                       composite.Canvas(), part);
      return;
    }

    FBufferBitmap->Canvas().Draw(pos.X, pos.Y, composite);
  } catch (...) {
    // This paint lacks the glyph; the caption and the look are still drawn.
  }
}
