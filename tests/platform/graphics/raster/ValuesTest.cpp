/*
 * Pins down the results of the small value functions: MulDiv's rounding, the trimming of strings,
 * and the conversions between colours, pixels and colour names. The first two run as tables of
 * cases, with a PrintTo for each case type so that a failure shows the values instead of raw
 * bytes. The colour tests call the functions directly and check some of them against their
 * inverse.
 */
#include <gtest/gtest.h>

#include <climits>

#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

namespace {

struct TMulDivCase {
  int A, B, C, Expected;
};

void PrintTo(const TMulDivCase& c, std::ostream* out) {
  *out << c.A << ", " << c.B << ", " << c.C << " gives " << c.Expected;
}

class MulDivTest : public testing::TestWithParam<TMulDivCase> {};

TEST_P(MulDivTest, RoundsHalvesAwayFromZero) {
  const TMulDivCase& c = GetParam();
  EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
}

// -11 * 72 / 96 is -8.25 and gives -8, while 8 * 96 / 72 is 10.67 and gives 11. A zero divisor
// gives -1, which a caller cannot tell from a true quotient of -1. INT_MAX * -3 / 6 is
// -1073741823.5, a half that moves away from zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivTest,
    testing::Values(TMulDivCase{5, 1, 2, 3}, TMulDivCase{-5, 1, 2, -3}, TMulDivCase{5, -1, 2, -3},
                    TMulDivCase{5, 1, -2, -3}, TMulDivCase{-5, -1, -2, -3},
                    TMulDivCase{-5, 1, -2, 3}, TMulDivCase{7, 1, 3, 2}, TMulDivCase{8, 1, 3, 3},
                    TMulDivCase{-7, 1, 3, -2}, TMulDivCase{-11, 72, 96, -8},
                    TMulDivCase{8, 96, 72, 11}, TMulDivCase{0, 5, 3, 0},
                    TMulDivCase{7, 3, 0, -1}, TMulDivCase{0, 0, 0, -1},
                    // The product leaves the range of int; the quotient does not.
                    TMulDivCase{100000, 100000, 100000, 100000},
                    TMulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                    TMulDivCase{INT_MIN, 2, 2, INT_MIN}, TMulDivCase{INT_MAX, -3, 6, -1073741824}));

struct TTrimCase {
  AnsiString Text, Left, Right;
};

// The text as a form file spells it, so that the name holds no control character: quoted runs
// of printable ASCII and #n for every other byte.
void PrintTo(const TTrimCase& c, std::ostream* out) {
  // True while a quote is open; a quote is written at each change between printable and other
  // bytes. The text " \x80 " comes out as ' '#128' '.
  bool quoted = false;
  for (char ch : c.Text) {
    // Where char is signed, byte 0x80 would otherwise print as #-128.
    const auto code = static_cast<unsigned char>(ch);
    const bool printable = code >= 32 && code < 127 && ch != '\'';
    if (printable != quoted) *out << '\'';
    quoted = printable;
    if (printable)
      *out << ch;
    else
      *out << '#' << static_cast<int>(code);
  }
  if (quoted || c.Text.empty()) *out << (c.Text.empty() ? "''" : "'");
}

class TrimTest : public testing::TestWithParam<TTrimCase> {};

TEST_P(TrimTest, RemovesCodesUpTo32Only) {
  const TTrimCase& c = GetParam();
  EXPECT_EQ(TrimLeft(c.Text), c.Left);
  EXPECT_EQ(TrimRight(c.Text), c.Right);
}

// The case with a byte 0 passes its length, 5, since a plain literal would end there. The literals
// before "a" are split because a is a hex digit and would join the escape \x7f.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    testing::Values(TTrimCase{"", "", ""}, TTrimCase{" \t\r\n", "", ""},
                    TTrimCase{" a b ", "a b ", " a b"},
                    TTrimCase{AnsiString("\x01\x1f\x20x\x00", 5), "x" + AnsiString(1, '\0'),
                              "\x01\x1f\x20x"},
                    // 127 and the upper half (a no-break space, accented letters) are text.
                    TTrimCase{"\x7f" "a\x7f", "\x7f" "a\x7f", "\x7f" "a\x7f"},
                    TTrimCase{"\xa0\xe9 \xa0", "\xa0\xe9 \xa0", "\xa0\xe9 \xa0"},
                    TTrimCase{" \x80 ", "\x80 ", " \x80"}));

TEST(ColorToRGBTest, ResolvesSystemColoursThroughTheTable) {
  EXPECT_EQ(ColorToRGB(clBtnHighlight), RGB(255, 255, 255));
  EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(128, 128, 128));
  EXPECT_EQ(ColorToRGB(clWindowText), RGB(0, 0, 0));
  EXPECT_EQ(ColorToRGB(clBtnFace), ColorToRGB(SystemColor(15)));
  // Indexes without a named colour must also resolve to a plain 24-bit value, never to another
  // system colour.
  for (int index = 0; index < 256; ++index) {
    const TColor rgb = ColorToRGB(SystemColor(index));
    EXPECT_GE(rgb, 0) << index;
    EXPECT_LE(rgb, 0xFFFFFF) << index;
  }
}

TEST(ColorToRGBTest, KeepsTheLow24BitsOfOtherValues) {
  EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
  EXPECT_EQ(ColorToRGB(0x12345678), 0x345678);
  EXPECT_EQ(ColorToRGB(clDefault), 0);
}

TEST(ColorToRGBTest, PixelsSwapRedAndBlue) {
  // A TColor keeps red in its lowest byte, so this RGB value is 0x563412 as a number; a pixel
  // keeps blue there.
  EXPECT_EQ(RGBToPixel(RGB(0x12, 0x34, 0x56)), 0x00123456u);
  EXPECT_EQ(PixelToRGB(0x00123456u), RGB(0x12, 0x34, 0x56));
  // The top byte of a pixel is dropped.
  EXPECT_EQ(PixelToRGB(0xFF123456u), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(ColorToPixel(clBtnShadow), 0x00808080u);
}

TEST(ColorNameTest, NamesMapToTheirValues) {
  EXPECT_EQ(IdentToColor("clBtnFace"), clBtnFace);
  EXPECT_EQ(IdentToColor("clRed"), clRed);
  EXPECT_EQ(IdentToColor("clMedGray"), clMedGray);
  EXPECT_EQ(IdentToColor("clNone"), clNone);
  EXPECT_EQ(IdentToColor("clNoSuchColour"), std::nullopt);
  EXPECT_EQ(IdentToColor(""), std::nullopt);
}

TEST(ColorNameTest, ValuesWriteAsTheirFirstName) {
  EXPECT_EQ(ColorToIdent(clBtnHighlight), "clBtnHighlight");
  EXPECT_EQ(ColorToIdent(0xC0C0C0), "clSilver");
  EXPECT_EQ(ColorToIdent(0x808080), "clGray");
  EXPECT_EQ(ColorToIdent(0x123456), std::nullopt);
  // A colour without a name becomes "", which IdentToColor answers with nullopt, so the comparison
  // fails instead of reading an empty optional.
  for (TColor color : {clBlack, clWhite, clFuchsia, clCream, clBtnFace, clMenuBar, clDefault})
    EXPECT_EQ(IdentToColor(ColorToIdent(color).value_or("")), color) << color;
}

}  // namespace
