/*
 * Checks which pixels TCanvas::LineTo blackens: those from the pen position up to, but not
 * including, the end, where the pen is left. Small cases are compared with literal pictures, and
 * random clipped ones with ReferenceLine, a plain step-by-step drawing. The last test puts the
 * ends so far apart that int cannot hold their distance or their shifted positions. No test sets a
 * pen, so all rely on a new canvas drawing in black.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>

#include "PixelPicture.h"
#include <halvane/graphics/Canvas.h>

namespace {

const TLegend Colors{{'.', clWhite}, {'#', clBlack}};

struct TDirectionCase {
  const char* Name;
  int DX, DY;
};

void PrintTo(const TDirectionCase& c, std::ostream* out) { *out << c.Name; }

class LineDirectionTest : public testing::TestWithParam<TDirectionCase> {};

TEST_P(LineDirectionTest, DrawsTheStartAndStopsBeforeTheEnd) {
  const TDirectionCase& c = GetParam();
  TBitmap bitmap(9, 9);
  TCanvas& canvas = bitmap.Canvas();
  canvas.MoveTo(4, 4);
  canvas.LineTo(4 + 3 * c.DX, 4 + 3 * c.DY);
  EXPECT_EQ(canvas.PenPos(), Point(4 + 3 * c.DX, 4 + 3 * c.DY));
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      bool onLine = false;
      // i stops at 2, so the end is expected white: East blackens (4, 4), (5, 4) and (6, 4), while
      // (7, 4) only receives the pen.
      for (int i = 0; i < 3; ++i) onLine |= x == 4 + i * c.DX && y == 4 + i * c.DY;
      EXPECT_EQ(canvas.Pixel(x, y), onLine ? clBlack : clWhite) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EightDirections, LineDirectionTest,
    testing::Values(TDirectionCase{"East", 1, 0}, TDirectionCase{"SouthEast", 1, 1},
                    TDirectionCase{"South", 0, 1}, TDirectionCase{"SouthWest", -1, 1},
                    TDirectionCase{"West", -1, 0}, TDirectionCase{"NorthWest", -1, -1},
                    TDirectionCase{"North", 0, -1}, TDirectionCase{"NorthEast", 1, -1}),
    [](const testing::TestParamInfo<TDirectionCase>& info) { return info.param.Name; });

TEST(LineTest, SteepAndShallowLinesStepOnePixelAlongTheLongAxis) {
  TBitmap bitmap(7, 6);
  TCanvas& canvas = bitmap.Canvas();
  canvas.MoveTo(0, 0);
  // y moves 2 rows in 6 steps, rounded to the nearest: x = 0 and 1 lie on row 0, 2 to 4 on row 1,
  // and 5 on row 2.
  canvas.LineTo(6, 2);
  canvas.MoveTo(6, 5);
  canvas.LineTo(4, -1);
  EXPECT_EQ(Picture(bitmap, Colors),
            (TPicture{"##..#..", "..####.", ".....#.", ".....#.", "......#", "......#"}));
}

TEST(LineTest, ALineToItsStartDrawsNothing) {
  TBitmap bitmap(3, 3);
  bitmap.Canvas().MoveTo(1, 1);
  bitmap.Canvas().LineTo(1, 1);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"...", "...", "..."}));
}

// The pixels of the line from (x0, y0) to (x1, y1), step by step, each tested against the clip.
void ReferenceLine(TBitmap& bitmap, const TRect& clip, int x0, int y0, int x1, int y1) {
  const int dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int major = xMajor ? std::abs(dx) : std::abs(dy);
  const int minor = xMajor ? std::abs(dy) : std::abs(dx);
  for (int i = 0; i < major; ++i) {
    // i * minor / major to the nearest integer, halves away from the start: major 6, minor 1 and i
    // = 3 give (6 + 6) / 12 = 1. If the ends coincide, major is 0 and the loop never reaches this
    // division.
    const int offset = (2 * i * minor + major) / (2 * major);
    const int x = xMajor ? x0 + (dx < 0 ? -i : i) : x0 + (dx < 0 ? -offset : offset);
    const int y = xMajor ? y0 + (dy < 0 ? -offset : offset) : y0 + (dy < 0 ? -i : i);
    if (clip.Contains(x, y)) bitmap.ScanLine(y)[x] = 0;
  }
}

TEST(LineTest, ClippedLinesKeepThePixelsOfTheWholeLine) {
  // A control-like canvas: origin (3, 2), clip (5, 4, 19, 15) of a 24 x 20 bitmap.
  TBitmap bitmap(24, 20);
  TBitmap expected(24, 20);
  const TRect clip = Rect(5, 4, 19, 15);
  TCanvas canvas([&] { return TCanvasSurface{&bitmap, Point(3, 2), clip}; });
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coordinate(-25, 45);
  for (int n = 0; n < 3000; ++n) {
    const int x0 = coordinate(random), y0 = coordinate(random);
    const int x1 = coordinate(random), y1 = coordinate(random);
    FillBitmap(bitmap, clWhite);
    FillBitmap(expected, clWhite);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    // The reference works in bitmap coordinates, so the origin (3, 2) is added here; the canvas
    // adds it by itself.
    ReferenceLine(expected, clip, x0 + 3, y0 + 2, x1 + 3, y1 + 2);
    ASSERT_EQ(Picture(bitmap, Colors), Picture(expected, Colors))
        << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
  }
}

TEST(LineTest, FarEndpointsKeepTheirCourse) {
  TBitmap bitmap(6, 4);
  TCanvas& canvas = bitmap.Canvas();
  // 2^31 pixels long, half as high: near x = 0 the pixels are y = floor((x + 1) / 2).
  canvas.MoveTo(-(1 << 30), -(1 << 29));
  // The width, 2^31, is one more than int can hold.
  canvas.LineTo(1 << 30, 1 << 29);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"#.....", ".##...", "...##.", ".....#"}));

  // Moved by the origin, the ends lie beyond the range of int.
  TCanvas shifted([&] { return TCanvasSurface{&bitmap, Point(INT_MAX, INT_MAX), Rect(0, 0, 6, 4)}; });
  FillBitmap(bitmap, clWhite);
  // INT_MIN + INT_MAX is -1, so the diagonal starts at (-1, -1) and enters the bitmap at (0, 0).
  shifted.MoveTo(INT_MIN, INT_MIN);
  shifted.LineTo(INT_MAX, INT_MAX);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"#.....", ".#....", "..#...", "...#.."}));
  FillBitmap(bitmap, clWhite);
  // With the origin added, y is 2 at both ends.
  shifted.MoveTo(INT_MIN, -INT_MAX + 2);
  shifted.LineTo(INT_MAX, -INT_MAX + 2);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"......", "......", "######", "......"}));
}

}  // namespace
