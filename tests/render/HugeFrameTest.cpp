/*
 * Paints controls whose focus, bevel and border widths reach INT_MAX and checks that frame colours
 * alone are visible, then checks the region arithmetic without painting. The first test puts a
 * glyph and a caption on a control, moves the mouse over it and compares the 40 x 30 area with a
 * set of permitted colours. The second asks a control without a parent for its workable region.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>

#include "render/RenderFixture.h"

namespace {

// Frame widths have no upper bound: at the largest ones the frame covers the whole control, over
// the background, the glyph and the caption, and a paint must still be sound.
TEST(HalvaneHugeFrame, TheLargestWidthsPaintNothingButTheFrame) {
  struct TCase {
    const char* Name;
    std::function<void(THalvane&)> Setup;
    std::set<TColor> Frame;  // the colours the whole control shows
  };
  const auto focus = [](THalvane& c) {
    c.SetAllowFocus(true);
    c.SetFocusWidth(INT_MAX);
    c.SetFocusColor(clLime);
  };
  const TCase cases[] = {
      {"hover frame of a button", focus, {RGB(clLime)}},
      {"hover frame of a panel",
       [&](THalvane& c) {
         focus(c);
         c.SetLook(loPanel);
         // Several widths at INT_MAX make even their sum exceed int, which a single large width
         // would not.
         c.SetBevelWidth(INT_MAX);
         c.SetBorderWidth(INT_MAX);
       },
       {RGB(clLime)}},
      {"bevels of a panel",
       [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetBevelInner(bvLowered);
         c.SetBevelWidth(INT_MAX);
         c.SetBorderWidth(INT_MAX);
       },
       {RGB(clBtnHighlight), RGB(clBtnShadow)}},
      {"hover frame of an auto-sized button",
       [&](THalvane& c) {
         focus(c);
         c.SetAutoSize(true);
         c.SetBevelWidth(INT_MAX);
       },
       {RGB(clLime)}},
      {"border of a clickable panel",
       [](THalvane& c) {
         c.SetLook(loClickablePanel);
         c.SetBevelOuter(bvNone);
         c.SetBorderWidth(INT_MAX);
         c.SetBackgroundColor(clYellow);
         // The gradient must stay hidden, since the border in the background colour leaves no
         // region for it.
         c.SetGradientEnabled(true);
       },
       {RGB(clYellow)}},
  };
  for (bool stretch : {false, true}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (stretch ? ", stretched glyph" : ""));
      TControlOnForm on;
      TBitmap glyph(6, 6);
      // Red is in none of the permitted sets, so a single glyph pixel showing through fails the
      // case.
      glyph.Canvas().Brush().SetColor(clRed);
      glyph.Canvas().FillRect(Rect(0, 0, 6, 6));
      on.Control->SetBitmap(&glyph);
      on.Control->SetStretch(stretch);
      on.Control->SetCaption("Go");
      c.Setup(*on.Control);
      on.Show();
      // The hover frame shows only while the mouse is over the control, so this move must come
      // before the pixels are read.
      on.Form.MoveTo(TControlOnForm::ControlLeft + 20, TControlOnForm::ControlTop + 15);
      on.Form.ProcessMessages();
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_TRUE(c.Frame.count(on.At(x, y))) << "at " << x << "," << y;
    }
  }
}

TEST(HalvaneHugeFrame, WorkableRegionIsEmptyAndNormalWidthsAreExact) {
  THalvane control(nullptr);
  control.SetBounds(0, 0, 40, 30);
  control.SetLook(loPanel);
  control.SetBevelInner(bvRaised);
  control.SetBevelWidth(INT_MAX);
  control.SetBorderWidth(INT_MAX);
  control.SetAllowFocus(true);
  control.SetFocusWidth(INT_MAX);
  const TRect huge = THalvaneTestAccess::WorkableRegion(control);
  EXPECT_LT(huge.Width(), 0);
  EXPECT_LT(huge.Height(), 0);
  // Large but summing within int: the region is exactly the client rectangle less the frame.
  const int width = INT_MAX / 8;
  // Outer and inner bevel each take 268435455, so Left is 536870910 and Right is 40 - 536870910 =
  // -536870870. Even the region's width, -1073741780, still fits in int.
  control.SetBevelWidth(width);
  control.SetBorderWidth(0);
  control.SetFocusWidth(0);
  EXPECT_EQ(THalvaneTestAccess::WorkableRegion(control), Rect(2 * width, 2 * width, 40 - 2 * width, 30 - 2 * width));
}

}  // namespace
