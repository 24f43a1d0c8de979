#include <gtest/gtest.h>

#include <stdlib.h>

#include "WaylandFixture.h"
#include "support/ComponentScenarios.h"
#include "support/InputScenarios.h"
#include "support/SampleForm.h"

namespace {

// sway offers frames of its own, which libdecor's switch makes the screen and libdecor ignore:
// the window then gets the frame it gets where the compositor offers none.
class TWaylandFrameTest : public TWaylandFixture {
 public:
  void SetUp() override {
#ifndef HALVANE_WAYLAND_LIBDECOR
    GTEST_SKIP() << "built without libdecor (libdecor-0-dev): windows get no frame where the compositor draws none";
#endif
    setenv("LIBDECOR_FORCE_CSD", "1", 1);
    TWaylandFixture::SetUp();
  }
  void TearDown() override {
    TWaylandFixture::TearDown();
    unsetenv("LIBDECOR_FORCE_CSD");
  }
  // Shows the form in a window whose frame libdecor draws.
  void ShowFramed(TForm& form) {
    ShowAndSettle(form);
    ASSERT_TRUE(Screen->ClientSideDecorations(form));
    EXPECT_FALSE(Screen->ServerSideDecorations(form));
  }
};

}  // namespace

TEST_F(TWaylandFrameTest, TheFrameLiesAroundTheFormWhichShowsTheHeadlessRender) {
  auto form = BuildForm(SampleForm);
  ShowFramed(*form);
  if (HasFatalFailure()) return;
  const TRect content = Screen->ContentArea(*form);
  EXPECT_GT(content.Top, 0) << "a title bar above the form";
  EXPECT_EQ(content.Width(), form->ClientWidth());
  EXPECT_EQ(content.Height(), form->ClientHeight());
  const TWindowPlace window = Geometry(*form);
  EXPECT_GE(window.Width, content.Right);
  EXPECT_GE(window.Height, content.Bottom);
  EXPECT_GT(window.Height, form->ClientHeight());
  Settle(*form);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm)), "");
}

TEST_F(TWaylandFrameTest, PressesAndHoverLandOnTheControlsBelowTheFrame) {
  TWindowDriver driver = Driver();
  driver.Show = [this](TForm& form) { ShowFramed(form); };
  ExpectComponentScenarioAsHeadless(ComponentScenarios[3], driver);
}

TEST_F(TWaylandFrameTest, ThePointerOnTheFrameHasLeftTheForm) {
  std::vector<std::string> log;
  TInputForm window(log);
  ShowFramed(*window.Form);
  if (HasFatalFailure()) return;
  Perform(*window.Form, {MoveTo(40, 40)});
  EXPECT_EQ(window.Hover(), "First");
  // Just above the form: the title bar.
  Perform(*window.Form, {MoveTo(40, -4)});
  EXPECT_EQ(window.Hover(), "none");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "First.MouseLeave");
}

TEST_F(TWaylandFrameTest, AResizeByTheCompositorSizesTheFormWithinTheFrame) {
  auto form = BuildForm(SampleForm);
  ShowFramed(*form);
  if (HasFatalFailure()) return;
  const TRect content = Screen->ContentArea(*form);
  const int frameWidth = Geometry(*form).Width - content.Width();
  const int frameHeight = Geometry(*form).Height - content.Height();
  // sway sizes the window's geometry, the frame included, and keeps its centre.
  Message({"[app_id=\"halvane\"] resize set 320 200, move position 0 0"});
  ASSERT_TRUE(WaitFor([&] { return form->ClientWidth() == 320 - frameWidth && form->ClientHeight() == 200 - frameHeight; }))
      << form->ClientWidth() << " x " << form->ClientHeight();
  ASSERT_TRUE(WaitFor([&] { return Geometry(*form) == TWindowPlace{0, 0, 320, 200}; }));
  Settle(*form);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm, [&](TForm& f) {
              f.SetBounds(0, 0, 320 - frameWidth, 200 - frameHeight);
            })),
            "");

  form->SetBounds(0, 0, 180, 120);
  ASSERT_TRUE(WaitFor([&] { return Geometry(*form) == TWindowPlace{0, 0, 180 + frameWidth, 120 + frameHeight}; }));
}

TEST_F(TWaylandFrameTest, TheFramesTitleFollowsTheCaptionAndItsCloseButtonHidesTheForm) {
  auto form = BuildForm(SampleForm);
  ShowFramed(*form);
  if (HasFatalFailure()) return;
  form->SetCaption("Renamed");
  Settle(*form);
  EXPECT_TRUE(WaitFor([&] { return Geometry("Renamed").Width > 0; }));
  // The cairo plugin's close button is the last of the title bar's buttons of 32 units, at its
  // right end.
  const TWindowPlace window = Geometry(*form);
  Perform(window, {MoveTo(window.Width - 16, Screen->ContentArea(*form).Top / 2), Press(), Release()});
  EXPECT_TRUE(WaitFor([&] { return !Screen->Showing(*form); }));
  EXPECT_FALSE(form->Shown());
  EXPECT_TRUE(Screen->Connected());
}

TEST_F(TWaylandFrameTest, OnAnOutputScaledTwiceTheFrameHoldsTheFormInHalfAsManyUnits) {
  SetOutputScale(2);
  // Wide enough for the title bar's buttons, which no frame of the cairo plugin is narrower than.
  const TFormBuilder wide = SampleFormSized(400, 240);
  auto form = BuildForm(wide);
  ShowFramed(*form);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Screen->BufferScale(*form), 2);
  const TRect content = Screen->ContentArea(*form);
  EXPECT_EQ(content.Width(), 200);
  EXPECT_EQ(content.Height(), 120);
  EXPECT_GT(content.Top, 0);
  Settle(*form);
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(wide)), "");
}
