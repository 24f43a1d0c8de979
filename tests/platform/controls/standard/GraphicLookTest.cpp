/*
 * Checks the pixels that labels, shapes, bevels and group boxes draw. A test adds controls to a
 * TLookForm, sets their properties, has it painted and compares chosen pixels with the Ink of the
 * expected colour. The tables for shapes, pens and bevels give points relative to the control, to
 * which the test adds the control's position of 10, while the hatch table uses form coordinates.
 * ShapeBrush alone reads a property back instead of pixels.
 */
#include <gtest/gtest.h>

#include <halvane/controls/Bevel.h>
#include <halvane/controls/GroupBox.h>
#include <halvane/controls/Label.h>
#include <halvane/controls/Shape.h>
#include "StandardLookTest.h"
#include "support/CaseNames.h"

namespace {

TEST(LabelLook, DrawsItsCaptionInItsFontColourWhereAlignmentAndLayoutPutIt) {
  struct TCase {
    TAlignment Alignment;
    TTextLayout Layout;
  };
  // Three pairs cover each alignment and each layout once, not all nine combinations.
  for (TCase c : {TCase{taLeftJustify, tlTop}, TCase{taCenter, tlCenter}, TCase{taRightJustify, tlBottom}}) {
    TLookForm look;
    auto& label = look.Add<TLabel>(20, 10, 100, 50);
    // Keeps the label at 100 x 50, the size from which x and y are worked out below.
    label.SetAutoSize(false);
    label.SetCaption("Wy");
    label.SetAlignment(c.Alignment);
    label.SetLayout(c.Layout);
    label.SetTransparent(true);
    label.Font().SetColor(clRed);
    TCanvas& canvas = label.Canvas();
    canvas.Font().Assign(label.Font());
    const int width = canvas.TextWidth("Wy"), height = canvas.TextHeight("Wy");
    // The space left over goes to the right, to both sides or to the left of the text. A text 31
    // wide starts at 20, at 20 + 69 / 2 = 54 or at 20 + 69 = 89.
    const int x = 20 + (c.Alignment == taLeftJustify ? 0 : c.Alignment == taCenter ? (100 - width) / 2 : 100 - width);
    const int y = 10 + (c.Layout == tlTop ? 0 : c.Layout == tlCenter ? (50 - height) / 2 : 50 - height);
    const TBitmap& pixels = look.Paint();
    const int inside = CountRedIn(pixels, Rect(x, y, x + width, y + height));
    EXPECT_GT(inside, 0);
    // Red in the whole label equals red in the expected box, so no part of the text lies outside
    // it.
    EXPECT_EQ(CountRedIn(pixels, Rect(20, 10, 120, 60)), inside);
    // Transparent: the form shows around the text.
    EXPECT_EQ(pixels.ScanLine(10)[c.Alignment == taLeftJustify ? 119 : 20], Ink(TLookForm::Background));
  }
}

// The two labels differ in the ampersand and their position alone, so a pixel that differs between
// them comes from the accelerator.
TEST(LabelLook, FillsItsColourUnlessTransparentAndUnderlinesTheAccelerator) {
  TLookForm look;
  auto& plain = look.Add<TLabel>(10, 10, 80, 20);
  plain.SetAutoSize(false);
  plain.SetCaption("Save");
  plain.SetColor(clYellow);
  auto& accel = look.Add<TLabel>(10, 40, 80, 20);
  accel.SetAutoSize(false);
  accel.SetCaption("&Save");
  accel.SetColor(clYellow);
  const TBitmap& pixels = look.Paint();
  // The label's top right pixel, clear of the text, shows the fill.
  EXPECT_EQ(pixels.ScanLine(10)[10 + 79], Ink(clYellow));
  TCanvas& canvas = plain.Canvas();
  canvas.Font().Assign(plain.Font());
  const int s = canvas.TextWidth("S"), rest = canvas.TextWidth("Save");
  const int height = canvas.TextHeight("Save");
  int differ = 0, differOutsideS = 0;
  // Row y of the first label is compared with the same row of the second, 30 pixels lower. The
  // conditional picks which counter is raised: columns left of s belong to the S, the rest to
  // "ave".
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < rest; ++x)
      if (pixels.ScanLine(10 + y)[10 + x] != pixels.ScanLine(40 + y)[10 + x]) ++(x < s ? differ : differOutsideS);
  EXPECT_GT(differ, 0);
  // Also shows that the ampersand itself takes no room, since it would shift the letters after it.
  EXPECT_EQ(differOutsideS, 0);
}

