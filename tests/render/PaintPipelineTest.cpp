#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <halvane/controls/Image.h>
#include "render/RenderFixture.h"

namespace {

// A checkerboard of 3-pixel squares over the whole form, so that any misplaced copy shows.
TImage* AddCheckerboard(THeadlessForm& form) {
  TImage* image = form.Add<TImage>(0, 0, 200, 150);
  TBitmap& picture = image->Picture().Bitmap();
  picture.SetSize(200, 150);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) picture.Canvas().SetPixel(x, y, ((x / 3 + y / 3) % 2) ? clMaroon : clOlive);
  return image;
}

// Takes form coordinates, so a caller with a point on the control adds ControlLeft and ControlTop
// first. The point (3,0) gives 1 + 0, which is odd and so maroon; (3,3) gives 1 + 1, which is even
// and so olive.
TColor CheckerboardAt(int formX, int formY) { return ((formX / 3 + formY / 3) % 2) ? clMaroon : clOlive; }

TEST(HalvanePaint, TheFirstPaintCapturesEvenAfterOwnRequests) {
  TControlOnForm on;
  on.Control->SetLook(loPanel);
  on.Control->SetBevelWidth(2);
  // Setting properties before the form is shown already marks the next paint as the control's own.
  // That mark must not suppress the capture, as there is no snapshot to reuse yet.
  EXPECT_TRUE(THalvaneTestAccess::InternalRefresh(*on.Control));
  // Shown through the form itself, so that the capture of the first paint stays in the count.
  on.Form.Show();
  EXPECT_EQ(on.Control->Captures, 1);
  EXPECT_FALSE(THalvaneTestAccess::InternalRefresh(*on.Control));
}

