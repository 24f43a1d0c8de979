/*
 * Checks that FillRect paints the brush colour over a rectangle and nothing beyond it. Single
 * tests cover the excluded edges and the brush style, and a table covers rectangles that are
 * partly or wholly outside the bitmap, empty or inverted. Fresh bitmaps are white, so the pictures
 * show untouched pixels as dots.
 */
#include <gtest/gtest.h>

#include "PixelPicture.h"
#include <halvane/graphics/Canvas.h>

namespace {

const TLegend Colors{{'.', clWhite}, {'#', clNavy}};

TEST(FillRectTest, LeavesTheRightAndBottomEdgesOut) {
  TBitmap bitmap(6, 5);
  bitmap.Canvas().Brush().SetColor(clNavy);
  // Columns 1 to 3 and rows 1 and 2 are filled; column 4 and row 3 are not.
  bitmap.Canvas().FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"......", ".###..", ".###..", "......", "......"}));
}

TEST(FillRectTest, UsesTheBrushColourWhateverTheStyle) {
  TBitmap bitmap(2, 1);
  bitmap.Canvas().Brush().SetColor(clBtnShadow);
  // The style is set last, so it is in force when the fill runs, and the fill still paints.
  bitmap.Canvas().Brush().SetStyle(bsClear);
  bitmap.Canvas().FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(bitmap.ScanLine(0)[0], 0x00808080u);
  EXPECT_EQ(bitmap.ScanLine(0)[1], 0x00FFFFFFu);
}

struct TFillCase {
  const char* Name;
  // The member hides the function of the same name inside this struct only; the table below still
  // calls the function.
  TRect Rect;
  TPicture Expected;
};

void PrintTo(const TFillCase& c, std::ostream* out) { *out << c.Name; }

class FillRectClipTest : public testing::TestWithParam<TFillCase> {};

TEST_P(FillRectClipTest, ClipsAtTheBitmap) {
  TBitmap bitmap(4, 3);
  bitmap.Canvas().Brush().SetColor(clNavy);
  bitmap.Canvas().FillRect(GetParam().Rect);
  EXPECT_EQ(Picture(bitmap, Colors), GetParam().Expected);
}

// An inverted rectangle fills nothing; its edges are not swapped into order. In Huge, right minus
// left does not fit an int, so the edges have to be clipped before a width is computed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillRectClipTest,
    testing::Values(TFillCase{"Left", Rect(-3, 1, 1, 2), {"....", "#...", "...."}},
                    TFillCase{"Top", Rect(1, -5, 3, 1), {".##.", "....", "...."}},
                    TFillCase{"Right", Rect(3, 0, 9, 2), {"...#", "...#", "...."}},
                    TFillCase{"Bottom", Rect(0, 2, 2, 99), {"....", "....", "##.."}},
                    TFillCase{"AllSides", Rect(-1, -1, 5, 4), {"####", "####", "####"}},
                    TFillCase{"AllNegative", Rect(-5, -5, -1, -1), {"....", "....", "...."}},
                    TFillCase{"Beyond", Rect(4, 0, 8, 3), {"....", "....", "...."}},
                    TFillCase{"Inverted", Rect(3, 2, 1, 0), {"....", "....", "...."}},
                    TFillCase{"Empty", Rect(2, 1, 2, 3), {"....", "....", "...."}},
                    TFillCase{"Huge", Rect(INT_MIN, INT_MIN, INT_MAX, 1), {"####", "....", "...."}}),
    [](const testing::TestParamInfo<TFillCase>& info) { return info.param.Name; });

}  // namespace
