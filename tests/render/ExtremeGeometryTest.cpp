#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "render/RenderFixture.h"

// Positions and sizes as large as int goes, through the geometry, the alignment, the input
// routing and the size simulations. Run in the sanitizer build, an overflow anywhere halts.
namespace {

struct TExtreme {
  const char* Name;
  std::function<void(THeadlessForm&, THalvane&)> Steps;
  TPoint Over;  // a point of the form that the control covers afterwards
};

void PrintTo(const TExtreme& extreme, std::ostream* out) { *out << extreme.Name; }

class ExtremeGeometry : public testing::TestWithParam<TExtreme> {};

TEST_P(ExtremeGeometry, KeepsTheControlWhereItIsAndTakesInput) {
  const TExtreme& extreme = GetParam();
  THeadlessForm form;
  auto* control = form.Add<THalvane>(20, 10, 40, 30);
  control->SetCaption("Far");
  form.Show();
  extreme.Steps(form, *control);
  form.ProcessMessages();
  form.Form->Invalidate();
  form.ProcessMessages();
  // The control lies where its saturated bounds say; the pointer finds it there.
  EXPECT_EQ(form.Form->ControlAtPos(extreme.Over, false), control);
  form.MoveTo(extreme.Over.X, extreme.Over.Y);
  EXPECT_EQ(form.Form->HoverControl(), control);
  form.Press(extreme.Over.X, extreme.Over.Y);
  form.Form->PointerMove(INT_MIN, INT_MAX);
  form.Release(INT_MIN, 0);
  EXPECT_EQ(control->State(), stUp);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeGeometry,
    testing::Values(
        TExtreme{"width as large as int goes", [](THeadlessForm&, THalvane& c) { c.SetWidth(INT_MAX); }, {150, 20}},
        TExtreme{"height as large as int goes", [](THeadlessForm&, THalvane& c) { c.SetHeight(INT_MAX); }, {30, 140}},
        TExtreme{"origin far up and left, size as large as int goes",
                 [](THeadlessForm&, THalvane& c) { c.SetBounds(-1000000, -1000000, INT_MAX, INT_MAX); },
                 {0, 0}},
        TExtreme{"a drag waiting for the pointer to move",
                 [](THeadlessForm&, THalvane& c) { c.SetDragMode(dmAutomatic); }, {30, 20}},
        TExtreme{"two bottom-aligned controls of 2e9",
                 [](THeadlessForm& f, THalvane& c) {
                   auto* other = f.Add<THalvane>(0, 0, 10, 2000000000);
                   other->SetAlign(alBottom);
                   c.SetHeight(2000000000);
                   c.SetAlign(alBottom);
                 },
                 {100, 75}},
        TExtreme{"two right-aligned controls of 2e9",
                 [](THeadlessForm& f, THalvane& c) {
                   auto* other = f.Add<THalvane>(0, 0, 2000000000, 10);
                   other->SetAlign(alRight);
                   c.SetWidth(2000000000);
                   c.SetAlign(alRight);
                 },
                 {100, 75}}));

// The simulations answer for any size asked, whatever the control's caption and glyph.
TEST(ExtremeGeometry, SimulationsTakeAnySize) {
  for (THalvaneCaptionDisplay display : {cdMiddleCenter, cdBitmapLeft, cdBitmapTop}) {
    THeadlessForm form;
    auto* control = form.Add<THalvane>(20, 10, 40, 30);
    control->SetCaption("Simulated caption");
    TBitmap glyph(8, 8);
    control->SetBitmap(&glyph);
    control->SetCaptionDisplay(display);
    control->SetCaptionToBitmapDist(INT_MAX);
    control->SetAutoSize(true);
    form.Show();
    for (int size : {INT_MIN, -1, 0, INT_MAX}) {
      EXPECT_NO_THROW({
        control->SimulateNewWidth(size);
        control->SimulateNewHeight(size);
      });
    }
  }
}

}  // namespace
