#include <gtest/gtest.h>

#include <halvane/graphics/Canvas.h>

namespace {

TPixel Numbered(int x, int y) { return static_cast<TPixel>((y * 97 + x * 13 + 5) & 0x00FFFFFF); }

// Narrow rows and wide ones are filled and copied by different loops; every width from one
// pixel past the change, at odd offsets, touches exactly its own pixels.
TEST(RowWidthTest, FillsAndCopiesExactlyTheirPixelsAtEveryWidth) {
  TBitmap source(48, 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 48; ++x) source.ScanLine(y)[x] = Numbered(x, y);
  for (int width = 1; width <= 40; ++width) {
    const TRect area = Rect(3, 2, 3 + width, 5);
    TBitmap filled(48, 7);
    filled.Canvas().Brush().SetColor(clNavy);
    filled.Canvas().FillRect(area);
    TBitmap copied(48, 7);
    copied.Canvas().CopyRect(area, source.Canvas(), Rect(5, 1, 5 + width, 4));
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 48; ++x) {
        const bool inside = area.Contains(x, y);
        ASSERT_EQ(filled.ScanLine(y)[x], inside ? RGBToPixel(clNavy) : 0x00FFFFFFu) << width << ": " << x << ", " << y;
        ASSERT_EQ(copied.ScanLine(y)[x], inside ? Numbered(x + 2, y - 1) : 0x00FFFFFFu) << width << ": " << x << ", " << y;
      }
  }
}

}  // namespace
