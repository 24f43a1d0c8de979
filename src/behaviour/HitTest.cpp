#include <halvane/core/Halvane.h>

// Every comparison includes the edge, so the column X = Right and the row Y = Bottom, one pixel
// beyond the rectangle, still count as over: a release there clicks.
bool THalvane::OverControl(int X, int Y) {
  TRect rect = GetClientRect();
  if (FAllowFocus) UpdateRectSize(rect, -FFocusWidth);
  return rect.Left <= X && X <= rect.Right && rect.Top <= Y && Y <= rect.Bottom;
}

bool THalvane::OverControl(const TPoint& P) { return OverControl(P.X, P.Y); }
