#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>

#include <halvane/core/Halvane.h>
#include "core/ComponentHelpers.h"
#include "platform/graphics/AlphaBlend.h"
#include <halvane/graphics/Canvas.h>
#include "platform/graphics/PixelOps.h"
#include "platform/graphics/Raster.h"
#include "render/KeptFace.h"

namespace {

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

TRect THalvane::ChosenCell() const {
  const int w = FBitmapWidth;
  const int h = FBitmap->Height();
  const THalvaneState shown = DisplayedState();

  TRect cell = Rect(0, 0, w, h);
  if (shown == stDown && FBitmapNumber >= bn3) {
    cell = Rect(2 * w, 0, 3 * w, h);
  } else if (shown == stDisabled && FBitmapNumber >= bn2) {
    cell = Rect(w, 0, 2 * w, h);
  }
  if (FHasFocus && FBitmapNumber == bn4 && shown == stUp) {
    cell = Rect(3 * w, 0, 4 * w, h);
  }
  return cell;
}

void THalvane::GetSubBitmap(TBitmap& dest, const TRect& destRect, TRect& sourceRect) {
  sourceRect = ChosenCell();
  dest.Canvas().CopyRect(destRect, FBitmap->Canvas(), sourceRect);
}

// White where the pixel has the bitmap's transparent colour, whichever colour that is, black
// elsewhere; built in place, so that the glyph never exists in more copies than itself and its
// mask.
void THalvane::ComputeMonoBitmap() {
  try {
    const int width = FBitmap->Width();
    const int height = FBitmap->Height();
    if (FMonoBitmap->Width() != width || FMonoBitmap->Height() != height) {
      FMonoBitmap->SetSize(0, 0);
      FMonoBitmap->SetSize(width, height);
    }
    const TPixel transparent = ColorToPixel(FBitmap->TransparentColor());
    for (int y = 0; y < height; ++y) {
      const TPixel* source = FBitmap->ScanLine(y);
      TPixel* dest = FMonoBitmap->ScanLine(y);
      for (int x = 0; x < width; ++x) dest[x] = (source[x] & 0x00FFFFFF) == transparent ? 0x00FFFFFF : 0;
    }
    FMonoBitmapDirty = false;
  } catch (const std::length_error&) {
    // The paint goes on with the mask as it is; the next one tries again.
  } catch (const std::bad_alloc&) {
  }
}

void THalvane::DisplayBitmap(const TRect& rect) {
  // A cell of no pixels (a bitmap narrower than its number of cells) has nothing to show.
  if (FBitmapWidth <= 0) return;
  try {
    // In 64 bits: the caption block and the placement may lie as far off as int goes.
    int64_t width = 0, height = 0, left = 0, top = 0;
    if (FStretch) {
      width = rect.Width();
      height = rect.Height();
      left = rect.Left;
      top = rect.Top;
      if (Beside(FCaptionDisplay)) width -= FCaptionWidth;
      if (Stacked(FCaptionDisplay)) height -= FCaptionHeight;
      if (FCaptionDisplay == cdBitmapRight) left += FCaptionWidth;
      if (FCaptionDisplay == cdBitmapBottom) top += FCaptionHeight;
    } else {
      width = FBitmapWidth;
      height = FBitmap->Height();
      TPoint placed;
      GetBitmapPos(rect, placed);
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
    const TPoint pos = {static_cast<int>(left), static_cast<int>(top)};

    // The part of the glyph's area that is drawn, in the area's own coordinates. Only the top and
    // left are cropped to rect: past its right and bottom the glyph is drawn whole, as far as the
    // buffer goes.
    TRect part = Rect(0, 0, w, h);
    if (pos.Y < rect.Top) CropStart(int64_t{rect.Top} - pos.Y, rect.Height(), part.Top, part.Bottom);
    if (pos.X < rect.Left) CropStart(int64_t{rect.Left} - pos.X, rect.Width(), part.Left, part.Right);
    // The buffer's canvas may draw within less than the buffer (see Paint); the direct paths
    // below write the buffer's pixels themselves, so the part keeps to its canvas's clip.
    const TRect bounds = FBufferBitmap->Canvas().Surface().Clip;
    part.Left = static_cast<int>(std::max<int64_t>(part.Left, int64_t{bounds.Left} - pos.X));
    part.Top = static_cast<int>(std::max<int64_t>(part.Top, int64_t{bounds.Top} - pos.Y));
    part.Right = static_cast<int>(std::min<int64_t>(part.Right, int64_t{bounds.Right} - pos.X));
    part.Bottom = static_cast<int>(std::min<int64_t>(part.Bottom, int64_t{bounds.Bottom} - pos.Y));
    if (part.IsEmpty()) return;
    const TPoint at = {pos.X + part.Left, pos.Y + part.Top};
    // Every way below draws within this area, and only there.
    if (FKeptFace) FKeptFace->Note(Bounds(at.X, at.Y, part.Width(), part.Height()));

    // A glyph with an opacity plane is blended by it straight into the buffer: no mask, no work
    // image, whichever cell and state.
    if (FBitmap->HasAlpha()) {
      if (FMonoBitmapDirty && !FMonoBitmap->Empty()) FMonoBitmap->SetSize(0, 0);
      BlendBitmap(*FBufferBitmap, PixelOps::ToArea(pos.X, pos.Y, w, h),
                  Bounds(at.X, at.Y, part.Width(), part.Height()), *FBitmap, ChosenCell());
      return;
    }

    // Unstretched, each glyph pixel lands on one buffer pixel, and the composition of the mask
    // operations below comes down to one choice per pixel, made in place.
    const TRect cell = ChosenCell();
    if (FMonoBitmapDirty) ComputeMonoBitmap();
    if (!FStretch && RectInside(cell, Rect(0, 0, FBitmap->Width(), FBitmap->Height())) &&
        RectInside(cell, Rect(0, 0, FMonoBitmap->Width(), FMonoBitmap->Height()))) {
      const TPoint from = {cell.Left + part.Left, cell.Top + part.Top};
      PixelOps::MaskedCopy(*FBufferBitmap, at, *FBitmap, from, *FMonoBitmap, from, part.Width(), part.Height());
      return;
    }

    // The work images hold only the drawn part and are kept from paint to paint: each step below
    // writes every pixel that reaches the buffer, so what they held before never shows.
    TBitmap& glyph = FGlyphWork;
    TBitmap& mask = FMaskWork;
    TBitmap& composite = FCompositeWork;
    const int pw = part.Width(), ph = part.Height();
    glyph.SetSize(pw, ph);
    mask.SetSize(pw, ph);
    composite.SetSize(pw, ph);
    const TRect area = Rect(0, 0, pw, ph);
    // The whole cell mapped onto the whole glyph area, of which the work images hold the part.
    const TRect mapped = Bounds(-part.Left, -part.Top, w, h);
    TRect source;
    GetSubBitmap(glyph, mapped, source);
    // Where the mask has no pixels for the cell (it could not be built for this bitmap), the
    // work image shows white, as a new image would.
    if (!RectInside(source, Rect(0, 0, FMonoBitmap->Width(), FMonoBitmap->Height()))) {
      mask.Canvas().Brush().SetColor(clWhite);
      mask.Canvas().FillRect(area);
    }
    mask.Canvas().CopyRect(mapped, FMonoBitmap->Canvas(), source);
    composite.Canvas().CopyRect(area, FBufferBitmap->Canvas(), Bounds(at.X, at.Y, pw, ph));

    BitBlt(composite.Canvas(), 0, 0, pw, ph, mask.Canvas(), 0, 0, SRCAND);
    BitBlt(mask.Canvas(), 0, 0, pw, ph, mask.Canvas(), 0, 0, NOTSRCCOPY);
    BitBlt(glyph.Canvas(), 0, 0, pw, ph, mask.Canvas(), 0, 0, SRCAND);
    BitBlt(composite.Canvas(), 0, 0, pw, ph, glyph.Canvas(), 0, 0, SRCPAINT);

    FBufferBitmap->Canvas().Draw(at.X, at.Y, composite);
  } catch (const std::length_error&) {
    // A work image beyond the image limit: this paint lacks the glyph; the caption and the look
    // are still drawn.
  } catch (const std::bad_alloc&) {
  }
}
