/*
 * Has libpng write PNGs from recipes and compares what ImageCodec::DecodePng makes of them with
 * 0xRRGGBB pixels worked out by hand. A table of one-row images covers the colour types and
 * several bit depths, and a separate test covers interlacing. Pixels marked transparent are
 * expected with their own colour, not blended or blackened.
 */
#include <gtest/gtest.h>

#include <utility>

#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/image/PngBuilder.h"

namespace {

struct TPngCase {
  const char* Name;
  TPngRecipe Recipe;
  std::vector<TPixel> Expected;
};

// Height stays at the recipe's default of 1. The row must hold all the packed bytes of width
// pixels, since libpng takes its length from the header and not from the vector.
TPngRecipe Png(uint32_t width, int colorType, int bitDepth, std::vector<uint8_t> row) {
  TPngRecipe recipe;
  recipe.Width = width;
  recipe.ColorType = colorType;
  recipe.BitDepth = bitDepth;
  recipe.Rows = {std::move(row)};
  return recipe;
}

TEST(PngDecode, EveryColourTypeBecomesRgb) {
  // 0x90 is 10 01 00 00 in bits, so the three pixels have indices 2, 1, 0 and the palette comes
  // out in reverse. The single tRNS byte makes entry 0 clear; its colour is still expected.
  TPngRecipe palette = Png(3, PNG_COLOR_TYPE_PALETTE, 2, {0x90});
  palette.Palette = {{0x11, 0x22, 0x33}, {0x44, 0x55, 0x66}, {0x77, 0x88, 0x99}};
  palette.PaletteAlpha = {0};
  TPngRecipe transparentGray = Png(2, PNG_COLOR_TYPE_GRAY, 8, {0x10, 0x20});
  transparentGray.TransparentGray = 0x10;

  // Low depths are stretched to the full range: 0xA0 starts with bits 1, 0, 1 for white, black,
  // white, and the 4-bit value 8 becomes 8 * 17 = 0x88. A 16-bit sample of 0x8000 becomes 0x80.
  const std::vector<TPngCase> cases = {
      {"grey 1 bit", Png(3, PNG_COLOR_TYPE_GRAY, 1, {0xA0}), {0xFFFFFF, 0x000000, 0xFFFFFF}},
      {"grey 4 bit", Png(2, PNG_COLOR_TYPE_GRAY, 4, {0xF8}), {0xFFFFFF, 0x888888}},
      {"grey 16 bit", Png(2, PNG_COLOR_TYPE_GRAY, 16, {0x80, 0x00, 0xFF, 0xFF}), {0x808080, 0xFFFFFF}},
      {"grey with tRNS", transparentGray, {0x101010, 0x202020}},
      {"grey and alpha", Png(1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0x40, 0x00}), {0x404040}},
      {"RGB 16 bit", Png(1, PNG_COLOR_TYPE_RGB, 16, {0x11, 0x00, 0x22, 0x00, 0x33, 0x00}), {0x112233}},
      {"RGBA, alpha dropped", Png(1, PNG_COLOR_TYPE_RGBA, 8, {0x11, 0x22, 0x33, 0x00}), {0x112233}},
      {"palette 2 bit with tRNS", palette, {0x778899, 0x445566, 0x112233}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<uint8_t> bytes = BuildPng(c.Recipe);
    ASSERT_FALSE(bytes.empty());
    const TRawImage image = ImageCodec::DecodePng(bytes, "case.png");
    EXPECT_EQ(image.Width, static_cast<int>(c.Recipe.Width));
    EXPECT_EQ(image.Height, 1);
    EXPECT_EQ(image.Pixels, c.Expected);
  }
}

TEST(PngDecode, InterlacedImageComesOutWhole) {
  TPngRecipe recipe;
  // Adam7 works in tiles of 8 x 8, so a side of 9 also reaches into partly filled tiles. The
  // colour tells the position: pixel (8, 2) is 200, 50, 10, or 0xC8320A, and one put in the wrong
  // place shows.
  recipe.Width = 9;
  recipe.Height = 9;
  recipe.Interlaced = true;
  std::vector<TPixel> expected;
  for (uint32_t y = 0; y < recipe.Height; ++y) {
    std::vector<uint8_t> row;
    for (uint32_t x = 0; x < recipe.Width; ++x) {
      const uint8_t r = static_cast<uint8_t>(x * 25), g = static_cast<uint8_t>(y * 25), b = static_cast<uint8_t>(x + y);
      row.insert(row.end(), {r, g, b});
      expected.push_back((TPixel{r} << 16) | (TPixel{g} << 8) | b);
    }
    recipe.Rows.push_back(row);
  }
  EXPECT_EQ(ImageCodec::DecodePng(BuildPng(recipe), "adam7.png").Pixels, expected);
}

}  // namespace
