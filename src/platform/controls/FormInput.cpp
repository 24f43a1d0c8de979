#include "platform/controls/FormInput.h"

#include "platform/controls/FormGeometry.h"

void TForm::TInput::Track(int x, int y) {
  FPos = {x, y};
  FInside = Rect(0, 0, FForm.ClientWidth(), FForm.ClientHeight()).Contains(x, y);
}

TControl* TForm::TInput::ControlAtPointer() const {
  if (!FInside) return nullptr;
  TWinControl* container = &FForm;
  TPoint point = FPos;
  for (;;) {
    TControl* child = container->ControlAtPos(point, false);
    if (child == nullptr) return container;
    if (!child->IsWindowed()) return child;
    const TRect client = child->ClientBounds();
    point = {ClampToInt(int64_t{point.X} - child->Left() - client.Left),
             ClampToInt(int64_t{point.Y} - child->Top() - client.Top)};
    // A border outside the client area (an edge, scroll bars) is the container's own: the
    // children, clipped to the client area, do not show there.
    if (!child->ClientRect().Contains(point.X, point.Y)) return child;
    container = static_cast<TWinControl*>(child);
  }
}

TPoint TForm::TInput::ToClient(const TControl& control) const {
  const TFormPlace place = PlaceOnForm(control, FForm);
  return {ClampToInt(int64_t{FPos.X} - place.ClientOrigin.X), ClampToInt(int64_t{FPos.Y} - place.ClientOrigin.Y)};
}

TControl* TForm::TInput::CaptureOnForm() {
  TControl* capture = FCapture.Get();
  // A control taken off the form while it held the pointer loses the capture.
  if (capture != nullptr && !PlaceOnForm(*capture, FForm).OnForm) {
    FCapture.Set(nullptr);
    return nullptr;
  }
  return capture;
}

TShiftState TForm::TInput::WithButtons(TShiftState shift) const {
  shift.Exclude(ssLeft).Exclude(ssRight).Exclude(ssMiddle);
  if (FHeld.Contains(mbLeft)) shift.Include(ssLeft);
  if (FHeld.Contains(mbRight)) shift.Include(ssRight);
  if (FHeld.Contains(mbMiddle)) shift.Include(ssMiddle);
  return shift;
}

// The control under the pointer is told when the pointer enters or leaves it, also while
// another control holds the capture; the one left hears of it before the one entered.
void TForm::TInput::UpdateHover() {
  if (FDragPhase == TDragPhase::Active) return;
  TControl* now = ControlAtPointer();
  TControl* old = FHover.Get();
  if (now == old) return;
  TRef entered;
  entered.Set(now);
  FHover.Set(now);
  const TAliveGuard formGuard = FForm.Guard();
  if (old != nullptr) {
    old->Perform(CM_MOUSELEAVE);
    if (!formGuard.Alive()) return;
  }
  if (TControl* control = entered.Get()) control->Perform(CM_MOUSEENTER);
}

void TForm::TInput::MouseMove(int x, int y, TShiftState shift) {
  Track(x, y);
  const TAliveGuard formGuard = FForm.Guard();
  if (DragMove() || !formGuard.Alive()) return;
  TControl* target = CaptureOnForm();
  if (target == nullptr) target = ControlAtPointer();
  if (target != nullptr) {
    const TPoint point = ToClient(*target);
    target->HandleMouseMove(WithButtons(shift), point.X, point.Y);
    if (!formGuard.Alive()) return;
  }
  UpdateHover();
}

void TForm::TInput::MouseDown(TMouseButton button, int x, int y, TShiftState shift) {
  Track(x, y);
  if (FDragPhase == TDragPhase::Active) return;
  const TAliveGuard formGuard = FForm.Guard();
  FHeld.Include(button);
  TControl* target = CaptureOnForm();
  if (target == nullptr) {
    target = ControlAtPointer();
    if (target != nullptr && target->ControlStyle().Contains(csCaptureMouse)) FCapture.Set(target);
  }
  if (target != nullptr) {
    // A control that does not take double clicks sees the second press as a plain one.
    if (!target->ControlStyle().Contains(csDoubleClicks)) shift.Exclude(ssDouble);
    const TPoint point = ToClient(*target);
    if (button == mbLeft && target->DragMode() == dmAutomatic)
      target->BeginDrag(true);
    else
      target->HandleMouseDown(button, WithButtons(shift), point.X, point.Y);
    if (!formGuard.Alive()) return;
  }
  UpdateHover();
}

void TForm::TInput::MouseUp(TMouseButton button, int x, int y, TShiftState shift) {
  Track(x, y);
  const TAliveGuard formGuard = FForm.Guard();
  FHeld.Exclude(button);
  if (FDragPhase == TDragPhase::Active) {
    EndDrag();
    if (!formGuard.Alive()) return;
    UpdateHover();
    return;
  }
  // Released before the pointer went far enough: the drag ends with no target, and the
  // release is an ordinary one.
  if (FDragPhase == TDragPhase::Pending) {
    EndDrag();
    if (!formGuard.Alive()) return;
  }
  TControl* target = CaptureOnForm();
  if (target == nullptr) target = ControlAtPointer();
  if (FHeld.Empty()) FCapture.Set(nullptr);
  if (target != nullptr) {
    const TPoint point = ToClient(*target);
    target->HandleMouseUp(button, WithButtons(shift), point.X, point.Y);
    if (!formGuard.Alive()) return;
  }
  UpdateHover();
}

void TForm::TInput::MouseLeave() {
  FInside = false;
  if (FDragPhase == TDragPhase::Active) {
    DragTo();
    return;
  }
  UpdateHover();
}

// A drag under way ends as a release where nobody accepts would, so that its source hears the
// end of it.
void TForm::TInput::Reset() {
  FCapture.Set(nullptr);
  FHover.Set(nullptr);
  FHeld = {};
  FInside = false;
  if (FDragPhase != TDragPhase::None) {
    FDragAccepted = false;
    EndDrag();
  }
}
