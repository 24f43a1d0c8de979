#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "GlyphAccess.h"
#include "core/HalvaneProperties.h"
#include "platform/controls/forms/FormTestText.h"
#include "support/HeadlessForm.h"
#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/graphics/ImageCodec.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

using TAccess = THalvaneTestAccess;

constexpr int kCell = 10;

// Four cells side by side, each a clear one-pixel ring (black beneath, which must not show)
// around a half-opaque fill of its own colour.
std::unique_ptr<TBitmap> HalfOpaqueStrip(const std::vector<TColor>& fills) {
  auto strip = RingedStrip(kCell, kCell, clBlack, fills);
  std::vector<uint8_t> alpha(static_cast<size_t>(strip->Width()) * kCell, 0);
  for (int y = 1; y < kCell - 1; ++y)
    for (int x = 0; x < strip->Width(); ++x)
      if (x % kCell != 0 && x % kCell != kCell - 1) alpha[static_cast<size_t>(y) * strip->Width() + x] = 128;
  strip->SetAlpha(std::move(alpha));
  return strip;
}

// A borderless white panel with the glyph on a white form.
struct TWhitePanel {
  explicit TWhitePanel(const TBitmap& glyph, THalvaneBitmapNumber number = bn4) : Form(200, 150, clWhite) {
    Control = Form.Add<THalvane>(20, 20, 40, 40);
    Control->SetLook(loPanel);
    Control->SetBevelOuter(bvNone);
    Control->SetBackgroundColor(clWhite);
    Control->SetAllowDown(true);
    Control->SetBitmap(&glyph);
    Control->SetBitmapNumber(number);
    Form.Show();
  }
  // The glyph's top-left corner on the form.
  TPoint GlyphCorner() {
    const TPoint pos = TAccess::BitmapPos(*Control, TAccess::WorkableRegion(*Control));
    return {Control->Left() + pos.X, Control->Top() + pos.Y};
  }
  THeadlessForm Form;
  THalvane* Control = nullptr;
};

void ExpectNear(TColor actual, TColor expected) {
  for (int shift : {0, 8, 16})
    EXPECT_LE(std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)), 1)
        << std::hex << actual << " against " << expected;
}

struct TAlphaCase {
  const char* Name;
  std::function<void(TWhitePanel&)> Show;
  TColor Expected;  // the cell's half-opaque fill over white
};

// Each cell of an alpha glyph is blended by its alpha in the state that shows it, the disabled
// cell included; clear pixels show the panel, whatever colour they hold.
TEST(GlyphAlphaTest, EveryCellIsBlendedByItsAlphaOverThePanel) {
  const auto strip = HalfOpaqueStrip({clRed, clLime, clBlue, clYellow});
  const TAlphaCase cases[] = {
      {"Up", [](TWhitePanel&) {}, RGB(255, 128, 128)},
      {"Disabled", [](TWhitePanel& p) { p.Control->SetState(stDisabled); }, RGB(128, 255, 128)},
      {"Down", [](TWhitePanel& p) { p.Control->SetState(stDown); }, RGB(128, 128, 255)},
      {"Hover", [](TWhitePanel& p) { p.Form.MoveTo(40, 40); }, RGB(255, 255, 128)},
  };
  for (const TAlphaCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TWhitePanel panel(*strip);
    c.Show(panel);
    const TPoint corner = panel.GlyphCorner();
    EXPECT_EQ(panel.Form.PixelAt(corner.X, corner.Y), clWhite);
    EXPECT_EQ(panel.Form.PixelAt(corner.X + kCell - 1, corner.Y + kCell / 2), clWhite);
    ExpectNear(panel.Form.PixelAt(corner.X + kCell / 2, corner.Y + kCell / 2), c.Expected);
  }
}

