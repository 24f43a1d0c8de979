/*
 * Checks the limit of a canvas by making each drawing twice, on an unlimited bitmap and on a
 * limited one that starts with the same pixels. A table of callbacks supplies the drawings, and a
 * third bitmap keeps the starting image to compare with outside the limit. The limit is set just
 * before the drawing and lifted before the pixels are compared. The last part checks the limit
 * itself, through single-pixel reads and the clip rectangle of the surface.
 */
#include <gtest/gtest.h>

#include <functional>

#include <halvane/graphics/Canvas.h>
#include "platform/graphics/Raster.h"

namespace {

// Two pixels of different rows share a value only if they lie at least 31 columns apart, so a
// bitmap 20 wide holds no duplicates and a misplaced pixel shows. The smallest value is 3, so no
// pixel is black.
void Numbered(TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.ScanLine(y)[x] = static_cast<TPixel>((y * 31 + x * 7 + 3) & 0x00FFFFFF);
}

// A limited canvas gives, inside the limit, what the whole canvas gives, and leaves every pixel
// outside it as it was, whatever draws; its reads are limited too. Lifting the limit gives the
// whole bitmap back.
TEST(CanvasLimitTest, KeepsEveryDrawingWithinTheLimit) {
  TBitmap source(20, 16);
  Numbered(source);
  TBitmap glyph(9, 9);
  Numbered(glyph);
  struct TCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
  };
  const TCase cases[] = {
      {"FillRect", [](TCanvas& c) { c.FillRect(Rect(-3, 1, 30, 14)); }},
      {"CopyRect", [&](TCanvas& c) { c.CopyRect(Rect(0, 0, 20, 16), source.Canvas(), Rect(0, 0, 20, 16)); }},
      {"stretched CopyRect", [&](TCanvas& c) { c.CopyRect(Rect(0, 0, 20, 16), source.Canvas(), Rect(0, 0, 10, 8)); }},
      {"Draw", [&](TCanvas& c) { c.Draw(1, 2, glyph); }},
      {"LineTo", [](TCanvas& c) {
         c.MoveTo(0, 0);
         c.LineTo(19, 15);
         c.LineTo(19, 0);
       }},
      {"SetPixel", [](TCanvas& c) {
         for (int i = 0; i < 16; ++i) c.SetPixel(i, i, clRed);
       }},
      {"TextOut", [](TCanvas& c) { c.TextOut(-2, 1, "Wg"); }},
      {"Frame3D", [](TCanvas& c) {
         TRect r = Rect(0, 0, 20, 16);
         Frame3D(c, r, clRed, clBlue, 3);
       }},
      {"BitBlt", [&](TCanvas& c) { BitBlt(c, 0, 0, 20, 16, source.Canvas(), 0, 0, SRCAND); }},
  };
  const TRect limit = Rect(3, 4, 14, 11);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap whole(20, 16), limited(20, 16);
    Numbered(whole);
    Numbered(limited);
    whole.Canvas().Brush().SetColor(clNavy);
    limited.Canvas().Brush().SetColor(clNavy);
    c.Draw(whole.Canvas());
    limited.Canvas().Limit(limit);
    c.Draw(limited.Canvas());
    limited.Canvas().Unlimit();
    TBitmap before(20, 16);
    Numbered(before);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(limited.ScanLine(y)[x], limit.Contains(x, y) ? whole.ScanLine(y)[x] : before.ScanLine(y)[x])
            << x << ", " << y;
  }

  TBitmap bitmap(20, 16);
  Numbered(bitmap);
  bitmap.Canvas().Limit(limit);
  // The pixel holds 31 + 7 + 3 = 41, so black can only mean that the read was refused.
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 1), clBlack);
  EXPECT_EQ(bitmap.Canvas().Surface().Clip, limit);
  // The new limit replaces the old one instead of narrowing it: the two do not overlap, yet the
  // clip is not empty. It is also cut to the bitmap, so -5 becomes 0.
  bitmap.Canvas().Limit(Rect(-5, -5, 3, 3));
  EXPECT_EQ(bitmap.Canvas().Surface().Clip, Rect(0, 0, 3, 3));
  bitmap.Canvas().Unlimit();
  EXPECT_EQ(bitmap.Canvas().Surface().Clip, Rect(0, 0, 20, 16));
  EXPECT_NE(bitmap.Canvas().Pixel(1, 1), clBlack);
}

}  // namespace
