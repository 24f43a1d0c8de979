#include "behaviour/ButtonRules.h"
#include "core/PictureInputs.h"

// The inherited handlers fire the application's OnMouseDown, OnMouseMove and OnMouseUp, which
// may destroy the control; the control's own handling follows only if it is still alive.

void THalvane::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TAliveGuard alive = Guard();
  TGraphicControl::MouseDown(button, shift, x, y);
  if (!alive.Alive()) return;

  if (button == mbLeft && shift.Contains(ssCtrl)) {
    BeginDrag(true, 0);
    return;
  }
  if (button != mbLeft || !OverControl(x, y)) return;
  const TPressRule& rule = PressRule(*this);
  if (!rule.StartsTracking) return;

  const TPictureInputs before = PictureInputs();
  FTracking = true;
  // A panel is drawn as its State throughout the press, whatever an earlier press left here.
  FDrawDown = rule.DrawsPressed ? stDown : FState;
  if (PictureInputs() != before) InternalRepaint();
}

void THalvane::MouseMove(TShiftState shift, int x, int y) {
  const TAliveGuard alive = Guard();
  TGraphicControl::MouseMove(shift, x, y);
  if (!alive.Alive()) return;

  if (!FTracking || !PressRule(*this).FollowsPointer) return;
  const TPictureInputs before = PictureInputs();
  FDrawDown = OverControl(x, y) ? stDown : stUp;
  if (PictureInputs() != before) InternalRepaint();
}

// The release of any button ends the press, whichever button began it.
void THalvane::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TAliveGuard alive = Guard();
  TGraphicControl::MouseUp(button, shift, x, y);
  if (!alive.Alive()) return;

  if (!FTracking) return;
  const TPictureInputs before = PictureInputs();
  FTracking = false;
  const bool over = OverControl(x, y);
  const TPressRule& rule = PressRule(*this);
  FState = over ? rule.ReleasedOver : rule.ReleasedOutside;

  if (over && rule.Clicks) {
    UpdateExclusive();
    if (OnClick || FLook != loPanel) {
      InternalRepaint();
      Click();
      return;
    }
  }
  // A press that ends without a click repaints only when the picture it leaves would differ: a
  // down group member released away from it after being drawn up, a release that no move
  // preceded, a control disabled during the press, or a button whose State, and so its fill,
  // changed.
  if (PictureInputs() != before) InternalRepaint();
}
