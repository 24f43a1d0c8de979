/*
 * Checks the bevel that Frame3D draws and the rectangle it hands back. The rectangle is passed by
 * reference and moves inwards by one pixel on each side for each ring, so the tests compare both
 * its final value and the picture. The cases cover widths of zero, one and two, a width larger
 * than the rectangle has room for, a negative width and a rectangle one pixel wide.
 */
#include <gtest/gtest.h>

#include "PixelPicture.h"
#include "platform/graphics/Raster.h"

namespace {

// The background is neither frame colour (clBtnHighlight is white in the classic scheme).
const TLegend Colors{{'.', clYellow}, {'T', clBtnHighlight}, {'B', clBtnShadow}};

struct TFrameCase {
  int Width;
  TRect RectAfter;
  TPicture Expected;
};

class Frame3DTest : public testing::TestWithParam<TFrameCase> {};

TEST_P(Frame3DTest, DrawsRingsAndShrinksTheRect) {
  const TFrameCase& c = GetParam();
  TBitmap bitmap(8, 7);
  FillBitmap(bitmap, clYellow);
  TRect rect = Rect(1, 1, 7, 6);
  Frame3D(bitmap.Canvas(), rect, clBtnHighlight, clBtnShadow, c.Width);
  EXPECT_EQ(rect, c.RectAfter);
  EXPECT_EQ(Picture(bitmap, Colors), c.Expected);
}

// In each ring the bottom colour owns the top right and bottom left corners. For width 2 the
// second ring starts at (2, 2), and the rectangle ends as (3, 3, 5, 4), the two pixels still
// showing the background.
INSTANTIATE_TEST_SUITE_P(
    Widths, Frame3DTest,
    testing::Values(TFrameCase{0,
                               Rect(1, 1, 7, 6),
                               {"........", "........", "........", "........", "........",
                                "........", "........"}},
                    TFrameCase{1,
                               Rect(2, 2, 6, 5),
                               {"........", ".TTTTTB.", ".T....B.", ".T....B.", ".T....B.",
                                ".BBBBBB.", "........"}},
                    TFrameCase{2,
                               Rect(3, 3, 5, 4),
                               {"........", ".TTTTTB.", ".TTTTBB.", ".TT..BB.", ".TBBBBB.",
                                ".BBBBBB.", "........"}}),
    [](const testing::TestParamInfo<TFrameCase>& info) {
      return "Width" + std::to_string(info.param.Width);
    });

TEST(Frame3DTest, RingsPastTheCentreOnlyShrinkTheRect) {
  TBitmap bitmap(3, 3);
  TRect rect = Rect(0, 0, 3, 3);
  // The second ring is the single centre pixel, which takes the bottom colour. The remaining three
  // draw nothing but still move the edges, so 0 + 5 = 5 and 3 - 5 = -2. A negative width, tried
  // next, leaves the rectangle alone.
  Frame3D(bitmap.Canvas(), rect, clBtnHighlight, clBtnShadow, 5);
  EXPECT_EQ(rect, Rect(5, 5, -2, -2));
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"TTB", "TBB", "BBB"}));
  rect = Rect(0, 0, 3, 3);
  Frame3D(bitmap.Canvas(), rect, clBtnHighlight, clBtnShadow, -1);
  EXPECT_EQ(rect, Rect(0, 0, 3, 3));
}

TEST(Frame3DTest, AOnePixelWideRectTakesTheBottomColour) {
  TBitmap bitmap(3, 3);
  FillBitmap(bitmap, clYellow);
  // Left and right edge fall on the same column here, and the bottom colour wins in all three
  // rows.
  TRect rect = Rect(1, 0, 2, 3);
  Frame3D(bitmap.Canvas(), rect, clBtnHighlight, clBtnShadow, 1);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{".B.", ".B.", ".B."}));
}

}  // namespace
