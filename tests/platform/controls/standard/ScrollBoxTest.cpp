#include <gtest/gtest.h>

#include <halvane/controls/ScrollBox.h>
#include <halvane/controls/Shape.h>
#include <halvane/controls/forms/FormFiles.h>
#include "StandardLookTest.h"

// A 200 x 150 scroll box at (10, 10) with its sunken edge: a client area of 196 x 146 less the
// 16-pixel bars that show. Its children stand where the scrolling put them.
namespace {

struct TScrolled {
  std::unique_ptr<TForm> Form;
  TScrollBox* Box;
  TShape* Deep;
};

TScrolled LoadScrolled(const AnsiString& boxLines) {
  RegisterStandardClasses();
  TFormLoadOptions options;
  options.RootClass = &FormClassInfo();
  std::unique_ptr<TComponent> root = LoadFormText(
      "object F: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n  Color = $00123456\n  object Box: TScrollBox\n"
      "    Left = 10\n    Top = 10\n    Width = 200\n    Height = 150\n" + boxLines +
          "    object Deep: TShape\n      Left = 20\n      Top = -20\n      Width = 100\n      Height = 300\n"
          "    end\n  end\nend\n",
      "scroll.dfm", options);
  TScrolled scrolled;
  scrolled.Form.reset(static_cast<TForm*>(root.release()));
  scrolled.Box = static_cast<TScrollBox*>(scrolled.Form->FindComponent("Box"));
  scrolled.Deep = static_cast<TShape*>(scrolled.Form->FindComponent("Deep"));
  return scrolled;
}

// Shows the form and gives it a left click at (x, y), as a user's pointer would.
void ShowAndClick(TScrolled& s, THeadlessScreen& screen, int x, int y) {
  screen.Show(*s.Form);
  screen.ProcessMessages();
  s.Form->PointerMove(x, y);
  s.Form->PointerDown(mbLeft, x, y);
  s.Form->PointerUp(mbLeft, x, y);
}

TEST(ScrollBox, ReckonsTheRangeFromItsChildrenAndShowsOnlyTheBarItNeeds) {
  TScrolled s = LoadScrolled("    VertScrollBar.Position = 40\n");
  EXPECT_EQ(s.Box->VertScrollBar().Range, 40 - 20 + 300);
  EXPECT_TRUE(s.Box->VertScrollBar().Shown);
  EXPECT_FALSE(s.Box->HorzScrollBar().Shown);
  EXPECT_EQ(s.Box->VertScrollBar().Position, 40);
  EXPECT_EQ(s.Deep->Top(), -20);
  EXPECT_EQ(s.Box->ClientRect(), Rect(0, 0, 196 - 16, 146));
  EXPECT_EQ(SaveFormText(*s.Form).find("Range"), AnsiString::npos);
}

TEST(ScrollBox, MovesItsChildrenByAChangeOfPositionKeptWithinTheRange) {
  TScrolled s = LoadScrolled("    VertScrollBar.Position = 40\n");
  s.Box->SetPosition(true, 0);
  EXPECT_EQ(s.Deep->Top(), 20);
  s.Box->SetPosition(true, 100000);
  const int last = 320 - 146;
  EXPECT_EQ(s.Box->VertScrollBar().Position, last);
  EXPECT_EQ(s.Deep->Top(), 20 - last);
  // Children that fit bring the box back to its start.
  s.Deep->SetHeight(50);
  EXPECT_FALSE(s.Box->VertScrollBar().Shown);
  EXPECT_EQ(s.Box->VertScrollBar().Position, 0);
  EXPECT_EQ(s.Deep->Top(), 20);
}

TEST(ScrollBox, TakesTheRangeAsSetWithoutAutoScrollAndHidesABarThatIsNotVisible) {
  TScrolled s = LoadScrolled("    HorzScrollBar.Range = 500\n    VertScrollBar.Visible = False\n    AutoScroll = False\n");
  EXPECT_TRUE(s.Box->HorzScrollBar().Shown);
  EXPECT_FALSE(s.Box->VertScrollBar().Shown);
  EXPECT_EQ(s.Box->ClientRect(), Rect(0, 0, 196, 146 - 16));
  EXPECT_NE(SaveFormText(*s.Form).find("HorzScrollBar.Range = 500"), AnsiString::npos);
}

struct TBarClick {
  int X;  // form coordinates
  int Y;
  int Position;  // after the click, from 40
};

void PrintTo(const TBarClick& c, std::ostream* out) { *out << "at " << c.X << ", " << c.Y; }

class ScrollBoxClick : public testing::TestWithParam<TBarClick> {};

// The vertical bar of the box scrolled to 40 of 320, its arrows scrolling by 10; a page is the
// client area's 146 pixels, and the box scrolls no further than 320 - 146.
TEST_P(ScrollBoxClick, ScrollsByAnArrowsIncrementOrATracksPage) {
  const TBarClick& c = GetParam();
  TScrolled s = LoadScrolled("    VertScrollBar.Increment = 10\n    VertScrollBar.Position = 40\n");
  THeadlessScreen screen;
  ShowAndClick(s, screen, c.X, c.Y);
  EXPECT_EQ(s.Box->VertScrollBar().Position, c.Position) << "at " << c.X << ", " << c.Y;
  EXPECT_EQ(s.Deep->Top(), -20 + 40 - c.Position);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBoxClick,
                         testing::Values(TBarClick{200, 20, 30}, TBarClick{200, 150, 50}, TBarClick{200, 130, 320 - 146},
                                         TBarClick{200, 30, 0}, TBarClick{150, 150, 40}, TBarClick{209, 20, 40}));

// A child reaching under the bars is clipped to the client area, and so are presses on it.
TEST(ScrollBox, TakesPressesOnItsBarsWhereAChildReachesBeneathThem) {
  TScrolled s = LoadScrolled("    VertScrollBar.Position = 40\n");
  s.Deep->SetBounds(-5, -20, 400, 300);
  ASSERT_TRUE(s.Box->HorzScrollBar().Shown);
  // The vertical bar now ends above the horizontal one, at 12 + 146 - 16: its down arrow is
  // the 16 pixels above that.
  THeadlessScreen screen;
  ShowAndClick(s, screen, 200, 134);
  EXPECT_EQ(s.Box->VertScrollBar().Position, 48);
}

struct TBarPixel {
  int X;  // form coordinates
  int Y;
  TColor Expect;
};

void PrintTo(const TBarPixel& c, std::ostream* out) { *out << "at " << c.X << ", " << c.Y; }

class ScrollBoxBar : public testing::TestWithParam<TBarPixel> {};

// The vertical bar runs from (192, 12) to (208, 158): buttons of 16 x 16 at both ends with their
// arrows' tips 2 pixels from the middle, the track's checker counted from the client area's
// corner (12, 12), the thumb at the top of the track for position 0.
TEST_P(ScrollBoxBar, DrawsTheClassicBarOutsideTheClientArea) {
  const TBarPixel& c = GetParam();
  TScrolled s = LoadScrolled("");
  THeadlessScreen screen;
  screen.Show(*s.Form);
  screen.ProcessMessages();
  EXPECT_EQ(s.Form->Surface().ScanLine(c.Y)[c.X], Ink(c.Expect)) << "at " << c.X << ", " << c.Y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBoxBar,
    testing::Values(TBarPixel{192, 12, cl3DLight}, TBarPixel{207, 27, cl3DDkShadow}, TBarPixel{193, 13, clBtnHighlight},
                    TBarPixel{206, 26, clBtnShadow}, TBarPixel{200, 18, clBlack}, TBarPixel{200, 17, clBtnFace},
                    TBarPixel{192, 28, cl3DLight}, TBarPixel{200, 141, clBtnFace}, TBarPixel{200, 140, clBtnHighlight},
                    TBarPixel{192, 142, cl3DLight}, TBarPixel{200, 151, clBlack}, TBarPixel{200, 152, clBtnFace},
                    TBarPixel{207, 157, cl3DDkShadow}, TBarPixel{191, 50, clBtnFace},
                    // The thumb: 146 of the 280 pixels' range in a track of 114, so 59 long.
                    TBarPixel{200, 86, cl3DDkShadow}, TBarPixel{200, 85, clBtnShadow},
                    TBarPixel{200, 88, clBtnHighlight}, TBarPixel{209, 50, clBtnHighlight}));

}  // namespace
