/*
 * Checks copying between and within bitmaps, with pictures in which one letter stands for one
 * colour. A table of cases runs CopyRect from a 4 x 4 source whose sixteen pixels all differ,
 * covering clipping, scaling and mirroring. A second group copies a bitmap onto itself, where
 * source and destination overlap, and compares with a copy taken beforehand. The last test does
 * the same for Draw, which takes a position instead of two rectangles.
 */
#include <gtest/gtest.h>

#include "PixelPicture.h"
#include <halvane/graphics/Canvas.h>

namespace {

// White is the colour of a fresh bitmap and no source letter stands for it, so a dot in an
// expected picture of the table below means that the copy left the pixel alone.
const TLegend Colors{{'.', clWhite}, {'A', clRed},    {'B', clLime},   {'C', clBlue},
                     {'D', clBlack}, {'E', clYellow}, {'F', clFuchsia}, {'G', clAqua},
                     {'H', clGray},  {'I', clMaroon}, {'J', clGreen},  {'K', clNavy},
                     {'L', clOlive}, {'M', clPurple}, {'N', clTeal},   {'O', clSilver},
                     {'P', clCream}};

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TCopyCase {
  const char* Name;
  TRect Dest;
  TRect Source;
  TPicture Expected;
};

void PrintTo(const TCopyCase& c, std::ostream* out) { *out << c.Name; }

class CopyRectTest : public testing::TestWithParam<TCopyCase> {};

TEST_P(CopyRectTest, MapsTheSourceOntoTheDestination) {
  const TCopyCase& c = GetParam();
  TBitmap source;
  Paint(source, Colors, {"ABCD", "EFGH", "IJKL", "MNOP"});
  // The expected picture also sets the size of the destination, so it needs at least one row.
  TBitmap dest(c.Expected[0].size(), c.Expected.size());
  dest.Canvas().CopyRect(c.Dest, source.Canvas(), c.Source);
  EXPECT_EQ(Picture(dest, Colors), c.Expected);
}

// A destination pixel takes the source pixel at its offset times source size over destination
// size, rounded down. TwoThirds reads columns 0, 4/3 and 8/3, that is 0, 1 and 2, which gives ABC.
// A rectangle with swapped edges mirrors the copy, and swapping both rectangles cancels out.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyRectTest,
    testing::Values(
        TCopyCase{"Plain", Rect(1, 0, 3, 2), Rect(1, 1, 3, 3), {".FG.", ".JK.", "...."}},
        // Only the part inside both bitmaps moves.
        TCopyCase{"ClippedAtTheDestination", Rect(-1, -1, 4, 4), Rect(0, 0, 5, 5), {"FGH", "JKL", "NOP"}},
        TCopyCase{"ClippedAtTheSource", Rect(0, 0, 4, 4), Rect(-2, -1, 2, 3), {"....", "..AB", "..EF", "..IJ"}},
        TCopyCase{"DoubledUp", Rect(0, 0, 4, 4), Rect(0, 0, 2, 2), {"AABB", "AABB", "EEFF", "EEFF"}},
        TCopyCase{"HalvedDown", Rect(0, 0, 2, 2), Rect(0, 0, 4, 4), {"AC", "IK"}},
        TCopyCase{"TwoThirds", Rect(0, 0, 3, 1), Rect(0, 0, 4, 1), {"ABC"}},
        TCopyCase{"MirroredAcross", Rect(0, 0, 4, 1), Rect(4, 0, 0, 1), {"DCBA"}},
        TCopyCase{"MirroredDown", Rect(0, 2, 1, 0), Rect(1, 0, 2, 2), {"F", "B"}},
        TCopyCase{"MirroredTwice", Rect(2, 2, 0, 0), Rect(2, 2, 0, 0), {"AB", "EF"}},
        TCopyCase{"MirroredAndDoubled", Rect(0, 0, 6, 1), Rect(3, 0, 0, 1), {"CCBBAA"}},
        // Sampling starts at the unclipped edge: column 0 lies half into the first source pixel.
        TCopyCase{"DoubledAndClipped", Rect(-1, 0, 5, 1), Rect(0, 0, 3, 1), {"ABBCC"}},
        // Where the sample falls outside the source, the destination keeps its pixel.
        TCopyCase{"SampledPastTheSource", Rect(0, 0, 6, 1), Rect(2, 0, 5, 1), {"CCDD.."}},
        TCopyCase{"EmptySource", Rect(0, 0, 2, 1), Rect(1, 1, 1, 2), {".."}}),
    [](const testing::TestParamInfo<TCopyCase>& info) { return info.param.Name; });

