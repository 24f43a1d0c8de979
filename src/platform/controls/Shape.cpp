#include <halvane/controls/Shape.h>

#include <algorithm>
#include <cmath>

namespace {

// The pixels of one row that a rectangle with elliptic corners covers: those whose centres lie
// inside. Corner radii of half the sides give an ellipse, 0 a plain rectangle.
struct TSpan {
  int From = 0;
  int To = 0;  // exclusive
  bool Empty() const { return To <= From; }
};

TSpan RowSpan(double left, double top, double right, double bottom, double rx, double ry, int row) {
  const double y = row + 0.5;
  if (right <= left || bottom <= top || y < top || y >= bottom) return {};
  double inset = 0;
  if (rx > 0 && ry > 0) {
    const double dy = y < top + ry ? top + ry - y : y > bottom - ry ? y - (bottom - ry) : 0;
    if (dy >= ry) return {};
    inset = rx - rx * std::sqrt(1 - (dy / ry) * (dy / ry));
  }
  const int from = static_cast<int>(std::ceil(left + inset - 0.5));
  const int to = static_cast<int>(std::floor(right - inset - 0.5)) + 1;
  return {from, to};
}

}  // namespace

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csReplicatable);
  SetControlStyle(style);
  SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType value) { SetAndInvalidate(FShape, value); }
void TShape::SetBrushColor(TColor value) {
  FBrushStyle = bsSolid;
  SetAndInvalidate(FBrushColor, value);
}
void TShape::SetBrushStyle(TBrushStyle value) { SetAndInvalidate(FBrushStyle, value); }
void TShape::SetPenColor(TColor value) { SetAndInvalidate(FPenColor, value); }
void TShape::SetPenWidth(int value) { SetAndInvalidate(FPenWidth, std::clamp(value, 0, 10000)); }
void TShape::SetPenStyle(TPenStyle value) { SetAndInvalidate(FPenStyle, value); }

void TShape::Paint() {
  // The figure's box, as the class library computes it: half the pen inside the control, the
  // square kinds at the smaller side, centred.
  const int pen = FPenStyle == psClear ? 0 : FPenWidth;
  int x = pen / 2, y = x;
  int w = Width() - pen + 1, h = Height() - pen + 1;
  if (pen == 0) {
    --w;
    --h;
  }
  const int side = std::min(w, h);
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
    x += (w - side) / 2;
    y += (h - side) / 2;
    w = h = side;
  }
  // The pen is centred on the box's edge: the figure covers the box widened by half the pen,
  // and the fill is what lies inside the pen.
  const double left = x - pen / 2, top = y - pen / 2;
  const double right = x + w - 1 + pen - pen / 2 + (pen == 0 ? 1 : 0);
  const double bottom = y + h - 1 + pen - pen / 2 + (pen == 0 ? 1 : 0);
  double rx = 0, ry = 0;
  if (FShape == stRoundRect || FShape == stRoundSquare) rx = ry = side / 8.0 + pen / 2.0;
  if (FShape == stEllipse || FShape == stCircle) {
    rx = (right - left) / 2;
    ry = (bottom - top) / 2;
  }
  TCanvas& canvas = Canvas();
  for (int row = static_cast<int>(std::floor(top)); row < static_cast<int>(std::ceil(bottom)); ++row) {
    const TSpan outer = RowSpan(left, top, right, bottom, rx, ry, row);
    if (outer.Empty()) continue;
    const TSpan inner = RowSpan(left + pen, top + pen, right - pen, bottom - pen, std::max(0.0, rx - pen),
                                std::max(0.0, ry - pen), row);
    if (FBrushStyle != bsClear && !inner.Empty()) {
      canvas.Brush().SetColor(FBrushColor);
      canvas.FillRect(Rect(inner.From, row, inner.To, row + 1));
    }
    if (pen == 0) continue;
    canvas.Brush().SetColor(FPenColor);
    if (inner.Empty()) {
      canvas.FillRect(Rect(outer.From, row, outer.To, row + 1));
    } else {
      canvas.FillRect(Rect(outer.From, row, inner.From, row + 1));
      canvas.FillRect(Rect(inner.To, row, outer.To, row + 1));
    }
  }
}
