#include <halvane/core/Halvane.h>

namespace {

// Only the hover frame and the glyph's hover cell depend on HasFocus.
bool HoverShows(bool allowFocus, THalvaneBitmapNumber bitmapNumber) {
  return allowFocus || bitmapNumber == bn4;
}

}  // namespace

void THalvane::CMMouseEnter(TMessage&) {
  if (OnMouseEnter) {
    const TAliveGuard alive = Guard();
    OnMouseEnter(this);
    if (!alive.Alive()) return;
  }
  FHasFocus = true;
  if (HoverShows(FAllowFocus, FBitmapNumber)) InternalRepaint();
}

void THalvane::CMMouseLeave(TMessage&) {
  FHasFocus = false;
  if (HoverShows(FAllowFocus, FBitmapNumber)) InternalRepaint();
  if (OnMouseLeave) OnMouseLeave(this);
}
