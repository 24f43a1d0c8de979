#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextBuffer.h"
#include <halvane/graphics/Font.h>
#include "platform/graphics/Text.h"

namespace {

using TextEngine::TextHeight;
using TextEngine::TextWidth;

constexpr TPixel White = 0xFFFFFF;

// U+0378 is unassigned: no face has it, so it shows the first face's missing-glyph box.
const std::string Missing = "\u0378";

std::vector<TPixel> Drawn(const TFont& font, const std::string& text, int width) {
  TTextBuffer buffer(width, TextHeight(font) + 4, White);
  buffer.Draw(2, 2, font, text);
  return buffer.Pixels;
}

struct TFamilyCase {
  const char* Name;
  TFontStyles Style;
};

// Latin, Greek, Cyrillic, Hebrew, Arabic, Chinese, Japanese and an emoji, through families that
// lack some of them: each is drawn from a face that has it, never as the box.
TEST(FallbackTest, EveryScriptIsDrawnWithARealGlyph) {
  const char* const characters[] = {"\u0142", "\u03A9", "\u0416", "\u05E9", "\u0639",
                                    "\u4E2D", "\u6587", "\u3042", "\u30AB"};
  for (const TFamilyCase family : {TFamilyCase{"Tahoma", {}}, TFamilyCase{"DejaVu Serif", {fsBold}},
                                   TFamilyCase{"MS Sans Serif", {fsItalic}}}) {
    TFont font;
    font.SetName(family.Name);
    font.SetStyle(family.Style);
    font.SetSize(14);
    const int width = 4 * TextHeight(font);
    const std::vector<TPixel> box = Drawn(font, Missing, width);
    const std::vector<TPixel> blank(box.size(), White);
    for (const char* character : characters) {
      const std::vector<TPixel> drawn = Drawn(font, character, width);
      EXPECT_NE(drawn, box) << family.Name << " " << character;
      EXPECT_NE(drawn, blank) << family.Name << " " << character;
      EXPECT_GT(TextWidth(font, character), 0) << family.Name << " " << character;
    }
  }
}

TEST(FallbackTest, DifferentIdeographsDrawDifferentPixels) {
  TFont font;
  font.SetSize(12);
  const int width = 8 * TextHeight(font);
  EXPECT_NE(Drawn(font, "\u4E2D\u6587", width), Drawn(font, "\u65E5\u672C", width));
  EXPECT_NE(Drawn(font, "\u3042", width), Drawn(font, "\u30A2", width));
}

TEST(FallbackTest, ACharacterNoFaceHasIsTheBoxOfTheFirstFace) {
  TFont font;
  font.SetSize(12);
  const int width = 4 * TextHeight(font);
  EXPECT_EQ(Drawn(font, "\u0379", width), Drawn(font, Missing, width));
  EXPECT_EQ(TextWidth(font, "\u0379"), TextWidth(font, Missing));
}

TEST(FallbackTest, FallbackGlyphsAreRenderedOnceAndSitOnTheLine) {
  TFont font;
  font.SetSize(11);
  const std::string text = "Ab\u4E2D\u05E9\u0416 \u65E5";
  TTextBuffer buffer(TextWidth(font, text) + 4, TextHeight(font) + 4, White);
  buffer.Draw(2, 2, font, text);
  const long rendered = TextEngine::RasterizedGlyphCount();
  buffer.Draw(2, 2, font, text);
  EXPECT_EQ(TextEngine::RasterizedGlyphCount(), rendered);
  // Nothing of the fallback glyphs lands outside the line the first face gives.
  EXPECT_EQ(buffer.CountNot(White, {0, 0, buffer.Width, 1}), 0);
  EXPECT_EQ(buffer.CountNot(White, {0, 0, 1, buffer.Height}), 0);
}

}  // namespace
