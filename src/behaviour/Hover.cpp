#include "core/PictureInputs.h"

void THalvane::CMMouseEnter(TMessage&) {
  if (OnMouseEnter) {
    const TAliveGuard alive = Guard();
    OnMouseEnter(this);
    if (!alive.Alive()) return;
  }
  // Only HasFocus changes, and it enters the picture inputs through the hover alone: comparing
  // that part is comparing them all, without building them twice at every crossing.
  const bool before = HoverShown();
  FHasFocus = true;
  if (HoverShown() != before) InternalRepaint();
}

void THalvane::CMMouseLeave(TMessage&) {
  const bool before = HoverShown();
  FHasFocus = false;
  if (HoverShown() != before) InternalRepaint();
  if (OnMouseLeave) OnMouseLeave(this);
}
