#include <gtest/gtest.h>

#include <halvane/graphics/Canvas.h>

namespace {

TPixel Numbered(int x, int y) { return static_cast<TPixel>((y * 97 + x * 13 + 5) & 0x00FFFFFF); }

// Narrow rows and wide ones are filled and copied by different loops, and the wide ones store
// whole vectors from the first boundary of one within the row; every width from one pixel past
// the change to several vectors, from every offset within a vector, with rows of a width that
// moves each row's start against those boundaries, touches exactly its own pixels.
TEST(RowWidthTest, FillsAndCopiesExactlyTheirPixelsAtEveryWidth) {
  constexpr int Width = 100, Height = 7;
  TBitmap source(Width, Height);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) source.ScanLine(y)[x] = Numbered(x, y);
  for (int offset = 0; offset < 16; ++offset)
    for (int width = 1; width <= Width - 18; ++width) {
      const TRect area = Rect(offset, 2, offset + width, 5);
      TBitmap filled(Width, Height);
      filled.Canvas().Brush().SetColor(clNavy);
      filled.Canvas().FillRect(area);
      TBitmap copied(Width, Height);
      copied.Canvas().CopyRect(area, source.Canvas(), Rect(offset + 2, 1, offset + 2 + width, 4));
      for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
          const bool inside = area.Contains(x, y);
          ASSERT_EQ(filled.ScanLine(y)[x], inside ? RGBToPixel(clNavy) : 0x00FFFFFFu)
              << offset << " + " << width << ": " << x << ", " << y;
          ASSERT_EQ(copied.ScanLine(y)[x], inside ? Numbered(x + 2, y - 1) : 0x00FFFFFFu)
              << offset << " + " << width << ": " << x << ", " << y;
        }
    }
}

}  // namespace
