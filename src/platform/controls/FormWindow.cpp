/*
 * Turns a form's border, constraint, icon and position settings into plain sizes, flags and
 * coordinates. WindowSizeLimits chooses between the constraints and the present client size, and
 * ClampSize can then hold a requested size within the result. Nothing here keeps state or changes
 * the form.
 */
#include "platform/controls/FormWindow.h"

#include <algorithm>
#include <cstdint>

namespace {

int Clamp(int value, int minimum, int maximum) {
  // The minimum is applied last, so it wins over a smaller maximum: value 90 with minimum 100 and
  // maximum 80 goes to 80, then to 100.
  if (maximum > 0) value = std::min(value, maximum);
  return std::max(value, minimum);
}

}  // namespace

bool SizeableBorder(TFormBorderStyle style) { return style == bsSizeable || style == bsSizeToolWin; }

TWindowSizeLimits ConstraintLimits(const TSizeConstraints& constraints) {
  TWindowSizeLimits limits{std::max(0, constraints.MinWidth), std::max(0, constraints.MinHeight),
                           std::max(0, constraints.MaxWidth), std::max(0, constraints.MaxHeight)};
  // Only a maximum that is set gets raised; raising a 0 would turn no limit into a limit.
  if (limits.MaxWidth > 0) limits.MaxWidth = std::max(limits.MaxWidth, limits.MinWidth);
  if (limits.MaxHeight > 0) limits.MaxHeight = std::max(limits.MaxHeight, limits.MinHeight);
  return limits;
}

TWindowSizeLimits WindowSizeLimits(const TForm& form) {
  if (SizeableBorder(form.BorderStyle()) || form.WindowState() == wsMaximized)
    return ConstraintLimits(form.Constraints());
  // A window has at least one pixel each way, as the screens make it.
  const int width = std::max(1, form.ClientWidth());
  const int height = std::max(1, form.ClientHeight());
  return {width, height, width, height};
}

TPoint ClampSize(const TWindowSizeLimits& limits, int width, int height) {
  return {Clamp(width, limits.MinWidth, limits.MaxWidth), Clamp(height, limits.MinHeight, limits.MaxHeight)};
}

TWindowButtons WindowButtons(const TForm& form) {
  const TFormBorderStyle style = form.BorderStyle();
  const bool framed = style == bsSingle || style == bsSizeable;
  const TBorderIcons icons = form.BorderIcons();
  const bool menu = icons.Contains(biSystemMenu);
  return {framed && menu && icons.Contains(biMinimize), framed && menu && icons.Contains(biMaximize)};
}

bool CentredPosition(TPosition position) {
  switch (position) {
    case poScreenCenter:
    case poDesktopCenter:
    case poMainFormCenter:
    case poOwnerFormCenter:
    case poWorkAreaCenter:
      return true;
    default:
      return false;
  }
}

TPoint CentredIn(const TRect& area, int width, int height) {
  // A window larger than the area gets a negative offset, which the last line brings back to the
  // edge: 800 wide in an area from 0 to 600 gives -100, then 0.
  const int64_t left = area.Left + (int64_t{area.Width()} - width) / 2;
  const int64_t top = area.Top + (int64_t{area.Height()} - height) / 2;
  return {static_cast<int>(std::max<int64_t>(left, area.Left)), static_cast<int>(std::max<int64_t>(top, area.Top))};
}
