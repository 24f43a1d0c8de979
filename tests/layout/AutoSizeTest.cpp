/*
 * Checks how THalvane sizes itself to its glyph and caption while auto-size is on, and what it
 * leaves alone while it is off. The first suite plants the content sizes by hand and calls the
 * size computation directly. The others put a control on a headless form, let it paint, and
 * compare its size, caption lines, buffer or pixels with what the settings call for.
 * TRecordingHalvane adds a list of the sizes the control asked for and a count of its paints.
 * Tests that change a control after Show run ProcessMessages before they look at its size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "RecordingHalvane.h"
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"

namespace {

using TAccess = THalvaneTestAccess;
using TRequest = TRecordingHalvane::TRequest;

// CW and CH are the size of the caption block, and Size is the whole control's expected size, with
// the width in X and the height in Y.
struct TOptimalCase {
  const char* Name;
  THalvaneLook Look;
  bool AllowFocus;
  TBevelCut BevelOuter;
  THalvaneCaptionDisplay CaptionDisplay;
  int CW, CH;
  TPoint Size;
};
void PrintTo(const TOptimalCase& c, std::ostream* os) { *os << c.Name; }

class OptimalSizeTest : public testing::TestWithParam<TOptimalCase> {};

TEST_P(OptimalSizeTest, IsTheContentPlusTheFrameOnEverySide) {
  const TOptimalCase& c = GetParam();
  // Created without an owner and never painted, so no caption layout replaces the block size
  // planted below.
  THalvane control(nullptr);
  control.SetLook(c.Look);
  control.SetAllowFocus(c.AllowFocus);
  control.SetFocusWidth(2);
  control.SetBevelOuter(c.BevelOuter);
  control.SetBevelInner(bvNone);
  control.SetBevelWidth(1);
  control.SetBorderWidth(0);
  control.SetCaptionDisplay(c.CaptionDisplay);
  control.SetAutoSize(true);
  TAccess::Glyph(control).SetSize(16, 16);
  // The result is dropped. The call is there so that the control takes its glyph cell width from
  // the bitmap just resized.
  TAccess::GetBitmapWidth(control);
  TAccess::CaptionWidth(control) = c.CW;
  TAccess::CaptionHeight(control) = c.CH;
  EXPECT_EQ(TAccess::OptimalSize(control), c.Size);
}

// A raised button has a frame of 2 on each side: ButtonBeside is 16 + 47 + 4 = 67 wide and max(16,
// 15) + 4 = 20 high. The panel's bevel of 1 plus the focus width of 2 makes 3 a side, so 63 + 6 =
// 69. Stacked, the heights add up instead: 16 + 22 + 4 = 42. EmptyCaptionBlock still counts its 1
// x 17 block, and without a bevel the frame is 0.
INSTANTIATE_TEST_SUITE_P(
    WorkedSizes, OptimalSizeTest,
    testing::Values(
        TOptimalCase{"ButtonBeside", loButton, false, bvRaised, cdBitmapLeft, 47, 15, {67, 20}},
        TOptimalCase{"PanelWithHoverFrame", loPanel, true, bvRaised, cdBitmapLeft, 47, 15, {69, 22}},
        TOptimalCase{"ButtonStacked", loButton, false, bvRaised, cdBitmapTop, 40, 22, {44, 42}},
        TOptimalCase{"ButtonOwnPlace", loButton, false, bvRaised, cdMiddleCenter, 40, 15, {44, 20}},
        TOptimalCase{"EmptyCaptionBlock", loButton, false, bvRaised, cdBitmapLeft, 1, 17, {21, 21}},
        TOptimalCase{"BevelessPanel", loPanel, false, bvNone, cdBitmapBottom, 40, 22, {40, 38}}),
    [](const testing::TestParamInfo<TOptimalCase>& info) { return info.param.Name; });

// A form with one auto-sized control on it, not shown yet.
struct TAutoSized {
  // Several tests expect the default 100 and 77 back unchanged in the dimension that auto-size
  // must not touch, so changing a default means changing those numbers too.
  explicit TAutoSized(THalvaneAutoSize params, int width = 100, int height = 77) {
    Control = Form.Add<TRecordingHalvane>(10, 10, width, height);
    Control->SetCaption("Auto size");
    // The mode is set before auto-size is switched on, so the control is not sized in another mode
    // first.
    Control->SetAutoSizeParams(params);
    Control->SetAutoSize(true);
  }
  THeadlessForm Form{400, 300};
  // Points at the control that was added to Form, so it must not be used after this struct is
  // gone.
  TRecordingHalvane* Control = nullptr;
};

// Without a glyph the caption alone decides the size, whatever CaptionDisplay says.
struct TContentCase {
  const char* Name;
  THalvaneCaptionDisplay CaptionDisplay;
  bool Glyph;
  THalvaneLook Look;
};
void PrintTo(const TContentCase& c, std::ostream* os) { *os << c.Name; }

class AutoSizeContentTest : public testing::TestWithParam<TContentCase> {};

// The caption block is the one the control laid out, so no font metric is guessed here.
TEST_P(AutoSizeContentTest, SizesTheControlToItsContent) {
  const TContentCase& c = GetParam();
  TAutoSized setup(asBoth);
  THalvane& control = *setup.Control;
  control.SetCaptionDisplay(c.CaptionDisplay);
  control.SetLook(c.Look);
  if (c.Glyph) control.SetBitmap(SolidGlyph(16, 12, clRed).get());
  // Everything is set before the form is shown, so the first layout already works with the final
  // glyph, look and arrangement.
  setup.Form.Show();

  // The frame on one side: 2 for a button, 1 for a panel.
  const int m = c.Look == loButton ? 2 : 1;
  const int cw = control.CaptionWidth(), ch = control.CaptionHeight();
  const int gw = c.Glyph ? 16 : 0, gh = c.Glyph ? 12 : 0;
  // The larger item decides both dimensions, which is final for items on their own places. The two
  // lines below replace the maximum by a sum along the axis the pair shares. A 16 x 12 glyph
  // beside a 50 x 13 caption on a button gives 66 + 4 = 70 by 13 + 4 = 17.
  int width = std::max(gw, cw), height = std::max(gh, ch);
  if (c.Glyph && (c.CaptionDisplay == cdBitmapLeft || c.CaptionDisplay == cdBitmapRight)) width = gw + cw;
  if (c.Glyph && (c.CaptionDisplay == cdBitmapTop || c.CaptionDisplay == cdBitmapBottom)) height = gh + ch;
  EXPECT_EQ(control.Width(), width + 2 * m);
  EXPECT_EQ(control.Height(), height + 2 * m);
  EXPECT_EQ(control.CaptionLines().Count(), 1);
  // The buffer has to follow the size that auto-size settled on, not the 100 x 77 the control
  // started with.
  EXPECT_EQ(TAccess::Buffer(control).Width(), control.Width());
  EXPECT_EQ(TAccess::Buffer(control).Height(), control.Height());
}

INSTANTIATE_TEST_SUITE_P(Arrangements, AutoSizeContentTest,
                         testing::Values(TContentCase{"Beside", cdBitmapLeft, true, loButton},
                                         TContentCase{"BesideRight", cdBitmapRight, true, loPanel},
                                         TContentCase{"Stacked", cdBitmapTop, true, loButton},
                                         TContentCase{"StackedBelow", cdBitmapBottom, true, loPanel},
                                         TContentCase{"OwnPlace", cdMiddleCenter, true, loButton},
                                         TContentCase{"NoGlyph", cdBitmapLeft, false, loButton}),
                         [](const testing::TestParamInfo<TContentCase>& info) { return info.param.Name; });

TEST(AutoSizeTest, WidthOnlyNeverChangesTheHeight) {
  TAutoSized setup(asWidthOnly);
  THalvane& control = *setup.Control;
  setup.Form.Show();
  const int firstWidth = control.Width();
  EXPECT_EQ(control.Height(), 77);
  // There is no glyph yet, so the width is the caption block plus the button frame of 2 on each
  // side.
  EXPECT_EQ(firstWidth, control.CaptionWidth() + 4);

  // At 90 the glyph is taller than the control, so a height that followed the content would have
  // to leave 77.
  control.SetBitmap(SolidGlyph(20, 90, clRed).get());
  control.SetCaption("A longer caption that stays on one line");
  setup.Form.ProcessMessages();
  EXPECT_EQ(control.Height(), 77);
  EXPECT_EQ(control.CaptionLines().Count(), 1);
  EXPECT_GT(control.Width(), firstWidth);
  // A request carries both dimensions, so even one that is only about the width must repeat the
  // height of 77.
  for (const TRequest& request : setup.Control->Requests) EXPECT_EQ(request.Height, 77);
}

TEST(AutoSizeTest, HeightOnlyNeverChangesTheWidth) {
  TAutoSized setup(asHeightOnly);
  THalvane& control = *setup.Control;
  // At 200 the glyph is twice as wide as the control, so a width that followed the content would
  // show.
  control.SetBitmap(SolidGlyph(200, 16, clRed).get());
  setup.Form.Show();
  EXPECT_EQ(control.Width(), 100);
  // The glyph and caption heights add up because the control's default arrangement stacks them;
  // the 4 is the frame above and below.
  EXPECT_EQ(control.Height(), 16 + control.CaptionHeight() + 4);
  for (const TRequest& request : setup.Control->Requests) EXPECT_EQ(request.Width, 100);
}

// The caption breaks to the width it keeps and the control grows a line at a time, up to the
// number of lines allowed.
TEST(AutoSizeTest, HeightOnlyGrowsLineByLineUpToTheLineBudget) {
  // The width of 60 is narrow enough for the growing caption to wrap, and the starting height of
  // 30 is free to change.
  TAutoSized setup(asHeightOnly, 60, 30);
  THalvane& control = *setup.Control;
  setup.Form.Show();
  AnsiString caption;
  int previousLines = 0;
  for (int words = 1; words <= 8; ++words) {
    caption += words == 1 ? "word" : " word";
    control.SetCaption(caption);
    setup.Form.ProcessMessages();
    const int lines = control.CaptionLines().Count();
    EXPECT_EQ(control.Width(), 60);
    // The height is compared with the caption block in every round, so it has to follow each added
    // word and not just the last.
    EXPECT_EQ(control.Height(), control.CaptionHeight() + 4) << words << " words";
    EXPECT_GE(lines, previousLines);
    EXPECT_LE(lines, control.CaptionNbLines());
    previousLines = lines;
  }
  // Eight words must be enough to use up the line budget. Otherwise the upper bound in the loop
  // would never be put to the test.
  EXPECT_EQ(previousLines, control.CaptionNbLines());
}

TEST(AutoSizeTest, AsksOnceAndNotAgainOnTheNextPaints) {
  TAutoSized setup(asBoth);
  TRecordingHalvane& control = *setup.Control;
  setup.Form.Show();
  // An ASSERT, because the checks below index the list. The width and the height are assigned one
  // after the other, which makes two requests for one change of size.
  ASSERT_EQ(control.Requests.size(), 2u);
  const TRequest optimal{control.Width(), control.Height()};
  // When the width is assigned the height is still the old one, so the first request pairs the new
  // width with 77.
  EXPECT_EQ(control.Requests[0], (TRequest{optimal.Width, 77}));
  EXPECT_EQ(control.Requests[1], optimal);

  // From here on the control has its optimal size, so neither a forced refresh nor an ordinary
  // paint may add a request.
  control.Requests.clear();
  control.ForceRefresh();
  control.Invalidate();
  setup.Form.ProcessMessages();
  EXPECT_TRUE(control.Requests.empty());
}

// Width first, with its unchanged value, then the height.
TEST(AutoSizeTest, AssignsBothWhenOnlyTheHeightDiffers) {
  TAutoSized setup(asBoth);
  TRecordingHalvane& control = *setup.Control;
  setup.Form.Show();
  const TRequest optimal{control.Width(), control.Height()};
  // Only the height is moved off the optimal size, by 9, while the width already fits.
  control.SetBounds(control.Left(), control.Top(), optimal.Width, optimal.Height + 9);
  // Cleared before the messages run, so the list then holds only what the control asks for in
  // answer to the new height.
  control.Requests.clear();
  setup.Form.ProcessMessages();
  ASSERT_EQ(control.Requests.size(), 2u);
  EXPECT_EQ(control.Requests[0], (TRequest{optimal.Width, optimal.Height + 9}));
  EXPECT_EQ(control.Requests[1], optimal);
  EXPECT_EQ(control.Width(), optimal.Width);
  EXPECT_EQ(control.Height(), optimal.Height);
}

TEST(AutoSizeTest, OffStillLaysOutButNeverResizes) {
  THeadlessForm form(300, 200);
  auto* control = form.Add<TRecordingHalvane>(5, 5, 90, 50);
  control->SetCaption("Not sized");
  form.Show();
  EXPECT_TRUE(control->Requests.empty());
  EXPECT_EQ(control->CaptionLines().Count(), 1);
  EXPECT_EQ(TAccess::Buffer(*control).Width(), 90);
  EXPECT_EQ(TAccess::Buffer(*control).Height(), 50);

  // A size set from outside is not a request: the list stays empty, while the buffer still has to
  // grow from 90 x 50 to 120 x 70 with the control.
  control->SetBounds(5, 5, 120, 70);
  form.ProcessMessages();
  EXPECT_TRUE(control->Requests.empty());
  EXPECT_EQ(TAccess::Buffer(*control).Width(), 120);
  EXPECT_EQ(TAccess::Buffer(*control).Height(), 70);
}

// Prepare is a plain function pointer, so the lambdas in the table cannot capture anything and get
// the caption's measurements as arguments.
struct TSwitchOffCase {
  const char* Name;
  // Sizes the control (shown on a 200 x 150 form) for a caption one line wide and high.
  void (*Prepare)(THeadlessForm& form, THalvane& control, int captionWidth, int captionHeight);
};
void PrintTo(const TSwitchOffCase& c, std::ostream* os) { *os << c.Name; }

class AutoSizeSwitchedOffTest : public testing::TestWithParam<TSwitchOffCase> {};

// Switched off, auto-size may leave a caption laid out otherwise than the control's size now
// lays it out: the screen shows at once what a fresh paint of the form shows.
TEST_P(AutoSizeSwitchedOffTest, ShowsTheNewLayoutAtOnce) {
  const AnsiString caption = "Sized by its parent";
  THeadlessForm form;
  auto* control = form.Add<THalvane>(0, 0, 10, 10);
  control->SetCaption(caption);
  TCanvas& canvas = TAccess::Canvas(*control);
  // The text is measured with the control's own canvas, so each case gets its proportions whatever
  // font is in use.
  GetParam().Prepare(form, *control, canvas.TextWidth(caption), canvas.TextHeight(caption));
  control->SetAutoSize(true);
  form.Show();
  // A copy of the lines laid out under auto-size, kept for the comparison after it is off.
  const std::vector<AnsiString> sized = control->CaptionLines().Items();

  control->SetAutoSize(false);
  const TBitmap& surface = form.Form->Surface();
  // The pixels are copied before any messages run, since surface is a reference to the live
  // picture that the repaint below draws over. This is what makes the test check that the screen
  // is right at once.
  const std::vector<TPixel> shown(surface.Pixels(), surface.Pixels() + surface.Width() * surface.Height());
  form.Form->Invalidate();
  form.ProcessMessages();
  // Guards the case itself: if the lines had stayed the same, the two pictures would match even
  // without a new layout.
  EXPECT_NE(control->CaptionLines().Items(), sized);
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), surface.Pixels()));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AutoSizeSwitchedOffTest,
    testing::Values(
        // One line at any width, in a control the parent keeps narrower.
        TSwitchOffCase{"RefusedByItsParent",
                       [](THeadlessForm& form, THalvane& control, int captionWidth, int) {
                         // Two thirds of the caption's width, so the single line cannot fit once
                         // the control lays out to its real size.
                         form.Form->SetBounds(0, 0, captionWidth * 2 / 3, 100);
                         control.SetAlign(alClient);
                       }},
        // Grown to every line, which the height no longer holds once it limits them.
        TSwitchOffCase{"GrownForItsLines",
                       [](THeadlessForm&, THalvane& control, int captionWidth, int) {
                         // At a third of its width the caption needs several lines.
                         control.SetWidth(captionWidth / 3);
                         control.SetAutoSizeParams(asHeightOnly);
                       }},
        // Widened to one line that its height has no room for.
        TSwitchOffCase{"WidenedBelowOneLine",
                       [](THeadlessForm&, THalvane& control, int, int captionHeight) {
                         control.SetHeight(captionHeight / 2);
                         control.SetAutoSizeParams(asWidthOnly);
                       }}),
    [](const testing::TestParamInfo<TSwitchOffCase>& info) { return info.param.Name; });

struct TAlignCase {
  const char* Name;
  TAlign Align;
  THalvaneAutoSize Params;
};
void PrintTo(const TAlignCase& c, std::ostream* os) { *os << c.Name; }

class AutoSizeAlignedTest : public testing::TestWithParam<TAlignCase> {};

// The parent keeps an aligned control at its own size: the control asks for its optimal size
// once, and again only when that size changes, so requests and paints do not chase each other.
TEST_P(AutoSizeAlignedTest, AsksForARefusedSizeOnlyOnce) {
  const TAlignCase& c = GetParam();
  // Params also covers the modes that size one dimension only; the number of requests expected is
  // the same in all of them.
  TAutoSized setup(c.Params);
  TRecordingHalvane& control = *setup.Control;
  control.SetBitmap(SolidGlyph(16, 16, clRed).get());
  control.SetAlign(c.Align);
  setup.Form.Show();
  const TRect aligned = control.BoundsRect();
  // One for the width and one for the height, even if the parent then puts its own size back.
  EXPECT_EQ(control.Requests.size(), 2u);

  for (int i = 0; i < 3; ++i) {
    control.Invalidate();
    setup.Form.ProcessMessages();
    control.ForceRefresh();
  }
  EXPECT_EQ(control.Requests.size(), 2u);
  // Showing the form and three rounds of Invalidate and ForceRefresh give seven occasions to
  // paint. Ten leaves some slack, but a control that kept repainting itself would pass it.
  EXPECT_LE(control.Paints, 10);
  EXPECT_EQ(control.BoundsRect(), aligned);

  // Wider and taller than the caption block, so the optimal size changes in both dimensions.
  control.SetBitmap(SolidGlyph(120, 40, clRed).get());
  setup.Form.ProcessMessages();
  control.ForceRefresh();
  setup.Form.ProcessMessages();
  // The new glyph changes the optimal size, which allows exactly one more pair of requests, 2 + 2
  // = 4.
  EXPECT_EQ(control.Requests.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Aligns, AutoSizeAlignedTest,
                         testing::Values(TAlignCase{"Top", alTop, asBoth},
                                         TAlignCase{"Client", alClient, asBoth},
                                         TAlignCase{"LeftHeightOnly", alLeft, asHeightOnly},
                                         TAlignCase{"BottomWidthOnly", alBottom, asWidthOnly}),
                         [](const testing::TestParamInfo<TAlignCase>& info) { return info.param.Name; });

// Before is the alignment at the first show, Change is what happens to the shown control, and
// After is the alignment the fresh control gets for comparison. After must match what Change
// leaves behind.
struct TReaskCase {
  const char* Name;
  TAlign Before;
  std::function<void(THalvane&)> Change;
  TAlign After;
};
void PrintTo(const TReaskCase& c, std::ostream* os) { *os << c.Name; }

class AutoSizeReaskTest : public testing::TestWithParam<TReaskCase> {};

// A refused size is asked for again once the control is aligned or placed otherwise than the
// refusal left it, in the paint that the change causes: it ends at the size a fresh control
// aligned as it now is takes.
TEST_P(AutoSizeReaskTest, TakesTheSizeOfAFreshControl) {
  const TReaskCase& c = GetParam();
  TAutoSized changed(asBoth);
  changed.Control->SetAlign(c.Before);
  changed.Form.Show();
  c.Change(*changed.Control);
  changed.Form.ProcessMessages();

  // This control never had a size refused under the earlier alignment, so equal sizes mean that no
  // trace of that refusal is left.
  TAutoSized fresh(asBoth);
  fresh.Control->SetAlign(c.After);
  fresh.Form.Show();
  EXPECT_EQ(changed.Control->Width(), fresh.Control->Width());
  EXPECT_EQ(changed.Control->Height(), fresh.Control->Height());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AutoSizeReaskTest,
    testing::Values(TReaskCase{"ClientToTop", alClient, [](THalvane& c) { c.SetAlign(alTop); }, alTop},
                    TReaskCase{"ClientToNone", alClient, [](THalvane& c) { c.SetAlign(alNone); }, alNone},
                    TReaskCase{"TopHeightSet", alTop, [](THalvane& c) { c.SetHeight(150); }, alTop}),
    [](const testing::TestParamInfo<TReaskCase>& info) { return info.param.Name; });

// Each call takes one dimension and returns the other: a new width gives the height of 50, a new
// height the width of 90.
TEST(SimulationTest, WithAutoSizeOffReturnsTheCurrentSize) {
  THeadlessForm form(300, 200);
  auto* control = form.Add<TRecordingHalvane>(5, 5, 90, 50);
  control->SetCaption("Simulated");
  form.Show();
  EXPECT_EQ(control->SimulateNewWidth(200), 50);
  EXPECT_EQ(control->SimulateNewHeight(300), 90);
}

TEST(SimulationTest, HeightOnlyGivesTheHeightForAnotherWidth) {
  const AnsiString caption = "one two three four five six seven eight";
  TAutoSized narrow(asHeightOnly, 100, 40);
  narrow.Control->SetCaption(caption);
  narrow.Control->SetCaptionNbLines(6);
  narrow.Form.Show();
  // A real control at the width that is simulated below, with the same caption and line budget,
  // supplies the expected height.
  TAutoSized wide(asHeightOnly, 200, 40);
  wide.Control->SetCaption(caption);
  wide.Control->SetCaptionNbLines(6);
  wide.Form.Show();

  TRecordingHalvane& control = *narrow.Control;
  // The state is noted before the simulation, because the call must answer without resizing,
  // painting or sending a request.
  const TRect before = control.BoundsRect();
  const int paints = control.Paints;
  const size_t requests = control.Requests.size();
  const int simulated = control.SimulateNewWidth(200);
  EXPECT_EQ(simulated, wide.Control->Height());
  // Makes sure the two widths really break the caption differently. If both gave the same height,
  // returning the current one would pass as well.
  EXPECT_LT(simulated, before.Height());
  EXPECT_EQ(control.BoundsRect(), before);
  EXPECT_EQ(control.Paints, paints);
  EXPECT_EQ(control.Requests.size(), requests);
  EXPECT_EQ(TAccess::Buffer(control).Width(), before.Width());
  // The width is fixed in this mode, so the proposed height of 500 has no influence on the answer.
  EXPECT_EQ(control.SimulateNewHeight(500), before.Width());
}

TEST(SimulationTest, WidthOnlyAndBothGiveTheOptimalSize) {
  TAutoSized widthOnly(asWidthOnly);
  widthOnly.Form.Show();
  // Width-only keeps the height, so the answer is the 77 the control was created with.
  EXPECT_EQ(widthOnly.Control->SimulateNewWidth(300), 77);
  EXPECT_EQ(widthOnly.Control->SimulateNewHeight(10), widthOnly.Control->Width());

  TAutoSized both(asBoth);
  both.Form.Show();
  // With both dimensions automatic the proposed value does not matter: 300 and 20 lead to the same
  // optimal height.
  EXPECT_EQ(both.Control->SimulateNewWidth(300), both.Control->Height());
  EXPECT_EQ(both.Control->SimulateNewWidth(20), both.Control->Height());
  EXPECT_EQ(both.Control->SimulateNewHeight(10), both.Control->Width());
  EXPECT_EQ(both.Control->Width(), both.Control->CaptionWidth() + 4);
}

}  // namespace
