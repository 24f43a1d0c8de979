/*
 * Checks the exchange of pixels between a bitmap and a plain buffer of 32-bit values, in both
 * directions. The header describes the buffer, and the sign of its height decides whether the
 * first buffer row is the bottom or the top row of the image. Small bitmaps with known row values
 * make the row order visible, and both calls return the number of rows copied. A table of spoiled
 * arguments then checks that a request that does not fit returns 0 and changes neither side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PixelPicture.h"
#include "platform/graphics/Raster.h"

namespace {

// Fields not set here keep the defaults of the struct, which the calls accept as they are. The
// image size counts 4 bytes a pixel, so a 2 x 3 bitmap needs 24.
TBitmapInfoHeader HeaderFor(const TBitmap& bitmap, bool bottomUp) {
  TBitmapInfoHeader info;
  info.biWidth = bitmap.Width();
  info.biHeight = bottomUp ? bitmap.Height() : -bitmap.Height();
  info.biSizeImage = 4u * bitmap.Width() * bitmap.Height();
  return info;
}

// A 2 x 3 bitmap whose rows are told apart by their first pixel: 0x100, 0x200, 0x300.
TBitmap* Rows(TBitmap& bitmap) {
  bitmap.SetSize(2, 3);
  for (int y = 0; y < 3; ++y) {
    bitmap.ScanLine(y)[0] = 0x100u * (y + 1);
    bitmap.ScanLine(y)[1] = 0x100u * (y + 1) + 1;
  }
  return &bitmap;
}

TEST(DIBitsTest, BottomUpBuffersStartWithTheBottomRow) {
  TBitmap bitmap;
  Rows(bitmap);
  std::vector<uint32_t> bits(6);
  EXPECT_EQ(GetDIBits(bitmap, 0, 3, bits.data(), HeaderFor(bitmap, true), DIB_RGB_COLORS), 3);
  EXPECT_EQ(bits, (std::vector<uint32_t>{0x300, 0x301, 0x200, 0x201, 0x100, 0x101}));
  EXPECT_EQ(GetDIBits(bitmap, 0, 3, bits.data(), HeaderFor(bitmap, false), DIB_RGB_COLORS), 3);
  EXPECT_EQ(bits, (std::vector<uint32_t>{0x100, 0x101, 0x200, 0x201, 0x300, 0x301}));
}

TEST(DIBitsTest, SetDIBitsReadsTheSameOrder) {
  TBitmap bitmap(2, 3);
  // The last value carries a set top byte, yet the pixel must still compare equal to 0x101: only
  // the lower 24 bits count as colour.
  const std::vector<uint32_t> bits{0x300, 0x301, 0x200, 0x201, 0x100, 0xFF000101};
  EXPECT_EQ(SetDIBits(bitmap, 0, 3, bits.data(), HeaderFor(bitmap, true), DIB_RGB_COLORS), 3);
  TBitmap expected;
  EXPECT_TRUE(bitmap.SamePixels(*Rows(expected)));
  const std::vector<uint32_t> topDown{0x100, 0x101, 0x200, 0x201, 0x300, 0x301};
  TBitmap other(2, 3);
  EXPECT_EQ(SetDIBits(other, 0, 3, topDown.data(), HeaderFor(other, false), DIB_RGB_COLORS), 3);
  EXPECT_TRUE(other.SamePixels(expected));
}

TEST(DIBitsTest, StartScanCountsFromTheFirstBufferRow) {
  TBitmap bitmap;
  Rows(bitmap);
  // The filler value shows which entries a call leaves unwritten.
  std::vector<uint32_t> bits(6, 0xDEAD);
  // Five rows are asked for but only 3 - 1 = 2 remain after the start, so two are copied.
  // Bottom-up, buffer row 0 is 0x300, so row 1 starts with 0x200. The rows go to the front of the
  // buffer, not to the place of row 1.
  EXPECT_EQ(GetDIBits(bitmap, 1, 5, bits.data(), HeaderFor(bitmap, true), DIB_RGB_COLORS), 2);
  EXPECT_EQ(bits, (std::vector<uint32_t>{0x200, 0x201, 0x100, 0x101, 0xDEAD, 0xDEAD}));
  // Top-down, row 2 is the bottom row of the image.
  EXPECT_EQ(GetDIBits(bitmap, 2, 1, bits.data(), HeaderFor(bitmap, false), DIB_RGB_COLORS), 1);
  EXPECT_EQ(bits[0], 0x300u);
}

TEST(DIBitsTest, TheMaskReadsBackWithTheReferencePixelFirst) {
  TBitmap bitmap;
  Paint(bitmap, {{'r', clRed}, {'g', clLime}}, {"rg", "gr", "gg"});
  const std::unique_ptr<TBitmap> mask = bitmap.MaskHandle();
  std::vector<uint32_t> bits(6);
  ASSERT_EQ(GetDIBits(*mask, 0, 3, bits.data(), HeaderFor(*mask, true), DIB_RGB_COLORS), 3);
  // The bottom-left pixel comes first and is green; green reads back as white and red as black.
  // The buffer holds the rows gg, gr and rg in that order.
  EXPECT_EQ(bits, (std::vector<uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0, 0xFFFFFF}));
}

// Spoil changes one argument of an otherwise valid call, so a rejection can only come from that
// change.
struct TRejectCase {
  const char* Name;
  std::function<void(TBitmapInfoHeader&, int& startScan, int& scanLines, uint32_t& usage)> Spoil;
};

void PrintTo(const TRejectCase& c, std::ostream* out) { *out << c.Name; }

class DIBitsRejectTest : public testing::TestWithParam<TRejectCase> {};

TEST_P(DIBitsRejectTest, CopiesNothing) {
  TBitmap bitmap;
  Rows(bitmap);
  TBitmapInfoHeader info = HeaderFor(bitmap, true);
  int startScan = 0, scanLines = 3;
  uint32_t usage = DIB_RGB_COLORS;
  GetParam().Spoil(info, startScan, scanLines, usage);
  // The filler differs from the pixels of the bitmap, so it reveals a copy in either direction:
  // first if the buffer loses it, then if the bitmap gains it.
  std::vector<uint32_t> bits(6, 0xDEAD);
  EXPECT_EQ(GetDIBits(bitmap, startScan, scanLines, bits.data(), info, usage), 0);
  EXPECT_EQ(bits, std::vector<uint32_t>(6, 0xDEAD));
  EXPECT_EQ(SetDIBits(bitmap, startScan, scanLines, bits.data(), info, usage), 0);
  TBitmap expected;
  EXPECT_TRUE(bitmap.SamePixels(*Rows(expected)));
}

// The limits are tested close by: 20 bytes where 24 are needed, and start 3 where the last row is
// 2.
INSTANTIATE_TEST_SUITE_P(
    Headers, DIBitsRejectTest,
    testing::Values(
        TRejectCase{"Bits24", [](auto& i, int&, int&, uint32_t&) { i.biBitCount = 24; }},
        TRejectCase{"Compressed", [](auto& i, int&, int&, uint32_t&) { i.biCompression = 3; }},
        TRejectCase{"TwoPlanes", [](auto& i, int&, int&, uint32_t&) { i.biPlanes = 2; }},
        TRejectCase{"CoreHeader", [](auto& i, int&, int&, uint32_t&) { i.biSize = 12; }},
        TRejectCase{"OtherWidth", [](auto& i, int&, int&, uint32_t&) { i.biWidth = 3; }},
        TRejectCase{"OtherHeight", [](auto& i, int&, int&, uint32_t&) { i.biHeight = 2; }},
        TRejectCase{"ImageTooSmall", [](auto& i, int&, int&, uint32_t&) { i.biSizeImage = 20; }},
        TRejectCase{"PaletteUsage", [](auto&, int&, int&, uint32_t& u) { u = 1; }},
        TRejectCase{"NegativeStart", [](auto&, int& s, int&, uint32_t&) { s = -1; }},
        TRejectCase{"StartPastTheEnd", [](auto&, int& s, int&, uint32_t&) { s = 3; }},
        TRejectCase{"NoLines", [](auto&, int&, int& n, uint32_t&) { n = 0; }}),
    [](const testing::TestParamInfo<TRejectCase>& info) { return info.param.Name; });

TEST(DIBitsTest, ANullBufferCopiesNothing) {
  TBitmap bitmap(2, 2);
  // The header is valid, which leaves the null pointer as the only reason to return 0.
  TBitmapInfoHeader info = HeaderFor(bitmap, true);
  EXPECT_EQ(GetDIBits(bitmap, 0, 2, nullptr, info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(SetDIBits(bitmap, 0, 2, nullptr, info, DIB_RGB_COLORS), 0);
}

}  // namespace
