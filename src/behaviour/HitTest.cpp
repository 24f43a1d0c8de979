#include <halvane/core/Halvane.h>

// Every comparison includes the edge, so the column X = Right and the row Y = Bottom, one pixel
// beyond the rectangle, still count as over: a release there clicks.
bool THalvane::OverControl(int x, int y) {
  TRect rect = GetClientRect();
  if (FAllowFocus) UpdateRectSize(rect, -FFocusWidth);
  return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

bool THalvane::OverControl(const TPoint& p) { return OverControl(p.X, p.Y); }
