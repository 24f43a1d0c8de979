/*
 * Sets up a new frame as an opaque container, 320 by 240.
 */
#include <halvane/controls/Frame.h>

TFrame::TFrame(TComponent* owner) : TWinControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque);
  SetControlStyle(style);
  SetBounds(0, 0, 320, 240);
}
