/*
 * Compares the control's shortcuts in painting its background with a plain composition that covers
 * everything, pixel for pixel. The first test calls DisplayOwnBackground on the control's buffer
 * and checks it against LiteralBackground, which builds the expected picture in a bitmap of its
 * own. The second lets the control paint as usual, saves the buffer, and has ComposeLiterally fill
 * the same buffer again for the comparison. Both flood the buffer with fuchsia before the
 * composing step, so pixels left over from earlier cannot pass for a match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "render/RenderFixture.h"

namespace {

// The background as the rule states it: the whole snapshot, then the fill or the gradient over
// the workable region.
std::unique_ptr<TBitmap> LiteralBackground(THalvane& control, const TRect& region) {
  auto literal = std::make_unique<TBitmap>(control.Width(), control.Height());
  TBitmap& expected = *literal;
  const TRect whole = Rect(0, 0, control.Width(), control.Height());
  expected.Canvas().CopyRect(whole, THalvaneTestAccess::Snapshot(control).Canvas(), whole);
  // A see-through control shows the snapshot alone, with no fill or gradient, whatever its look.
  if (control.AllowFullTransparency()) return literal;
  // A button ignores the gradient even when it is enabled, and its fill follows its state instead
  // of BackgroundColor. A held clickable panel keeps BackgroundColor.
  if (control.Look() != loButton && control.GradientEnabled()) {
    TBitmap& gradient = THalvaneTestAccess::Gradient(control);
    expected.Canvas().CopyRect(region, gradient.Canvas(), Rect(0, 0, gradient.Width(), gradient.Height()));
  } else {
    TColor fill = control.BackgroundColor();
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
         // A border of 8 on both sides takes 16, more than the 12 by 9 control has, so the region
         // is left without room.
         c.SetLook(loPanel);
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
    // The press goes through the form's input and comes before the region is read, so that the
    // region belongs to the held state.
    if (c.Held) on.Form.Press(TControlOnForm::ControlLeft + 5, TControlOnForm::ControlTop + 5);
    TBitmap& buffer = THalvaneTestAccess::Buffer(*on.Control);
    // No case sets fuchsia, so a pixel that DisplayOwnBackground fails to write stands out in the
    // comparison.
    buffer.Canvas().Brush().SetColor(clFuchsia);
    buffer.Canvas().FillRect(Rect(0, 0, buffer.Width(), buffer.Height()));
    // Both sides get this one region, so a difference can only come from how the background is
    // composed.
    const TRect region = THalvaneTestAccess::WorkableRegion(*on.Control);
    THalvaneTestAccess::DisplayOwnBackground(*on.Control, region);
    EXPECT_EQ(on.Control->Captures, 0);
    EXPECT_TRUE(buffer.SamePixels(*LiteralBackground(*on.Control, region)));
  }
}

// A button's frame and a panel's bevels and border paint over the whole ring around the workable
// region, so a paint leaves the snapshot uncopied there; every paint still gives what the literal
// composition gives, whatever the look, the state, the size, the hover frame's room and a glyph
// and caption reaching the edges.
TEST(HalvaneBackground, AFrameOverTheUncopiedRingGivesTheLiteralPaint) {
  // State and Hover are set directly through the test access, not by input; Setup runs before the
  // form is shown.
  struct TCase {
    const char* Name;
    int Width, Height;
    THalvaneState State;
    bool Hover;
    std::function<void(THalvane&)> Setup;
  };
  const auto content = [](THalvane& c) {
    auto glyph = std::make_unique<TBitmap>(12, 12);
    glyph->Canvas().Brush().SetColor(clRed);
    glyph->Canvas().FillRect(Rect(0, 0, 12, 12));
    c.SetBitmap(glyph.get());
    c.SetBitmapDisplay(bdTopLeft);
    c.SetCaption("Wide wording to the edges");
  };
  const auto none = [](THalvane&) {};
  // A glyph larger than the control: drawn from the region's top-left corner, it reaches past the
  // region's right and bottom into the frame.
  const auto large = [](THalvane& c, bool alpha, bool stretch) {
    auto glyph = std::make_unique<TBitmap>(60, 50);
    // Neighbouring pixels get unlike colours, so a glyph shifted by one pixel shows, as a flat one
    // would not. The unsigned product wraps and the mask keeps the low 24 bits: x 1, y 0 gives
    // 2654435761, which is 0x9E3779B1, kept as 0x3779B1.
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 60; ++x) glyph->ScanLine(y)[x] = static_cast<TPixel>((x * 2654435761u + y * 97) & 0x00FFFFFF);
    // One opacity value for each of the 3000 pixels. At 170 of 255 about a third of what lies
    // beneath shows through, so the glyph blends with whatever the ring holds when it is drawn.
    if (alpha) glyph->SetAlpha(std::vector<uint8_t>(60 * 50, 170));
    c.SetBitmap(glyph.get());
    c.SetBitmapDisplay(bdTopLeft);
    c.SetStretch(stretch);
    c.SetCaption("Wide wording to the edges and past them");
  };
  const TCase cases[] = {
      {"up, glyph past the region", 40, 30, stUp, false, [&](THalvane& c) { large(c, false, false); }},
      {"down, glyph past the region", 40, 30, stDown, false, [&](THalvane& c) { large(c, false, false); }},
      {"disabled, glyph past the region", 40, 30, stDisabled, false, [&](THalvane& c) { large(c, false, false); }},
      {"up, glyph with opacity past the region", 40, 30, stUp, false, [&](THalvane& c) { large(c, true, false); }},
      {"down, stretched glyph", 40, 30, stDown, false, [&](THalvane& c) { large(c, false, true); }},
      {"up, italic caption against the left edge", 40, 30, stUp, false, [](THalvane& c) {
         // Slanted letters such as j and f can reach left of where the text starts, into the
         // frame.
         c.Font().SetStyle(TFontStyles{fsItalic});
         c.Font().SetSize(14);
         c.SetAlignment(taLeftJustify);
         c.SetCaption("jfjf jfjf jfjf jfjf jfjf");
       }},
      {"up, caption with sub and super characters", 40, 30, stUp, false, [](THalvane& c) {
         c.SetAllowSubAndSuperChars(true);
         c.SetCaption("Wide_2 wording^3 to_x the^y edges");
       }},
      {"up", 40, 30, stUp, false, content},
      {"down", 40, 30, stDown, false, content},
      {"disabled", 40, 30, stDisabled, false, content},
      {"four square up", 4, 4, stUp, false, none},
      {"four square down", 4, 4, stDown, false, none},
      {"three wide", 3, 9, stUp, false, none},
      {"five by four down", 5, 4, stDown, false, none},
      {"hover frame's room, not shown", 40, 30, stUp, false, [](THalvane& c) {
         c.SetAllowFocus(true);
         c.SetFocusWidth(2);
       }},
      {"hover frame shown", 40, 30, stUp, true, [](THalvane& c) {
         c.SetAllowFocus(true);
         c.SetFocusWidth(2);
       }},
      {"no hover frame width", 40, 30, stUp, true, [](THalvane& c) {
         c.SetAllowFocus(true);
         c.SetFocusWidth(0);
       }},
      {"panel", 40, 30, stUp, false, [&content](THalvane& c) {
         c.SetLook(loPanel);
         content(c);
       }},
      {"panel with border and inner bevel", 40, 30, stUp, false, [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetBorderWidth(3);
         c.SetBevelInner(bvLowered);
         c.SetBevelWidth(2);
       }},
      {"panel without bevels or border", 40, 30, stUp, false, [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetBevelOuter(bvNone);
       }},
      {"clickable panel up", 40, 30, stUp, false, [](THalvane& c) { c.SetLook(loClickablePanel); }},
      {"clickable panel down", 40, 30, stDown, false, [](THalvane& c) {
         c.SetLook(loClickablePanel);
         c.SetBorderWidth(2);
       }},
      {"panel with the hover frame's room", 40, 30, stUp, false, [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetAllowFocus(true);
         c.SetFocusWidth(3);
       }},
      {"gradient panel", 40, 30, stUp, false, [](THalvane& c) {
         c.SetLook(loPanel);
         c.SetGradientEnabled(true);
         c.SetGradientColor(clRed);
       }},
      {"panel frame past the centre", 9, 7, stUp, false, [](THalvane& c) {
         // Two borders of 5 need 10, more than the 9 by 7 control has, so opposite sides run past
         // the centre.
         c.SetLook(loPanel);
         c.SetBorderWidth(5);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on(c.Width, c.Height);
    c.Setup(*on.Control);
    on.Show();
    // State and hover are put in place once the form is up. RequestOwnPaint only asks for the
    // paint, which runs in ProcessMessages, so the buffer is read after that.
    THalvaneTestAccess::Show(*on.Control, c.State, c.Hover);
    THalvaneTestAccess::RequestOwnPaint(*on.Control);
    on.Form.ProcessMessages();
    TBitmap& buffer = THalvaneTestAccess::Buffer(*on.Control);
    // ComposeLiterally writes into this same buffer, so the result of the paint is copied out
    // first.
    TBitmap painted(buffer.Width(), buffer.Height());
    painted.Canvas().CopyRect(Rect(0, 0, buffer.Width(), buffer.Height()), buffer.Canvas(),
                              Rect(0, 0, buffer.Width(), buffer.Height()));
    // Wipes out the paint, so the literal composition cannot match merely by leaving the painted
    // pixels in place.
    buffer.Canvas().Brush().SetColor(clFuchsia);
    buffer.Canvas().FillRect(Rect(0, 0, buffer.Width(), buffer.Height()));
    THalvaneTestAccess::ComposeLiterally(*on.Control);
    EXPECT_TRUE(painted.SamePixels(buffer));
  }
}

}  // namespace
