/*
 * Pins down how each look is drawn: button edges, hover frame, panel bevels and border, and the
 * region left inside them. Most tests set up a control on a form, show it, drive the mouse if
 * needed and compare single pixels with expected colours. The last two tests need no form and
 * check the geometry and colour helpers by their results. Throughout, the stored state and the
 * displayed one are kept apart: holding the mouse down changes what is drawn without changing what
 * is stored.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "render/RenderFixture.h"

namespace {

// One expected pixel, in coordinates relative to the control's top left corner.
struct TProbe {
  int X, Y;
  TColor Color;
};

// Expected colours may be symbolic ones such as clBtnFace, so they go through RGB before they are
// compared with a pixel. A mismatch does not stop the loop, so one run reports all wrong probes.
void ExpectProbes(const TControlOnForm& on, const std::vector<TProbe>& probes) {
  for (const TProbe& p : probes) EXPECT_EQ(on.At(p.X, p.Y), RGB(p.Color)) << "at " << p.X << "," << p.Y;
}

// A 40 x 30 button: the outer ring, the inner shadow lines and the fill beside them.
std::vector<TProbe> RaisedEdge(TColor fill) {
  // The corners (39,0) and (0,29) belong to the black lines, not to the highlight. There is no
  // inner line at the top and left, so the fill starts at (1,1) and ends at (37,27), which is the
  // region Rect(1,1,38,28) with its right and bottom excluded.
  return {{20, 0, clBtnHighlight}, {0, 15, clBtnHighlight}, {20, 29, clBlack},     {39, 15, clBlack},
          {39, 0, clBlack},        {0, 29, clBlack},        {20, 28, clBtnShadow}, {38, 15, clBtnShadow},
          {1, 28, clBtnShadow},    {38, 1, clBtnShadow},    {38, 28, clBtnShadow}, {1, 1, fill},
          {1, 15, fill},           {20, 1, fill},           {37, 27, fill}};
}

// The reverse of the raised edge: the inner shadow lines move to row 1 and column 1, so the fill
// runs from (2,2) to (38,28), one pixel further right and down. That shift is what makes a button
// seem to sink.
std::vector<TProbe> SunkenEdge(TColor fill) {
  return {{20, 0, clBlack},        {0, 15, clBlack},        {20, 29, clBtnHighlight}, {39, 15, clBtnHighlight},
          {1, 15, clBtnShadow},    {20, 1, clBtnShadow},    {1, 28, clBtnShadow},     {38, 1, clBtnShadow},
          {1, 1, clBtnShadow},     {38, 15, fill},          {20, 28, fill},           {38, 28, fill},
          {2, 2, fill}};
}

TEST(HalvaneLook, ButtonEdgesFollowTheDisplayedState) {
  struct TCase {
    const char* Name;
    THalvaneState State;
    bool Held;
    std::vector<TProbe> Probes;
  };
  const TCase cases[] = {
      {"up", stUp, false, RaisedEdge(clBtnFace)},
      {"disabled", stDisabled, false, RaisedEdge(clBtnFace)},
      {"down", stDown, false, SunkenEdge(clBtnHighlight)},
      {"held down while up", stUp, true, SunkenEdge(clBtnFace)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on;
    THalvaneTestAccess::StoreState(*on.Control, c.State);
    on.Show();
    // Pressing changes the displayed state alone, which is why this case expects a sunken edge
    // around the fill of a button that is up.
    if (c.Held) on.Form.Press(TControlOnForm::ControlLeft + 20, TControlOnForm::ControlTop + 15);
    ExpectProbes(on, c.Probes);
  }
}

// The look reads the drawn state, the fill the stored one.
TEST(HalvaneLook, ADownButtonShownUpWhileTrackedIsRaisedOverItsDownFill) {
  TControlOnForm on;
  THalvaneTestAccess::StoreState(*on.Control, stDown);
  on.Show();
  THalvaneTestAccess::ShowPressed(*on.Control, stUp);
  // The probes read the form, so the control has to paint again once the displayed state has been
  // set.
  on.Control->ForceRefresh();
  ExpectProbes(on, RaisedEdge(clBtnHighlight));
}

TEST(HalvaneLook, HoverFrameShowsWhileTheMouseIsOverAndTheControlIsNotDisabled) {
  const int overX = TControlOnForm::ControlLeft + 20, overY = TControlOnForm::ControlTop + 15;
  struct TCase {
    const char* Name;
    THalvaneState State;
    int FocusWidth;
    bool Over;
    bool Held;
    // With a width of 2 the hover frame takes rows 0 and 1, and the button's own edge moves to row
    // 2 at the top and row 27 at the bottom. The room is kept when the frame is not shown, so the
    // edge does not jump as the mouse enters or leaves.
    std::vector<TProbe> Probes;
  };
  const TColor form = TControlOnForm::FormColor;
  const TCase cases[] = {
      {"over", stUp, 2, true, false,
       {{20, 0, clRed}, {20, 1, clRed}, {0, 15, clRed}, {39, 15, clRed}, {20, 29, clRed}, {20, 2, clBtnHighlight},
        {20, 27, clBlack}}},
      {"not over: the room shows what lies beneath", stUp, 2, false, false,
       {{20, 0, form}, {20, 1, form}, {39, 15, form}, {20, 2, clBtnHighlight}}},
      {"over while disabled", stDisabled, 2, true, false, {{20, 0, form}, {1, 15, form}, {20, 2, clBtnHighlight}}},
      {"over while held down", stUp, 2, true, true, {{20, 0, clRed}, {20, 1, clRed}, {20, 2, clBlack}}},
      {"no width, no room", stUp, 0, true, false, {{20, 0, clBtnHighlight}, {20, 29, clBlack}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on;
    on.Control->SetAllowFocus(true);
    on.Control->SetFocusWidth(c.FocusWidth);
    on.Control->SetFocusColor(clRed);
    THalvaneTestAccess::StoreState(*on.Control, c.State);
    on.Show();
    // This point lies off the control, so each case starts from the same position before the mouse
    // may enter.
    on.Form.MoveTo(5, 5);
    if (c.Over) on.Form.MoveTo(overX, overY);
    if (c.Held) on.Form.Press(overX, overY);
    ExpectProbes(on, c.Probes);
  }
}

// Only bvLowered puts the shadow on top. bvSpace shares the colours of bvRaised, and bvNone is
// filtered out by the caller because it has no ring at all.
TColor TopColorOf(TBevelCut cut) { return cut == bvLowered ? clBtnShadow : clBtnHighlight; }
TColor BottomColorOf(TBevelCut cut) { return cut == bvLowered ? clBtnHighlight : clBtnShadow; }

// Every pair of cuts, bevels 2 wide around a border 3 wide: each ring at its place, top, left,
// bottom and right, and the inner bevel right after the border.
TEST(HalvaneLook, PanelBevelsAndBorderOfEveryCut) {
  const TBevelCut cuts[] = {bvNone, bvLowered, bvRaised, bvSpace};
  for (TBevelCut outer : cuts)
    for (TBevelCut inner : cuts) {
      SCOPED_TRACE(testing::Message() << "outer " << int(outer) << " inner " << int(inner));
      TControlOnForm on;
      on.Control->SetLook(loPanel);
      on.Control->SetBevelOuter(outer);
      on.Control->SetBevelInner(inner);
      on.Control->SetBevelWidth(2);
      on.Control->SetBorderWidth(3);
      on.Control->SetBackgroundColor(clYellow);
      on.Show();
      struct TRing {
        TColor Top, Bottom;
      };
      // One entry per pixel of depth, from the control's edge inwards. A lowered outer and a
      // raised inner bevel give 2 + 3 + 2 rings and one of fill, so d runs from 0 to 7.
      std::vector<TRing> rings;
      if (outer != bvNone) rings.insert(rings.end(), 2, {TopColorOf(outer), BottomColorOf(outer)});
      rings.insert(rings.end(), 3, {clYellow, clYellow});
      if (inner != bvNone) rings.insert(rings.end(), 2, {TopColorOf(inner), BottomColorOf(inner)});
      rings.push_back({clYellow, clYellow});  // the fill of the workable region
      for (int d = 0; d < static_cast<int>(rings.size()); ++d) {
        SCOPED_TRACE(testing::Message() << "ring " << d);
        // The probes sit near the middle of each side, at column 20 and row 15. The deepest ring
        // is 7, so they stay clear of the corners, where two sides meet.
        EXPECT_EQ(on.At(20, d), RGB(rings[d].Top));
        EXPECT_EQ(on.At(d, 15), RGB(rings[d].Top));
        EXPECT_EQ(on.At(20, 29 - d), RGB(rings[d].Bottom));
        EXPECT_EQ(on.At(39 - d, 15), RGB(rings[d].Bottom));
      }
      // With both bevels the frame is 2 + 3 + 2 = 7 and the region Rect(7,7,33,23); with neither,
      // just the border of 3 counts.
      const int frame = (outer != bvNone ? 2 : 0) + 3 + (inner != bvNone ? 2 : 0);
      EXPECT_EQ(THalvaneTestAccess::WorkableRegion(*on.Control), Rect(frame, frame, 40 - frame, 30 - frame));
    }
}

TEST(HalvaneLook, FullTransparencyLeavesTheBorderRingUnpainted) {
  TControlOnForm on;
  on.Control->SetLook(loPanel);
  on.Control->SetBevelInner(bvLowered);
  on.Control->SetBorderWidth(3);
  on.Control->SetBackgroundColor(clYellow);
  on.Control->SetAllowFullTransparency(true);
  on.Show();
  const TColor form = TControlOnForm::FormColor;
  // From the top: outer bevel at row 0, border at rows 1 to 3, inner bevel at row 4, region from
  // row 5. The bottom mirrors this from row 29 up to row 25. Both bevels are still painted, while
  // border and region show the form.
  ExpectProbes(on, {{20, 0, clBtnHighlight}, {20, 1, form}, {20, 3, form}, {20, 4, clBtnShadow}, {20, 5, form},
                    {20, 25, clBtnHighlight}, {20, 26, form}, {20, 29, clBtnShadow}});
}

TEST(HalvaneLook, AClickablePanelShownPressedSwapsItsBevelsOnly) {
  struct TCase {
    const char* Name;
    THalvaneLook Look;
    bool Swapped;
  };
  for (const TCase& c : {TCase{"clickable panel", loClickablePanel, true}, TCase{"panel", loPanel, false}}) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on;
    on.Control->SetLook(c.Look);
    on.Control->SetBevelOuter(bvRaised);
    on.Control->SetBevelInner(bvLowered);
    on.Control->SetBorderWidth(2);
    on.Control->SetBackgroundColor(clYellow);
    on.Show();
    on.Form.Press(TControlOnForm::ControlLeft + 20, TControlOnForm::ControlTop + 15);
    // Named after the outer bevel at rest, which is light at the top. The inner bevel is lowered,
    // so its top takes the dark colour; a press exchanges both pairs, and the yellow border
    // between them stays.
    const TColor light = c.Swapped ? clBtnShadow : clBtnHighlight;
    const TColor dark = c.Swapped ? clBtnHighlight : clBtnShadow;
    ExpectProbes(on, {{20, 0, light}, {0, 15, light}, {20, 29, dark}, {39, 15, dark}, {20, 1, clYellow},
                      {20, 2, clYellow}, {20, 3, dark}, {3, 15, dark}, {20, 26, light}, {36, 15, light}});
  }
}

TEST(HalvaneLook, WorkableRegionByLookFrameAndDisplayedState) {
  struct TCase {
    const char* Name;
    std::function<void(THalvane&)> Setup;
    THalvaneState State;
    bool Tracked;
    // Has an effect only when Tracked is set; otherwise the stored state alone decides the region.
    THalvaneState Drawn;
    TRect Region;  // of a 40 x 30 control
  };
  const auto none = [](THalvane&) {};
  const auto focus3 = [](THalvane& c) {
    c.SetAllowFocus(true);
    c.SetFocusWidth(3);
  };
  const auto panel = [](THalvane& c) { c.SetLook(loPanel); };
  // Its region is the panel's, Rect(1,1,39,29), with one pixel more at the top and left when up,
  // or at the right and bottom when shown pressed. The content thus moves by one pixel on a press,
  // over the bevel.
  const auto clickable = [](THalvane& c) { c.SetLook(loClickablePanel); };
  const TCase cases[] = {
      {"button up", none, stUp, false, stUp, Rect(1, 1, 38, 28)},
      {"button disabled", none, stDisabled, false, stUp, Rect(1, 1, 38, 28)},
      {"button down", none, stDown, false, stUp, Rect(2, 2, 39, 29)},
      {"button held down", none, stUp, true, stDown, Rect(2, 2, 39, 29)},
      {"button down shown up", none, stDown, true, stUp, Rect(1, 1, 38, 28)},
      {"button with hover room", focus3, stUp, false, stUp, Rect(4, 4, 35, 25)},
      {"hover room of width 0",
       [](THalvane& c) {
         c.SetAllowFocus(true);
         c.SetFocusWidth(0);
       },
       stUp, false, stUp, Rect(1, 1, 38, 28)},
      {"hover width without AllowFocus", [](THalvane& c) { c.SetFocusWidth(5); }, stUp, false, stUp,
       Rect(1, 1, 38, 28)},
      {"panel up", panel, stUp, false, stUp, Rect(1, 1, 39, 29)},
      {"panel down", panel, stDown, false, stUp, Rect(1, 1, 39, 29)},
      {"panel held down", panel, stUp, true, stDown, Rect(1, 1, 39, 29)},
      {"panel without bevels",
       [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetBevelOuter(bvNone);
       },
       stUp, false, stUp, Rect(0, 0, 40, 30)},
      {"panel with everything",
       [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetBevelInner(bvSpace);
         c.SetBevelWidth(2);
         c.SetBorderWidth(3);
         c.SetAllowFocus(true);
         // The parts add up from the outside in: hover room 1, outer bevel 2, border 3, inner
         // bevel 2, together 8 on each side, which leaves Rect(8,8,32,22).
         c.SetFocusWidth(1);
       },
       stUp, false, stUp, Rect(8, 8, 32, 22)},
      {"clickable panel up", clickable, stUp, false, stUp, Rect(0, 0, 39, 29)},
      {"clickable panel held down", clickable, stUp, true, stDown, Rect(1, 1, 40, 30)},
      {"clickable panel disabled", clickable, stDisabled, false, stUp, Rect(0, 0, 39, 29)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    THalvane control(nullptr);
    control.SetBounds(0, 0, 40, 30);
    c.Setup(control);
    THalvaneTestAccess::StoreState(control, c.State);
    if (c.Tracked) THalvaneTestAccess::ShowPressed(control, c.Drawn);
    EXPECT_EQ(THalvaneTestAccess::WorkableRegion(control), c.Region);
  }
}

TEST(HalvaneLook, AdjustColorsAndUpdateRectSize) {
  THalvane control(nullptr);
  for (TBevelCut cut : {bvNone, bvLowered, bvRaised, bvSpace}) {
    // Both start as red, a colour outside the expected results, so a value left unwritten is
    // noticed.
    TColor first = clRed, second = clRed;
    THalvaneTestAccess::AdjustColors(control, cut, first, second);
    EXPECT_EQ(first, cut == bvLowered ? clBtnShadow : clBtnHighlight);
    EXPECT_EQ(second, cut == bvLowered ? clBtnHighlight : clBtnShadow);
  }
  TRect rect = Rect(5, 6, 20, 30);
  // A positive amount moves each side outwards and a negative one inwards: the left side goes from
  // 5 to 3 here, and then to 6 with -3.
  THalvaneTestAccess::UpdateRectSize(control, rect, 2);
  EXPECT_EQ(rect, Rect(3, 4, 22, 32));
  THalvaneTestAccess::UpdateRectSize(control, rect, -3);
  EXPECT_EQ(rect, Rect(6, 7, 19, 29));
  // Sides saturate rather than wrap.
  THalvaneTestAccess::UpdateRectSize(control, rect, -INT_MAX);
  // Left would be 6 + INT_MAX and stops at INT_MAX, while Right, 19 - INT_MAX, still fits and
  // stays exact.
  EXPECT_EQ(rect, Rect(INT_MAX, INT_MAX, 19 - INT_MAX, 29 - INT_MAX));
  // INT_MIN has no positive counterpart in int, so a plain negation of the amount would overflow.
  THalvaneTestAccess::UpdateRectSize(control, rect, INT_MIN);
  EXPECT_EQ(rect, Rect(INT_MAX, INT_MAX, INT_MIN, INT_MIN));
  rect = Rect(-5, -5, 5, 5);
  THalvaneTestAccess::UpdateRectSize(control, rect, INT_MAX);
  EXPECT_EQ(rect, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
}

}  // namespace
