#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include <halvane/controls/Image.h>
#include <halvane/controls/Panel.h>
#include <halvane/core/Halvane.h>

#include "support/CountedHalvane.h"
#include "support/HeadlessForm.h"

namespace {

// The capture as a paint nested in the running one: the parent repaints the control's area
// while the control draws nothing, repainting every control there, each of which captures in
// turn. Exponential in the depth of a stack, but the plain reference the painter must match.
template <class TBase>
class TNestedCapture : public TBase {
 public:
  using TBase::TBase;
  void Repaint() override {
    if (this->ControlStyle().Contains(csOpaque) || this->Parent() == nullptr || !this->Showing()) {
      TBase::Repaint();
      return;
    }
    this->ParentForm()->PaintArea(*this->Parent(), this->BoundsRect());
  }
};

constexpr TColor Palette[] = {clRed, clGreen, clBlue, clYellow, clNavy, clWhite, clMaroon, clAqua};

// Four 16 x 16 cells, each a ring of the transparent colour around a colour of its own.
std::unique_ptr<TBitmap> RingGlyph() {
  auto glyph = std::make_unique<TBitmap>(64, 16);
  TCanvas& canvas = glyph->Canvas();
  canvas.Brush().SetColor(clFuchsia);
  canvas.FillRect(Rect(0, 0, 64, 16));
  for (int cell = 0; cell < 4; ++cell) {
    canvas.Brush().SetColor(Palette[cell]);
    canvas.FillRect(Rect(cell * 16 + 4, 4, cell * 16 + 12, 12));
  }
  return glyph;
}

// A checked picture whose lower-left pixel, the transparent colour, recurs in every other cell.
std::unique_ptr<TBitmap> CheckedPicture() {
  auto picture = std::make_unique<TBitmap>(24, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) picture->ScanLine(y)[x] = ((x / 6 + y / 6) % 2) ? 0x00306090u : 0x00FF00FFu;
  return picture;
}

// One control of a random stack: where it goes and how it looks.
struct TPiece {
  enum class TKind { Button, Panel, Image } Kind = TKind::Button;
  int Parent = -1;  // an earlier panel, or -1 for the form
  TRect Bounds;
  THalvaneLook Look = loButton;
  bool FullTransparency = false;
  bool Gradient = false;
  bool Glyph = false;
  bool Caption = false;
  bool AllowDown = false;
  bool ImageTransparent = false;
  TColor Color = clRed;
  TColor Second = clBlue;
};

std::vector<TPiece> RandomStack(unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<TPiece> pieces(static_cast<size_t>(pick(1, 5)));
  std::vector<int> panels;
  for (size_t i = 0; i < pieces.size(); ++i) {
    TPiece& piece = pieces[i];
    const int kind = pick(0, 9);
    piece.Kind = kind < 7 ? TPiece::TKind::Button : kind < 9 ? TPiece::TKind::Panel : TPiece::TKind::Image;
    if (!panels.empty() && pick(0, 1) == 1) piece.Parent = panels[static_cast<size_t>(pick(0, static_cast<int>(panels.size()) - 1))];
    piece.Bounds = Bounds(pick(0, 70), pick(0, 50), pick(20, 90), pick(16, 60));
    piece.Look = static_cast<THalvaneLook>(pick(0, 2));
    piece.FullTransparency = pick(0, 1) == 1;
    piece.Gradient = pick(0, 1) == 1;
    piece.Glyph = pick(0, 2) == 0;
    piece.Caption = pick(0, 1) == 1;
    piece.AllowDown = pick(0, 3) == 0;
    piece.ImageTransparent = pick(0, 1) == 1;
    piece.Color = Palette[pick(0, 7)];
    piece.Second = Palette[pick(0, 7)];
    if (piece.Kind == TPiece::TKind::Panel) panels.push_back(static_cast<int>(i));
  }
  return pieces;
}

// The stack on a shown form, its see-through controls of class TButtonClass.
template <class TButtonClass>
std::unique_ptr<THeadlessForm> ShowStack(const std::vector<TPiece>& pieces) {
  auto f = std::make_unique<THeadlessForm>(160, 120, clTeal);
  std::vector<TWinControl*> containers;
  for (const TPiece& piece : pieces) {
    TWinControl* parent = piece.Parent < 0 ? f->Form.get() : containers[static_cast<size_t>(piece.Parent)];
    TControl* control = nullptr;
    if (piece.Kind == TPiece::TKind::Panel) {
      auto* panel = new TPanel(f->Form.get());
      panel->SetColor(piece.Color);
      control = panel;
    } else if (piece.Kind == TPiece::TKind::Image) {
      auto* image = new TImage(f->Form.get());
      image->Picture().Assign(CheckedPicture().get());
      image->SetStretch(true);
      image->SetTransparent(piece.ImageTransparent);
      control = image;
    } else {
      auto* button = new TButtonClass(f->Form.get());
      button->SetLook(piece.Look);
      button->SetAllowFocus(true);
      button->SetAllowFullTransparency(piece.FullTransparency);
      button->SetBackgroundColor(piece.Color);
      button->SetGradientEnabled(piece.Gradient);
      button->SetGradientColor(piece.Second);
      button->SetAllowDown(piece.AllowDown);
      if (piece.Glyph) {
        button->SetBitmap(RingGlyph().get());
        button->SetBitmapNumber(bn4);
      }
      if (piece.Caption) button->SetCaption("Ab");
      control = button;
    }
    control->SetParent(parent);
    control->SetBounds(piece.Bounds.Left, piece.Bounds.Top, piece.Bounds.Width(), piece.Bounds.Height());
    containers.push_back(dynamic_cast<TWinControl*>(control));
  }
  f->Show();
  return f;
}

// Where the two surfaces first differ, or nothing when they are the same.
testing::AssertionResult SameSurface(const THeadlessForm& actual, const THeadlessForm& expected) {
  const TBitmap& a = actual.Form->Surface();
  const TBitmap& e = expected.Form->Surface();
  for (int y = 0; y < e.Height(); ++y)
    for (int x = 0; x < e.Width(); ++x)
      if (a.ScanLine(y)[x] != e.ScanLine(y)[x])
        return testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
  return testing::AssertionSuccess();
}

TPoint CentreOf(const TPiece& piece, const std::vector<TPiece>& pieces) {
  TPoint centre{(piece.Bounds.Left + piece.Bounds.Right) / 2, (piece.Bounds.Top + piece.Bounds.Bottom) / 2};
  for (int p = piece.Parent; p >= 0; p = pieces[static_cast<size_t>(p)].Parent) {
    centre.X += pieces[static_cast<size_t>(p)].Bounds.Left;
    centre.Y += pieces[static_cast<size_t>(p)].Bounds.Top;
  }
  return centre;
}

// The paint of stacked see-through controls gives, pixel for pixel, what repainting the area
// under each of them in a nested paint gives: at the first paint, at hovers and presses that
// reuse the kept snapshots, after the pointer leaves, at a later paint from outside, and once
// changes held back by AutoRefresh or by hiding are shown.
TEST(StackedPaint, GivesThePixelsOfANestedRepaintForEveryCapture) {
  for (unsigned seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE(testing::Message() << "stack " << seed);
    const std::vector<TPiece> pieces = RandomStack(seed);
    auto actual = ShowStack<THalvane>(pieces);
    auto expected = ShowStack<TNestedCapture<THalvane>>(pieces);
    ASSERT_TRUE(SameSurface(*actual, *expected)) << "first paint";
    for (const TPiece& piece : pieces) {
      const TPoint at = CentreOf(piece, pieces);
      for (THeadlessForm* f : {actual.get(), expected.get()}) f->MoveTo(at.X, at.Y);
      ASSERT_TRUE(SameSurface(*actual, *expected)) << "hover at (" << at.X << ", " << at.Y << ")";
      for (THeadlessForm* f : {actual.get(), expected.get()}) f->Press(at.X, at.Y);
      ASSERT_TRUE(SameSurface(*actual, *expected)) << "press at (" << at.X << ", " << at.Y << ")";
      for (THeadlessForm* f : {actual.get(), expected.get()}) f->Release(at.X, at.Y);
      ASSERT_TRUE(SameSurface(*actual, *expected)) << "release at (" << at.X << ", " << at.Y << ")";
    }
    for (THeadlessForm* f : {actual.get(), expected.get()}) {
      f->Form->PointerLeave();
      f->ProcessMessages();
    }
    ASSERT_TRUE(SameSurface(*actual, *expected)) << "pointer gone";
    const TRect damage = Bounds(static_cast<int>(seed * 7 % 120), static_cast<int>(seed * 11 % 90), 30, 20);
    for (THeadlessForm* f : {actual.get(), expected.get()}) {
      f->Form->InvalidateRect(damage);
      f->ProcessMessages();
    }
    ASSERT_TRUE(SameSurface(*actual, *expected)) << "paint from outside";
    // Changes made while the picture waits, then shown: a batch with AutoRefresh off, and a
    // change while the control is hidden.
    for (int i = 0; i < actual->Form->ComponentCount(); ++i) {
      for (THeadlessForm* f : {actual.get(), expected.get()}) {
        auto* button = dynamic_cast<THalvane*>(f->Form->Components(i));
        if (button == nullptr) continue;
        button->SetAutoRefresh(false);
        button->SetBackgroundColor(clLime);
        button->SetCaption("Cd");
        button->SetAutoRefresh(true);
        f->ProcessMessages();
        button->SetVisible(false);
        button->SetFocusColor(clPurple);
        f->ProcessMessages();
        button->SetVisible(true);
        f->ProcessMessages();
      }
      ASSERT_TRUE(SameSurface(*actual, *expected)) << "changes waiting on control " << i;
    }
  }
}

// One wide see-through control under a grid of small ones that see through to it.
struct TStack {
  static constexpr int Columns = 20;
  static constexpr int Cell = 24;