struct TShapeCase {
  TShapeType Shape;
  int X;
  int Y;
  // Outside stands for a pixel the shape leaves alone, where the form's background shows.
  enum TExpect { Fill, Outline, Outside } Expect;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stay in the namespace of
// TShapeCase.
void PrintTo(const TShapeCase& c, std::ostream* out) {
  *out << FormSpelling(ShapeClassInfo(), "Shape", c.Shape) << " at " << c.X << ", " << c.Y;
}

class ShapeLook : public testing::TestWithParam<TShapeCase> {};

// A 60 x 30 shape at (10, 10), brush green, pen blue.
TShape& AddGreenBlueShape(TLookForm& look) {
  auto& shape = look.Add<TShape>(10, 10, 60, 30);
  shape.SetBrushColor(clLime);
  shape.SetPenColor(clBlue);
  return shape;
}

TPixel ShapeInk(TShapeCase::TExpect expect) {
  return expect == TShapeCase::Fill      ? Ink(clLime)
         : expect == TShapeCase::Outline ? Ink(clBlue)
                                         : Ink(TLookForm::Background);
}

// The pen 2 pixels wide.
TEST_P(ShapeLook, FillsWithItsBrushAndOutlinesWithItsPen) {
  const TShapeCase& c = GetParam();
  TLookForm look;
  TShape& shape = AddGreenBlueShape(look);
  shape.SetShape(c.Shape);
  shape.SetPenWidth(2);
  EXPECT_EQ(look.At(10 + c.X, 10 + c.Y), ShapeInk(c.Expect)) << "at " << c.X << ", " << c.Y;
}

// With a pen 2 wide the rectangle's left edge covers columns 0 and 1, and the fill starts at 2.
// Circle and square take the shorter side, 30, and are centred: they start at (60 - 30) / 2 = 15,
// so column 16 is still outline while 5 and 10 lie outside. The rounded rectangle leaves its
// corner pixel free but reaches column 0 halfway down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeLook,
    testing::Values(TShapeCase{stRectangle, 0, 0, TShapeCase::Outline}, TShapeCase{stRectangle, 59, 29, TShapeCase::Outline},
                    TShapeCase{stRectangle, 1, 15, TShapeCase::Outline}, TShapeCase{stRectangle, 2, 15, TShapeCase::Fill},
                    TShapeCase{stRectangle, 30, 15, TShapeCase::Fill}, TShapeCase{stEllipse, 0, 0, TShapeCase::Outside},
                    TShapeCase{stEllipse, 0, 15, TShapeCase::Outline}, TShapeCase{stEllipse, 30, 15, TShapeCase::Fill},
                    TShapeCase{stEllipse, 30, 0, TShapeCase::Outline}, TShapeCase{stCircle, 5, 15, TShapeCase::Outside},
                    TShapeCase{stCircle, 16, 15, TShapeCase::Outline}, TShapeCase{stCircle, 30, 15, TShapeCase::Fill},
                    TShapeCase{stSquare, 15, 0, TShapeCase::Outline}, TShapeCase{stSquare, 10, 15, TShapeCase::Outside},
                    TShapeCase{stRoundRect, 0, 0, TShapeCase::Outside}, TShapeCase{stRoundRect, 0, 15, TShapeCase::Outline},
                    TShapeCase{stRoundRect, 30, 15, TShapeCase::Fill}));

TEST(ShapeLookClear, LeavesTheInsideToItsParentWithAClearBrush) {
  TLookForm look;
  auto& shape = look.Add<TShape>(10, 10, 40, 40);
  shape.SetBrushStyle(bsClear);
  EXPECT_EQ(look.At(30, 30), Ink(TLookForm::Background));
  // No pen is set here, so the left edge shows the default one, black.
  EXPECT_EQ(look.At(10, 30), Ink(clBlack));
}

// The order of the calls matters: the colour comes after the style, and replaces bsClear but not
// bsCross.
TEST(ShapeBrush, AColourMakesAClearBrushSolidAndKeepsAHatch) {
  TLookForm look;
  auto& clear = look.Add<TShape>(10, 10, 20, 20);
  clear.SetBrushStyle(bsClear);
  clear.SetBrushColor(clRed);
  EXPECT_EQ(clear.BrushStyle(), bsSolid);
  auto& hatched = look.Add<TShape>(40, 10, 20, 20);
  hatched.SetBrushStyle(bsCross);
  hatched.SetBrushColor(clRed);
  EXPECT_EQ(hatched.BrushStyle(), bsCross);
}

