#include <gtest/gtest.h>

#include "GlyphAccess.h"
#include "support/HeadlessForm.h"

namespace {

using TAccess = THalvaneTestAccess;

const TColor kFormColor = RGB(0, 128, 128);
const TColor kCyan = RGB(0, 255, 255);
constexpr int kCellWidth = 14;
constexpr int kCellHeight = 12;

// A see-through control on a plain form, so that a transparent pixel shows the form's colour.
struct TGlyphOnForm {
  TGlyphOnForm() {
    Control = Form.Add<THalvane>(20, 20, 80, 60);
    Control->SetAllowFullTransparency(true);
    Control->SetCaptionDisplay(cdBottomCenter);
  }
  // The glyph's pixel (x, y) of the cell drawn, as the form shows it.
  TColor Shown(int x, int y) {
    const TPoint pos = TAccess::BitmapPos(*Control, TAccess::WorkableRegion(*Control));
    return Form.PixelAt(Control->Left() + pos.X + x, Control->Top() + pos.Y + y);
  }
  THeadlessForm Form{200, 150, kFormColor};
  THalvane* Control = nullptr;
};

// The mask is white exactly where `glyph` has `transparent`, black elsewhere.
void ExpectMaskOf(THalvane& control, const TBitmap& glyph, TColor transparent) {
  const TBitmap& mask = TAccess::Mask(control);
  ASSERT_EQ(mask.Width(), glyph.Width());
  ASSERT_EQ(mask.Height(), glyph.Height());
  for (int y = 0; y < glyph.Height(); ++y)
    for (int x = 0; x < glyph.Width(); ++x)
      ASSERT_EQ(PixelOf(mask, x, y), PixelOf(glyph, x, y) == transparent ? clWhite : clBlack)
          << x << ", " << y;
}

// By default the bottom-left pixel's colour is transparent, wherever else it occurs, in every cell.
TEST(GlyphMaskTest, BottomLeftColourIsTransparentEverywhere) {
  TGlyphOnForm setup;
  const auto glyph = RingedStrip(kCellWidth, kCellHeight, kRing, Cells(2));
  FillArea(*glyph, Rect(5, 4, 8, 7), kRing);
  FillArea(*glyph, Rect(kCellWidth + 5, 4, kCellWidth + 8, 7), kRing);
  setup.Control->SetBitmap(glyph.get());
  setup.Control->SetBitmapNumber(bn2);
  setup.Form.Show();
  ExpectMaskOf(*setup.Control, *glyph, kRing);

  EXPECT_EQ(setup.Shown(0, 0), kFormColor);
  EXPECT_EQ(setup.Shown(6, 5), kFormColor);
  EXPECT_EQ(setup.Shown(2, 2), kCellColors[0]);
  setup.Control->SetState(stDisabled);
  EXPECT_EQ(setup.Shown(6, 5), kFormColor);
  EXPECT_EQ(setup.Shown(2, 2), kCellColors[1]);
}

// A transparent colour the application fixed is the one that is see-through, even when the
// bottom-left pixel has another colour: the glyph itself stays drawn, not inverted.
TEST(GlyphMaskTest, AFixedTransparentColourOtherThanTheBottomLeftOne) {
  TGlyphOnForm setup;
  const auto glyph = RingedStrip(kCellWidth, kCellHeight, kCyan, Cells(1));
  FillArea(*glyph, Rect(0, kCellHeight - 1, 1, kCellHeight), kRing);
  glyph->SetTransparentColor(kCyan);
  setup.Control->SetBitmap(glyph.get());
  setup.Form.Show();
  ExpectMaskOf(*setup.Control, *glyph, kCyan);

  EXPECT_EQ(setup.Shown(3, 0), kFormColor);
  EXPECT_EQ(setup.Shown(0, kCellHeight - 1), kRing);
  EXPECT_EQ(setup.Shown(5, 5), kCellColors[0]);
}

// The per-pixel mask is made once for each bitmap assigned: a mask tampered with after the
// first paint survives later paints and a change of the number of cells, until the next
// assignment of a bitmap.
TEST(GlyphMaskTest, IsBuiltOncePerBitmap) {
  TGlyphOnForm setup;
  const auto glyph = RingedStrip(kCellWidth, kCellHeight, kRing, Cells(2));
  setup.Control->SetBitmap(glyph.get());
  EXPECT_TRUE(TAccess::MaskDirty(*setup.Control));
  setup.Form.Show();
  EXPECT_FALSE(TAccess::MaskDirty(*setup.Control));
  EXPECT_EQ(setup.Shown(0, 0), kFormColor);

  TBitmap& mask = TAccess::Mask(*setup.Control);
  FillArea(mask, Rect(0, 0, mask.Width(), mask.Height()), clBlack);
  setup.Control->ForceRefresh();
  EXPECT_EQ(setup.Shown(0, 0), kRing);
  setup.Control->SetBitmapNumber(bn2);
  setup.Control->Invalidate();
  setup.Form.ProcessMessages();
  EXPECT_FALSE(TAccess::MaskDirty(*setup.Control));
  EXPECT_EQ(setup.Shown(0, 0), kRing);

  setup.Control->SetBitmap(glyph.get());
  EXPECT_FALSE(TAccess::MaskDirty(*setup.Control));
  EXPECT_EQ(setup.Shown(0, 0), kFormColor);
}

}  // namespace
