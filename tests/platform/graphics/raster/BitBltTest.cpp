/*
 * Checks BitBlt between the canvases of small bitmaps. A table runs each raster operation over
 * uniform bitmaps and compares every pixel. The other tests cover an operation that is refused,
 * areas reaching outside either surface, and a copy whose source and destination overlap in one
 * bitmap.
 */
#include <gtest/gtest.h>

#include "PixelPicture.h"
#include "platform/graphics/Raster.h"

namespace {

struct TRopCase {
  const char* Name;
  uint32_t Rop;
  TPixel Dest, Source, Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TRopCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const TRopCase& c, std::ostream* out) { *out << c.Name; }

class BitBltRopTest : public testing::TestWithParam<TRopCase> {};

TEST_P(BitBltRopTest, CombinesEveryPixel) {
  const TRopCase& c = GetParam();
  TBitmap dest(3, 2);
  TBitmap source(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      dest.ScanLine(y)[x] = c.Dest;
      source.ScanLine(y)[x] = c.Source;
    }
  EXPECT_TRUE(BitBlt(dest.Canvas(), 0, 0, 3, 2, source.Canvas(), 0, 0, c.Rop));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dest.ScanLine(y)[x], c.Expected) << x << ", " << y;
}

// Results keep only the low 24 bits: for PaintHighBits, 0x80000001 | 0x40000010 is 0xC0000011 and
// 0x00000011 remains. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rops, BitBltRopTest,
    testing::Values(TRopCase{"Copy", SRCCOPY, 0x00123456, 0x00ABCDEF, 0x00ABCDEF},
                    TRopCase{"And", SRCAND, 0x00F0F0CC, 0x000FFF3C, 0x0000F00C},
                    TRopCase{"AndWithWhite", SRCAND, 0x00123456, 0x00FFFFFF, 0x00123456},
                    TRopCase{"NotSource", NOTSRCCOPY, 0x00777777, 0x00123456, 0x00EDCBA9},
                    TRopCase{"NotBlack", NOTSRCCOPY, 0x00000000, 0x00000000, 0x00FFFFFF},
                    TRopCase{"Paint", SRCPAINT, 0x00F00F00, 0x000F0F0F, 0x00FF0F0F},
                    // Stray high bits in the pixels never reach the result.
                    TRopCase{"AndHighBits", SRCAND, 0xFF00FF00, 0xFFFFFFFF, 0x0000FF00},
                    TRopCase{"PaintHighBits", SRCPAINT, 0x80000001, 0x40000010, 0x00000011}),
    [](const testing::TestParamInfo<TRopCase>& info) { return info.param.Name; });

TEST(BitBltTest, RefusesAnUnknownOperation) {
  TBitmap dest(2, 2);
  TBitmap source(2, 2);
  // The source is black and the destination still white, so a pixel copied in spite of the refusal
  // would show.
  FillBitmap(source, clBlack);
  EXPECT_FALSE(BitBlt(dest.Canvas(), 0, 0, 2, 2, source.Canvas(), 0, 0, 0x00660046));
  EXPECT_EQ(dest.ScanLine(1)[1], 0x00FFFFFFu);
}

TEST(BitBltTest, ClipsAgainstBothSurfaces) {
  const TLegend colors{{'.', clWhite}, {'A', clRed}, {'B', clLime}, {'C', clBlue}, {'D', clBlack}};
  TBitmap source;
  Paint(source, colors, {"AB", "CD"});
  TBitmap dest(4, 3);
  // Dest (2, 1) and on, source (-1, 0) and on: only source column 0 and dest columns 3 meet.
  EXPECT_TRUE(BitBlt(dest.Canvas(), 2, 1, 5, 5, source.Canvas(), -1, 0, SRCCOPY));
  // B and D would land in column 4, one past the right edge.
  EXPECT_EQ(Picture(dest, colors), (TPicture{"....", "...A", "...C"}));
  // A negative width draws nothing and still counts as success.
  EXPECT_TRUE(BitBlt(dest.Canvas(), 0, 0, -1, 2, source.Canvas(), 0, 0, SRCCOPY));
  EXPECT_EQ(Picture(dest, colors), (TPicture{"....", "...A", "...C"}));
}

TEST(BitBltTest, CombinesOverlappingAreasOfOneBitmapFromTheOriginal) {
  TBitmap bitmap(5, 1);
  // Each pixel has a bit of its own, so the result tells which pixels were combined. From the
  // original, pixel 2 becomes 4 | 2 = 6; working left to right in place would give 4 | 3 = 7, as
  // pixel 1 would already be changed.
  for (int x = 0; x < 5; ++x) bitmap.ScanLine(0)[x] = 1u << x;
  EXPECT_TRUE(BitBlt(bitmap.Canvas(), 1, 0, 4, 1, bitmap.Canvas(), 0, 0, SRCPAINT));
  const TPixel expected[] = {1, 3, 6, 12, 24};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(bitmap.ScanLine(0)[x], expected[x]) << x;
}

}  // namespace
