/*
 * Loads forms from text and checks what containers show on the painted surface: a container of an
 * unknown class that still places its children, and a page control that shows one page at a time.
 * Both tests load first, then show the form and process messages before they read pixels; the
 * second goes on to send a click.
 */
#include <gtest/gtest.h>

#include <halvane/controls/Label.h>
#include <halvane/controls/PageControl.h>
#include <halvane/controls/forms/FormFiles.h>
#include "StandardLookTest.h"

namespace {

// The classes must be registered before the text is read. SkipUnknown lets a class such as
// TVendorGrid through, and RootClass is what the unchecked cast to TForm relies on.
std::unique_ptr<TForm> Load(const AnsiString& text) {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.SkipUnknown = true;
  options.RootClass = &FormClassInfo();
  std::unique_ptr<TComponent> root = LoadFormText(text, "look.dfm", options);
  return std::unique_ptr<TForm>(static_cast<TForm*>(root.release()));
}

TEST(UnknownContainer, ShowsTheStandardControlsInsideItAtTheirPlace) {
  std::unique_ptr<TForm> form = Load(
      "object F: TForm\n  ClientWidth = 200\n  ClientHeight = 120\n  Color = clWhite\n"
      "  object Grid: TVendorGrid\n    Left = 20\n    Top = 30\n    Width = 120\n    Height = 60\n"
      "    VendorSkin = 'Blue'\n"
      "    object L: TLabel\n      Left = 5\n      Top = 30\n      Caption = 'Hi'\n      Font.Color = clRed\n"
      "      Transparent = True\n    end\n  end\nend\n");
  auto& label = static_cast<TLabel&>(*form->FindComponent("L"));
  TCanvas& canvas = label.Canvas();
  // The canvas needs the label's font before it measures, or the text box below would have the
  // wrong size.
  canvas.Font().Assign(label.Font());
  const int width = canvas.TextWidth("Hi"), height = canvas.TextHeight("Hi");
  THeadlessScreen screen;
  screen.Show(*form);
  screen.ProcessMessages();
  const TBitmap& pixels = form->Surface();
  // The grid at (20, 30) and the label at (5, 30) within it put the text at (25, 60) on the form.
  const int inside = CountRedIn(pixels, Rect(25, 60, 25 + width, 60 + height));
  EXPECT_GT(inside, 0);
  // Equal counts mean that no red was drawn elsewhere.
  EXPECT_EQ(CountRedIn(pixels, Rect(0, 0, 200, 120)), inside);
  // The placeholder frames its bounds.
  EXPECT_NE(pixels.ScanLine(60)[20], Ink(clWhite));
  // Column 20 is the grid's left edge, so 19 is the first pixel outside it.
  EXPECT_EQ(pixels.ScanLine(60)[19], Ink(clWhite));
}

TEST(PageControlLook, ShowsTheActivePageAndSwitchesWithAClickOnATab) {
  // ActivePage names a sheet that comes later in the text, so the reference can be resolved only
  // after that sheet exists.
  std::unique_ptr<TForm> form = Load(
      "object F: TForm\n  ClientWidth = 240\n  ClientHeight = 160\n"
      "  object Pages: TPageControl\n    Left = 0\n    Top = 0\n    Width = 240\n    Height = 160\n"
      "    ActivePage = Second\n"
      "    object First: TTabSheet\n      Caption = 'First'\n      object A: TLabel\n        Caption = 'A'\n      end\n    end\n"
      "    object Second: TTabSheet\n      Caption = 'Second'\n    end\n  end\nend\n");
  auto& pages = static_cast<TPageControl&>(*form->FindComponent("Pages"));
  auto* first = static_cast<TTabSheet*>(form->FindComponent("First"));
  auto* second = static_cast<TTabSheet*>(form->FindComponent("Second"));
  EXPECT_EQ(pages.ActivePage(), second);
  EXPECT_FALSE(first->Visible());
  EXPECT_TRUE(second->Visible());
  const std::vector<TRect> tabs = pages.TabRects();
  // Stops the test here if a tab is missing, before tabs[1] is read.
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(second->BoundsRect(), pages.PageRect());
  THeadlessScreen screen;
  screen.Show(*form);
  screen.ProcessMessages();
  // The active tab stands out above the others.
  EXPECT_EQ(form->Surface().ScanLine(tabs[1].Top - 2)[tabs[1].Left + 5], Ink(clBtnHighlight));
  EXPECT_NE(form->Surface().ScanLine(tabs[0].Top - 2)[tabs[0].Left + 5], Ink(clBtnHighlight));
  // Tab rectangles serve as form coordinates because the page control sits at (0, 0).
  const TPoint click{tabs[0].Left + 4, tabs[0].Top + 4};
  form->PointerMove(click.X, click.Y);
  form->PointerDown(mbLeft, click.X, click.Y);
  form->PointerUp(mbLeft, click.X, click.Y);
  EXPECT_EQ(pages.ActivePage(), first);
  EXPECT_TRUE(first->Visible());
  EXPECT_FALSE(second->Visible());
}

}  // namespace
