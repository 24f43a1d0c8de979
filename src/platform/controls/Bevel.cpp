#include <halvane/controls/Bevel.h>

#include <halvane/graphics/Color.h>

namespace {

// The two sides of a rectangle's outline: top and left in the first colour, right and bottom
// in the second, the corners as a polyline from bottom-left over top-left to top-right draws
// them.
void BevelRect(TCanvas& canvas, const TRect& r, TColor first, TColor second) {
  canvas.Pen().SetColor(first);
  canvas.MoveTo(r.Left, r.Bottom);
  canvas.LineTo(r.Left, r.Top);
  canvas.LineTo(r.Right, r.Top);
  canvas.Pen().SetColor(second);
  canvas.MoveTo(r.Right, r.Top);
  canvas.LineTo(r.Right, r.Bottom);
  canvas.LineTo(r.Left, r.Bottom);
}

void BevelLine(TCanvas& canvas, TColor color, int x1, int y1, int x2, int y2) {
  canvas.Pen().SetColor(color);
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csReplicatable);
  SetControlStyle(style);
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape value) { SetAndInvalidate(FShape, value); }
void TBevel::SetStyle(TBevelStyle value) { SetAndInvalidate(FStyle, value); }

void TBevel::Paint() {
  TCanvas& canvas = Canvas();
  const TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width(), h = Height();
  switch (FShape) {
    case bsBox:
      BevelRect(canvas, Rect(0, 0, w - 1, h - 1), first, second);
      break;
    case bsFrame:
      // Two rectangles one pixel apart, the lower-right one in the opposite colours, make a
      // groove (lowered) or a ridge (raised).
      BevelRect(canvas, Rect(1, 1, w - 1, h - 1), second, second);
      BevelRect(canvas, Rect(0, 0, w - 2, h - 2), first, first);
      break;
    case bsTopLine:
      BevelLine(canvas, first, 0, 0, w, 0);
      BevelLine(canvas, second, 0, 1, w, 1);
      break;
    case bsBottomLine:
      BevelLine(canvas, first, 0, h - 2, w, h - 2);
      BevelLine(canvas, second, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      BevelLine(canvas, first, 0, 0, 0, h);
      BevelLine(canvas, second, 1, 0, 1, h);
      break;
    case bsRightLine:
      BevelLine(canvas, first, w - 2, 0, w - 2, h);
      BevelLine(canvas, second, w - 1, 0, w - 1, h);
      break;
    case bsSpacer:
      break;
  }
}
