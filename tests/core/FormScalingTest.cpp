#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <halvane/controls/Form.h>
#include <halvane/controls/PageControl.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/ScrollBox.h>
#include <halvane/controls/Shape.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/screen/headless/HeadlessScreen.h>
#include <halvane/core/Halvane.h>
#include "core/HalvaneProperties.h"
#include "support/ImageDifference.h"

namespace {

// A scroll box that reaches 400 pixels across, scrolled by 30, with a panel 100 pixels into its
// contents (so standing at 70).
TScrollBox* AddScrolledBox(TForm& form) {
  auto* box = new TScrollBox(&form);
  box->SetName("Scroll1");
  box->SetParent(&form);
  box->SetAutoScroll(false);
  auto* inside = new TPanel(&form);
  inside->SetName("Inside1");
  inside->SetParent(box);
  inside->SetBounds(100, 5, 20, 10);
  box->SetRange(false, 400);
  box->SetPosition(false, 30);
  return box;
}

// Where the form says it was designed.
enum class TDesignKey { None, PixelsPerInch, DesignTimePPI };

// A form of one button on it, designed at `design`, with lengths that round differently at each
// resolution; the button has a font of its own, the label-less second button takes the form's;
// standard controls with lengths of their own below them.
AnsiString DesignedForm(TDesignKey key, int design, bool scaled) {
  RegisterStandardClasses();
  RegisterClass(HalvaneClassInfo());
  TForm form(nullptr);
  form.SetName("Form1");
  form.SetBounds(0, 0, 201, 101);
  form.SetConstraints({.MinWidth = 150});
  form.Font().SetHeight(-12);
  form.SetScaled(scaled);
  if (key == TDesignKey::PixelsPerInch) form.SetPixelsPerInch(design);
  if (key == TDesignKey::DesignTimePPI) form.SetDesignTimePPI(design);
  auto* button = new THalvane(&form);
  button->SetName("Button1");
  button->SetParent(&form);
  button->SetBounds(9, 5, 75, 25);
  button->Font().SetHeight(-11);
  button->SetBorderWidth(3);
  button->SetCaptionToBitmapDist(7);
  button->SetSubCharDist(3);
  button->SetSuperCharDist(5);
  TBitmap glyph(3, 2);
  glyph.Canvas().SetPixel(1, 1, clBlue);
  button->SetBitmap(&glyph);
  auto* follower = new THalvane(&form);
  follower->SetName("Button2");
  follower->SetParent(&form);
  follower->SetBounds(20, 40, 60, 20);
  auto* panel = new TPanel(&form);
  panel->SetName("Panel1");
  panel->SetParent(&form);
  panel->SetTop(50);
  panel->SetBevelWidth(3);
  panel->SetBorderWidth(5);
  auto* shape = new TShape(&form);
  shape->SetName("Shape1");
  shape->SetParent(&form);
  shape->SetTop(50);
  shape->SetPenWidth(3);
  auto* pages = new TPageControl(&form);
  pages->SetName("Pages1");
  pages->SetParent(&form);
  pages->SetTop(50);
  pages->SetTabWidth(61);
  AddScrolledBox(form)->SetTop(50);
  return SaveFormText(form);
}

struct TScalingCase {
  const char* Name;
  TDesignKey Key;
  int Design;
  bool Scaled;
  int Shown;
  TRect Form;               // 0, 0, width, height
  int MinWidth;
  TRect Button;             // left, top, width, height (in Right, Bottom)
  int FormFont, ButtonFont;
  int BevelWidth, BorderWidth, FocusWidth, CaptionToBitmapDist, SubCharDist, SuperCharDist;
  int PanelBevelWidth, PanelBorderWidth, PenWidth, TabWidth;
  int ScrollPosition, ScrollRange, ScrolledLeft;
  // After the button's width is set to 200, the panel's border to 12 and a control of width 90
  // is added, at the resolution shown: the values written.
  int SavedWidth, SavedPanelBorderWidth, SavedAddedWidth;
};

TEST(FormScaling, AFormIsShownAtTheScreensResolution) {
  const std::vector<TScalingCase> cases = {
      {"96 at 96", TDesignKey::None, 96, true, 96, {0, 0, 201, 101}, 150, {9, 5, 75, 25}, -12, -11, 1, 3, 2, 7, 3, 5,
       3, 5, 3, 61, 30, 400, 70, 200, 12, 90},
      {"96 at 120", TDesignKey::None, 96, true, 120, {0, 0, 251, 126}, 188, {11, 6, 94, 31}, -15, -14, 1, 4, 3, 9, 4,
       6, 4, 6, 4, 76, 38, 500, 88, 160, 10, 72},
      {"96 at 144", TDesignKey::PixelsPerInch, 96, true, 144, {0, 0, 302, 152}, 225, {14, 8, 113, 38}, -18, -17, 2, 5, 3,
       11, 5, 8, 5, 8, 5, 92, 45, 600, 105, 133, 8, 60},
      {"96 at 192", TDesignKey::None, 96, true, 192, {0, 0, 402, 202}, 300, {18, 10, 150, 50}, -24, -22, 2, 6, 4, 14, 6,
       10, 6, 10, 6, 122, 60, 800, 140, 100, 6, 45},
      {"192 at 192", TDesignKey::PixelsPerInch, 192, true, 192, {0, 0, 201, 101}, 150, {9, 5, 75, 25}, -12, -11, 1, 3, 2,
       7, 3, 5, 3, 5, 3, 61, 30, 400, 70, 200, 12, 90},
      {"not scaled at 192", TDesignKey::None, 96, false, 192, {0, 0, 201, 101}, 150, {9, 5, 75, 25}, -12, -11, 1, 3, 2,
       7, 3, 5, 3, 5, 3, 61, 30, 400, 70, 200, 12, 90},
      {"DesignTimePPI 192 at 96", TDesignKey::DesignTimePPI, 192, true, 96, {0, 0, 101, 51}, 75, {5, 3, 38, 13}, -6, -6,
       1, 2, 1, 4, 2, 3, 2, 3, 2, 31, 15, 200, 35, 400, 24, 180},
  };
  for (const TScalingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const AnsiString text = DesignedForm(c.Key, c.Design, c.Scaled);
    TFormLoadOptions options;
    options.PixelsPerInch = c.Shown;
    const std::unique_ptr<TComponent> root = LoadFormText(text, "scaled.dfm", options);
    auto& form = dynamic_cast<TForm&>(*root);
    EXPECT_EQ(form.Width(), c.Form.Right);
    EXPECT_EQ(form.Height(), c.Form.Bottom);
    EXPECT_EQ(form.Constraints().MinWidth, c.MinWidth);
    EXPECT_EQ(form.Font().Height(), c.FormFont);
    auto& button = dynamic_cast<THalvane&>(*root->FindComponent("Button1"));
    EXPECT_EQ((TRect{button.Left(), button.Top(), button.Width(), button.Height()}), c.Button);
    EXPECT_EQ(button.Font().Height(), c.ButtonFont);
    EXPECT_EQ(button.BevelWidth(), c.BevelWidth);
    EXPECT_EQ(button.BorderWidth(), c.BorderWidth);
    EXPECT_EQ(button.FocusWidth(), c.FocusWidth);
    EXPECT_EQ(button.CaptionToBitmapDist(), c.CaptionToBitmapDist);
    EXPECT_EQ(button.SubCharDist(), c.SubCharDist);
    EXPECT_EQ(button.SuperCharDist(), c.SuperCharDist);
    ASSERT_NE(button.Bitmap(), nullptr);
    EXPECT_EQ(button.Bitmap()->Width(), 3);
    EXPECT_EQ(button.Bitmap()->Height(), 2);
    EXPECT_EQ(button.Bitmap()->Canvas().Pixel(1, 1), clBlue);
    // Shown, the picture is the scaled client area, and the glyph's one blue pixel is drawn as one.
    THeadlessScreen screen;
    screen.Show(form);
    screen.ProcessMessages();
    const TBitmap& picture = screen.Pixels(form);
    EXPECT_EQ(picture.Width(), c.Form.Right);
    EXPECT_EQ(picture.Height(), c.Form.Bottom);
    int bluePixels = 0;
    for (int y = button.Top(); y < button.Top() + button.Height(); ++y)
      for (int x = button.Left(); x < button.Left() + button.Width(); ++x)
        bluePixels += picture.ScanLine(y)[x] == RGBToPixel(clBlue) ? 1 : 0;
    EXPECT_EQ(bluePixels, 1);
    screen.Hide(form);
    // A font taken from the parent follows the parent's scaled one.
    auto& follower = dynamic_cast<THalvane&>(*root->FindComponent("Button2"));
    EXPECT_EQ(follower.Font().Height(), c.FormFont);
    auto& panel = dynamic_cast<TPanel&>(*root->FindComponent("Panel1"));
    EXPECT_EQ(panel.BevelWidth(), c.PanelBevelWidth);
    EXPECT_EQ(panel.BorderWidth(), c.PanelBorderWidth);
    EXPECT_EQ(dynamic_cast<TShape&>(*root->FindComponent("Shape1")).PenWidth(), c.PenWidth);
    EXPECT_EQ(dynamic_cast<TPageControl&>(*root->FindComponent("Pages1")).TabWidth(), c.TabWidth);
    const auto& box = dynamic_cast<TScrollBox&>(*root->FindComponent("Scroll1"));
    EXPECT_EQ(box.HorzScrollBar().Position, c.ScrollPosition);
    EXPECT_EQ(box.HorzScrollBar().Range, c.ScrollRange);
    EXPECT_EQ(dynamic_cast<TControl&>(*root->FindComponent("Inside1")).Left(), c.ScrolledLeft);
    // Unchanged, the form is written back at the resolution it was designed at.
    EXPECT_EQ(SaveFormText(form), text);

    // Changed, at the resolution it was designed at too; a font whose height was left as loaded
    // keeps the file's height, whatever rounding the load did.
    button.SetWidth(200);
    button.Font().SetColor(clRed);
    panel.SetBorderWidth(12);
    auto* added = new TPanel(root.get());
    added->SetName("Added");
    added->SetParent(&form);
    added->SetBounds(0, 0, 90, 30);
    TFormLoadOptions atDesign;
    atDesign.PixelsPerInch = c.Design;
    const std::unique_ptr<TComponent> saved = LoadFormText(SaveFormText(form), "saved.dfm", atDesign);
    EXPECT_EQ(dynamic_cast<TControl&>(*saved->FindComponent("Button1")).Width(), c.SavedWidth);
    EXPECT_EQ(dynamic_cast<TControl&>(*saved->FindComponent("Button1")).Font().Height(), -11);
    EXPECT_EQ(dynamic_cast<TPanel&>(*saved->FindComponent("Panel1")).BorderWidth(), c.SavedPanelBorderWidth);
    EXPECT_EQ(dynamic_cast<TControl&>(*saved->FindComponent("Added")).Width(), c.SavedAddedWidth);
  }
}

// A form of an auto-sized button and one whose caption breaks into lines, designed at `design`
// with every length `factor` times its value at 96.
AnsiString TextForm(int design, int factor) {
  RegisterStandardClasses();
  RegisterClass(HalvaneClassInfo());
  TForm form(nullptr);
  form.SetName("Form1");
  form.SetBounds(0, 0, 160 * factor, 90 * factor);
  form.Font().SetHeight(-11 * factor);
  form.SetPixelsPerInch(design);
  auto* sized = new THalvane(&form);
  sized->SetName("Sized");
  sized->SetParent(&form);
  sized->SetBounds(5 * factor, 5 * factor, 30 * factor, 20 * factor);
  sized->SetCaption("Auto size");
  sized->SetBorderWidth(2 * factor);
  sized->SetAutoSize(true);
  auto* broken = new THalvane(&form);
  broken->SetName("Broken");
  broken->SetParent(&form);
  broken->SetBounds(5 * factor, 40 * factor, 70 * factor, 45 * factor);
  broken->SetCaption("one two three four five");
  return SaveFormText(form);
}

// A form scaled at load lays its text out as the same form designed at the larger sizes: the
// auto-size, the line breaks and the pixels follow from the scaled heights alone.
TEST(FormScaling, TextIsLaidOutAtTheScaledHeights) {
  TFormLoadOptions at192;
  at192.PixelsPerInch = 192;
  const std::unique_ptr<TComponent> scaled = LoadFormText(TextForm(96, 1), "scaled.dfm", at192);
  const std::unique_ptr<TComponent> designed = LoadFormText(TextForm(192, 2), "designed.dfm", at192);
  THeadlessScreen screen;
  for (TComponent* root : {scaled.get(), designed.get()}) screen.Show(dynamic_cast<TForm&>(*root));
  screen.ProcessMessages();
  for (const char* name : {"Sized", "Broken"}) {
    SCOPED_TRACE(name);
    const auto& a = dynamic_cast<THalvane&>(*scaled->FindComponent(name));
    const auto& b = dynamic_cast<THalvane&>(*designed->FindComponent(name));
    EXPECT_EQ(a.BoundsRect(), b.BoundsRect());
    EXPECT_EQ(a.CaptionLines().Items(), b.CaptionLines().Items());
  }
  EXPECT_GT(dynamic_cast<THalvane&>(*designed->FindComponent("Broken")).CaptionLines().Count(), 1);
  EXPECT_EQ(ImageDifference(screen.Pixels(dynamic_cast<TForm&>(*scaled)), screen.Pixels(dynamic_cast<TForm&>(*designed))),
            "");
}

// Scaling a shown form up or down, its size is not held to limits of the other scale half-way,
// and a scrolled box keeps showing the same part of its contents.
TEST(FormScaling, AShownFormScalesItsSizeAndLimitsTogether) {
  RegisterStandardClasses();
  THeadlessScreen screen;
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  form.SetConstraints({100, 50, 300, 150});
  const TScrollBox& box = *AddScrolledBox(form);
  const TControl& inside = *box.Controls(0);
  screen.Show(form);
  struct TCase {
    int Multiplier, Divider;
    TSizeConstraints Limits;
    int Width, Height;
    int ScrollPosition, ScrolledLeft;
  };
  for (const TCase& c : {TCase{2, 1, {200, 100, 600, 300}, 400, 200, 60, 140},
                         TCase{1, 4, {50, 25, 150, 75}, 100, 50, 15, 35}}) {
    SCOPED_TRACE(c.Multiplier * 10 / c.Divider);
    form.ChangeScale(c.Multiplier, c.Divider);
    EXPECT_EQ(form.Constraints(), c.Limits);
    EXPECT_EQ(form.Width(), c.Width);
    EXPECT_EQ(form.Height(), c.Height);
    EXPECT_EQ(box.HorzScrollBar().Position, c.ScrollPosition);
    EXPECT_EQ(inside.Left(), c.ScrolledLeft);
  }
}

TEST(FormScaling, ANonPositiveDesignResolutionIsAnError) {
  const AnsiString text = "object Form1: TForm\n  PixelsPerInch = 0\nend\n";
  TFormLoadOptions options;
  options.PixelsPerInch = 192;
  EXPECT_THROW(LoadFormText(text, "zero.dfm", options), EFormError);
}

TEST(FormScaling, AFormTooLargeAtTheResolutionAskedForIsAnErrorAtItsDesignResolution) {
  RegisterStandardClasses();
  const AnsiString text = "object Form1: TForm\n  ClientWidth = 300\n  ClientHeight = 300\n  PixelsPerInch = 1\nend\n";
  TFormLoadOptions options;
  options.PixelsPerInch = 96;
  try {
    LoadFormText(text, "tiny.dfm", options);
    FAIL() << "loaded";
  } catch (const EFormError& error) {
    EXPECT_EQ(error.Position().Line, 4);
    EXPECT_NE(std::string(error.what()).find("tiny.dfm:4:"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("at 96 dpi a form of"), std::string::npos) << error.what();
  }
}

}  // namespace
