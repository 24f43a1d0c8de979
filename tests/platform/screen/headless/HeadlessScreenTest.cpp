/*
 * Exercises the headless screen, which gives each shown form a bitmap to paint into instead of a
 * window. Showing a form only queues its painting, and ProcessMessages carries it out, so tests
 * that read painted pixels must call it first. The remaining tests cover saving, forms that leave
 * a screen by being hidden, destroyed or shown elsewhere, and the reported resolution.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <halvane/controls/Form.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>
#include <halvane/graphics/ImageCodec.h>
#include <halvane/screen/headless/HeadlessScreen.h>

namespace {

// Screen is declared before Form, so the form is destroyed first, while the screen showing it
// still exists.
struct TShownForm {
  TShownForm() {
    Form.SetBounds(0, 0, 60, 40);
    Form.SetColor(clNavy);
    Panel = new TPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetBounds(10, 10, 20, 10);
    Panel->SetColor(clYellow);
    Screen.Show(Form);
  }
  THeadlessScreen Screen;
  TForm Form{nullptr};
  TPanel* Panel;
};

TEST(HeadlessScreen, ShowingGivesASurfacePaintedWhenMessagesRun) {
  TShownForm s;
  EXPECT_TRUE(s.Form.Shown());
  EXPECT_EQ(s.Form.Host(), &s.Screen);
  EXPECT_EQ(s.Screen.Pixels(s.Form).Width(), 60);
  EXPECT_EQ(s.Screen.Pixels(s.Form).Height(), 40);
  EXPECT_TRUE(s.Form.HasPendingPaints());
  s.Screen.ProcessMessages();
  EXPECT_FALSE(s.Form.HasPendingPaints());
  EXPECT_EQ(PixelToRGB(s.Screen.Pixels(s.Form).ScanLine(0)[0]), clNavy);
  // The panel covers columns 10 to 29 and rows 10 to 19, so (15, 15) lies on it and (0, 0) on the
  // bare form.
  EXPECT_EQ(PixelToRGB(s.Screen.Pixels(s.Form).ScanLine(15)[15]), clYellow);
}

TEST(HeadlessScreen, SavesThePixelsAsPng) {
  TShownForm s;
  s.Screen.ProcessMessages();
  const std::string path = std::string(HALVANE_BINARY_DIR) + "/headless_screen_test.png";
  s.Screen.SaveToPng(s.Form, path);
  TBitmap loaded;
  loaded.LoadFromFile(path);
  // PNG is lossless, so the loaded picture must match pixel for pixel.
  EXPECT_TRUE(loaded.SamePixels(s.Screen.Pixels(s.Form)));
  std::filesystem::remove(path);
}

TEST(HeadlessScreen, SavingAFormNotShownNamesTheFile) {
  TShownForm s;
  s.Screen.Hide(s.Form);
  EXPECT_FALSE(s.Form.Shown());
  try {
    s.Screen.SaveToPng(s.Form, "nothing.png");
    FAIL() << "expected an error";
  } catch (const EImageError& error) {
    EXPECT_NE(std::string(error.what()).find("nothing.png"), std::string::npos);
  }
}

TEST(HeadlessScreen, FormsDestroyedOrHiddenAreForgotten) {
  THeadlessScreen screen;
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 10, 10);
  TForm other(nullptr);
  other.SetBounds(0, 0, 10, 10);
  screen.Show(*form);
  screen.Show(other);
  // The form is destroyed while still shown and with painting due. ProcessMessages below must not
  // reach for it.
  form.reset();
  other.Hide();
  screen.ProcessMessages();
  EXPECT_FALSE(other.Shown());
  THeadlessScreen second;
  second.Show(other);
  {
    THeadlessScreen gone;
    // Showing the form on another screen moves it there, so the second screen no longer hosts it
    // when the inner one goes away.
    gone.Show(other);
    EXPECT_EQ(other.Host(), &gone);
  }
  EXPECT_FALSE(other.Shown()) << "a screen that goes hides its forms";
  second.ProcessMessages();
}

// 96 unless a test sets another; a resolution below 1 is no resolution and changes nothing.
TEST(HeadlessScreen, ReportsTheResolutionSet) {
  THeadlessScreen screen;
  EXPECT_EQ(screen.PixelsPerInch(), 96);
  struct TCase {
    int Set, Reported;
  };
  // The cases build on each other: 0 and -96 are ignored, so the 144 set first is still reported.
  for (const TCase& c : {TCase{144, 144}, TCase{0, 144}, TCase{-96, 144}, TCase{1, 1}, TCase{192, 192}}) {
    screen.SetPixelsPerInch(c.Set);
    EXPECT_EQ(screen.PixelsPerInch(), c.Reported) << c.Set;
  }
}

}  // namespace
