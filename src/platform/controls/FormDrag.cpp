#include <cstdint>
#include <cstdlib>

#include "platform/controls/FormInput.h"

namespace {

// How far the pointer moves with the button held before a drag that waits for it begins.
constexpr int DefaultDragThreshold = 5;

}  // namespace

TObject* TForm::TInput::DragSourceObject() const {
  if (FDragObject != nullptr) return FDragObject;
  return FDragSource.Get();
}

void TForm::TInput::ForgetDrag() {
  FDragPhase = TDragPhase::None;
  FDragSource.Set(nullptr);
  FDragTarget.Set(nullptr);
  FDragObject = nullptr;
  FDragAccepted = false;
}

// OnStartDrag fires at once, also for a drag that waits for the pointer to move; such a drag
// leaves the pointer to the normal routing until it moves far enough, and a release before that
// ends it with no target.
void TForm::TInput::StartDrag(TControl& source, bool immediate, int threshold) {
  if (FDragPhase != TDragPhase::None) return;
  FDragPhase = TDragPhase::Pending;
  FDragSource.Set(&source);
  FDragTarget.Set(nullptr);
  FDragObject = nullptr;
  FDragAccepted = false;
  FDragStart = FPos;
  FDragThreshold = threshold < 0 ? DefaultDragThreshold : threshold;
  const TAliveGuard formGuard = FForm.Guard();
  TDragObject* dragObject = nullptr;
  source.DoStartDrag(dragObject);
  if (!formGuard.Alive() || FDragPhase != TDragPhase::Pending) return;
  FDragObject = dragObject;
  if (DragSourceObject() == nullptr) {
    ForgetDrag();
    return;
  }
  if (immediate) BeginDragging();
}

bool TForm::TInput::DragMove() {
  if (FDragPhase == TDragPhase::None) return false;
  if (FDragPhase == TDragPhase::Pending) {
    if (FHeld.Empty()) {
      EndDrag();
      return false;
    }
    // In 64 bits: the pointer may have moved from one edge of int to the other.
    if (std::abs(int64_t{FPos.X} - FDragStart.X) < FDragThreshold &&
        std::abs(int64_t{FPos.Y} - FDragStart.Y) < FDragThreshold)
      return false;
    BeginDragging();
    return true;
  }
  DragTo();
  return true;
}

// From here on the drag has the pointer: the control that held the capture gets no more moves
// or the release.
void TForm::TInput::BeginDragging() {
  FDragPhase = TDragPhase::Active;
  FCapture.Set(nullptr);
  DragTo();
}

bool TForm::TInput::SendDragOver(TControl& target, TDragState state) {
  TObject* source = DragSourceObject();
  if (source == nullptr) return false;
  const TPoint point = ToClient(target);
  bool accept = false;
  target.DragOver(source, point.X, point.Y, state, accept);
  return accept;
}

void TForm::TInput::DragTo() {
  if (DragSourceObject() == nullptr) {
    ForgetDrag();
    return;
  }
  const TAliveGuard formGuard = FForm.Guard();
  TControl* target = ControlAtPointer();
  TControl* old = FDragTarget.Get();
  if (target != old) {
    TRef entered;
    entered.Set(target);
    FDragTarget.Set(target);
    FDragAccepted = false;
    if (old != nullptr) {
      SendDragOver(*old, dsDragLeave);
      if (!formGuard.Alive()) return;
    }
    if (TControl* control = entered.Get()) {
      SendDragOver(*control, dsDragEnter);
      if (!formGuard.Alive()) return;
    }
  }
  if (TControl* control = FDragTarget.Get()) {
    const bool accept = SendDragOver(*control, dsDragMove);
    if (!formGuard.Alive()) return;
    FDragAccepted = accept;
  }
}

// The release drops on the target when it accepted at the last move; otherwise the target is
// left. The source hears last, with the target that took the drop or nullptr.
void TForm::TInput::EndDrag() {
  TObject* source = DragSourceObject();
  TRef sourceControl = FDragSource;
  TRef target = FDragTarget;
  const bool accepted = FDragAccepted && target.Get() != nullptr && source != nullptr;
  ForgetDrag();
  const TAliveGuard formGuard = FForm.Guard();
  TPoint point;
  if (TControl* control = target.Get(); control != nullptr && source != nullptr) {
    point = ToClient(*control);
    if (accepted) {
      control->DragDrop(source, point.X, point.Y);
    } else {
      bool accept = false;
      control->DragOver(source, point.X, point.Y, dsDragLeave, accept);
    }
    if (!formGuard.Alive()) return;
  }
  if (TControl* control = sourceControl.Get()) {
    TControl* dropTarget = accepted ? target.Get() : nullptr;
    if (dropTarget == nullptr) point = {};
    control->DoEndDrag(dropTarget, point.X, point.Y);
  }
}
