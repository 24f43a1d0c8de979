#include "core/PictureInputs.h"

void THalvane::CMMouseEnter(TMessage&) {
  if (OnMouseEnter) {
    const TAliveGuard alive = Guard();
    OnMouseEnter(this);
    if (!alive.Alive()) return;
  }
  const TPictureInputs before = PictureInputs();
  FHasFocus = true;
  if (PictureInputs() != before) InternalRepaint();
}

void THalvane::CMMouseLeave(TMessage&) {
  const TPictureInputs before = PictureInputs();
  FHasFocus = false;
  if (PictureInputs() != before) InternalRepaint();
  if (OnMouseLeave) OnMouseLeave(this);
}
