#include <gtest/gtest.h>

#include <halvane/graphics/Canvas.h>
#include "PixelPicture.h"
#include "platform/graphics/PixelOps.h"

namespace {

// The one pass gives what copying the whole source and then filling the area gives, wherever
// the area lies: in the middle, against each edge, over everything, one pixel or one line.
TEST(CopyAroundFillTest, GivesTheCopyThenTheFill) {
  const TRect areas[] = {Rect(2, 2, 7, 5), Rect(0, 0, 9, 7), Rect(0, 1, 3, 6), Rect(6, 1, 9, 6), Rect(1, 0, 8, 2),
                         Rect(1, 5, 8, 7), Rect(4, 3, 5, 4), Rect(0, 3, 9, 4), Rect(4, 0, 5, 7)};
  TBitmap source(9, 7);
  FillDistinct(source);
  const TPixel fill = RGBToPixel(clNavy);
  for (const TRect& area : areas) {
    TBitmap expected(9, 7), drawn(9, 7);
    expected.Canvas().CopyRect(Rect(0, 0, 9, 7), source.Canvas(), Rect(0, 0, 9, 7));
    expected.Canvas().Brush().SetColor(clNavy);
    expected.Canvas().FillRect(area);
    PixelOps::CopyAroundFill(drawn, source, area, fill);
    EXPECT_TRUE(drawn.SamePixels(expected)) << area.Left << ", " << area.Top << ", " << area.Right << ", " << area.Bottom;
  }
}

}  // namespace