// A form file whose glyph is a PNG with a clear corner and half-opaque red elsewhere, as a
// user gives a modern icon: over the white panel the red is blended, and a save and load keep
// the opacity.
TEST(GlyphAlphaTest, PngGlyphFromAFormIsBlendedOverThePanel) {
  RegisterStandardClasses();
  RegisterClass(HalvaneClassInfo());
  TRawImage png;
  png.Width = png.Height = kCell;
  png.Pixels.assign(kCell * kCell, 0xFF0000);
  png.Alpha.assign(kCell * kCell, 128);
  png.Alpha[static_cast<size_t>(kCell - 1) * kCell] = 0;  // the bottom-left corner
  const std::vector<uint8_t> encoded = ImageCodec::EncodePng(png);
  const std::vector<uint8_t> data = Joined(LittleEndian32(encoded.size()), encoded);
  AnsiString text = "object F: TForm\n  ClientWidth = 80\n  ClientHeight = 80\n  Color = clWhite\n"
                    "  object H: THalvane\n    Left = 20\n    Top = 20\n    Width = 40\n    Height = 40\n"
                    "    BackgroundColor = clWhite\n    BevelOuter = bvNone\n    Look = loPanel\n"
                    "    Bitmap.Data = {" + Hex(data) + "}\n  end\nend\n";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "as written" : "saved and loaded");
    const std::unique_ptr<TComponent> root = LoadFormText(text, "glyph.dfm");
    auto& form = static_cast<TForm&>(*root);
    auto& control = static_cast<THalvane&>(*root->FindComponent("H"));
    THeadlessScreen screen;
    screen.Show(form);
    screen.ProcessMessages();
    const TPoint pos = TAccess::BitmapPos(control, TAccess::WorkableRegion(control));
    const auto at = [&](int x, int y) { return PixelToRGB(form.Surface().ScanLine(20 + pos.Y + y)[20 + pos.X + x]); };
    ExpectNear(at(kCell / 2, kCell / 2), RGB(255, 128, 128));
    EXPECT_EQ(at(0, kCell - 1), clWhite);
    text = SaveFormText(*root);
  }
}

// Stretched, the opacity is sampled with the colours: the clear ring grows with the glyph.
TEST(GlyphAlphaTest, StretchedGlyphKeepsItsOpacityAligned) {
  const auto strip = HalfOpaqueStrip({clRed});
  TWhitePanel panel(*strip, bn1);
  panel.Control->SetStretch(true);
  panel.Form.ProcessMessages();
  // 10 pixels over 40: each source pixel covers four.
  EXPECT_EQ(panel.Form.PixelAt(20 + 3, 20 + 20), clWhite);
  ExpectNear(panel.Form.PixelAt(20 + 4, 20 + 20), RGB(255, 128, 128));
  ExpectNear(panel.Form.PixelAt(20 + 35, 20 + 20), RGB(255, 128, 128));
  EXPECT_EQ(panel.Form.PixelAt(20 + 36, 20 + 20), clWhite);
}

// A cell of no pixels (three pixels over four cells) stretched: nothing of the glyph shows, and
// every repaint shows the same.
TEST(GlyphAlphaTest, EmptyStretchedCellDrawsNothingAtEveryPaint) {
  TBitmap narrow(3, 12);
  FillArea(narrow, Rect(0, 0, 3, 12), clRed);
  narrow.SetTransparentColor(clBlue);
  TWhitePanel panel(narrow, bn4);
  panel.Control->SetStretch(true);
  panel.Form.ProcessMessages();
  for (int paint = 0; paint < 3; ++paint) {
    SCOPED_TRACE(paint);
    panel.Control->Repaint();
    for (int y = 20; y < 60; ++y)
      for (int x = 20; x < 60; ++x) ASSERT_EQ(panel.Form.PixelAt(x, y), clWhite) << x << ", " << y;
  }
}

// A glyph far larger than its control: the work images hold only what is drawn.
TEST(GlyphAlphaTest, WorkImagesHoldOnlyTheDrawnPart) {
  TBitmap large(1200, 900);
  FillArea(large, Rect(0, 0, 1200, 900), clRed);
  large.SetTransparentColor(clBlue);
  TWhitePanel panel(large, bn1);
  EXPECT_EQ(panel.Form.PixelAt(40, 40), clRed);
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(TAccess::WorkImages(*panel.Control, i)->Width(), 40);
    EXPECT_LE(TAccess::WorkImages(*panel.Control, i)->Height(), 40);
  }
}

}  // namespace
