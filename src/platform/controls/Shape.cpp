#include <halvane/controls/Shape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/controls/StrokePatterns.h"
#include "platform/controls/SurfaceRows.h"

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

struct TShapeInk {
  TBrushStyle BrushStyle;
  TPixel Brush;
  TPenStyle PenStyle;
  TPixel Pen;
  TPoint Grid;  // the shape's place in its parent, where the hatch's grid starts
};

void FillRow(TSurfaceRows& plotter, int row, TSpan span, const TShapeInk& ink) {
  if (ink.BrushStyle == bsClear) return;
  if (ink.BrushStyle == bsSolid) {
    plotter.Fill(row, span.From, span.To, ink.Brush);
    return;
  }
  // The hatch lies on the parent window's grid, so that shapes side by side continue it.
  for (int px = span.From; px < span.To; ++px)
    if (HatchCovers(ink.BrushStyle, ink.Grid.X + px, ink.Grid.Y + row)) plotter.Fill(row, px, px + 1, ink.Brush);
}

// The outline is one path anticlockwise from its top right corner, as the class library draws a
// rectangle: its pixels in the order of their angle about the figure's centre from that corner.
// The gaps show the brush colour behind a solid brush and what lies beneath any other.
void DrawDashes(TSurfaceRows& plotter, const std::vector<TPoint>& ring, double left, double top, double right,
                double bottom, const TShapeInk& ink) {
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double start = std::atan2(cy - (top + 0.5), right - 0.5 - cx);
  const auto turn = [&](const TPoint& p) {
    double angle = std::atan2(cy - (p.Y + 0.5), p.X + 0.5 - cx) - start;
    while (angle < 0) angle += 2 * std::numbers::pi;
    return angle;
  };
  std::vector<std::pair<double, TPoint>> order;
  order.reserve(ring.size());
  for (const TPoint& p : ring) order.emplace_back(turn(p), p);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t step = 0; step < order.size(); ++step) {
    const TPoint p = order[step].second;
    if (DashDraws(ink.PenStyle, static_cast<int>(step % 24)))
      plotter.Fill(p.Y, p.X, p.X + 1, ink.Pen);
    else if (ink.BrushStyle == bsSolid)
      plotter.Fill(p.Y, p.X, p.X + 1, ink.Brush);
  }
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
  // A colour given to a clear brush means it should paint; a hatch keeps its lines.
  if (FBrushStyle == bsClear) FBrushStyle = bsSolid;
  SetAndInvalidate(FBrushColor, value);
}
void TShape::SetBrushStyle(TBrushStyle value) { SetAndInvalidate(FBrushStyle, value); }
void TShape::SetPenColor(TColor value) { SetAndInvalidate(FPenColor, value); }
void TShape::SetPenWidth(int value) { SetAndInvalidate(FPenWidth, std::clamp(value, 0, 10000)); }
void TShape::SetPenStyle(TPenStyle value) { SetAndInvalidate(FPenStyle, value); }

void TShape::Paint() {
  // The figure's box, as the class library computes it from Pen.Width whatever the style: half
  // the pen inside the control, the square kinds at the smaller side, centred.
  int x = FPenWidth / 2, y = x;
  int w = Width() - FPenWidth + 1, h = Height() - FPenWidth + 1;
  if (FPenWidth == 0) {
    --w;
    --h;
  }
  const int side = std::min(w, h);
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
    x += (w - side) / 2;
    y += (h - side) / 2;
    w = h = side;
  }
  // What the figure covers: a clear pen fills the box less its right and bottom pixels, an
  // inside-frame pen keeps to the box, any other is centred on the box's edge; a pen of width
  // 0 draws one pixel wide. The fill is what lies inside the pen.
  const int pen = FPenStyle == psClear ? 0 : std::max(FPenWidth, 1);
  double left = x, top = y, right = x + w - 1, bottom = y + h - 1;
  if (FPenStyle == psInsideFrame) {
    right += 1;
    bottom += 1;
  } else if (pen > 0) {
    left -= pen / 2;
    top -= pen / 2;
    right += pen - pen / 2;
    bottom += pen - pen / 2;
  }
  double rx = 0, ry = 0;
  if (FShape == stRoundRect || FShape == stRoundSquare) rx = ry = side / 8.0 + pen / 2.0;
  if (FShape == stEllipse || FShape == stCircle) {
    rx = (right - left) / 2;
    ry = (bottom - top) / 2;
  }
  TSurfaceRows plotter(Canvas());
  const TShapeInk ink{FBrushStyle, ColorToPixel(FBrushColor), FPenStyle, ColorToPixel(FPenColor), {Left(), Top()}};
  const bool dashed = IsDashed(FPenStyle, FPenWidth);
  std::vector<TPoint> ring;
  for (int row = static_cast<int>(std::floor(top)); row < static_cast<int>(std::ceil(bottom)); ++row) {
    const TSpan outer = RowSpan(left, top, right, bottom, rx, ry, row);
    if (outer.Empty()) continue;
    const TSpan inner = RowSpan(left + pen, top + pen, right - pen, bottom - pen, std::max(0.0, rx - pen),
                                std::max(0.0, ry - pen), row);
    if (!inner.Empty()) FillRow(plotter, row, inner, ink);
    if (pen == 0) continue;
    const TSpan sides[2] = {inner.Empty() ? outer : TSpan{outer.From, inner.From},
                            inner.Empty() ? TSpan{} : TSpan{inner.To, outer.To}};
    for (const TSpan& part : sides) {
      if (!dashed) {
        plotter.Fill(row, part.From, part.To, ink.Pen);
        continue;
      }
      for (int px = part.From; px < part.To; ++px) ring.push_back({px, row});
    }
  }
  if (dashed) DrawDashes(plotter, ring, left, top, right, bottom, ink);
}

