/*
 * Checks what is repainted, when, and within which bounds, by reading pixels and counting paints
 * on a fixed stack of overlapping controls. Repaint draws at once, while a change of bounds leaves
 * its areas pending until the form processes its messages. The panel starts at (0, 0), so a
 * position on it is also the position on the form.
 */
#include <gtest/gtest.h>

#include "ControlDoubles.h"
#include "support/HeadlessForm.h"

namespace {

// On a white form: a blue panel; on it, from bottom to top, a lime probe, the red probe under
// test and a green probe overlapping the red one's bottom-right corner.
struct TStack : ::testing::Test {
  void SetUp() override {
    Panel = Form.Add<TCountingPanel>(0, 0, 100, 60);
    Panel->SetColor(clBlue);
    Beneath = AddTo<TProbe>(5, 5, 10, 10, clLime);
    Subject = AddTo<TProbe>(10, 10, 30, 30, clRed);
    Above = AddTo<TProbe>(30, 30, 20, 20, clGreen);
    // Showing the form paints the controls, so the counters are reset afterwards to count only
    // what a test causes.
    Form.Show();
    Panel->Backgrounds = 0;
    Subject->Paints = Above->Paints = 0;
  }
  template <class T>
  T* AddTo(int left, int top, int width, int height, TColor color) {
    // The form owns the control and the panel shows it. A control added later lies above the
    // earlier ones, so the order of calls in SetUp matters.
    auto* control = new T(Form.Form.get(), color);
    control->SetParent(Panel);
    control->SetBounds(left, top, width, height);
    return control;
  }
  void SetOpaque(bool opaque) {
    TControlStyle style = Subject->ControlStyle();
    opaque ? style.Include(csOpaque) : style.Exclude(csOpaque);
    Subject->SetControlStyle(style);
  }

  THeadlessForm Form{100, 60, clWhite};
  TCountingPanel* Panel = nullptr;
  TProbe* Beneath = nullptr;
  TProbe* Subject = nullptr;
  TProbe* Above = nullptr;
};

// The point (35, 35) is in the overlap of the red and green probes, 30 to 39 on both axes, so the
// green one must be painted again over the new yellow.
TEST_F(TStack, OpaqueRepaintPaintsTheControlAndWhatLiesAboveButNotTheParent) {
  SetOpaque(true);
  Subject->FillColor = clYellow;
  Subject->Repaint();
  EXPECT_EQ(Form.PixelAt(15, 15), clYellow);
  EXPECT_EQ(Form.PixelAt(35, 35), clGreen);
  EXPECT_EQ(Subject->Paints, 1);
  EXPECT_EQ(Above->Paints, 1);
  EXPECT_EQ(Panel->Backgrounds, 0);
  EXPECT_FALSE(Form.Form->HasPendingPaints());
}

TEST_F(TStack, NonOpaqueRepaintShowsWhatLiesBeneath) {
  SetOpaque(false);
  // The probe now draws nothing, so the points show its neighbours: (12, 12) is in the lime probe,
  // (20, 20) only on the panel, (35, 35) in the green probe.
  Subject->Hidden = true;
  Subject->Repaint();
  EXPECT_EQ(Form.PixelAt(12, 12), clLime);
  EXPECT_EQ(Form.PixelAt(20, 20), clBlue);
  EXPECT_EQ(Form.PixelAt(35, 35), clGreen);
  EXPECT_EQ(Subject->Paints, 1);
  EXPECT_GE(Panel->Backgrounds, 1);
  // Reading the control's canvas gives what the surface shows at its place.
  EXPECT_EQ(Subject->Canvas().Pixel(2, 2), clLime);
  // Canvas positions count from the control's corner at (10, 10), so this is (20, 20) on the form.
  EXPECT_EQ(Subject->Canvas().Pixel(10, 10), clBlue);
  EXPECT_EQ(Subject->Canvas().Pixel(25, 25), clGreen);
}

TEST_F(TStack, BoundsChangeRepaintsOldAndNewAreaOnTheNextTurnOfTheLoop) {
  Subject->SetBounds(60, 10, 30, 30);
  EXPECT_EQ(Form.PixelAt(20, 20), clRed);  // nothing is painted at once
  EXPECT_TRUE(Form.Form->HasPendingPaints());
  Form.ProcessMessages();
  EXPECT_EQ(Form.PixelAt(20, 20), clBlue);
  EXPECT_EQ(Form.PixelAt(12, 12), clLime);
  EXPECT_EQ(Form.PixelAt(70, 20), clRed);
  // The control shrinks from x = 60..89 to 60..69, so x = 75 has to go back to the panel's blue.
  Subject->SetWidth(10);
  Form.ProcessMessages();
  EXPECT_EQ(Form.PixelAt(65, 20), clRed);
  EXPECT_EQ(Form.PixelAt(75, 20), clBlue);
}

TEST_F(TStack, HidingEnablingAndRecolouringRepaintWhatChanged) {
  Subject->SetVisible(false);
  Form.ProcessMessages();
  EXPECT_EQ(Form.PixelAt(20, 20), clBlue);
  EXPECT_EQ(Subject->Canvas().Pixel(0, 0), clBlack);  // a hidden control has no place to draw
  Subject->SetVisible(true);
  Form.ProcessMessages();
  EXPECT_EQ(Form.PixelAt(20, 20), clRed);
  Subject->Paints = 0;
  Subject->SetEnabled(false);
  Form.ProcessMessages();
  EXPECT_EQ(Subject->Paints, 1);
  Panel->SetColor(clNavy);
  Form.ProcessMessages();
  // This point is clear of the three probes and shows the panel's own colour.
  EXPECT_EQ(Form.PixelAt(80, 50), clNavy);
}

TEST_F(TStack, DrawingIsClippedToTheControlAndItsParents) {
  // The panel now ends at 44, inside the green probe, which would reach 49.
  Panel->SetBounds(0, 0, 45, 45);
  Form.ProcessMessages();
  EXPECT_EQ(Form.PixelAt(25, 25), clRed);
  EXPECT_EQ(Form.PixelAt(42, 42), clGreen);
  EXPECT_EQ(Form.PixelAt(47, 47), clWhite);  // the green probe reaches here, its panel does not
  Subject->Canvas().Brush().SetColor(clYellow);
  // The fill is far larger than the control but lands only on 10 to 39. It does cover (39, 39),
  // where the green probe lies on top: drawing straight to a canvas is not held back by controls
  // above.
  Subject->Canvas().FillRect(Rect(-10, -10, 100, 100));
  EXPECT_EQ(Form.PixelAt(9, 9), clLime);
  EXPECT_EQ(Form.PixelAt(10, 10), clYellow);
  EXPECT_EQ(Form.PixelAt(39, 39), clYellow);
  EXPECT_EQ(Form.PixelAt(41, 41), clGreen);
  EXPECT_EQ(Form.PixelAt(46, 20), clWhite);
}

TEST(Repaint, AControlOnAFormNotShownDrawsNothing) {
  THeadlessForm form(40, 40, clWhite);
  auto* probe = form.Add<TProbe>(0, 0, 10, 10);
  probe->Repaint();
  probe->Invalidate();
  EXPECT_EQ(probe->Paints, 0);
  EXPECT_EQ(probe->Canvas().Pixel(0, 0), clBlack);
  EXPECT_FALSE(form.Form->HasPendingPaints());
}

}  // namespace
