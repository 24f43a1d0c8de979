#include <gtest/gtest.h>

#include <vector>

#include <halvane/core/Halvane.h>

#include "support/HeadlessForm.h"

namespace {

std::vector<TPixel> Pixels(const TForm& form) {
  const TBitmap& surface = form.Surface();
  return {surface.Pixels(), surface.Pixels() + static_cast<size_t>(surface.Width()) * surface.Height()};
}

// A panel repaints itself under a bottom-aligned button that reaches past it and, above both, a
// button that shows the panel through. The bottom one sees through by a paint nested in the
// panel's, which paints the upper one as well; the upper one, later in the panel's paint, then
// finds a surface that already shows it, unless it captures anew.
TEST(SeeThroughRepaint, AButtonAfterANestedCaptureSeesOnlyWhatLiesBeneathIt) {
  THeadlessForm f(160, 100);
  auto* panel = f.Add<THalvane>(0, 0, 160, 80);
  panel->SetLook(loPanel);
  panel->SetCaption("Panel");
  panel->SetGradientEnabled(true);
  auto* low = f.Add<THalvane>(0, 0, 34, 30);
  low->SetAlign(alBottom);
  auto* clear = f.Add<THalvane>(118, 20, 34, 30);
  clear->SetCaption("Clear");
  clear->SetAllowFullTransparency(true);
  f.Show();

  panel->SetCaption("");
  f.ProcessMessages();
  const std::vector<TPixel> shown = Pixels(*f.Form);
  f.Form->Invalidate();
  f.ProcessMessages();
  EXPECT_TRUE(Pixels(*f.Form) == shown) << "the repaint changed pixels";
}

}  // namespace
