/*
 * Reads single pixels and counts red ones on a headless form to check how a panel draws its
 * bevels, border and caption. A parameterised test sets the panel up from a table row and walks
 * inward from the left and top edges, one expected colour per pixel. Two plain tests keep the
 * default bevel and cover the far sides and the caption's place.
 */
#include <gtest/gtest.h>

#include <halvane/controls/Panel.h>
#include "StandardLookTest.h"
#include "support/CaseNames.h"

namespace {

// Rings from the panel's left edge inward, at its vertical middle.
struct TPanelRings {
  TBevelCut Outer;
  TBevelCut Inner;
  int BevelWidth;
  int BorderWidth;
  TFormBorderStyle Border;
  std::vector<TColor> Rings;
};

void PrintTo(const TPanelRings& c, std::ostream* out) {
  const TClassInfo& panel = PanelClassInfo();
  *out << "outer " << FormSpelling(panel, "BevelOuter", c.Outer) << ", inner " << FormSpelling(panel, "BevelInner", c.Inner)
       << ", bevel " << c.BevelWidth << ", border " << c.BorderWidth << " " << FormSpelling(panel, "BorderStyle", c.Border);
}

class PanelLook : public testing::TestWithParam<TPanelRings> {};

constexpr TColor Face = 0x00C0FFEE;

TEST_P(PanelLook, DrawsItsRingsInTheSystemColoursFromTheEdgeInward) {
  const TPanelRings& c = GetParam();
  TLookForm look;
  auto& panel = look.Add<TPanel>(10, 10, 80, 60);
  panel.SetCaption("");
  panel.SetPanelColor(Face);
  panel.SetBevelOuter(c.Outer);
  panel.SetBevelInner(c.Inner);
  panel.SetBevelWidth(c.BevelWidth);
  panel.SetBorderWidth(c.BorderWidth);
  panel.SetBorderStyle(c.Border);
  // The panel covers x 10 to 89 and y 10 to 69, so ring i is the pixel 10 + i, read at y 40 and x
  // 40 to stay clear of the corners.
  for (size_t i = 0; i < c.Rings.size(); ++i) {
    EXPECT_EQ(look.At(10 + static_cast<int>(i), 40), Ink(c.Rings[i])) << "left ring " << i;
    EXPECT_EQ(look.At(40, 10 + static_cast<int>(i)), Ink(c.Rings[i])) << "top ring " << i;
  }
}

constexpr TColor Hi = clBtnHighlight, Sh = clBtnShadow;

// The fourth row reads 2 pixels of outer bevel, 3 of border in the face colour, 2 of inner bevel,
// then face.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelLook,
    testing::Values(TPanelRings{bvRaised, bvNone, 1, 0, bsNone, {Hi, Face}},
                    TPanelRings{bvLowered, bvNone, 1, 0, bsNone, {Sh, Face}},
                    TPanelRings{bvNone, bvNone, 1, 0, bsNone, {Face}},
                    TPanelRings{bvLowered, bvRaised, 2, 3, bsNone, {Sh, Sh, Face, Face, Face, Hi, Hi, Face}},
                    TPanelRings{bvRaised, bvLowered, 1, 0, bsSingle, {Sh, cl3DDkShadow, Hi, Sh, Face}}));

TEST(PanelLookShadow, DrawsTheBottomAndRightSidesOfARaisedBevelInShadow) {
  TLookForm look;
  auto& panel = look.Add<TPanel>(10, 10, 80, 60);
  panel.SetCaption("");
  // The last column is 10 + 80 - 1 = 89 and the last row 10 + 60 - 1 = 69.
  EXPECT_EQ(look.At(89, 40), Ink(clBtnShadow));
  EXPECT_EQ(look.At(40, 69), Ink(clBtnShadow));
}

TEST(PanelLookCaption, DrawsItsCaptionCentredOrAlignedInItsFontColour) {
  for (TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
    TLookForm look;
    auto& panel = look.Add<TPanel>(10, 10, 120, 40);
    panel.SetCaption("Mm");
    panel.SetAlignment(alignment);
    panel.Font().SetColor(clRed);
    TCanvas& canvas = panel.Canvas();
    canvas.Font().Assign(panel.Font());
    const int width = canvas.TextWidth("Mm"), height = canvas.TextHeight("Mm");
    const int inside = 120 - 2;
    // With text 20 wide, the centred left edge is 11 + (118 - 20) / 2 = 60 and the right-aligned
    // one 11 + 98 = 109.
    const int left = 11 + (alignment == taLeftJustify ? 0 : alignment == taCenter ? (inside - width) / 2 : inside - width);
    const int top = 11 + (38 - height) / 2;
    const TBitmap& pixels = look.Paint();
    const TRect text = Rect(left, top, left + width, top + height);
    // Without this check the equality below would also hold for a caption that was not drawn, as 0
    // == 0.
    EXPECT_GT(CountRedIn(pixels, text), 0) << "alignment " << alignment;
    EXPECT_EQ(CountRedIn(pixels, Rect(11, 11, 129, 49)), CountRedIn(pixels, text))
        << "ink outside the text cell, alignment " << alignment;
  }
}

}  // namespace
