#pragma once

#include <halvane/controls/WinControl.h>

// One scroll bar of a scroll box: how far the box is scrolled, how far its contents reach, and
// whether the bar may show at all.
struct TScrollBoxBar {
  // Pixels scrolled from the contents' start; the children stand that much further back.
  int Position = 0;
  // The contents' extent along the bar; with AutoScroll the children's reach.
  int Range = 0;
  // False keeps the bar hidden (and the box unscrolled) whatever the range.
  bool Visible = true;
  // Pixels an arrow scrolls by.
  int Increment = 8;
  // Whether the bar shows now: it is Visible and the range is more than the client area holds.
  bool Shown = false;
};

// A container with a sunken edge (BorderStyle bsSingle, the default) or none, and a classic
// scroll bar on the right and at the bottom when its contents reach beyond it; edge and bars lie
// outside its client area. With AutoScroll (the default) the ranges are the reach of its
// children (their far edges plus the position); scrolling moves the children, as in the class
// library, so that a form file stores them where they stand.
class TScrollBox : public TWinControl {
 public:
  // A scroll box of 185 x 41 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TScrollBox(TComponent* owner);
  // "TScrollBox", the name form files give the class.
  const char* ClassName() const override { return "TScrollBox"; }

  //@{
  // True for BorderStyle bsSingle (the default), false for bsNone.
  bool BorderSingle() const { return FBorderSingle; }
  void SetBorderSingle(bool value);
  //@}
  //@{
  // Whether the ranges follow the children (default true).
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value);
  //@}
  //@{
  // The horizontal (bottom) and vertical (right) bars; a position is kept within the range
  // less the client area, and 0 while the bar does not show.
  const TScrollBoxBar& HorzScrollBar() const { return FHorz; }
  const TScrollBoxBar& VertScrollBar() const { return FVert; }
  void SetPosition(bool vertical, int value);
  void SetRange(bool vertical, int value);
  void SetBarVisible(bool vertical, bool value);
  // Kept within 1 to 32767, as the class library keeps it.
  void SetIncrement(bool vertical, int value);
  //@}
  // Works out which bars show and keeps the positions in range, scrolling the children by any
  // change; run when the box, its children or a setting change.
  void UpdateScrollBars();

  // Fills with Color, then draws the sunken edge of two rings when BorderSingle and the bars
  // that show.
  void PaintBackground(TCanvas& canvas, const TRect& area) override;
  // Inside the sunken edge when BorderSingle, less the bars that show.
  TRect ClientBounds() const override;
  // Aligns the children, then works out the bars again: a child moved, came or went.
  void AlignControls() override;
  // Works out the bars once the box and its children are read.
  void Loaded() override;
  // Scales the box, its positions and ranges among its lengths, and its children; outside
  // loading the children are scaled from the contents' start, so that the scaled positions
  // scroll them back into place.
  void ChangeScale(int multiplier, int divider) override;

 protected:
  // A left press on a bar scrolls as the classic bar does: an arrow by Increment pixels, the
  // track on either side of the thumb by a client area's length.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  // Where a bar lies in client coordinates (empty when it does not show).
  TRect BarRect(bool vertical) const;
  TRect InsideEdge() const;
  // The children's reach along one axis, measured from the contents' start.
  int ChildrenReach(bool vertical) const;
  // Moves every child by (dx, dy), as scrolling does.
  void ScrollBy(int dx, int dy);

  bool FBorderSingle = true;
  bool FAutoScroll = true;
  bool FUpdating = false;
  TScrollBoxBar FHorz;
  TScrollBoxBar FVert;
  // The positions the children stand at now.
  TPoint FScrolled;
};
