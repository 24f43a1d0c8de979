#pragma once

#include <halvane/controls/Form.h>

// Pointer routing of a form: capture from a press to the release of the last held button,
// otherwise the topmost visible, enabled control under the pointer; enter and leave messages for
// the control under the pointer; and drag and drop, which takes the pointer over while it runs.
// Every handler called out of here may destroy its control or the whole form, so nothing is
// touched after a call without checking that it is still alive.
class TForm::TInput {
 public:
  explicit TInput(TForm& form) : FForm(form) {}

  void MouseMove(int x, int y, TShiftState shift);
  void MouseDown(TMouseButton button, int x, int y, TShiftState shift);
  void MouseUp(TMouseButton button, int x, int y, TShiftState shift);
  void MouseLeave();

  TControl* Capture() const { return FCapture.Get(); }
  TControl* Hover() const { return FHover.Get(); }

  void StartDrag(TControl& source, bool immediate, int threshold);
  bool DragActive() const { return FDragPhase != TDragPhase::None; }
  // Forgets everything about the pointer, as when the form is hidden; the handlers of a drag
  // under way are called, so the form may be gone afterwards.
  void Reset();

 private:
  // A control known to the routing; it reads as nullptr once the control is destroyed.
  class TRef {
   public:
    TControl* Get() const { return FControl != nullptr && FGuard.Alive() ? FControl : nullptr; }
    void Set(TControl* control) {
      FControl = control;
      FGuard = control != nullptr ? control->Guard() : TAliveGuard();
    }

   private:
    TControl* FControl = nullptr;
    TAliveGuard FGuard;
  };

  enum class TDragPhase { None, Pending, Active };

  void Track(int x, int y);
  // The topmost visible, enabled control under the pointer, the form itself where no control
  // is; nullptr while the pointer is outside the form.
  TControl* ControlAtPointer() const;
  // The pointer in a control's client coordinates.
  TPoint ToClient(const TControl& control) const;
  TControl* CaptureOnForm();
  TShiftState WithButtons(TShiftState shift) const;
  void UpdateHover();

  // Drag and drop. DragMove returns true when the drag took the move.
  bool DragMove();
  void BeginDragging();
  void DragTo();
  void EndDrag();
  void ForgetDrag();
  bool SendDragOver(TControl& target, TDragState state);
  TObject* DragSourceObject() const;

  TForm& FForm;
  TRef FCapture;
  TRef FHover;
  TSet<TMouseButton> FHeld;
  TPoint FPos;
  bool FInside = false;

  TDragPhase FDragPhase = TDragPhase::None;
  TRef FDragSource;
  TRef FDragTarget;
  TDragObject* FDragObject = nullptr;
  bool FDragAccepted = false;
  TPoint FDragStart;
  int FDragThreshold = 0;
};
