#include <gtest/gtest.h>

#include <string>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Canvas.h>
#include "TextBuffer.h"
#include "platform/graphics/text/TextImage.h"

namespace {

// Every pixel a colour of its own, some with high bits, which text leaves only where it covers
// nothing.
TTextBuffer Patterned(int width, int height) {
  TTextBuffer buffer(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      buffer.At(x, y) = static_cast<TPixel>((x * 37) % 256 | ((y * 23) % 256) << 8 | ((x * y) % 256) << 16) |
                        ((x + y) % 5 == 0 ? 0xFF000000u : 0);
  return buffer;
}

struct TImageCase {
  const char* Name;
  int Height;
  TFontStyles Style;
  TColor Color;
  const char* Text;
  int X, Y;
  TRect Clip;  // within the 120 x 60 buffer, but for the right edge, which may lie past it
};

const TRect kWhole = {0, 0, 120, 60};

const TImageCase kCases[] = {
    {"Plain", -11, {}, clBlack, "Caption wording", 3, 4, kWhole},
    {"SameTextOtherColour", -11, {}, RGB(200, 40, 90), "Caption wording", 3, 4, kWhole},
    {"OtherText", -11, {}, clBlack, "wording wording", 3, 4, kWhole},
    {"Moved", -11, {}, clBlack, "wording wording", 17, 31, kWhole},
    {"Underlined", -11, {fsUnderline}, clNavy, "wording wording", 2, 5, kWhole},
    {"StruckOut", -11, {fsStrikeOut}, clNavy, "wording wording", 2, 5, kWhole},
    {"Both", -11, {fsUnderline, fsStrikeOut}, clMaroon, "Ag jy", 2, 5, kWhole},
    {"Bold", -11, {fsBold}, clBlack, "Bold wording", 1, 1, kWhole},
    {"ItalicOverhangs", -15, {fsItalic}, clBlack, "ffff fjord Tf", 1, 1, kWhole},
    {"BoldItalic", -15, {fsBold, fsItalic}, clGreen, "Wavy AVA", 1, 1, kWhole},
    {"Large", -40, {}, clBlack, "Ag", 5, 2, kWhole},
    {"CutLeftAndTop", -20, {}, clBlack, "Clipped", -9, -7, kWhole},
    {"ClipInside", -20, {fsUnderline}, clPurple, "Clipped", 4, 6, {11, 9, 50, 21}},
    {"ClipPastTheRight", -20, {}, clBlack, "Clipped wide text", 40, 10, {0, 0, 500, 60}},
    {"PastTheBuffer", -11, {}, clBlack, "far", 100000, 10, kWhole},
    {"Polish", -13, {}, clBlack, "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105", 2, 8, kWhole},
    {"Cjk", -16, {}, clBlack, "\u6F22\u5B57\u304B\u306A", 2, 8, kWhole},
    {"SpacesUnderlined", -11, {fsUnderline}, clBlack, "     ", 3, 3, kWhole},
    {"Empty", -11, {fsUnderline}, clBlack, "", 3, 3, kWhole},
};

// A font is not copied, so each test gives its own to be set as the case asks.
void SetFont(TFont& font, const TImageCase& c) {
  font.SetHeight(c.Height);
  font.SetStyle(c.Style);
  font.SetColor(c.Color);
}

// One image serves every case in turn, so that each case also finds the image of the one
// before: it must lay the string out again whenever the font or the text differ. It takes every
// one of these strings, those whose glyphs overlap in part (italics, Polish diacritics) among
// them, and draws the pixels DrawText draws.
TEST(TextImageTest, DrawsWhatDrawTextDraws) {
  TextEngine::TTextImage image;
  for (const TImageCase& c : kCases) {
    TFont font;
    SetFont(font, c);
    TTextBuffer expected = Patterned(120, 60);
    TTextBuffer drawn = expected;
    expected.Draw(c.Clip, c.X, c.Y, font, c.Text);
    ASSERT_TRUE(image.Prepare(font, c.Text)) << c.Name;
    EXPECT_EQ(image.Width(), TextEngine::TextWidth(font, c.Text)) << c.Name;
    image.Draw(drawn.Pixels.data(), drawn.Width, c.Clip, c.X, c.Y, ColorToPixel(c.Color), 0);
    EXPECT_EQ(drawn.Pixels, expected.Pixels) << c.Name;
  }
}

// Drawn again and again over one colour, the image copies itself blended over that colour;
// over a patterned band across the text, or a colour it was not told of, it blends as ever.
TEST(TextImageTest, DrawnAgainOverTheSameColourDrawsWhatDrawTextDraws) {
  constexpr TPixel Face = 0x00D4D0C8;
  TextEngine::TTextImage image;
  for (const TImageCase& c : kCases) {
    TFont font;
    SetFont(font, c);
    TTextBuffer background(120, 60, Face);
    const TTextBuffer pattern = Patterned(120, 60);
    for (int y = 0; y < 60; ++y)
      for (int x = 30; x < 45; ++x) background.At(x, y) = pattern.Pixels[y * 120 + x];
    TTextBuffer expected = background;
    expected.Draw(c.Clip, c.X, c.Y, font, c.Text);
    if (!image.Prepare(font, c.Text)) continue;
    const struct {
      TPixel Color, Under;
    } draws[] = {{ColorToPixel(c.Color), Face}, {ColorToPixel(c.Color), Face}, {ColorToPixel(c.Color), Face},
                 {ColorToPixel(c.Color), 0x00FFFFFF}, {ColorToPixel(c.Color), Face}, {ColorToPixel(c.Color), Face}};
    for (const auto& draw : draws) {
      TTextBuffer drawn = background;
      image.Draw(drawn.Pixels.data(), drawn.Width, c.Clip, c.X, c.Y, draw.Color, draw.Under);
      EXPECT_EQ(drawn.Pixels, expected.Pixels) << c.Name << " over " << draw.Under;
    }
  }
}

// Through the canvas, with a solid brush too: the same pixels and pen position as TextOut,
// whether the image takes the string or not.
TEST(TextImageTest, CanvasTextOutThroughAnImageIsTextOut) {
  TextEngine::TTextImage image;
  for (const TImageCase& c : kCases) {
    for (const TBrushStyle brush : {bsClear, bsSolid}) {
      TBitmap expected(120, 60), drawn(120, 60);
      const TTextBuffer pattern = Patterned(120, 60);
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) expected.ScanLine(y)[x] = drawn.ScanLine(y)[x] = pattern.Pixels[y * 120 + x];
      for (TBitmap* bitmap : {&expected, &drawn}) {
        TCanvas& canvas = bitmap->Canvas();
        canvas.Font().SetHeight(c.Height);
        canvas.Font().SetStyle(c.Style);
        canvas.Font().SetColor(c.Color);
        canvas.Brush().SetColor(clYellow);
        canvas.Brush().SetStyle(brush);
      }
      expected.Canvas().TextOut(c.X, c.Y, c.Text);
      TextEngine::CanvasTextOut(drawn.Canvas(), c.X, c.Y, c.Text, &image);
      EXPECT_TRUE(drawn.SamePixels(expected)) << c.Name << (brush == bsSolid ? " solid" : " clear");
      EXPECT_EQ(drawn.Canvas().PenPos(), expected.Canvas().PenPos()) << c.Name;
    }
  }
}

}  // namespace
