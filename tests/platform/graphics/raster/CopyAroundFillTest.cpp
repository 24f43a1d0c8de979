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

// A source that holds one value without storing it gives what the stored one gives.
TEST(CopyAroundFillTest, FromASolidSourceGivesWhatTheStoredOneGives) {
  const TPixel olive = RGBToPixel(clOlive);
  const TPixel fill = RGBToPixel(clNavy);
  for (const TRect& area : {Rect(2, 2, 7, 5), Rect(0, 0, 9, 7), Rect(0, 3, 9, 4), Rect(4, 0, 5, 7)}) {
    TBitmap stored(9, 7), solid(9, 7);
    stored.Canvas().Brush().SetColor(clOlive);
    stored.Canvas().FillRect(Rect(0, 0, 9, 7));
    solid.SetSolid(olive);
    TBitmap expected(9, 7), drawn(9, 7);
    PixelOps::CopyAroundFill(expected, stored, area, fill);
    PixelOps::CopyAroundFill(drawn, solid, area, fill);
    EXPECT_TRUE(drawn.SamePixels(expected)) << area.Left << ", " << area.Top << ", " << area.Right << ", " << area.Bottom;
  }
}

// Uniform reads the rectangle only, and any one pixel that differs, wherever it lies in a row of
// vectors or in a row's tail, makes it not uniform.
TEST(UniformTest, TellsARectangleOfOneValue) {
  const TPixel olive = RGBToPixel(clOlive);
  TBitmap bitmap(23, 5);
  bitmap.Canvas().Brush().SetColor(clOlive);
  bitmap.Canvas().FillRect(Rect(1, 1, 22, 4));
  TPixel value = 0;
  EXPECT_TRUE(PixelOps::Uniform(bitmap, Rect(1, 1, 22, 4), value));
  EXPECT_EQ(value, olive);
  EXPECT_FALSE(PixelOps::Uniform(bitmap, Rect(0, 1, 22, 4), value));
  for (const TPoint at : {TPoint{1, 1}, TPoint{8, 1}, TPoint{9, 2}, TPoint{17, 3}, TPoint{21, 3}, TPoint{21, 1}}) {
    TBitmap marked;
    marked.Assign(&bitmap);
    marked.Canvas().SetPixel(at.X, at.Y, clNavy);
    EXPECT_FALSE(PixelOps::Uniform(marked, Rect(1, 1, 22, 4), value)) << at.X << ", " << at.Y;
  }
  TBitmap solid(4, 4);
  solid.SetSolid(olive);
  EXPECT_TRUE(PixelOps::Uniform(solid, Rect(1, 1, 3, 2), value));
  EXPECT_EQ(value, olive);
}

}  // namespace
