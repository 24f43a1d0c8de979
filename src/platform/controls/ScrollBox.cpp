/*
 * A container that scrolls by moving its children. Each bar's Position says where the view should
 * stand, and FScrolled how far the children have been moved already. UpdateScrollBars settles the
 * ranges, which bars show and the positions, then moves the children by the difference. Changes of
 * position, range, bar visibility and alignment lead there, but it does nothing while loading, so
 * Loaded runs it once the children are in place.
 */
#include <halvane/controls/ScrollBox.h>

#include <algorithm>

#include <halvane/graphics/Color.h>
#include "platform/controls/ScrollBarLook.h"
#include "platform/controls/WindowEdge.h"

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque);
  SetControlStyle(style);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderSingle(bool value) {
  if (value == FBorderSingle) return;
  FBorderSingle = value;
  Invalidate();
  // The edge changes the client area; AlignControls lays the children out again and then updates
  // the bars.
  AlignControls();
}

void TScrollBox::SetAutoScroll(bool value) {
  if (value == FAutoScroll) return;
  FAutoScroll = value;
  UpdateScrollBars();
}

void TScrollBox::SetPosition(bool vertical, int value) {
  TScrollBoxBar& bar = vertical ? FVert : FHorz;
  // Only the lower end is held here; UpdateScrollBars holds the upper one, once it knows the range
  // and the client size.
  bar.Position = std::max(0, value);
  // While reading, the children that follow are stored where they stand at this position.
  if (Loading()) {
    (vertical ? FScrolled.Y : FScrolled.X) = bar.Position;
    // With FScrolled already matching, the update in Loaded does not move the children a second
    // time for this position.
    return;
  }
  UpdateScrollBars();
}

void TScrollBox::ChangeScale(int multiplier, int divider) {
  // While reading, the children stand where the positions say and scale with them.
  if (Loading()) return TWinControl::ChangeScale(multiplier, divider);
  // The children are scaled from their unscrolled places, so that the scroll offset is not scaled
  // and rounded into each of them. Then the view returns to the scaled position: 40 at 120/96
  // becomes 50.
  const TPoint position{FHorz.Position, FVert.Position};
  SetPosition(false, 0);
  SetPosition(true, 0);
  TWinControl::ChangeScale(multiplier, divider);
  SetPosition(false, MulDiv(position.X, multiplier, divider));
  SetPosition(true, MulDiv(position.Y, multiplier, divider));
}

void TScrollBox::SetRange(bool vertical, int value) {
  (vertical ? FVert : FHorz).Range = std::max(0, value);
  // With FAutoScroll on, this update replaces the value just set by the reach of the children.
  UpdateScrollBars();
}

void TScrollBox::SetIncrement(bool vertical, int value) { (vertical ? FVert : FHorz).Increment = std::clamp(value, 1, 32767); }

void TScrollBox::SetBarVisible(bool vertical, bool value) {
  (vertical ? FVert : FHorz).Visible = value;
  UpdateScrollBars();
}

TRect TScrollBox::InsideEdge() const { return FBorderSingle ? InsetEdge(*this) : Rect(0, 0, Width(), Height()); }

TRect TScrollBox::ClientBounds() const {
  TRect client = InsideEdge();
  // Shown is what the last UpdateScrollBars decided, unlike Visible, which only allows a bar to
  // show.
  if (FVert.Shown) client.Right = std::max(client.Left, client.Right - ScrollBarSize);
  if (FHorz.Shown) client.Bottom = std::max(client.Top, client.Bottom - ScrollBarSize);
  return client;
}

// As the class library reckons the range: children aligned across the axis fill the client area
// and do not count.
int TScrollBox::ChildrenReach(bool vertical) const {
  int64_t reach = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl& child = *Controls(i);
    if (!child.Visible()) continue;
    const TAlign align = child.Align();
    if (align != alNone && align != (vertical ? alTop : alLeft)) continue;
    const int64_t end = vertical ? int64_t{child.Top()} + child.Height() : int64_t{child.Left()} + child.Width();
    // Children stand shifted by the scroll, so it is added back: a top of -30, a height of 100 and
    // a scroll of 50 reach 120.
    reach = std::max(reach, end + (vertical ? FScrolled.Y : FScrolled.X));
  }
  return ClampToInt(reach);
}