struct THatchCase {
  TBrushStyle Style;
  int X;  // form coordinates: the hatch lies on the parent's grid, not the shape's
  int Y;
  bool Line;
};

void PrintTo(const THatchCase& c, std::ostream* out) {
  *out << FormSpelling(ShapeClassInfo(), "Brush.Style", c.Style) << " at " << c.X << ", " << c.Y;
}

class ShapeHatch : public testing::TestWithParam<THatchCase> {};

// A shape at (13, 10), 40 x 30, without a pen, its brush red.
TEST_P(ShapeHatch, DrawsTheClassicEightByEightLinesInTheBrushColourOverWhatLiesBeneath) {
  const THatchCase& c = GetParam();
  TLookForm look;
  auto& shape = look.Add<TShape>(13, 10, 40, 30);
  // Without a pen, no outline pixel can be taken for a hatch line.
  shape.SetPenStyle(psClear);
  shape.SetBrushColor(clRed);
  // The style has to follow the colour: a colour set on a clear brush makes it solid, which would
  // spoil the bsClear case.
  shape.SetBrushStyle(c.Style);
  EXPECT_EQ(look.At(c.X, c.Y), Ink(c.Line ? clRed : TLookForm::Background)) << "at " << c.X << ", " << c.Y;
}

// The points fit lines that repeat every 8 pixels of the form: horizontal where y mod 8 is 3 (19),
// vertical where x mod 8 is 4 (20), forward diagonals where x - y is a multiple of 8 (17 - 25 =
// -8), backward ones where (x + y) mod 8 is 7 (22 + 17 = 39). The shape's left edge, 13, is no
// multiple of 8, so a hatch counted from the shape would miss the vertical case: 20 - 13 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeHatch,
    testing::Values(THatchCase{bsHorizontal, 20, 19, true}, THatchCase{bsHorizontal, 20, 20, false},
                    THatchCase{bsVertical, 20, 20, true}, THatchCase{bsVertical, 21, 20, false},
                    THatchCase{bsFDiagonal, 17, 25, true}, THatchCase{bsFDiagonal, 18, 25, false},
                    THatchCase{bsBDiagonal, 22, 17, true}, THatchCase{bsBDiagonal, 17, 17, false},
                    THatchCase{bsCross, 23, 19, true}, THatchCase{bsCross, 20, 22, true},
                    THatchCase{bsCross, 21, 22, false}, THatchCase{bsDiagCross, 17, 25, true},
                    THatchCase{bsDiagCross, 22, 17, true}, THatchCase{bsDiagCross, 19, 25, false},
                    THatchCase{bsClear, 20, 19, false}));

struct TPenCase {
  TPenStyle Style;
  // Width 0 draws dashes as width 1 does; at width 2 the line is solid, so column 41 is a gap for
  // the first two and pen for the last.
  int Width;
  TBrushStyle Brush;
  int X;  // shape coordinates
  int Y;
  TShapeCase::TExpect Expect;
};

void PrintTo(const TPenCase& c, std::ostream* out) {
  *out << FormSpelling(ShapeClassInfo(), "Pen.Style", c.Style) << " width " << c.Width << " "
       << FormSpelling(ShapeClassInfo(), "Brush.Style", c.Brush) << " at " << c.X << ", " << c.Y;
}

class ShapePen : public testing::TestWithParam<TPenCase> {};

// A one-pixel outline runs from the top right corner leftwards (x = 59 - step along the top),
// then down the left side (step 59 at the top left corner).
TEST_P(ShapePen, DrawsTheDashesOfAOnePixelPenAndTheFigureThePenStyleGives) {
  // For the dash cases, take the step modulo the pattern's length. With psDash, 24 long, x = 42 is
  // step 17, the last one drawn, 41 is step 18, the first of the gap, and 35 is step 24, where the
  // pattern starts again. The point (0, 7) is step 59 + 7 = 66, and 66 mod 24 = 18 is a gap once
  // more, which shows that the count runs on round the corner.
  const TPenCase& c = GetParam();
  TLookForm look;
  TShape& shape = AddGreenBlueShape(look);
  // Comes after the colours set by AddGreenBlueShape, since a later brush colour would turn
  // bsClear back to solid.
  shape.SetBrushStyle(c.Brush);
  shape.SetPenWidth(c.Width);
  shape.SetPenStyle(c.Style);
  EXPECT_EQ(look.At(10 + c.X, 10 + c.Y), ShapeInk(c.Expect)) << "at " << c.X << ", " << c.Y;
}

// Short names for the table; Beneath is what a gap shows when the brush is clear.
constexpr TShapeCase::TExpect Pen = TShapeCase::Outline, Fill = TShapeCase::Fill, Beneath = TShapeCase::Outside;

