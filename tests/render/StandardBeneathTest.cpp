#include <gtest/gtest.h>

#include <vector>

#include <halvane/controls/Label.h>
#include <halvane/controls/Shape.h>
#include <halvane/core/Halvane.h>

#include "support/HeadlessForm.h"

namespace {

// The pixels of an area of the form, row by row.
std::vector<TPixel> Area(const TForm& form, const TRect& area) {
  std::vector<TPixel> pixels;
  for (int y = area.Top; y < area.Bottom; ++y)
    pixels.insert(pixels.end(), form.Surface().ScanLine(y) + area.Left, form.Surface().ScanLine(y) + area.Right);
  return pixels;
}

// A see-through button over the standard controls of a real form shows them as they are drawn
// without it, and again after one of them changes beneath it.
TEST(SeeThroughOverStandardControls, ShowsALabelAndAShapeBeneathAsTheyAreDrawn) {
  THeadlessForm f(160, 80, clTeal);
  auto* shape = f.Add<TShape>(10, 10, 60, 40);
  shape->SetShape(stEllipse);
  shape->SetBrushColor(clRed);
  shape->SetPenColor(clBlue);
  auto* label = f.Add<TLabel>(80, 20, 70, 20);
  label->SetAutoSize(false);
  label->SetCaption("Beneath");
  label->Font().SetColor(clYellow);
  auto* button = f.Add<THalvane>(0, 0, 160, 60);
  button->SetAllowFullTransparency(true);
  // Inside the button's frame.
  const TRect inside = Rect(5, 5, 155, 55);

  button->SetVisible(false);
  f.Show();
  const std::vector<TPixel> bare = Area(*f.Form, inside);
  ASSERT_NE(Area(*f.Form, Rect(0, 0, 1, 1)), Area(*f.Form, Rect(40, 30, 41, 31))) << "the shape is not drawn";
  button->SetVisible(true);
  f.ProcessMessages();
  EXPECT_TRUE(Area(*f.Form, inside) == bare) << "the button does not show the label and the shape beneath it";

  label->SetCaption("Changed");
  shape->SetBrushColor(clLime);
  f.ProcessMessages();
  const std::vector<TPixel> changed = Area(*f.Form, inside);
  button->SetVisible(false);
  f.ProcessMessages();
  EXPECT_FALSE(Area(*f.Form, inside) == bare);
  EXPECT_TRUE(Area(*f.Form, inside) == changed) << "the button shows the label and the shape as they were";
}

}  // namespace
