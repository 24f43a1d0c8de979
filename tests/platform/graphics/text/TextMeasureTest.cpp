/*
 * Checks the rules that layout code can rely on when measuring text: widths add up across any
 * split between characters, the line height does not depend on the string, and sizes, styles and
 * missing families behave predictably. A table of fonts is crossed with a table of strings for the
 * additive rule, and the strings serve again to compare bold with regular. Most checks compare two
 * measurements instead of fixed numbers, since the installed fonts decide the actual widths.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <halvane/graphics/Font.h>
#include "platform/graphics/Text.h"
#include "platform/graphics/Utf8.h"

namespace {

using TextEngine::Metrics;
using TextEngine::TextHeight;
using TextEngine::TextWidth;

struct TFontCase {
  const char* Name;
  int Height;
  TFontStyles Style;
};

// Mixes negative heights with a positive one, because the two signs select the font size in
// different ways.
const TFontCase FontCases[] = {
    {"Tahoma", -11, {}},        {"Tahoma", -11, {fsBold}}, {"Tahoma", -13, {fsItalic}},
    {"Tahoma", -7, {}},         {"Tahoma", 20, {}},        {"DejaVu Serif", -17, {fsBold, fsItalic}},
    {"MS Sans Serif", -11, {}},
};

void Apply(const TFontCase& c, TFont& font) {
  font.SetName(c.Name);
  font.SetHeight(c.Height);
  font.SetStyle(c.Style);
}

std::string Describe(const TFontCase& c) {
  return std::string(c.Name) + " " + std::to_string(c.Height) + " style " + std::to_string(c.Style.Bits());
}

// Includes pairs that fonts often kern or join, such as "AV" and "fi", which would break the
// additive rule if either were applied. Malformed bytes and several scripts are there too. The
// null character is built with a count because a plain literal would end at it.
const std::vector<std::string> Texts = {
    "a", "Hello, World", "AV", "To", "fi", "Wj", "  ", "ff", "\xE9t\xE9 \x80 100", "iiiIIIlll",
    "The quick brown fox jumps over the lazy dog", "\x81\x8D\x8F\x90\x9D", std::string(1, '\0') + "x\t",
    "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105", "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC",
    "\u041A\u0438\u0440\u0438\u043B\u043B\u0438\u0446\u0430", "\u05E2\u05D1\u05E8\u05D9\u05EA",
    "\u4E2D\u6587 \u65E5\u672C\u8A9E", "e\u0301 \U0001F600 \xE9x",
};

TEST(TextMeasureTest, WidthOfAStringIsTheSumOfItsParts) {
  for (const TFontCase& c : FontCases) {
    TFont font;
    Apply(c, font);
    for (const std::string& text : Texts) {
      const int whole = TextWidth(font, text);
      int sum = 0;
      // Runs up to and including the end, so the splits with an empty left or right part are
      // tested as well.
      for (size_t i = 0; i <= text.size();) {
        EXPECT_EQ(whole, TextWidth(font, text.substr(0, i)) + TextWidth(font, text.substr(i)))
            << Describe(c) << " split of \"" << text << "\" at " << i;
        // Leaves before decoding, as no character starts at the end of the string.
        if (i == text.size()) break;
        // Steps by whole characters, since cutting inside one would turn it into malformed bytes
        // with other widths. A malformed byte has length 1, so the loop still advances.
        const size_t length = static_cast<size_t>(DecodeUtf8(text, i).Length);
        sum += TextWidth(font, text.substr(i, length));
        i += length;
      }
      EXPECT_EQ(whole, sum) << Describe(c) << " \"" << text << "\"";
    }
  }
}

TEST(TextMeasureTest, EmptyStringMeasuresZeroWide) {
  TFont font;
  EXPECT_EQ(TextWidth(font, ""), 0);
  EXPECT_GT(TextWidth(font, "X"), 0);
}

TEST(TextMeasureTest, EveryStringHasTheLineHeightAndItIsNeverZero) {
  // Covers both signs, the tiny heights where rounding could give zero, and 0 itself.
  for (int height : {-1, -2, -11, -40, 1, 2, 13, 20, 0}) {
    TFont font;
    font.SetHeight(height);
    const TextEngine::TTextMetrics m = Metrics(font);
    EXPECT_GT(TextHeight(font, ""), 0) << height;
    EXPECT_EQ(TextHeight(font, ""), TextHeight(font, "X")) << height;
    EXPECT_EQ(TextHeight(font, "Xg\xC9"), TextHeight(font, "X")) << height;
    EXPECT_EQ(m.Height, TextHeight(font, "X")) << height;
    // Ascent and descent must add up exactly, with no pixel lost or gained when each is rounded.
    EXPECT_EQ(m.Ascent + m.Descent, m.Height) << height;
    EXPECT_GT(m.Ascent, 0) << height;
    EXPECT_GE(m.Descent, 0) << height;
  }
}

TEST(TextMeasureTest, PositiveHeightIsTheLineHeight) {
  for (int height : {9, 13, 16, 20, 33, 64}) {
    TFont font;
    font.SetHeight(height);
    // A positive height names the full line, ascent plus descent, so it must come back unchanged.
    // A negative one names the character size without that promise.
    EXPECT_EQ(TextHeight(font), height);
  }
}

TEST(TextMeasureTest, HeightZeroMeasuresAsTheDefaultFont) {
  TFont zero;
  zero.SetHeight(0);
  TFont standard;
  EXPECT_EQ(TextHeight(zero), TextHeight(standard));
  EXPECT_EQ(TextWidth(zero, "Default"), TextWidth(standard, "Default"));
}

TEST(TextMeasureTest, LargerSizeMeasuresWiderAndTaller) {
  struct TCase {
    int Smaller;
    int Larger;
  };
  // The pair 1 and 8 reaches down to a height of -1 pixel, where a lower limit on the size could
  // make both fonts measure alike.
  for (const TCase c : {TCase{8, 12}, TCase{8, 16}, TCase{12, 24}, TCase{1, 8}, TCase{24, 72}}) {
    TFont small;
    small.SetSize(c.Smaller);
    TFont large;
    large.SetSize(c.Larger);
    EXPECT_GT(TextWidth(large, "Halvane"), TextWidth(small, "Halvane")) << c.Smaller << " " << c.Larger;
    EXPECT_GT(TextHeight(large), TextHeight(small)) << c.Smaller << " " << c.Larger;
  }
  TFont smallCell;
  smallCell.SetHeight(14);
  TFont largeCell;
  largeCell.SetHeight(28);
  EXPECT_GT(TextWidth(largeCell, "Halvane"), TextWidth(smallCell, "Halvane"));
}

TEST(TextMeasureTest, MissingFamilyFallsBackToAnInstalledFont) {
  // The empty name and the one with a colon and equals sign matter because fontconfig's pattern
  // syntax gives those characters a meaning. A name must be taken as plain text.
  for (const char* family : {"Tahoma", "MS Sans Serif", "No Such Family 7f3a", "", "Bad:family=1"}) {
    TFont font;
    font.SetName(family);
    EXPECT_GT(TextWidth(font, "Hello"), 0) << family;
    EXPECT_GT(TextHeight(font), 0) << family;
  }
}

TEST(TextMeasureTest, BoldIsAtLeastAsWideAsRegular) {
  for (int size : {6, 8, 10, 14, 24}) {
    TFont regular;
    regular.SetSize(size);
    TFont bold;
    bold.SetSize(size);
    bold.SetStyle({fsBold});
    for (const std::string& text : Texts) {
      // Equality is allowed here because rounding to whole pixels can give both weights the same
      // advance. The longer sample below must come out strictly wider.
      EXPECT_GE(TextWidth(bold, text), TextWidth(regular, text)) << size << " \"" << text << "\"";
    }
    EXPECT_GT(TextWidth(bold, "Bold Text Here"), TextWidth(regular, "Bold Text Here")) << size;
  }
}

TEST(TextMeasureTest, UnderlineAndStrikeOutDoNotChangeMeasures) {
  TFont plain;
  TFont decorated;
  decorated.SetStyle({fsUnderline, fsStrikeOut});
  EXPECT_EQ(TextWidth(decorated, "Decorated"), TextWidth(plain, "Decorated"));
  EXPECT_EQ(TextHeight(decorated), TextHeight(plain));
}

TEST(TextMeasureTest, ExtremeHeightsMeasureWithoutFailing) {
  // INT_MIN has no positive counterpart in int, so taking its absolute value directly would
  // overflow.
  for (int height : {INT_MIN, INT_MAX, -100000, 100000}) {
    TFont font;
    font.SetHeight(height);
    EXPECT_GT(TextHeight(font), 0) << height;
    EXPECT_GT(TextWidth(font, "."), 0) << height;
  }
}

}  // namespace