// An own request that no paint serves at once (the control hidden, off the form, of no size)
// must not reuse the snapshot once the control shows again: what lies beneath changed in between.
TEST(HalvanePaint, AnOwnRequestNotPaintedAtOnceTakesAFreshSnapshotWhenShown) {
  using TPlace = void (*)(TControl&, bool away);
  const struct {
    const char* Name;
    TPlace Place;
  } cases[] = {
      {"hidden", [](TControl& control, bool away) { control.SetVisible(!away); }},
      {"off the form", [](TControl& control, bool away) { control.SetLeft(away ? -100 : TControlOnForm::ControlLeft); }},
      {"of no height", [](TControl& control, bool away) { control.SetHeight(away ? 0 : 30); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on;
    on.Control->SetAllowFullTransparency(true);
    on.Show();
    c.Place(*on.Control, true);
    on.Form.ProcessMessages();
    on.Control->SetAllowFocus(true);
    on.Form.Form->SetColor(clRed);
    on.Form.ProcessMessages();
    c.Place(*on.Control, false);
    on.Form.ProcessMessages();
    EXPECT_EQ(on.At(20, 15), RGB(clRed));
  }
}

TEST(HalvanePaint, OwnPaintsReuseTheSnapshotAndPaintsFromOutsideRetakeIt) {
  TControlOnForm on;
  on.Show();
  struct TStep {
    const char* Name;
    std::function<void(TControlOnForm&)> Do;
    int Paints;
    int Captures;
  };
  // The steps run in this order on one control, so each starts from the snapshot its predecessor
  // left. Own changes paint inside the setter and need no message processing, while the outside
  // ones wait for it.
  const TStep steps[] = {
      {"own", [](TControlOnForm& f) { f.Control->SetAllowFocus(true); }, 1, 0},
      {"own again", [](TControlOnForm& f) { f.Control->SetAllowFocus(false); }, 1, 0},
      {"control invalidated",
       [](TControlOnForm& f) {
         f.Control->Invalidate();
         f.Form.ProcessMessages();
       },
       1, 1},
      {"own after it", [](TControlOnForm& f) { f.Control->SetFocusColor(clRed); }, 1, 0},
      {"parent repainted",
       [](TControlOnForm& f) {
         f.Form.Form->Invalidate();
         f.Form.ProcessMessages();
       },
       1, 1},
      {"moved",
       [](TControlOnForm& f) {
         f.Control->SetLeft(30);
         f.Form.ProcessMessages();
       },
       1, 1},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    // Counts start anew for each step, so the expected numbers are per step and not running
    // totals.
    on.Control->ResetCounts();
    step.Do(on);
    EXPECT_EQ(on.Control->Paints, step.Paints);
    EXPECT_EQ(on.Control->Captures, step.Captures);
  }
}

// Over a plain background the snapshot holds the one colour instead of a copy; over a
// background of many colours, or where the control reaches past the form, it is a copy. Either
// way it reads as the form under the control, and a see-through control shows just that.
TEST(HalvanePaint, ASnapshotOfAPlainBackgroundHoldsItsOneColour) {
  const struct {
    const char* Name;
    bool Checkerboard;
    int Left;
    bool Solid;
  } cases[] = {
      {"plain", false, TControlOnForm::ControlLeft, true},
      {"checkerboard", true, TControlOnForm::ControlLeft, false},
      {"past the left edge", false, -10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on;
    if (c.Checkerboard) AddCheckerboard(on.Form);
    on.Control->SetAllowFullTransparency(true);
    on.Control->SetLeft(c.Left);
    if (c.Checkerboard) {
      // The image is added after the control: bring the control back on top.
      on.Control->SetParent(nullptr);
      on.Control->SetParent(on.Form.Form.get());
    }
    on.Show();
    const TBitmap& snapshot = THalvaneTestAccess::Snapshot(*on.Control);
    TPixel value = 0;
    EXPECT_EQ(snapshot.Solid(value), c.Solid);
    if (c.Solid) {
      EXPECT_EQ(PixelToRGB(value), RGB(TControlOnForm::FormColor));
    }
    // The frame is drawn over the edges.
    const auto inside = [&snapshot](int x, int y) {
      return x >= 2 && y >= 2 && x < snapshot.Width() - 2 && y < snapshot.Height() - 2;
    };
    for (int y = 0; y < snapshot.Height(); ++y)
      for (int x = std::max(0, -c.Left); x < snapshot.Width(); ++x) {
        const TColor under = c.Checkerboard ? CheckerboardAt(c.Left + x, TControlOnForm::ControlTop + y)
                                            : RGB(TControlOnForm::FormColor);
        ASSERT_EQ(PixelToRGB(snapshot.ScanLine(y)[x]), under) << x << "," << y;
        if (inside(x, y)) {
          ASSERT_EQ(on.Form.PixelAt(c.Left + x, TControlOnForm::ControlTop + y), under) << x << "," << y;
        }
      }
  }
}

// The form's own background is filled a band of rows at a time, just ahead of the controls
// painted over it; with an OnPaint handler it is filled whole first. Both give one picture, for
// controls in any order, overlapping, seeing through, straddling the bands, and for a paint of
// part of the form in which a see-through control reaching out of it repaints its parent.
TEST(HalvanePaint, TheBackgroundFilledAheadOfTheControlsGivesThePictureFilledAtOnce) {
  const auto paint = [](bool callsOut) {
    THeadlessForm form(200, 150, clTeal);
    for (int i = 0; i < 12; ++i) {
      // Bottom rows first, then the top ones, each row right to left.
      const int row = (i / 4 + 1) % 3, column = 3 - i % 4;
      auto* control = form.Add<THalvane>(column * 45 + 5, row * 40 + 8 + column * 3, 50, 36);
      control->SetCaption("Button " + std::to_string(i));
      if (i % 3 == 1) control->SetAllowFullTransparency(true);
      if (i % 4 == 2) {
        control->SetLook(loPanel);
        control->SetGradientEnabled(true);
        control->SetGradientColor(clNavy);
      }
    }
    auto* tall = form.Add<THalvane>(120, 2, 30, 140);
    tall->SetAllowFullTransparency(true);
    if (callsOut) form.Form->OnPaint = [](TObject*) {};
    form.Show();
    auto first = std::make_unique<TBitmap>();
    first->Assign(&form.Form->Surface());
    form.Form->InvalidateRect(Rect(100, 60, 170, 90));
    form.ProcessMessages();
    auto second = std::make_unique<TBitmap>();
    second->Assign(&form.Form->Surface());
    return std::pair{std::move(first), std::move(second)};
  };
  const auto [byRows, byRowsPart] = paint(false);
  const auto [atOnce, atOncePart] = paint(true);
  EXPECT_TRUE(byRows->SamePixels(*atOnce));
  EXPECT_TRUE(byRowsPart->SamePixels(*atOncePart));
}

TEST(HalvanePaint, ACaptureLeavesTheControlOpaqueAndNotCapturing) {
  TControlOnForm on;
  on.Show();
  on.Control->Invalidate();
  on.Form.ProcessMessages();
  // Without a capture in this paint the two checks that follow would prove nothing.
  EXPECT_EQ(on.Control->Captures, 1);
  EXPECT_TRUE(on.Control->ControlStyle().Contains(csOpaque));
  EXPECT_FALSE(THalvaneTestAccess::Capturing(*on.Control));
}

TEST(HalvanePaint, FillFollowsLookAndStateButNotThePressedLook) {
  struct TCase {
    const char* Name;
    THalvaneLook Look;
    THalvaneState State;
    bool Held;
    TColor Fill;
  };
  const TCase cases[] = {
      {"button up", loButton, stUp, false, clBtnFace},
      {"button down", loButton, stDown, false, clBtnHighlight},
      {"button disabled", loButton, stDisabled, false, clBtnFace},
      {"button up held down", loButton, stUp, true, clBtnFace},
      {"panel up", loPanel, stUp, false, clYellow},
      {"panel down", loPanel, stDown, false, clYellow},
      {"clickable panel held down", loClickablePanel, stUp, true, clYellow},
      {"clickable panel disabled", loClickablePanel, stDisabled, false, clYellow},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on;
    on.Control->SetLook(c.Look);
    // Set for buttons as well, so that a button wrongly using the background colour shows up as
    // yellow.
    on.Control->SetBackgroundColor(clYellow);
    THalvaneTestAccess::StoreState(*on.Control, c.State);
    on.Show();
    if (c.Held) on.Form.Press(TControlOnForm::ControlLeft + 20, TControlOnForm::ControlTop + 15);
    // The centre and two points near opposite corners. All three lie inside the fill whether the
    // edge is raised or sunken, so the one-pixel shift of the region does not disturb them.
    for (const TPoint& p : {TPoint{3, 3}, TPoint{20, 15}, TPoint{36, 26}})
      EXPECT_EQ(on.At(p.X, p.Y), RGB(c.Fill)) << p.X << "," << p.Y;
  }
}

TEST(HalvanePaint, FullTransparencyShowsWhatLiesUnderTheControl) {
  TControlOnForm on(60, 40);
  AddCheckerboard(on.Form);
  // White differs from both squares of the image, so a snapshot holding the form's colour without
  // its child controls would fail.
  on.Form.Form->SetColor(clWhite);
  on.Control->SetLook(loPanel);
  on.Control->SetBorderWidth(3);
  on.Control->SetBackgroundColor(clYellow);
  // Full transparency has to win over both the gradient and the background colour.
  on.Control->SetGradientEnabled(true);
  on.Control->SetAllowFullTransparency(true);
  // The image is added after the control: bring the control back on top.
  on.Control->SetParent(nullptr);
  // Joining the parent again puts the control last among its children, above the image.
  on.Control->SetParent(on.Form.Form.get());
  on.Form.Show();
  // Inside the outer bevel everything, the border ring included, is the image.
  for (int y = 1; y < 39; ++y)
    for (int x = 1; x < 59; ++x)
      ASSERT_EQ(on.At(x, y), CheckerboardAt(TControlOnForm::ControlLeft + x, TControlOnForm::ControlTop + y))
          << x << "," << y;
  EXPECT_EQ(on.At(30, 0), RGB(clBtnHighlight));

  // Without it the region is filled and the border painted.
  on.Control->SetAllowFullTransparency(false);
  // Switched off before the probes, because a gradient would otherwise take the place of the flat
  // yellow in the region. The border ring covers rows 1 to 3, so row 1 tests the border and row 20
  // the fill.
  on.Control->SetGradientEnabled(false);
  EXPECT_EQ(on.At(30, 1), RGB(clYellow));
  EXPECT_EQ(on.At(30, 20), RGB(clYellow));
}

TEST(HalvanePaint, AButtonKeepsItsOwnFillWhateverTheGradientSays) {
  TControlOnForm on;
  on.Control->SetGradientEnabled(true);
  on.Control->SetGradientColor(clRed);
  on.Control->SetBackgroundColor(clBlue);
  on.Show();
  EXPECT_EQ(on.At(20, 15), RGB(clBtnFace));
  // The first pixel inside the raised edge, where a gradient that ignored the look would begin.
  EXPECT_EQ(on.At(1, 1), RGB(clBtnFace));
}

TEST(HalvanePaint, TheGradientCoversExactlyTheWorkableRegion) {
  TControlOnForm on(40, 30);
  on.Control->SetLook(loPanel);
  on.Control->SetBevelWidth(2);
  on.Control->SetGradientEnabled(true);
  on.Control->SetGradientColor(clRed);
  on.Control->SetBackgroundColor(clBlue);
  on.Show();
  const TRect region = THalvaneTestAccess::WorkableRegion(*on.Control);
  ASSERT_EQ(region, Rect(2, 2, 38, 28));
  const TBitmap& gradient = THalvaneTestAccess::Gradient(*on.Control);
  // The gradient image has the region's size, 36 x 26, so the pixel (2,2) of the control
  // corresponds to (0,0) of the image and no scaling is involved.
  ASSERT_EQ(gradient.Width(), region.Width());
  ASSERT_EQ(gradient.Height(), region.Height());
  for (int y = region.Top; y < region.Bottom; ++y)
    for (int x = region.Left; x < region.Right; ++x)
      ASSERT_EQ(RGBToPixel(on.At(x, y)), gradient.ScanLine(y - region.Top)[x - region.Left]) << x << "," << y;
  // Row 1 still belongs to the bevel of 2, so the gradient has not spread over the frame.
  EXPECT_EQ(on.At(20, 1), RGB(clBtnHighlight));
}

// A change of size by code followed at once by an own paint: the snapshot of the old size would
// leave the new part of the control undefined, so the paint takes a new one.
TEST(HalvanePaint, AnOwnPaintAfterAResizeCapturesAgain) {
  struct TCase {
    const char* Name;
    int Width, Height;
  };
  for (const TCase& c : {TCase{"wider", 80, 30}, TCase{"taller", 40, 60}, TCase{"smaller", 30, 20}}) {
    SCOPED_TRACE(c.Name);
    TControlOnForm on(40, 30);
    // Makes the snapshot itself visible inside the edge, so an undefined part would show in the
    // pixels.
    on.Control->SetAllowFullTransparency(true);
    on.Show();
    on.Control->SetBounds(TControlOnForm::ControlLeft, TControlOnForm::ControlTop, c.Width, c.Height);
    // No messages are processed after the resize, so this own paint is the first to meet the new
    // size. The focus colour is not drawn, as AllowFocus is off; the setter just triggers the
    // paint.
    on.Control->SetFocusColor(clRed);
    EXPECT_EQ(on.Control->Captures, 1);
    const TBitmap& snapshot = THalvaneTestAccess::Snapshot(*on.Control);
    EXPECT_EQ(snapshot.Width(), c.Width);
    EXPECT_EQ(snapshot.Height(), c.Height);
    // The margin of 2 skips the button's edge lines, which are painted even with full
    // transparency.
    for (int y = 2; y < c.Height - 2; ++y)
      for (int x = 2; x < c.Width - 2; ++x) ASSERT_EQ(on.At(x, y), RGB(TControlOnForm::FormColor)) << x << "," << y;
  }
}

TEST(HalvanePaint, AnAutoSizeWithinAPaintCapturesAtTheNewSize) {
  TControlOnForm on(20, 20);
  on.Control->SetAllowFullTransparency(true);
  on.Control->SetCaption("A caption wider than twenty pixels");
  on.Control->SetCaptionNbLines(1);
  on.Show();
  on.Control->SetAutoSize(true);
  // If the caption had not widened the control, the snapshot sizes below would match without
  // testing anything.
  ASSERT_GT(on.Control->Width(), 20);
  const TBitmap& snapshot = THalvaneTestAccess::Snapshot(*on.Control);
  EXPECT_EQ(snapshot.Width(), on.Control->Width());
  EXPECT_EQ(snapshot.Height(), on.Control->Height());
  EXPECT_GE(on.Control->Captures, 1);
}

}  // namespace
