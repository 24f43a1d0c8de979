/*
 * Builds BMP files in memory from recipes, decodes them and compares size and pixels with values
 * worked out by hand. One table covers the uncompressed and bit-field layouts across header sizes,
 * depths and row orders, and three further tests cover run-length data. A recipe lists its rows or
 * run data in file order, while expected pixels run from the top row down, so for a positive
 * height the first stored row is the last expected one.
 */
#include <gtest/gtest.h>

#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/image/BmpBuilder.h"

namespace {

// Pixels are 0xRRGGBB, while 24 and 32 bit files store blue first, so A appears in the rows as
// 0x33, 0x22, 0x11.
constexpr TPixel A = 0x112233, B = 0x445566, C = 0x778899;

struct TDecodeCase {
  const char* Name;
  TBmpRecipe Recipe;
  std::vector<TPixel> Expected;  // top-down
};

// Multiplying by 0x010101 copies the index into all three channels: 128 becomes 0x808080.
std::vector<uint32_t> GreyRamp() {
  std::vector<uint32_t> palette(256);
  for (uint32_t i = 0; i < 256; ++i) palette[i] = i * 0x010101u;
  return palette;
}

TBmpRecipe Recipe(uint32_t headerSize, int32_t width, int32_t height, uint16_t bits) {
  TBmpRecipe recipe;
  recipe.HeaderSize = headerSize;
  recipe.Width = width;
  recipe.Height = height;
  recipe.BitCount = bits;
  return recipe;
}

// Takes the recipe by value and returns the changed copy, so a table entry can adjust fields
// inside its initializer.
template <class F>
TBmpRecipe With(TBmpRecipe recipe, F change) {
  change(recipe);
  return recipe;
}

TEST(BmpDecode, EveryDepthOrientationAndHeader) {
  const std::vector<TDecodeCase> cases = {
      {"1 bit bottom-up, pad bits ignored",
       With(Recipe(40, 10, 2, 1), [](TBmpRecipe& s) { s.Palette = {A, B}; s.Rows = {{0xAA, 0xBF}, {0x00, 0x40}}; }),
       {A, A, A, A, A, A, A, A, A, B, B, A, B, A, B, A, B, A, B, A}},
      {"4 bit top-down, short palette, pad nibble past it",
       With(Recipe(40, 3, -2, 4),
            [](TBmpRecipe& s) { s.ColorsUsed = 3; s.Palette = {A, B, C}; s.Rows = {{0x01, 0x20}, {0x21, 0x0F}}; }),
       {A, B, C, C, B, A}},
      {"8 bit, colours used 0 means 256",
       With(Recipe(40, 3, 1, 8), [](TBmpRecipe& s) { s.Palette = GreyRamp(); s.Rows = {{0, 255, 128}}; }),
       {0x000000, 0xFFFFFF, 0x808080}},
      {"16 bit 555", With(Recipe(40, 2, 1, 16), [](TBmpRecipe& s) { s.Rows = {{0x00, 0x7C, 0x10, 0x02}}; }),
       {0xFF0000, 0x008484}},
      {"16 bit 565 bit fields",
       With(Recipe(40, 3, 1, 16),
            [](TBmpRecipe& s) {
              // Little-endian words 0x07E0, 0xF81F and 0x0400. The last has green 32 of 63, which
              // widens to (32 << 2) | (32 >> 4) = 0x82.
              s.Compression = 3; s.Masks = {0xF800, 0x07E0, 0x001F}; s.Rows = {{0xE0, 0x07, 0x1F, 0xF8, 0x00, 0x04}};
            }),
       {0x00FF00, 0xFF00FF, 0x008200}},
      {"24 bit bottom-up, odd width",
       With(Recipe(40, 3, 2, 24),
            [](TBmpRecipe& s) {
              // Three pixels take 9 bytes, which is not a multiple of 4, so a decoder that ignored
              // row padding would read the second row from the wrong place.
              s.Rows = {{0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77}, {0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF}};
            }),
       {0x000000, 0xFFFFFF, 0xFF0000, A, B, C}},
      {"24 bit top-down", With(Recipe(40, 1, -2, 24), [](TBmpRecipe& s) { s.Rows = {{0x33, 0x22, 0x11}, {0x66, 0x55, 0x44}}; }),
       {A, B}},
      {"32 bit, alpha dropped", With(Recipe(40, 1, 1, 32), [](TBmpRecipe& s) { s.Rows = {{0x33, 0x22, 0x11, 0xFF}}; }),
       {A}},
      {"32 bit bit fields in a V4 header",
       With(Recipe(108, 1, 1, 32),
            [](TBmpRecipe& s) { s.Compression = 3; s.Masks = {0xFF, 0xFF00, 0xFF0000}; s.Rows = {{0x11, 0x22, 0x33, 0x80}}; }),
       {A}},
      {"24 bit V5 header", With(Recipe(124, 1, 1, 24), [](TBmpRecipe& s) { s.Rows = {{0x33, 0x22, 0x11}}; }), {A}},
      {"core header, 8 bit, palette ends at the pixel data",
       With(Recipe(12, 2, 1, 8), [](TBmpRecipe& s) { s.Palette = {A, B}; s.Rows = {{1, 0}}; }), {B, A}},
      {"core header, 24 bit", With(Recipe(12, 1, 2, 24), [](TBmpRecipe& s) { s.Rows = {{0x33, 0x22, 0x11}, {0x66, 0x55, 0x44}}; }),
       {B, A}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A negative height only marks top-down order; the decoded image must report it as positive.
    const int height = c.Recipe.Height < 0 ? -c.Recipe.Height : c.Recipe.Height;
    const TRawImage image = ImageCodec::DecodeBmp(BuildBmp(c.Recipe), "case.bmp");
    EXPECT_EQ(image.Width, c.Recipe.Width);
    EXPECT_EQ(image.Height, height);
    EXPECT_EQ(image.Pixels, c.Expected);
  }
}

TEST(BmpDecode, Rle8WithEveryEscape) {
  TBmpRecipe recipe = Recipe(40, 6, 3, 8);
  recipe.Compression = 1;
  recipe.Palette = {A, B, C, 0xAABBCC};
  // Drawing starts at the bottom left. The first two runs fill columns 0 to 5, the end of line
  // goes to column 0 of the middle row, and the delta lands on column 2 of the top row, where the
  // two D pixels go.
  recipe.Data = {
      0x03, 0x01,                          // three of B
      0x00, 0x03, 0x02, 0x03, 0x01, 0x00,  // absolute C D B, padded to a word
      0x00, 0x00,                          // end of line
      0x00, 0x02, 0x02, 0x01,              // delta: two right, one row on
      0x02, 0x03,                          // two of D
      0x00, 0x01,                          // end of bitmap
  };
  const TRawImage image = ImageCodec::DecodeBmp(BuildBmp(recipe), "rle8.bmp");
  const TPixel D = 0xAABBCC;
  // Pixels that no run reaches are black, not palette entry 0.
  EXPECT_EQ(image.Pixels, (std::vector<TPixel>{0, 0, D, D, 0, 0,  //
                                               0, 0, 0, 0, 0, 0,  //
                                               B, B, B, C, D, B}));
}

TEST(BmpDecode, Rle4WithOddRunsAndPadding) {
  TBmpRecipe recipe = Recipe(40, 7, 2, 4);
  recipe.Compression = 2;
  recipe.Palette = {A, B, C};
  // Each nibble is an index, high one first, and a run alternates its two: 0x04, 0x12 gives 1 2 1
  // 2. Absolute data is padded to an even byte count, so 3 pixels in 2 bytes need no pad and 5
  // pixels in 3 bytes need one. Both rows come to 7 pixels.
  recipe.Data = {
      0x00, 0x03, 0x01, 0x20,              // absolute A B C: two bytes, no pad
      0x04, 0x12,                          // B C B C
      0x00, 0x00,                          // end of line
      0x00, 0x05, 0x21, 0x02, 0x10, 0x00,  // absolute C B A C B: three bytes and a pad
      0x02, 0x00,                          // A A
      0x00, 0x01,                          // end of bitmap
  };
  const TRawImage image = ImageCodec::DecodeBmp(BuildBmp(recipe), "rle4.bmp");
  EXPECT_EQ(image.Pixels, (std::vector<TPixel>{C, B, A, C, B, A, A,  //
                                               A, B, C, B, C, B, C}));
}

TEST(BmpDecode, TopDownRle8) {
  TBmpRecipe recipe = Recipe(40, 2, -2, 8);
  recipe.Compression = 1;
  recipe.Palette = {A, B};
  // Two of A, end of line, two of B, end of bitmap. With the negative height the first run belongs
  // to the top row.
  recipe.Data = {0x02, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x01};
  EXPECT_EQ(ImageCodec::DecodeBmp(BuildBmp(recipe), "rle.bmp").Pixels, (std::vector<TPixel>{A, A, B, B}));
}

}  // namespace
