/*
 * Compares the control's background painting with a simple reference, pixel by pixel. Each case
 * sets up and shows a control, may hold the mouse down on it, floods its paint buffer with a
 * marker colour and calls DisplayOwnBackground directly. The reference is then built from the same
 * control, so both sides draw on one snapshot, one gradient image and one state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "render/RenderFixture.h"

namespace {

// The background as the rule states it: the whole snapshot, then the fill or the gradient over
// the workable region.
std::unique_ptr<TBitmap> LiteralBackground(THalvane& control, const TRect& region) {
  auto literal = std::make_unique<TBitmap>(control.Width(), control.Height());
  TBitmap& expected = *literal;
  const TRect whole = Rect(0, 0, control.Width(), control.Height());
  expected.Canvas().CopyRect(whole, THalvaneTestAccess::Snapshot(control).Canvas(), whole);
  if (control.AllowFullTransparency()) return literal;
  if (control.Look() != loButton && control.GradientEnabled()) {
    TBitmap& gradient = THalvaneTestAccess::Gradient(control);
    expected.Canvas().CopyRect(region, gradient.Canvas(), Rect(0, 0, gradient.Width(), gradient.Height()));
  } else {
    TColor fill = control.BackgroundColor();
    // A button ignores BackgroundColor. The stored state picks its fill, so a button that is up
    // but held down still gets clBtnFace.
    if (control.Look() == loButton) fill = control.State() == stDown ? clBtnHighlight : clBtnFace;
    expected.Canvas().Brush().SetColor(fill);
    expected.Canvas().FillRect(region);
  }
  return literal;
}

// The snapshot is copied only around the region that the fill covers; the outcome must be the
// rule's, also where the region leaves the control or has no room at all.
TEST(HalvaneBackground, CopyingAroundTheFillGivesTheLiteralBackground) {
  struct TCase {
    const char* Name;
    int Width, Height;
    std::function<void(THalvane&)> Setup;
    bool Held;
  };
  const TCase cases[] = {
      {"button up", 40, 30, [](THalvane&) {}, false},
      {"button held down", 40, 30, [](THalvane&) {}, true},
      {"panel", 40, 30, [](THalvane& c) { c.SetLook(loPanel); }, false},
      {"gradient panel", 40, 30,
       [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetGradientEnabled(true);
         c.SetGradientColor(clRed);
       },
       false},
      {"frameless clickable panel held down: the region leaves the control", 40, 30,
       [](THalvane& c) {
         c.SetLook(loClickablePanel);
         c.SetBevelOuter(bvNone);
       },
       true},
      {"frame wider than the control", 12, 9,
       [](THalvane& c) {
         c.SetLook(loPanel);
         // The bevel of 1 and the border of 8 make a frame of 9, so the region is 12 - 18 = -6
         // wide and 9 - 18 = -9 high: nothing may be filled.
         c.SetBorderWidth(8);
       },
       false},
      {"see-through", 40, 30, [](THalvane& c) { c.SetAllowFullTransparency(true); }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on(c.Width, c.Height);
    c.Setup(*on.Control);
    on.Show();
    if (c.Held) on.Form.Press(TControlOnForm::ControlLeft + 5, TControlOnForm::ControlTop + 5);
    TBitmap& buffer = THalvaneTestAccess::Buffer(*on.Control);
    // No case paints in fuchsia, so a pixel that the background painting misses keeps it and fails
    // the comparison.
    buffer.Canvas().Brush().SetColor(clFuchsia);
    buffer.Canvas().FillRect(Rect(0, 0, buffer.Width(), buffer.Height()));
    // Read after the press, because the displayed state moves the region.
    const TRect region = THalvaneTestAccess::WorkableRegion(*on.Control);
    THalvaneTestAccess::DisplayOwnBackground(*on.Control, region);
    EXPECT_EQ(on.Control->Captures, 0);
    EXPECT_TRUE(buffer.SamePixels(*LiteralBackground(*on.Control, region)));
  }
}

}  // namespace