  explicit TStack(int count)
      : F(Columns * Cell + 8, (count + Columns - 1) / Columns * Cell + 8, clTeal) {
    const int rows = (count + Columns - 1) / Columns;
    Wide = F.Add<TCountedHalvane>(0, 0, Columns * Cell + 4, rows * Cell + 4);
    Wide->SetLook(loPanel);
    Wide->SetBackgroundColor(clYellow);
    Wide->SetAllowFocus(true);
    for (int i = 0; i < count; ++i) {
      auto* small = F.Add<TCountedHalvane>(4 + i % Columns * Cell, 4 + i / Columns * Cell, Cell - 4, Cell - 4);
      small->SetAllowFocus(true);
      small->SetAllowFullTransparency(true);
      Stacked.push_back(small);
    }
    F.Show();
  }
  TPoint CentreOf(const TControl& control) const {
    return {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
  }
  void ResetCounts() {
    Wide->ResetCounts();
    for (TCountedHalvane* small : Stacked) small->ResetCounts();
  }
  // How many of the stacked controls painted, and how many captured, exactly once each.
  int StackedPaintedOnce() const {
    int once = 0;
    for (const TCountedHalvane* small : Stacked) once += small->Paints == 1 && small->Captures == 1;
    return once;
  }
  int StackedPaints() const {
    int paints = 0;
    for (const TCountedHalvane* small : Stacked) paints += small->Paints + small->Captures;
    return paints;
  }

  THeadlessForm F;
  TCountedHalvane* Wide = nullptr;
  std::vector<TCountedHalvane*> Stacked;
};

class StackedPaintCount : public testing::TestWithParam<int> {};

// Each control paints once for a paint of the form and once for a hover of the control under
// it all, and a hover or a click on a stacked control repaints that control alone.
TEST_P(StackedPaintCount, PaintsEachControlOncePerPaintOfAnArea) {
  const int count = GetParam();
  TStack stack(count);
  EXPECT_EQ(stack.Wide->Paints, 1);
  EXPECT_EQ(stack.Wide->Captures, 1);
  EXPECT_EQ(stack.StackedPaintedOnce(), count);
  const TPoint inside = stack.CentreOf(*stack.Stacked.back());
  EXPECT_EQ(stack.F.PixelAt(inside.X, inside.Y), clYellow) << "a stacked control shows the one under it";

  stack.ResetCounts();
  stack.F.MoveTo(1, 1);
  EXPECT_EQ(stack.Wide->Paints, 1);
  EXPECT_EQ(stack.Wide->Captures, 0) << "the hover reuses the kept snapshot";
  EXPECT_EQ(stack.StackedPaintedOnce(), count) << "the controls above see through to the new picture";

  const TPoint first = stack.CentreOf(*stack.Stacked.front());
  stack.F.MoveTo(first.X, first.Y);
  for (int i = 1; i < count; ++i) {
    stack.ResetCounts();
    const TPoint at = stack.CentreOf(*stack.Stacked[static_cast<size_t>(i)]);
    stack.F.MoveTo(at.X, at.Y);
    ASSERT_EQ(stack.Stacked[static_cast<size_t>(i - 1)]->Paints + stack.Stacked[static_cast<size_t>(i)]->Paints, 2)
        << "hover from control " << i - 1 << " to control " << i;
    ASSERT_EQ(stack.StackedPaints() + stack.Wide->Paints + stack.Wide->Captures, 2);
  }

  for (int i = 0; i < count; ++i) {
    const TPoint at = stack.CentreOf(*stack.Stacked[static_cast<size_t>(i)]);
    stack.F.MoveTo(at.X, at.Y);
    stack.ResetCounts();
    stack.F.Press(at.X, at.Y);
    stack.F.Release(at.X, at.Y);
    ASSERT_EQ(stack.Stacked[static_cast<size_t>(i)]->Paints, 2) << "click on control " << i;
    ASSERT_EQ(stack.StackedPaints() + stack.Wide->Paints + stack.Wide->Captures, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Stacks, StackedPaintCount, testing::Values(10, 40, 200));

}  // namespace
