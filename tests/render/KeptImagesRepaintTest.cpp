#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <halvane/core/Halvane.h>
#include <halvane/graphics/Canvas.h>
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"

namespace {

// Four side x side cells, each a ring of the transparent colour around a colour of its own, the
// first one's given.
std::unique_ptr<TBitmap> FourCells(TColor ring, TColor first = clRed, int side = 16) {
  auto glyph = std::make_unique<TBitmap>(4 * side, side);
  TCanvas& canvas = glyph->Canvas();
  canvas.Brush().SetColor(ring);
  canvas.FillRect(Rect(0, 0, 4 * side, side));
  const TColor fills[] = {first, clGreen, clBlue, clYellow};
  for (int cell = 0; cell < 4; ++cell) {
    canvas.Brush().SetColor(fills[cell]);
    canvas.FillRect(Rect(cell * side + 3, 3, cell * side + side - 3, side - 3));
  }
  return glyph;
}

struct TChange {
  const char* Name;
  std::function<void(THalvane&)> Apply;
};
void PrintTo(const TChange& c, std::ostream* os) { *os << c.Name; }

// A form showing one control with a glyph and a caption of two lines.
struct TScene {
  explicit TScene(const std::function<void(THalvane&)>& before) {
    Control = Form.Add<THalvane>(10, 10, 100, 90);
    Control->SetBitmap(FourCells(clFuchsia).get());
    Control->SetBitmapNumber(bn4);
    Control->SetAllowDown(true);
    Control->SetCaption("Kept caption wording");
    before(*Control);
  }
  std::vector<TPixel> Pixels() const {
    std::vector<TPixel> pixels;
    for (int y = Control->Top(); y < Control->Top() + Control->Height(); ++y)
      for (int x = Control->Left(); x < Control->Left() + Control->Width(); ++x)
        pixels.push_back(Form.Form->Surface().ScanLine(y)[x]);
    return pixels;
  }

  THeadlessForm Form{150, 130, clTeal};
  THalvane* Control = nullptr;
};

class KeptImagesRepaintTest : public testing::TestWithParam<TChange> {};

// The glyph and the caption lines are kept from paint to paint, a caption line drawn twice
// alike keeps itself blended over the face, and a button's face and frame left in the buffer by
// one paint are kept by the next but where the glyph and caption drew; after any change of what
// they show, the control repaints, once and again, what a fresh control with the same properties
// paints first.
TEST_P(KeptImagesRepaintTest, RepaintsWhatAFreshControlPaints) {
  const TChange& change = GetParam();
  TScene changed([](THalvane&) {});
  changed.Form.Show();
  changed.Control->Invalidate();
  changed.Form.ProcessMessages();
  const std::vector<TPixel> before = changed.Pixels();
  change.Apply(*changed.Control);
  changed.Form.ProcessMessages();
  const std::vector<TPixel> once = changed.Pixels();
  changed.Control->Invalidate();
  changed.Form.ProcessMessages();

  TScene fresh(change.Apply);
  fresh.Form.Show();
  EXPECT_EQ(once, fresh.Pixels());
  EXPECT_EQ(changed.Pixels(), fresh.Pixels());
  EXPECT_NE(changed.Pixels(), before) << "the change shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Properties, KeptImagesRepaintTest,
    testing::Values(
        TChange{"CaptionText", [](THalvane& c) { c.SetCaption("Other words here now"); }},
        TChange{"FontHeight", [](THalvane& c) { c.Font().SetHeight(-14); }},
        TChange{"FontName", [](THalvane& c) { c.Font().SetName("DejaVu Serif"); }},
        TChange{"FontBold", [](THalvane& c) { c.Font().SetStyle({fsBold}); }},
        TChange{"FontItalic", [](THalvane& c) { c.Font().SetStyle({fsItalic}); }},
        TChange{"FontUnderline", [](THalvane& c) { c.Font().SetStyle({fsUnderline}); }},
        TChange{"FontStrikeOut", [](THalvane& c) { c.Font().SetStyle({fsStrikeOut}); }},
        TChange{"FontColor", [](THalvane& c) { c.Font().SetColor(clMaroon); }},
        TChange{"Disabled", [](THalvane& c) { c.SetState(stDisabled); }},
        TChange{"Down", [](THalvane& c) { c.SetState(stDown); }},
        TChange{"Alignment", [](THalvane& c) { c.SetAlignment(taLeftJustify); }},
        TChange{"OneLine", [](THalvane& c) { c.SetCaptionNbLines(1); }},
        TChange{"RightJustify", [](THalvane& c) { c.SetAlignment(taRightJustify); }},
        TChange{"CaptionToBitmapDist", [](THalvane& c) { c.SetCaptionToBitmapDist(9); }},
        TChange{"AutoSize", [](THalvane& c) { c.SetAutoSize(true); }},
        TChange{"AutoSizeHeightOnly", [](THalvane& c) {
                  c.SetAutoSizeParams(asHeightOnly);
                  c.SetAutoSize(true);
                }},
        TChange{"Narrower", [](THalvane& c) { c.SetBounds(c.Left(), c.Top(), 70, c.Height()); }},
        TChange{"Markup", [](THalvane& c) {
                  c.SetCaption("H_2_O and x^2^ too");
                  c.SetAllowSubAndSuperChars(true);
                }},
        TChange{"CaptionDisplay", [](THalvane& c) { c.SetCaptionDisplay(cdBitmapLeft); }},
        TChange{"Bitmap", [](THalvane& c) { c.SetBitmap(FourCells(clLime, clPurple).get()); }},
        TChange{"BitmapNumber", [](THalvane& c) { c.SetBitmapNumber(bn2); }},
        TChange{"Hover", [](THalvane& c) { c.Perform(CM_MOUSEENTER); }},
        TChange{"BitmapDisplay", [](THalvane& c) { c.SetBitmapDisplay(bdTopLeft); }},
        TChange{"Stretch", [](THalvane& c) { c.SetStretch(true); }},
        TChange{"ShorterCaption", [](THalvane& c) { c.SetCaption("Kept"); }},
        TChange{"NoCaption", [](THalvane& c) { c.SetCaption(""); }},
        TChange{"SmallerGlyph", [](THalvane& c) { c.SetBitmap(FourCells(clFuchsia, clRed, 9).get()); }},
        TChange{"NoGlyph", [](THalvane& c) { c.SetBitmap(nullptr); }},
        TChange{"Panel", [](THalvane& c) {
                  c.SetLook(loPanel);
                  c.SetBackgroundColor(clSilver);
                }}),
    [](const testing::TestParamInfo<TChange>& info) { return info.param.Name; });

// Pixels written into the buffer between two paints, by any way in, are painted over whole by
// the next paint, as a paint that keeps nothing does.
TEST(KeptFaceTest, ABufferWrittenBetweenPaintsIsPaintedWhole) {
  TScene scene([](THalvane&) {});
  scene.Form.Show();
  scene.Control->Invalidate();
  scene.Form.ProcessMessages();
  const std::vector<TPixel> painted = scene.Pixels();
  TBitmap& buffer = THalvaneTestAccess::Buffer(*scene.Control);
  buffer.Canvas().Brush().SetColor(clLime);
  buffer.Canvas().FillRect(Rect(0, 0, buffer.Width(), buffer.Height()));
  THalvaneTestAccess::RequestOwnPaint(*scene.Control);
  scene.Form.ProcessMessages();
  EXPECT_EQ(scene.Pixels(), painted);
}

}  // namespace
