#include <gtest/gtest.h>

#include "CursorTheme.h"
#include "WaylandFixture.h"
#include "support/SampleForm.h"

namespace {

class TWaylandWindowTest : public TWaylandFixture {
 public:
  // A field of the form's window in the compositor's tree, as jq prints it.
  std::string TreeField(const TForm& form, const std::string& field) {
    const std::string script = "swaymsg -s \"$SWAYSOCK\" -t get_tree | jq -r '.. | objects | select(.app_id == \"halvane\")"
                               " | select(.name == \"" + std::string(form.Caption()) + "\") | ." + field + "'";
    return RunProgram({"sh", "-c", script}, Compositor->Environment()).Output;
  }
  void ExpectShowsTheHeadlessRender(TForm& form, const std::function<void(TForm&)>& change = {}) {
    Settle(form);
    auto shot = Screenshot(form);
    ASSERT_TRUE(shot);
    EXPECT_EQ(ImageDifference(*shot, *HeadlessRender(SampleForm, change)), "");
  }
};

auto Resized(int width, int height) {
  return [=](TForm& form) { form.SetBounds(0, 0, width, height); };
}

}  // namespace

TEST_F(TWaylandWindowTest, ToplevelHasTheCaptionAsTitleTheAppIdAndTheCompositorsFrame) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  EXPECT_EQ(TreeField(*form, "app_id"), "halvane\n");
  EXPECT_EQ(TreeField(*form, "name"), "Sample\n");
  EXPECT_TRUE(Screen->ServerSideDecorations(*form)) << "sway offers frames drawn by the compositor";

  form->SetCaption("Renamed");
  Settle(*form);
  EXPECT_TRUE(WaitFor([&] { return TreeField(*form, "name") == "Renamed\n"; }));
}

TEST_F(TWaylandWindowTest, WindowShowsTheHeadlessRenderPixelForPixel) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  ExpectShowsTheHeadlessRender(*form);
}

TEST_F(TWaylandWindowTest, ChangesGoAsTheChangedAreaIntoABufferTheCompositorDoesNotHold) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  const TColor colours[] = {clYellow, clFuchsia, clAqua, clWhite};
  for (TColor colour : colours) {
    const unsigned long commits = Screen->Commits(*form);
    FirstPanel(*form)->SetColor(colour);
    Settle(*form);
    EXPECT_EQ(Screen->Commits(*form), commits + 1);
    EXPECT_EQ(Screen->LastDamage(*form), FirstPanel(*form)->BoundsRect());
    // The compositor keeps at most the buffer on screen; the other is free for the next paint.
    EXPECT_LE(Screen->BuffersHeld(*form), 1);
    ExpectShowsTheHeadlessRender(*form, [&](TForm& f) { FirstPanel(f)->SetColor(colour); });
  }
}

TEST_F(TWaylandWindowTest, ResizeByTheCompositorOrByTheFormRepaints) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  // sway keeps a floating window's centre as it resizes it, so it is moved back into the corner.
  Message({"[app_id=\"halvane\"] resize set 320 200, move position 0 0"});
  ASSERT_TRUE(WaitFor([&] { return form->ClientWidth() == 320 && form->ClientHeight() == 200; }));
  ASSERT_TRUE(WaitFor([&] { return Geometry(*form) == TWindowPlace{0, 0, 320, 200}; }));
  ExpectShowsTheHeadlessRender(*form, Resized(320, 200));

  form->SetBounds(0, 0, 180, 120);
  ASSERT_TRUE(WaitFor([&] { return Geometry(*form) == TWindowPlace{0, 0, 180, 120}; }));
  ExpectShowsTheHeadlessRender(*form, Resized(180, 120));
}

TEST_F(TWaylandWindowTest, TheCloseRequestHidesTheFormAndEndsTheLoop) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  Message({"[app_id=\"halvane\"] kill"});
  Screen->Run();
  EXPECT_FALSE(Screen->Showing(*form));
  EXPECT_FALSE(form->Shown());
  EXPECT_EQ(Screen->WindowCount(), 0);
  EXPECT_TRUE(Screen->Connected());
}

TEST_F(TWaylandWindowTest, TheCompositorGoingAwayEndsTheLoop) {
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  Compositor.reset();
  Screen->Run();
  EXPECT_FALSE(Screen->Connected());
  EXPECT_FALSE(form->Shown());
  EXPECT_EQ(Screen->WindowCount(), 0);
}

TEST_F(TWaylandWindowTest, ThePointerImageComesFromTheTheme) {
  // A square theme of one colour with its hot spot at (2, 3): the square starts that far up and left
  // of the pointer.
  ASSERT_TRUE(WriteCursorTheme(Compositor->CursorPath(), "halvane-square", 8, 0xFF123456, 2, 3));
  setenv("XCURSOR_THEME", "halvane-square", 1);
  setenv("XCURSOR_SIZE", "8", 1);
  auto form = BuildForm(SampleForm);
  ShowAndSettle(*form);
  // sway places its cursor at a fraction of its layout in single precision; these coordinates
  // are such fractions exactly.
  Perform(*form, {MoveTo(30, 90)});
  auto shot = Screenshot(*form);
  ASSERT_TRUE(shot);
  auto expected = HeadlessRender(SampleForm);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) expected->ScanLine(87 + y)[28 + x] = 0x123456;
  EXPECT_EQ(ImageDifference(*shot, *expected), "");
}