// For the longer patterns the step is again 59 - x: psDashDot at x = 44 is step 15, the start of
// its dot after 9 drawn and 6 left, and psDashDotDot at x = 41 is step 18, its second dot after 9
// + 3 + 3 + 3. In the last cases a solid pen 3 wide covers columns 0 to 2, while psInsideFrame
// covers 1 to 3 and leaves column 0 to the form.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapePen,
    testing::Values(
        // psDash: 18 drawn, 6 left; the gaps take the solid brush's colour.
        TPenCase{psDash, 1, bsSolid, 59, 0, Pen}, TPenCase{psDash, 1, bsSolid, 42, 0, Pen},
        TPenCase{psDash, 1, bsSolid, 41, 0, Fill}, TPenCase{psDash, 1, bsSolid, 36, 0, Fill},
        TPenCase{psDash, 1, bsSolid, 35, 0, Pen}, TPenCase{psDash, 1, bsSolid, 0, 0, Pen},
        TPenCase{psDash, 1, bsSolid, 0, 7, Fill}, TPenCase{psDash, 1, bsClear, 41, 0, Beneath},
        TPenCase{psDash, 0, bsSolid, 41, 0, Fill}, TPenCase{psDash, 2, bsSolid, 41, 0, Pen},
        // psDot: 3 and 3.
        TPenCase{psDot, 1, bsSolid, 59, 0, Pen}, TPenCase{psDot, 1, bsSolid, 56, 0, Fill},
        TPenCase{psDot, 1, bsSolid, 53, 0, Pen},
        // psDashDot: 9, 6, 3, 6.
        TPenCase{psDashDot, 1, bsSolid, 50, 0, Fill}, TPenCase{psDashDot, 1, bsSolid, 44, 0, Pen},
        TPenCase{psDashDot, 1, bsSolid, 41, 0, Fill},
        // psDashDotDot: 9, 3, 3, 3, 3, 3.
        TPenCase{psDashDotDot, 1, bsSolid, 50, 0, Fill}, TPenCase{psDashDotDot, 1, bsSolid, 47, 0, Pen},
        TPenCase{psDashDotDot, 1, bsSolid, 44, 0, Fill}, TPenCase{psDashDotDot, 1, bsSolid, 41, 0, Pen},
        TPenCase{psDashDotDot, 1, bsSolid, 38, 0, Fill},
        // psClear: the fill without its right and bottom pixels.
        TPenCase{psClear, 1, bsSolid, 0, 15, Fill}, TPenCase{psClear, 1, bsSolid, 59, 15, Beneath},
        TPenCase{psClear, 1, bsSolid, 30, 29, Beneath},
        // psInsideFrame keeps a wide pen inside the box a centred one would be centred on.
        TPenCase{psInsideFrame, 3, bsSolid, 0, 15, Beneath}, TPenCase{psInsideFrame, 3, bsSolid, 1, 15, Pen},
        TPenCase{psInsideFrame, 3, bsSolid, 3, 15, Pen}, TPenCase{psInsideFrame, 3, bsSolid, 4, 15, Fill},
        TPenCase{psSolid, 3, bsSolid, 0, 15, Pen}, TPenCase{psSolid, 3, bsSolid, 3, 15, Fill}));

// Both ellipses have the same size, so the solid one gives the length of the path that the dotted
// one follows. Their clear brushes leave the outline as the black that is counted.
TEST(ShapePenDashes, GoRoundAnEllipseWithGapsAsLongAsThePatternSays) {
  TLookForm look;
  auto& solid = look.Add<TShape>(10, 10, 60, 40);
  solid.SetShape(stEllipse);
  solid.SetBrushStyle(bsClear);
  auto& dotted = look.Add<TShape>(100, 10, 60, 40);
  dotted.SetShape(stEllipse);
  dotted.SetBrushStyle(bsClear);
  dotted.SetPenStyle(psDot);
  const TBitmap& pixels = look.Paint();
  const int ring = CountIn(pixels, Bounds(10, 10, 60, 40), Ink(clBlack));
  const int dots = CountIn(pixels, Bounds(100, 10, 60, 40), Ink(clBlack));
  // Every other run of three is left out.
  EXPECT_GE(dots, ring / 2 - 3);
  // The path need not be a multiple of the 6-pixel pattern, hence the margin of one run either
  // way: a ring of 160 pixels allows 77 to 83 dots.
  EXPECT_LE(dots, ring / 2 + 3);
}

