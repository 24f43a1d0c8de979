/*
 * Checks the bold and oblique glyphs that TGlyphTable synthesizes from a plain face. The fixture
 * opens one font file at a height of 40 pixels, and the tests build tables over that same face and
 * size with different flags. They then compare advance, total ink and slant between the plain and
 * the synthesized glyphs. A last test counts renderings to show that a repeated glyph comes from
 * the table.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include "platform/graphics/text/FontMatch.h"
#include "platform/graphics/text/GlyphTable.h"

namespace {

using TextEngine::TFace;
using TextEngine::TGlyph;
using TextEngine::TGlyphTable;

// The upright, regular face that the default family resolves to, at one size, so that
// synthesized bold and oblique can be compared with the plain glyphs of the same file.
class GlyphSynthesisTest : public ::testing::Test {
 protected:
  // The order matters: FT_Set_Pixel_Sizes acts on the active size of the face, so the new size has
  // to be activated first.
  void SetUp() override {
    const TFontFileMatch match = MatchFontFile("Tahoma", false, false);
    ASSERT_EQ(FT_Init_FreeType(&FLibrary), 0);
    ASSERT_EQ(FT_New_Face(FLibrary, match.Path.c_str(), match.Index, &FFace.Face), 0) << match.Path;
    ASSERT_EQ(FT_New_Size(FFace.Face, &FSize), 0);
    FT_Activate_Size(FSize);
    ASSERT_EQ(FT_Set_Pixel_Sizes(FFace.Face, 0, 40), 0);
  }
  // Runs even if SetUp stopped halfway, hence the checks. The face goes before its library, and
  // FT_Done_Face also releases the size made for it.
  void TearDown() override {
    if (FFace.Face) FT_Done_Face(FFace.Face);
    if (FLibrary) FT_Done_FreeType(FLibrary);
  }

  static long Ink(const TGlyph& glyph) {
    long sum = 0;
    for (uint8_t c : glyph.Coverage) sum += c;
    return sum;
  }

  // Mean column of the ink in one row of the glyph image, in pen coordinates.
  static double InkCentre(const TGlyph& glyph, int row) {
    double weight = 0;
    double sum = 0;
    for (int x = 0; x < glyph.Width; ++x) {
      // Coverage is stored row by row without padding, so the row index is multiplied by the
      // width.
      const double c = glyph.Coverage[static_cast<size_t>(row) * glyph.Width + x];
      weight += c;
      sum += c * (glyph.Left + x);
    }
    return weight > 0 ? sum / weight : 0;
  }

  // Subtracts the ink centre near the bottom from the one near the top, so a lean to the right is
  // positive. With 30 rows it compares rows 6 and 24.
  static double Lean(const TGlyph& glyph) {
    return InkCentre(glyph, glyph.Rows / 5) - InkCentre(glyph, glyph.Rows * 4 / 5);
  }

  FT_Library FLibrary = nullptr;
  TFace FFace;
  FT_Size FSize = nullptr;
  // Passed to each table to count renderings. Every test gets a new fixture, so it starts at 0.
  long FRenders = 0;
};

TEST_F(GlyphSynthesisTest, EmboldenedGlyphsCarryMoreInkAndNeverLessAdvance) {
  TGlyphTable regular(FFace, FSize, false, false, FRenders);
  TGlyphTable bold(FFace, FSize, true, false, FRenders);
  for (uint8_t code : {'l', 'H', 'o', '\xE9', ' '}) {
    EXPECT_GE(bold.Glyph(code).Advance, regular.Glyph(code).Advance) << code;
    // A space has no ink, so the strict comparison would fail on 0 against 0.
    if (code != ' ') {
      EXPECT_GT(Ink(bold.Glyph(code)), Ink(regular.Glyph(code)) * 11 / 10) << code;
    }
  }
}

TEST_F(GlyphSynthesisTest, ObliqueGlyphsLeanRightAndKeepTheirAdvance) {
  TGlyphTable regular(FFace, FSize, false, false, FRenders);
  TGlyphTable oblique(FFace, FSize, false, true, FRenders);
  for (uint8_t code : {'l', 'I', 'H'}) {
    EXPECT_EQ(oblique.Glyph(code).Advance, regular.Glyph(code).Advance) << code;
    // Upright letters may be off by up to one pixel, while the oblique ones must lean by more than
    // three.
    EXPECT_NEAR(Lean(regular.Glyph(code)), 0.0, 1.0) << code;
    EXPECT_GT(Lean(oblique.Glyph(code)), 3.0) << code;
  }
}

TEST_F(GlyphSynthesisTest, EachGlyphRendersOnce) {
  TGlyphTable table(FFace, FSize, false, false, FRenders);
  table.Glyph('a');
  table.Glyph('b');
  table.Glyph('a');
  // The second request for 'a' adds nothing to the count.
  EXPECT_EQ(FRenders, 2);
}

}  // namespace
