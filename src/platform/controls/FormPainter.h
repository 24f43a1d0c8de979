#pragma once

#include <vector>

#include <halvane/controls/Form.h>
#include "platform/controls/FormGeometry.h"
#include <halvane/graphics/Canvas.h>

// Paints parts of a form's surface at once: a container's area (its background, then every
// control there in paint order, then the controls above the container), or one control whole
// followed by the controls above it. Each step draws within the clip that CurrentClip reports.
class TForm::TPainter {
 public:
  explicit TPainter(TForm& form);

  void PaintArea(TWinControl& container, const TRect& area);
  void PaintOpaque(TControl& control);
  // The parent repaints the area of control, which has given up csOpaque, its own paint
  // included. Asked from inside the control's own step of a paint that has already drawn
  // everything beneath it there, the surface as painted so far is that picture.
  void PaintUnder(TControl& control);
  TRect CurrentClip() const;

 private:
  // One drawing call: a container's background or a control's PaintControl, limited to the
  // part of the surface the control shows (form coordinates).
  struct TStep {
    TControl* Control = nullptr;
    TAliveGuard Guard;
    bool Background = false;
    bool Opaque = false;
    TPoint ClientOrigin;
    TRect Visible;
  };

  // Each collector adds the steps of the controls that show within reach (form coordinates), in
  // paint order; a control outside it, and everything inside such a container, could draw
  // nothing there and is passed over.
  void CollectControl(TControl& control, const TFormPlace& place, const TRect& reach, std::vector<TStep>& steps) const;
  void CollectTree(TWinControl& container, const TFormPlace& place, const TRect& reach,
                   std::vector<TStep>& steps) const;
  void CollectAbove(TControl& control, const TRect& reach, std::vector<TStep>& steps) const;
  // The index of the step a paint of damage starts at; steps before it would be painted over.
  static size_t FirstShownStep(const std::vector<TStep>& steps, const TRect& damage);
  // Collects for area, widens it over what was collected, and collects again until the widened
  // area no longer grows; steps ends as everything the final area holds. Returns that area.
  template <class TCollect>
  TRect Gather(TCollect&& collect, const TRect& area, std::vector<TStep>& steps) const;
  static TRect Widen(const std::vector<TStep>& steps, TRect damage);
  void Run(const std::vector<TStep>& steps, const TRect& damage);
  TRect SurfaceRect() const;

  // The form's own background that a paint starts with, filled a band of rows at a time just
  // ahead of the steps that paint over it (see Run): Clip is its whole part, the rows above
  // Filled are done.
  struct TPendingBackground {
    TPoint ClientOrigin;
    TRect Clip;
    int Filled = 0;
  };
  // Whether the step that starts a paint is a background that can be filled so: the form's
  // own, of the plain class, which fills its area with its colour and calls out to nothing.
  bool FillsByRows(const TStep& step) const;
  // Fills the pending background down to row bottom (all of it past its end) and leaves the
  // clip, origin and running step to the caller.
  void FillPending(int bottom);

  TForm& FForm;
  int FDepth = 0;
  TRect FClip;
  TPoint FOrigin;
  // The control step that runs now, and where the surface holds the picture painted so far by
  // the running paint (empty until its first step, which paints its whole clip, has run).
  const TStep* FRunning = nullptr;
  TRect FFresh;
  TPendingBackground* FPending = nullptr;
  TCanvas FBackground;
};