// The shifts go both ways on each axis because a copy in one fixed order can be right for one
// direction and overwrite unread pixels in the other. Those of 2 also push the destination one
// column over the edge: 5 + 2 = 7 in a bitmap 6 wide.
struct TShift {
  int DX, DY;
};

void PrintTo(const TShift& shift, std::ostream* out) { *out << "dx " << shift.DX << ", dy " << shift.DY; }

class OverlappingCopyTest : public testing::TestWithParam<TShift> {};

// Copying (1, 1, 5, 5) of a 6 x 6 bitmap onto itself, moved by the shift: every pixel must
// come from the original image, none from pixels the copy already wrote.
TEST_P(OverlappingCopyTest, ReadsEverySourcePixelBeforeOverwritingIt) {
  const TShift shift = GetParam();
  TBitmap bitmap(6, 6);
  FillDistinct(bitmap);
  TBitmap original;
  // The snapshot has to be taken before the copy, which changes the bitmap it reads from.
  original.Assign(&bitmap);
  const TRect source = Rect(1, 1, 5, 5);
  const TRect dest = source.Offset(shift.DX, shift.DY);
  bitmap.Canvas().CopyRect(dest, bitmap.Canvas(), source);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const TPixel expected = dest.Contains(x, y) ? original.ScanLine(y - shift.DY)[x - shift.DX]
                                                  : original.ScanLine(y)[x];
      EXPECT_EQ(bitmap.ScanLine(y)[x], expected) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Shifts, OverlappingCopyTest,
                         testing::Values(TShift{1, 1}, TShift{-1, -1}, TShift{1, -1},
                                         TShift{-1, 1}, TShift{2, 0}, TShift{-2, 0},
                                         TShift{0, 1}, TShift{0, -1}));

TEST(OverlappingCopyTest, StretchesWithinOneBitmapFromTheOriginal) {
  TBitmap bitmap;
  Paint(bitmap, Colors, {"AB..", "CD..", "....", "...."});
  // Read in place, column 1 would already hold A when columns 2 and 3 fetch their B from it.
  bitmap.Canvas().CopyRect(Rect(0, 0, 4, 4), bitmap.Canvas(), Rect(0, 0, 2, 2));
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"AABB", "AABB", "CCDD", "CCDD"}));
  // The row is mirrored onto itself. Done pixel by pixel in place, AABB would end as BBBB, because
  // the left half is overwritten before the right half reads it.
  bitmap.Canvas().CopyRect(Rect(0, 0, 4, 1), bitmap.Canvas(), Rect(4, 0, 0, 1));
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"BBAA", "AABB", "CCDD", "CCDD"}));
}

TEST(DrawTest, CopiesTheWholeBitmapUnscaledAndClipped) {
  TBitmap glyph;
  Paint(glyph, Colors, {"AB", "CD"});
  TBitmap bitmap(3, 3);
  bitmap.Canvas().Draw(1, 1, glyph);
  bitmap.Canvas().Draw(-1, -1, glyph);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"D..", ".AB", ".CD"}));
  // The bitmap is drawn on itself one column to the right: column 0 stays, columns 0 and 1 move to
  // 1 and 2, and the old column 2 falls off.
  bitmap.Canvas().Draw(1, 0, bitmap);
  EXPECT_EQ(Picture(bitmap, Colors), (TPicture{"DD.", "..A", "..C"}));
}

}  // namespace
