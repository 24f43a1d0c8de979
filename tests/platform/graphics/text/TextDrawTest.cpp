/*
 * Draws text into small in-memory buffers and judges the resulting pixels: that glyphs appear,
 * blend with what lies beneath, stay inside the clip and carry their underline or strike-out bars.
 * Buffers are mostly sized from TextWidth and TextHeight or Metrics, so these tests also rely on
 * measuring and drawing agreeing with each other. One test watches the engine's running count of
 * rendered glyphs instead of pixels, to show that glyph images are reused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "TextBuffer.h"
#include "platform/graphics/Text.h"

namespace {

using TextEngine::Metrics;
using TextEngine::TextHeight;
using TextEngine::TextWidth;

constexpr TPixel White = 0xFFFFFF;

TEST(TextDrawTest, WindowsCodePageCharactersDrawSomething) {
  for (const char* text : {"\u00E9", "\u20AC", "\u00C4", "\u0178", "\u0160", "A"}) {
    TFont font;
    font.SetSize(12);
    // The 4 extra pixels leave a margin of 2 on each side of text drawn at (2, 2).
    TTextBuffer buffer(TextWidth(font, text) + 4, TextHeight(font) + 4, White);
    buffer.Draw(2, 2, font, text);
    EXPECT_GT(buffer.CountNot(White, buffer.Whole()), 0) << text;
  }
}

TEST(TextDrawTest, AccentedLetterDiffersFromItsBaseLetter) {
  TFont font;
  font.SetSize(14);
  TTextBuffer plain(TextWidth(font, "e") + 4, TextHeight(font) + 4, White);
  TTextBuffer accented(TextWidth(font, "\u00E9") + 4, TextHeight(font) + 4, White);
  plain.Draw(2, 2, font, "e");
  accented.Draw(2, 2, font, "\u00E9");
  EXPECT_NE(plain.Pixels, accented.Pixels);
}

TEST(TextDrawTest, EveryByteCodeDrawsAndMeasuresSafely) {
  std::string all;
  // In ascending order no lead byte is followed by a continuation byte, so no multi-byte character
  // forms. Each byte from 0x80 up is therefore malformed both alone and within the string, which
  // is what makes the sum below comparable.
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  TFont font;
  int sum = 0;
  for (char c : all) sum += TextWidth(font, std::string(1, c));
  EXPECT_EQ(TextWidth(font, all), sum);
  TTextBuffer buffer(400, 40, White);
  // Starting at -100 puts the first glyphs left of the buffer, so clipping is exercised along with
  // odd bytes.
  buffer.Draw(-100, 5, font, all);
}

TEST(TextDrawTest, GlyphInkBlendsTowardsTheFontColour) {
  for (const TColor colour : {clRed, clHighlight, RGB(10, 200, 30)}) {
    TFont font;
    font.SetHeight(-64);
    font.SetColor(colour);
    const int width = TextWidth(font, "I");
    const TextEngine::TTextMetrics m = Metrics(font);
    TTextBuffer buffer(width, m.Height, White);
    buffer.Draw(0, 0, font, "I");

    const TPixel ink = ColorToPixel(colour);
    // The middle column, three quarters of the way down to the baseline, falls on the upright
    // stroke of the I. At 64 pixels that stroke is wide enough to have a fully covered core, so
    // its colour should be nearly pure ink.
    const TPixel stem = buffer.At(width / 2, m.Ascent * 3 / 4);
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(int((stem >> shift) & 0xFF), int((ink >> shift) & 0xFF), 8) << std::hex << colour;
    }
    EXPECT_EQ(buffer.At(0, 0), White) << "the cell background is not filled";
    // Every pixel lies between the background and the font colour, channel by channel.
    for (TPixel p : buffer.Pixels) {
      for (int shift : {0, 8, 16}) {
        // White has the highest value in each channel, so only the lower bound can be broken.
        EXPECT_GE(int((p >> shift) & 0xFF), int((ink >> shift) & 0xFF)) << std::hex << p;
      }
    }
  }
}

TEST(TextDrawTest, PartialCoverageMixesWithWhatIsUnder) {
  TFont font;
  font.SetHeight(-40);
  font.SetColor(clBlack);
  TTextBuffer buffer(TextWidth(font, "o") + 2, TextHeight(font) + 2, White);
  buffer.Draw(1, 1, font, "o");
  int partial = 0;
  for (TPixel p : buffer.Pixels) {
    const TPixel r = (p >> 16) & 0xFF;
    EXPECT_EQ(r, (p >> 8) & 0xFF) << "black over white stays grey";
    EXPECT_EQ(r, p & 0xFF) << "black over white stays grey";
    // Counts pixels that are neither pure ink nor pure background.
    partial += r > 0 && r < 0xFF;
  }
  EXPECT_GT(partial, 0) << "the round letter has anti-aliased edges";
}

struct TClipCase {
  const char* Name;
  TRect Clip;
  int X;
  int Y;
  bool DrawsInside;
};

// The buffer is 60 by 40. Positions near INT_MAX and INT_MIN would overflow if a glyph's width or
// offset were simply added in int, and the last clip runs past both ends of a row, where an
// unclipped write would land in a neighbouring row.
const TClipCase ClipCases[] = {
    {"inside", {10, 10, 50, 30}, 12, 12, true},
    {"from the top left", {10, 10, 50, 30}, -5, -6, true},
    {"over the bottom right", {10, 10, 50, 30}, 35, 18, true},
    {"right of the clip", {10, 10, 50, 30}, 55, 12, false},
    {"far away", {10, 10, 50, 30}, 100000, -100000, false},
    {"at the largest position", {10, 10, 50, 30}, INT_MAX - 2, INT_MAX - 2, false},
    {"at the smallest position", {10, 10, 50, 30}, INT_MIN, INT_MIN, false},
    {"with an empty clip", {20, 20, 20, 30}, 15, 15, false},
    {"with a clip wider than the rows", {-20, 4, 90, 36}, -3, 2, true},
};

TEST(TextDrawTest, NothingOutsideTheClipIsTouched) {
  // Differs from the white ink, so a stray pixel shows up, and from zero, so a cleared one does
  // too.
  constexpr TPixel Canary = 0x123456;
  for (const TClipCase& c : ClipCases) {
    TFont font;
    font.SetHeight(-30);
    font.SetStyle({fsUnderline, fsStrikeOut, fsBold});
    font.SetColor(clWhite);
    TTextBuffer buffer(60, 40, Canary);
    buffer.Draw(c.Clip, c.X, c.Y, font, "Wg\xC9_Ay");

    // The clip may exceed the buffer, while At can only be asked about pixels inside it. For the
    // last case this leaves columns 0 to 59 and rows 4 to 35.
    const TRect allowed = IntersectRect(c.Clip, buffer.Whole());
    for (int y = 0; y < buffer.Height; ++y) {
      for (int x = 0; x < buffer.Width; ++x) {
        if (!allowed.Contains(x, y)) {
          ASSERT_EQ(buffer.At(x, y), Canary) << c.Name << " at " << x << "," << y;
        }
      }
    }
    const int inside = allowed.IsEmpty() ? 0 : buffer.CountNot(Canary, allowed);
    // Checks the opposite failure as well: a clip that wrongly suppresses everything would pass
    // the canary loop.
    EXPECT_EQ(inside > 0, c.DrawsInside) << c.Name;
  }
}

struct TBarCase {
  TFontStyle Style;
  bool BelowBaseline;
};

// Spaces carry no ink, so whatever a line of spaces draws is the bar.
TEST(TextDrawTest, UnderlineAndStrikeOutAreSolidBarsOverTheWholeAdvance) {
  for (const TBarCase c : {TBarCase{fsUnderline, true}, TBarCase{fsStrikeOut, false}}) {
    for (int size : {8, 30}) {
      TFont font;
      font.SetSize(size);
      font.SetStyle({c.Style});
      font.SetColor(clBlue);
      const std::string text = "    ";
      const int width = TextWidth(font, text);
      const TextEngine::TTextMetrics m = Metrics(font);
      TTextBuffer buffer(width + 4, m.Height + 4, White);
      buffer.Draw(2, 2, font, text);

      const TPixel ink = ColorToPixel(clBlue);
      int barRows = 0;
      for (int y = 0; y < buffer.Height; ++y) {
        // Column 2 is the first column of the text, so its colour alone decides whether a row
        // belongs to the bar. The checks below then hold the rest of the row to that.
        if (buffer.At(2, y) != ink) continue;
        ++barRows;
        // Row 2 + Ascent is the first one below the baseline: an underline lies there or lower, a
        // strike-out above it.
        EXPECT_EQ(y >= 2 + m.Ascent, c.BelowBaseline) << size << " row " << y;
        EXPECT_GE(y, 2);
        EXPECT_LT(y, 2 + m.Height);
        for (int x = 2; x < 2 + width; ++x) EXPECT_EQ(buffer.At(x, y), ink) << size << " " << x << "," << y;
        EXPECT_EQ(buffer.At(1, y), White);
        EXPECT_EQ(buffer.At(2 + width, y), White);
      }
      EXPECT_GE(barRows, 1) << size;
      // Catches ink outside the bar rows and partly blended edges: two bar rows over a width of 12
      // must change exactly 24 pixels.
      EXPECT_EQ(buffer.CountNot(White, buffer.Whole()), barRows * width) << size;
    }
  }
}

TEST(TextDrawTest, SpacesWithoutDecorationDrawNothing) {
  TFont font;
  TTextBuffer buffer(60, 20, White);
  buffer.Draw(2, 2, font, "    ");
  EXPECT_EQ(buffer.CountNot(White, buffer.Whole()), 0);
}

// Mean column of the ink in one row, weighted by how dark it is.
double InkCentre(TTextBuffer& buffer, int y) {
  double weight = 0;
  double sum = 0;
  for (int x = 0; x < buffer.Width; ++x) {
    // One channel is enough because the callers draw black on white, where all three are equal.
    // Ink 255 in column 4 and 85 in column 8 give (1020 + 680) / 340 = 5.
    const double ink = 255 - (buffer.At(x, y) & 0xFF);
    weight += ink;
    sum += ink * x;
  }
  // A row without ink has no centre. The -1 lets a caller tell that apart from a real column,
  // which is never negative.
  return weight > 0 ? sum / weight : -1;
}

TEST(TextDrawTest, ItalicLeansRight) {
  TFont font;
  font.SetHeight(-60);
  font.SetColor(clBlack);
  font.SetStyle({fsItalic});
  const TextEngine::TTextMetrics m = Metrics(font);
  // Ten spare columns on each side keep the slanted letter from being cut off, which would shift
  // the centres.
  TTextBuffer buffer(TextWidth(font, "l") + 20, m.Height, White);
  buffer.Draw(10, 0, font, "l");
  const double top = InkCentre(buffer, m.Ascent / 3);
  const double bottom = InkCentre(buffer, m.Ascent - 2);
  ASSERT_GE(top, 0);
  ASSERT_GE(bottom, 0);
  EXPECT_GT(top, bottom + 3);
}

TEST(TextDrawTest, DrawingAgainRendersNoNewGlyph) {
  TFont font;
  font.SetHeight(-23);  // a size no other test uses, so the first draw renders
  TTextBuffer buffer(300, 40, White);
  // The count runs on across tests in the same process, so only differences between readings mean
  // anything.
  const long before = TextEngine::RasterizedGlyphCount();
  buffer.Draw(0, 0, font, "Cache me, please");
  const long afterFirst = TextEngine::RasterizedGlyphCount();
  EXPECT_GT(afterFirst, before);

  buffer.Draw(0, 0, font, "Cache me, please");
  // Uses the same characters in another order and place, so a cache keyed by whole strings or
  // positions would render again and fail.
  buffer.Draw(5, 5, font, "please, me Cache");
  TextWidth(font, "Cache me, please");
  font.SetColor(clRed);
  font.SetStyle({fsUnderline, fsStrikeOut});
  buffer.Draw(0, 0, font, "Cache me, please");
  EXPECT_EQ(TextEngine::RasterizedGlyphCount(), afterFirst)
      << "colour and bars reuse the same glyph images";

  font.SetStyle({fsBold});
  buffer.Draw(0, 0, font, "Cache");
  EXPECT_GT(TextEngine::RasterizedGlyphCount(), afterFirst) << "bold glyphs are other images";
}

TEST(TextDrawTest, WhatIsMeasuredIsWhatIsDrawn) {
  TFont font;
  font.SetSize(10);
  font.SetColor(clBlack);
  const std::string text = "Measure";
  TTextBuffer whole(200, 30, White);
  whole.Draw(3, 3, font, text);
  TTextBuffer pieces(200, 30, White);
  pieces.Draw(3, 3, font, "Mea");
  // The second piece starts where the first one's measured width ends. The pixels match only if
  // advances are whole pixels and no spacing is adjusted between the "a" and the "s".
  pieces.Draw(3 + TextWidth(font, "Mea"), 3, font, "sure");
  EXPECT_EQ(whole.Pixels, pieces.Pixels);
}

}  // namespace
