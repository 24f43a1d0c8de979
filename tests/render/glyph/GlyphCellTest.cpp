#include <gtest/gtest.h>

#include <string>

#include "GlyphAccess.h"
#include "support/HeadlessForm.h"

namespace {

using TAccess = THalvaneTestAccess;

constexpr int kCellWidth = 12;
constexpr int kCellHeight = 10;

// The cell drawn for each bitmap number, by displayed state and hover: up, up hovered, down,
// down hovered, disabled, disabled hovered. A state without a cell of its own falls back to
// cell 1, and the hover cell shows only while the control is shown up.
const char* const kCells[] = {"111111", "111122", "113322", "143322"};

struct TShown {
  THalvaneState State;
  bool Hover;
};
const TShown kShown[] = {{stUp, false},  {stUp, true},        {stDown, false},
                         {stDown, true}, {stDisabled, false}, {stDisabled, true}};

TRect CellRect(int cell) { return Rect((cell - 1) * kCellWidth, 0, cell * kCellWidth, kCellHeight); }

TEST(GlyphCellTest, ChoosesTheCellByDisplayedStateAndHover) {
  THalvane control(nullptr);
  for (int number = bn1; number <= bn4; ++number) {
    control.SetBitmap(RingedStrip(kCellWidth, kCellHeight, kRing, Cells(number + 1)).get());
    control.SetBitmapNumber(static_cast<THalvaneBitmapNumber>(number));
    TAccess::GetBitmapWidth(control);
    for (size_t i = 0; i < std::size(kShown); ++i) {
      const int cell = kCells[number][i] - '0';
      TAccess::Show(control, kShown[i].State, kShown[i].Hover);
      TBitmap dest(kCellWidth, kCellHeight);
      EXPECT_EQ(TAccess::SubBitmap(control, dest), CellRect(cell)) << "bn" << number + 1 << " case " << i;
      EXPECT_EQ(PixelOf(dest, kCellWidth / 2, kCellHeight / 2), kCellColors[cell - 1]);
    }
  }
}

// While a press is tracked the pressed look decides, whatever State holds.
TEST(GlyphCellTest, FollowsThePressWhileTracking) {
  THalvane control(nullptr);
  control.SetBitmap(RingedStrip(kCellWidth, kCellHeight, kRing, Cells(4)).get());
  control.SetBitmapNumber(bn4);
  TAccess::GetBitmapWidth(control);
  TBitmap dest(kCellWidth, kCellHeight);
  TAccess::Show(control, stUp, true, true, stDown);
  EXPECT_EQ(TAccess::SubBitmap(control, dest), CellRect(3));
  TAccess::Show(control, stDown, true, true, stUp);
  EXPECT_EQ(TAccess::SubBitmap(control, dest), CellRect(4));
}

// Scaled to the destination when it has another size.
TEST(GlyphCellTest, ScalesTheCellToTheDestination) {
  THalvane control(nullptr);
  control.SetBitmap(RingedStrip(kCellWidth, kCellHeight, kRing, Cells(2)).get());
  control.SetBitmapNumber(bn2);
  TAccess::GetBitmapWidth(control);
  TAccess::Show(control, stDisabled, false);
  TBitmap dest(48, 40);
  EXPECT_EQ(TAccess::SubBitmap(control, dest), CellRect(2));
  EXPECT_EQ(PixelOf(dest, 1, 1), kRing);
  EXPECT_EQ(PixelOf(dest, 5, 5), kCellColors[1]);
  EXPECT_EQ(PixelOf(dest, 46, 38), kRing);
}

// Hover and press through the form: the pointer over the control shows the hover cell, the
// press the down cell, and a disabled control its own cell, hovered or not.
TEST(GlyphCellTest, ShowsTheCellsAsTheUserHoversAndPresses) {
  THeadlessForm form(200, 150, RGB(0, 128, 128));
  auto* control = form.Add<THalvane>(20, 20, 80, 60);
  control->SetBitmap(RingedStrip(kCellWidth, kCellHeight, kRing, Cells(4)).get());
  control->SetBitmapNumber(bn4);
  control->SetCaptionDisplay(cdBottomCenter);
  form.Show();

  auto cellShown = [&] {
    const TPoint pos = TAccess::BitmapPos(*control, TAccess::WorkableRegion(*control));
    const TColor pixel =
        form.PixelAt(control->Left() + pos.X + kCellWidth / 2, control->Top() + pos.Y + kCellHeight / 2);
    for (int cell = 0; cell < 4; ++cell)
      if (pixel == kCellColors[cell]) return cell + 1;
    return 0;
  };
  EXPECT_EQ(cellShown(), 1);
  form.MoveTo(60, 50);
  EXPECT_EQ(cellShown(), 4);
  form.Press(60, 50);
  EXPECT_EQ(cellShown(), 3);
  form.Release(60, 50);
  EXPECT_EQ(cellShown(), 4);
  form.MoveTo(150, 130);
  EXPECT_EQ(cellShown(), 1);
  control->SetState(stDisabled);
  EXPECT_EQ(cellShown(), 2);
  form.MoveTo(60, 50);
  EXPECT_EQ(cellShown(), 2);
}

}  // namespace
