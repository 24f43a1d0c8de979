#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "GlyphAccess.h"
#include "platform/graphics/Raster.h"

namespace {

using TAccess = THalvaneTestAccess;

// The composition as it reads: three new work images, the four raster operations, and a cropped
// composite shrunk to its visible part before it is drawn.
void LiteralDisplayBitmap(THalvane& c, const TRect& region) {
  TBitmap& buffer = TAccess::Buffer(c);
  const TBitmap& bitmap = *c.Bitmap();
  int w = 0, h = 0;
  TPoint pos;
  // A stretched glyph takes the region less the caption block, and moves only when the caption
  // lies left of it or above it. For the region (3, 4, 57, 44) with a caption 9 wide on the right,
  // the glyph is 45 by 40 at (3, 4).
  if (c.Stretch()) {
    w = region.Width();
    h = region.Height();
    pos = {region.Left, region.Top};
    const THalvaneCaptionDisplay display = c.CaptionDisplay();
    if (display == cdBitmapLeft || display == cdBitmapRight) w -= TAccess::CaptionWidth(c);
    if (display == cdBitmapTop || display == cdBitmapBottom) h -= TAccess::CaptionHeight(c);
    if (display == cdBitmapRight) pos.X += TAccess::CaptionWidth(c);
    if (display == cdBitmapBottom) pos.Y += TAccess::CaptionHeight(c);
  } else {
    w = c.BitmapWidth();
    h = bitmap.Height();
    pos = TAccess::BitmapPos(c, region);
  }
  // A caption as large as the region leaves no size to draw, so this returns before any image is
  // created.
  if (w <= 0 || h <= 0) return;

  TBitmap glyph(w, h), mask(w, h), composite(w, h);
  const TRect source = TAccess::SubBitmap(c, glyph);
  if (TAccess::MaskDirty(c)) TAccess::ComputeMask(c);
  // Copied from the same source rectangle to the same size as the glyph, so the mask scales with
  // it and stays aligned.
  mask.Canvas().CopyRect(Rect(0, 0, w, h), TAccess::Mask(c).Canvas(), source);
  composite.Canvas().CopyRect(Rect(0, 0, w, h), buffer.Canvas(), Bounds(pos.X, pos.Y, w, h));
  // The mask is white where the glyph is transparent. This AND keeps the background there and
  // blackens the opaque places, ready for the final OR.
  BitBlt(composite.Canvas(), 0, 0, w, h, mask.Canvas(), 0, 0, SRCAND);
  // Inverted only after the background has been masked, because the next step needs white on the
  // opaque pixels to keep the glyph's colours and turn its transparent ones black.
  BitBlt(mask.Canvas(), 0, 0, w, h, mask.Canvas(), 0, 0, NOTSRCCOPY);
  BitBlt(glyph.Canvas(), 0, 0, w, h, mask.Canvas(), 0, 0, SRCAND);
  BitBlt(composite.Canvas(), 0, 0, w, h, glyph.Canvas(), 0, 0, SRCPAINT);

  // Cropping is decided per axis, and an axis without overflow at its left or top keeps the full
  // glyph extent. A 16-pixel glyph at 4 in a region from 10 to 20 gets a part from 6 to 16, drawn
  // at 10.
  if (pos.X < region.Left || pos.Y < region.Top) {
    TRect part = Rect(0, 0, c.BitmapWidth(), bitmap.Height());
    if (pos.Y < region.Top) {
      part.Top = region.Top - pos.Y;
      part.Bottom = std::min(bitmap.Height(), part.Top + region.Height());
    }
    if (pos.X < region.Left) {
      part.Left = region.Left - pos.X;
      part.Right = std::min(c.BitmapWidth(), part.Left + region.Width());
    }
    // Empty when the glyph ends at or before the region's left or top edge, so that nothing of it
    // is visible.
    if (part.IsEmpty()) return;
    // The visible part moves to the origin before the image shrinks; shrinking first would cut off
    // pixels still to be copied.
    composite.Canvas().CopyRect(Rect(0, 0, part.Width(), part.Height()), composite.Canvas(), part);
    composite.SetSize(part.Width(), part.Height());
    pos.X = std::max(pos.X, region.Left);
    pos.Y = std::max(pos.Y, region.Top);
  }
  buffer.Canvas().Draw(pos.X, pos.Y, composite);
}

// Every pixel a colour of its own, with the transparent colour in the top right quarter of each
// cell.
std::unique_ptr<TBitmap> PatternedStrip(int cellWidth, int height, int cells) {
  auto strip = std::make_unique<TBitmap>(cellWidth * cells, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < strip->Width(); ++x) strip->ScanLine(y)[x] = RGBToPixel(RGB(x * 7, y * 11, 40 + x % cellWidth));
  for (int cell = 0; cell < cells; ++cell)
    FillArea(*strip, Rect(cell * cellWidth + cellWidth / 2, 0, (cell + 1) * cellWidth, height / 2), kRing);
  // Set explicitly because the bottom-left pixel, which otherwise supplies the transparent colour,
  // belongs to the pattern here.
  strip->SetTransparentColor(kRing);
  return strip;
}

struct TStep {
  const char* Name;
  std::function<void(THalvane&)> Setup;
  TRect Region;
};

// One control paints a series of glyphs of different sizes, stretched and cropped, so that its
// work images always hold the previous paint's pixels; each paint matches the literal
// composition of the same buffer.
TEST(GlyphWorkImagesTest, ReusedWorkImagesPaintWhatNewOnesPaint) {
  const auto small = PatternedStrip(12, 10, 4);
  const auto large = PatternedStrip(20, 18, 2);
  const auto odd = PatternedStrip(13, 11, 3);
  const TStep steps[] = {
      {"Plain", [&](THalvane& c) { c.SetBitmap(small.get()); c.SetBitmapNumber(bn4); }, Rect(6, 6, 50, 40)},
      {"HoverCell", [](THalvane& c) { TAccess::Show(c, stUp, true); }, Rect(6, 6, 50, 40)},
      {"Stretched", [](THalvane& c) { c.SetStretch(true); c.SetCaptionDisplay(cdBitmapLeft); }, Rect(3, 4, 57, 44)},
      {"StretchedLess", [](THalvane&) {}, Rect(10, 12, 30, 25)},
      {"Unstretched", [](THalvane& c) { c.SetStretch(false); c.SetCaptionDisplay(cdTopLeft); }, Rect(6, 6, 50, 40)},
      {"CroppedTopLeft", [](THalvane& c) { c.SetBitmapDisplay(bdBottomRight); }, Rect(8, 9, 15, 13)},
      {"CroppedTop", [](THalvane& c) { c.SetBitmapDisplay(bdMiddleCenter); }, Rect(2, 20, 58, 24)},
      {"LargerGlyph", [&](THalvane& c) { c.SetBitmap(large.get()); c.SetBitmapNumber(bn2); }, Rect(4, 4, 56, 46)},
      {"Disabled", [](THalvane& c) { TAccess::Show(c, stDisabled, false); }, Rect(4, 4, 56, 46)},
      // Resized in place, the bitmap outgrows its mask: the cell's pixels beyond it show through.
      {"OutgrownMask", [](THalvane& c) { c.Bitmap()->SetSize(c.Bitmap()->Width() + 6, 26); }, Rect(4, 4, 56, 46)},
      {"OddWidth", [&](THalvane& c) { c.SetBitmap(odd.get()); c.SetBitmapNumber(bn3); }, Rect(4, 4, 56, 46)},
      {"OddWidthCropped", [](THalvane& c) { c.SetBitmapDisplay(bdTopLeft); }, Rect(7, 9, 58, 48)},
      {"BackToSmall", [&](THalvane& c) { c.SetBitmap(small.get()); TAccess::Show(c, stDown, false); }, Rect(1, 2, 59, 48)},
  };

  THalvane control(nullptr);
  TAccess::CaptionWidth(control) = 9;
  TAccess::CaptionHeight(control) = 7;
  TBitmap& buffer = TAccess::Buffer(control);
  buffer.SetSize(60, 50);
  // Some pixels carry high bits, which the composition clears wherever the glyph lands.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 60; ++x)
      buffer.ScanLine(y)[x] = RGBToPixel(RGB(200 - x, 90 + y, (x * y) % 256)) | ((x + y) % 3 == 0 ? 0xFF000000u : 0);

  for (const TStep& step : steps) {
    step.Setup(control);
    TAccess::GetBitmapWidth(control);
    TBitmap before;
    before.Assign(&buffer);
    TAccess::DisplayBitmap(control, step.Region);
    TBitmap painted;
    painted.Assign(&buffer);

    buffer.Assign(&before);
    LiteralDisplayBitmap(control, step.Region);
    EXPECT_TRUE(painted.SamePixels(buffer)) << step.Name;
    ASSERT_FALSE(painted.SamePixels(before)) << step.Name << ": the step draws nothing";
  }
}

}  // namespace
