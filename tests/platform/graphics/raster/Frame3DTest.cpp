/*
 * Checks Frame3D, which draws nested one-pixel rings, the top and left sides in one colour and the
 * right and bottom sides in another, and moves the caller's rectangle inwards by the width. A
 * table compares whole pictures for small widths. Further tests cover rings that run past the
 * centre, a rectangle one pixel wide and a frame whose two colours are equal.
 */
#include <gtest/gtest.h>

#include <span>

#include "PixelPicture.h"
#include "platform/graphics/Raster.h"

namespace {

// The background is neither frame colour (clBtnHighlight is white in the classic scheme).
const TLegend Colors{{'.', clYellow}, {'T', clBtnHighlight}, {'B', clBtnShadow}};

// RectAfter is the start rectangle (1, 1, 7, 6) with each side moved inwards by Width.
struct TFrameCase {
  int Width;
  TRect RectAfter;
  TPicture Expected;
};

void PrintTo(const TFrameCase& c, std::ostream* out) { *out << "Width" << c.Width; }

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

// The top right and bottom left corners of a ring take the bottom colour, so the top side of the
// first ring has five T and then a B. With width 2 the second ring starts at (2, 2) and follows
// the same rule.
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
      // The width is the whole name, so each case needs its own, and a negative one would put a
      // minus sign into the name, which is not allowed.
      return "Width" + std::to_string(info.param.Width);
    });

TEST(Frame3DTest, RingsPastTheCentreOnlyShrinkTheRect) {
  TBitmap bitmap(3, 3);
  TRect rect = Rect(0, 0, 3, 3);
  // The second ring is the centre pixel alone, and the three after it have crossed edges and draw
  // nothing. The rectangle still moves by the full 5: 0 + 5 = 5 and 3 - 5 = -2.
  Frame3D(bitmap.Canvas(), rect, clBtnHighlight, clBtnShadow, 5);
  EXPECT_EQ(rect, Rect(5, 5, -2, -2));
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"TTB", "TBB", "BBB"}));
  rect = Rect(0, 0, 3, 3);
  // A negative width leaves the rectangle as it is instead of growing it.
  Frame3D(bitmap.Canvas(), rect, clBtnHighlight, clBtnShadow, -1);
  EXPECT_EQ(rect, Rect(0, 0, 3, 3));
}

TEST(Frame3DTest, AOnePixelWideRectTakesTheBottomColour) {
  TBitmap bitmap(3, 3);
  FillBitmap(bitmap, clYellow);
  TRect rect = Rect(1, 0, 2, 3);
  // Left and right side fall on the same column here, and the right side wins, even in the top
  // row.
  Frame3D(bitmap.Canvas(), rect, clBtnHighlight, clBtnShadow, 1);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{".B.", ".B.", ".B."}));
}

// A frame of one colour covers the pixels that rings of two colours cover, for thick, thin,
// past-the-centre and partly-outside rects, and leaves the rect as they do.
TEST(Frame3DTest, OneColourCoversWhatTwoColoursCover) {
  // In order: one with room inside, a small square, one column, one past the right edge, one past
  // the top left corner and one without width.
  const TRect rects[] = {Rect(1, 1, 7, 6), Rect(0, 0, 3, 3), Rect(1, 0, 2, 3), Rect(2, 1, 11, 3),
                         Rect(-3, -2, 5, 4), Rect(3, 3, 3, 6)};
  for (const TRect& start : rects)
    for (const int width : {1, 2, 3, 5, 40}) {
      TBitmap two(8, 7), one(8, 7);
      FillBitmap(two, clYellow);
      FillBitmap(one, clYellow);
      TRect twoRect = start, oneRect = start;
      Frame3D(two.Canvas(), twoRect, clRed, clBlue, width);
      Frame3D(one.Canvas(), oneRect, clGreen, clGreen, width);
      // Both ring colours are turned into the single colour, so the comparison is about which
      // pixels are covered and not about which side they belong to.
      for (int y = 0; y < two.Height(); ++y)
        for (TPixel& p : std::span(two.ScanLine(y), static_cast<size_t>(two.Width())))
          if (p == ColorToPixel(clRed) || p == ColorToPixel(clBlue)) p = ColorToPixel(clGreen);
      EXPECT_TRUE(one.SamePixels(two)) << start.Left << "," << start.Top << " width " << width;
      EXPECT_EQ(oneRect, twoRect);
    }
}

}  // namespace