void TScrollBox::UpdateScrollBars() {
  if (FUpdating || Loading()) return;
  // Turns away a call that comes back here, as through AlignControls, while the children are being
  // moved.
  FUpdating = true;
  if (FAutoScroll) {
    FHorz.Range = ChildrenReach(false);
    FVert.Range = ChildrenReach(true);
  }
  // A bar that shows takes room from the other axis, which may then need its bar too.
  const TRect inside = InsideEdge();
  bool horz = false, vert = false;
  // Inside 100 by 100, with ranges of 95 across and 150 down, the first pass shows only the
  // vertical bar. That leaves a width of 84, so the second pass shows the horizontal bar too.
  for (int pass = 0; pass < 3; ++pass) {
    const int width = inside.Width() - (vert ? ScrollBarSize : 0);
    const int height = inside.Height() - (horz ? ScrollBarSize : 0);
    horz = FHorz.Visible && FHorz.Range > width;
    vert = FVert.Visible && FVert.Range > height;
  }
  const bool changed = horz != FHorz.Shown || vert != FVert.Shown;
  FHorz.Shown = horz;
  FVert.Shown = vert;
  // ClientBounds reads the Shown flags, so it must be asked after they are set.
  const TRect client = ClientBounds();
  FHorz.Position = horz ? std::clamp(FHorz.Position, 0, std::max(0, FHorz.Range - client.Width())) : 0;
  FVert.Position = vert ? std::clamp(FVert.Position, 0, std::max(0, FVert.Range - client.Height())) : 0;
  // Going from 20 to 50 gives -30: the children move against the scroll.
  const int dx = FScrolled.X - FHorz.Position, dy = FScrolled.Y - FVert.Position;
  FScrolled = {FHorz.Position, FVert.Position};
  if (changed || dx != 0 || dy != 0) Invalidate();
  ScrollBy(dx, dy);
  FUpdating = false;
  // The base method is called because this class's own would run the update again.
  if (changed) TWinControl::AlignControls();
}

void TScrollBox::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl& child = *Controls(i);
    child.SetBounds(ClampToInt(int64_t{child.Left()} + dx), ClampToInt(int64_t{child.Top()} + dy), child.Width(),
                    child.Height());
  }
}

void TScrollBox::AlignControls() {
  TWinControl::AlignControls();
  UpdateScrollBars();
}

void TScrollBox::Loaded() {
  TWinControl::Loaded();
  UpdateScrollBars();
}

TRect TScrollBox::BarRect(bool vertical) const {
  const TRect client = ClientRect();
  // InsideEdge is in window coordinates and is shifted here into those of the client area. With no
  // border, a width of 185 and the vertical bar shown, the client area ends at 169 and the bar
  // takes 169 to 185.
  const TRect inside = InsideEdge().Offset(-ClientBounds().Left, -ClientBounds().Top);
  if (vertical) return FVert.Shown ? Rect(client.Right, client.Top, inside.Right, client.Bottom) : TRect{};
  return FHorz.Shown ? Rect(client.Left, client.Bottom, client.Right, inside.Bottom) : TRect{};
}

void TScrollBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  for (bool vertical : {true, false}) {
    const TRect bar = BarRect(vertical);
    if (button != mbLeft || !bar.Contains(x, y)) continue;
    const TScrollBoxBar& state = vertical ? FVert : FHorz;
    // The page must be the one PaintBackground passes, or the parts found here would not match
    // those drawn.
    const int page = vertical ? ClientRect().Height() : ClientRect().Width();
    const TScrollBarParts parts = ScrollBarParts(bar, vertical, state.Position, state.Range, page);
    const int along = vertical ? y : x;
    const TRect& thumb = parts.Thumb;
    int step = 0;
    if (parts.First.Contains(x, y)) step = -state.Increment;
    else if (parts.Last.Contains(x, y)) step = state.Increment;
    else if (parts.Track.Contains(x, y) && !thumb.IsEmpty() && !thumb.Contains(x, y))
      step = along < (vertical ? thumb.Top : thumb.Left) ? -page : page;
    // A step past either end is cut back by SetPosition and the update it runs.
    if (step != 0) SetPosition(vertical, ClampToInt(int64_t{state.Position} + step));
  }
  TWinControl::MouseDown(button, shift, x, y);
}

void TScrollBox::PaintBackground(TCanvas& canvas, const TRect& area) {
  TWinControl::PaintBackground(canvas, area);
  TRect rect = WindowArea();
  if (FBorderSingle) DrawWindowEdge(canvas, rect);
  const TRect client = ClientRect();
  if (FVert.Shown) DrawScrollBar(canvas, BarRect(true), true, FVert.Position, FVert.Range, client.Height());
  if (FHorz.Shown) DrawScrollBar(canvas, BarRect(false), false, FHorz.Position, FHorz.Range, client.Width());
  // The square where the two bars meet belongs to neither, so it is filled here.
  if (FVert.Shown && FHorz.Shown) {
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Rect(client.Right, client.Bottom, rect.Right, rect.Bottom));
  }
}
