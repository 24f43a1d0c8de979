#pragma once

#include <halvane/controls/Form.h>

// What a form's window settings ask of its window, as the class library derives it from them;
// each screen says it in its window system's terms.

// The client sizes the window may take; 0: no limit.
struct TWindowSizeLimits {
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;
  int MaxHeight = 0;
  bool operator==(const TWindowSizeLimits&) const = default;
};

// Only the sizeable borders have a frame to drag, so only they let the user resize the window.
bool SizeableBorder(TFormBorderStyle style);

// The constraints, with a minimum above its maximum taking the maximum along as the class
// library's constraints do.
TWindowSizeLimits ConstraintLimits(const TSizeConstraints& constraints);

// The limits of the window: its present size where the border does not let the user resize it,
// else its constraints. A maximised window takes the screen's size, so only the constraints
// hold it then, whatever its border.
TWindowSizeLimits WindowSizeLimits(const TForm& form);

// A size held within the limits.
TPoint ClampSize(const TWindowSizeLimits& limits, int width, int height);

// The buttons of the title bar that shrink or grow the window: they need the system menu, and
// dialogs, tool windows and borderless windows have neither.
struct TWindowButtons {
  bool Minimize = false;
  bool Maximize = false;
};
TWindowButtons WindowButtons(const TForm& form);

// The positions that centre the window; with no main or owner form here, these centre it on the
// screen too.
bool CentredPosition(TPosition position);
// Where a window of this size is centred in the area, its top-left corner kept inside.
TPoint CentredIn(const TRect& area, int width, int height);
