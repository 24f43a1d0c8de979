#include <gtest/gtest.h>

#include <algorithm>

#include <halvane/core/Halvane.h>
#include <halvane/graphics/Canvas.h>
#include "support/HalvaneAccess.h"

namespace {

// The band rule as it reads: every band one solid fill over the whole height.
void LiteralHorizontalFill(TBitmap& image, int bands, const THalvaneChannels& s1, const THalvaneChannels& d1,
                           const THalvaneChannels& s2, const THalvaneChannels& d2) {
  const int extent = image.Width(), height = image.Height();
  // Zero bands means one per pixel of width, held between 2 and 256, so that both halves get at
  // least one.
  const int n = bands != 0 ? bands : std::clamp(extent, 2, 256);
  // Odd remainders go to the second half: width 257 splits into 128 and 129, 3 bands into 1 and 2.
  const int l1 = extent / 2, l2 = extent - l1, k1 = n / 2, k2 = n - k1;
  TCanvas& canvas = image.Canvas();
  for (int i = 0; i < k1; ++i) {
    canvas.Brush().SetColor(RGB(s1.R + MulDiv(i, d1.R, k1), s1.G + MulDiv(i, d1.G, k1), s1.B + MulDiv(i, d1.B, k1)));
    // A band ends where the next begins, so rounding leaves no gaps. With more bands than pixels,
    // some are empty.
    canvas.FillRect(Rect(MulDiv(i, l1, k1), 0, MulDiv(i + 1, l1, k1), height));
  }
  for (int j = 0; j < k2; ++j) {
    canvas.Brush().SetColor(RGB(s2.R + MulDiv(j, d2.R, k2), s2.G + MulDiv(j, d2.G, k2), s2.B + MulDiv(j, d2.B, k2)));
    canvas.FillRect(Rect(l1 + MulDiv(j, l2, k2), 0, l1 + MulDiv(j + 1, l2, k2), height));
  }
}

// Side-by-side bands are filled on one row and copied down; the picture is the literal one.
TEST(GradientRowsTest, CopiedRowsMatchBandsFilledOverTheWholeHeight) {
  // Start plus delta stays within 0 to 255 in each channel, with rising and falling channels in
  // both halves.
  const THalvaneChannels s1{10, 200, 30}, d1{240, -190, 100}, s2{250, 5, 130}, d2{-250, 120, -130};
  THalvane control(nullptr);
  for (int bands : {0, 2, 3, 4, 255, 256})
    for (int width : {1, 2, 3, 8, 100, 257, 513})
      for (int height : {1, 2, 3, 5, 64, 129}) {
        THalvaneTestAccess::SetBands(control, bands);
        const TBitmap& painted = THalvaneTestAccess::HorizontalFill(control, width, height, s1, d1, s2, d2);
        TBitmap expected(width, height);
        LiteralHorizontalFill(expected, bands, s1, d1, s2, d2);
        ASSERT_TRUE(painted.SamePixels(expected)) << bands << " bands, " << width << " x " << height;
      }
}

// An image of no width may be of any height; the rows are still counted without wrapping.
TEST(GradientRowsTest, AnyHeightOfAnImageOfNoWidth) {
  const THalvaneChannels s{0, 0, 0}, d{255, 255, 255};
  THalvane control(nullptr);
  // This is 1610612736, above 2^30, so a row count that doubled past it would exceed the range of
  // int.
  const int height = (1 << 30) + (1 << 29);
  const TBitmap& painted = THalvaneTestAccess::HorizontalFill(control, 0, height, s, d, s, d);
  EXPECT_EQ(painted.Height(), height);
}

}  // namespace