struct TBevelCase {
  TBevelShape Shape;
  TBevelStyle Style;
  int X;
  int Y;
  // A plain colour rather than an outcome as in TShapeCase, because shadow and highlight swap
  // places with the style.
  TColor Expect;
};

void PrintTo(const TBevelCase& c, std::ostream* out) {
  *out << FormSpelling(BevelClassInfo(), "Shape", c.Shape) << " " << FormSpelling(BevelClassInfo(), "Style", c.Style)
       << " at " << c.X << ", " << c.Y;
}

class BevelLook : public testing::TestWithParam<TBevelCase> {};

// A 50 x 30 bevel at (10, 10).
TEST_P(BevelLook, DrawsInTheShadowColoursByShapeAndStyle) {
  const TBevelCase& c = GetParam();
  TLookForm look;
  auto& bevel = look.Add<TBevel>(10, 10, 50, 30);
  bevel.SetShape(c.Shape);
  bevel.SetStyle(c.Style);
  EXPECT_EQ(look.At(10 + c.X, 10 + c.Y), Ink(c.Expect)) << "at " << c.X << ", " << c.Y;
}

constexpr TColor Hi = clBtnHighlight, Sh = clBtnShadow, Bg = TLookForm::Background;

// In a 50 x 30 bevel the last column is 49 and the last row 29. A lowered box is dark at the left
// and light at the right and bottom; raised swaps the two. A frame or a line is two pixels thick,
// so bsFrame lowered has shadow in column 0 and highlight in column 1. The inside of a box and the
// spacer's point keep the form's background.
INSTANTIATE_TEST_SUITE_P(Cases, BevelLook,
                         testing::Values(TBevelCase{bsBox, bsLowered, 0, 10, Sh}, TBevelCase{bsBox, bsLowered, 49, 10, Hi},
                                         TBevelCase{bsBox, bsLowered, 20, 29, Hi}, TBevelCase{bsBox, bsRaised, 0, 10, Hi},
                                         TBevelCase{bsBox, bsRaised, 20, 29, Sh}, TBevelCase{bsBox, bsLowered, 20, 10, Bg},
                                         TBevelCase{bsFrame, bsLowered, 0, 10, Sh}, TBevelCase{bsFrame, bsLowered, 1, 10, Hi},
                                         TBevelCase{bsTopLine, bsLowered, 20, 0, Sh}, TBevelCase{bsTopLine, bsLowered, 20, 1, Hi},
                                         TBevelCase{bsBottomLine, bsRaised, 20, 29, Sh},
                                         TBevelCase{bsLeftLine, bsLowered, 0, 10, Sh}, TBevelCase{bsRightLine, bsLowered, 49, 10, Hi},
                                         TBevelCase{bsSpacer, bsLowered, 0, 10, Bg}));

TEST(GroupBoxLook, DrawsAnEtchedFrameThroughItsCaptionsLineAndTheCaptionOverItsColour) {
  TLookForm look;
  auto& box = look.Add<TGroupBox>(10, 10, 120, 80);
  box.SetCaption("Group");
  box.Font().SetColor(clRed);
  TCanvas& canvas = box.Canvas();
  canvas.Font().Assign(box.Font());
  // The line height is measured with "0" and so doesn't depend on the caption's letters.
  const int height = canvas.TextHeight("0"), width = canvas.TextWidth("Group");
  // The frame's top runs through the middle of the caption: a text height of 13 gives 10 + 6 - 1 =
  // 15.
  const int top = 10 + height / 2 - 1;
  const TBitmap& pixels = look.Paint();
  EXPECT_EQ(pixels.ScanLine(50)[10], Ink(clBtnShadow));
  EXPECT_EQ(pixels.ScanLine(50)[11], Ink(clBtnHighlight));
  // Past the two etched columns the box shows its own face colour.
  EXPECT_EQ(pixels.ScanLine(50)[12], Ink(clBtnFace));
  // The caption starts 8 pixels in from the box's left side; 5 pixels past its end the line is
  // visible again.
  EXPECT_EQ(pixels.ScanLine(top)[10 + 8 + width + 5], Ink(clBtnShadow));
  EXPECT_EQ(pixels.ScanLine(top + 1)[10 + 8 + width + 5], Ink(clBtnHighlight));
  EXPECT_GT(CountRedIn(pixels, Rect(18, 10, 18 + width, 10 + height)), 0);
  // The box's last row, 10 + 80 - 1 = 89, is the light half of the bottom line.
  EXPECT_EQ(pixels.ScanLine(89)[60], Ink(clBtnHighlight));
}

}  // namespace
