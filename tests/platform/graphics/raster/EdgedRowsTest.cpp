#include <gtest/gtest.h>

#include <halvane/graphics/Canvas.h>
#include "platform/graphics/PixelOps.h"

namespace {

// Each row of the band is written whole, its edge pixels from the ends and the fill between,
// and no other row is touched: at every width from one pixel to several vectors, so that the
// rows start at every offset against the vector stores, with no, one or two pixels on each side.
TEST(EdgedRowsTest, WritesEachRowsEdgesAndFillAndNothingElse) {
  const TPixel left[] = {0x00102030, 0x00405060};
  const TPixel right[] = {0x00708090, 0x00A0B0C0};
  const TPixel fill = 0x00112233, untouched = 0x00FFFFFF;
  for (int width = 1; width <= 70; ++width)
    for (int leftCount = 0; leftCount <= 2; ++leftCount)
      for (int rightCount = 0; rightCount <= 2; ++rightCount) {
        if (leftCount + rightCount > width) continue;
        TBitmap bitmap(width, 6);
        PixelOps::FillEdgedRows(bitmap, {1, 5, {left[0], left[1]}, leftCount, fill, {right[0], right[1]}, rightCount});
        for (int y = 0; y < 6; ++y)
          for (int x = 0; x < width; ++x) {
            TPixel expected = untouched;
            if (y >= 1 && y < 5) {
              expected = fill;
              if (x < leftCount) expected = left[x];
              if (x >= width - rightCount) expected = right[x - (width - rightCount)];
            }
            ASSERT_EQ(bitmap.ScanLine(y)[x], expected)
                << width << " wide, " << leftCount << " + " << rightCount << ": " << x << ", " << y;
          }
      }
}

}  // namespace
