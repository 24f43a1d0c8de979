/*
 * Turns the presses, releases and drag steps that a form routes to a control into its events, and
 * keeps a caption in step with the name. A press arms a click and the release spends it. BeginDrag
 * hands over to the paint host, which calls back through DoStartDrag, DragOver, DragDrop and
 * DoEndDrag.
 */
#include <halvane/controls/Control.h>
#include <halvane/controls/PaintHost.h>

// Events are the last thing each of these does: a handler may destroy the control.

void TControl::SetName(const AnsiString& value) {
  // Compared before the rename, while Name() is still the old one: a caption "Button1" on Button1
  // follows to "OkButton", a caption "Save" stays.
  const bool captionFollows = FControlStyle.Contains(csSetCaption) && !Loading() &&
                              (Owner() == nullptr || !Owner()->Loading()) && GetText() == Name();
  TComponent::SetName(value);
  if (captionFollows) SetText(value);
}

void TControl::HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // A double press disarms, so its release gives no second click.
  if (button == mbLeft)
    FClickArmed = FControlStyle.Contains(csClickEvents) && !shift.Contains(ssDouble);
  MouseDown(button, shift, x, y);
}

void TControl::HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && FClickArmed) {
    // Cleared before Click, whose handler may run further input or destroy the control.
    FClickArmed = false;
    if (GetClientRect().Contains(x, y)) {
      const TAliveGuard guard = Guard();
      Click();
      if (!guard.Alive()) return;
    }
  }
  MouseUp(button, shift, x, y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::BeginDrag(bool immediate, int threshold) {
  if (!Showing()) return;
  // Set first, since StartDrag may run the OnStartDrag handler before it returns.
  FDragging = true;
  PaintHost()->StartDrag(*this, immediate, threshold < 0 ? 5 : threshold);
}

bool TControl::Dragging() const {
  const TPaintHost* host = PaintHost();
  // Also true while the drag still waits for the pointer to move far enough.
  return FDragging && host && host->DragActive();
}

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  // A control accepts drops only where the application said how to take them.
  accept = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
  if (OnDragDrop) OnDragDrop(this, source, x, y);
}

void TControl::DoEndDrag(TObject* target, int x, int y) {
  // Cleared first, so Dragging() is already false inside the handler.
  FDragging = false;
  if (OnEndDrag) OnEndDrag(this, target, x, y);
}

void TControl::DoStartDrag(TDragObject*& dragObject) {
  if (OnStartDrag) OnStartDrag(this, dragObject);
}
