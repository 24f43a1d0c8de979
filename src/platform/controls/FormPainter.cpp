#include "platform/controls/FormPainter.h"

#include <algorithm>
#include <climits>
#include <typeinfo>

namespace {

// A control that repaints its parent from inside its own paint nests one paint in another; a
// chain deeper than this is a loop and paints nothing more.
constexpr int MaxPaintDepth = 32;

// RectsOverlap without the rectangle it builds, for the tests made on every control of a paint.
bool Overlap(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

bool Covers(const TRect& outer, const TRect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace

// A container's background that a later step paints over wholly (an opaque picture over the
// whole area) would never show: the paint starts at that step instead, unless a step passed over
// is a control's own paint or a background that calls out, which run for what they do besides
// drawing.
size_t TForm::TPainter::FirstShownStep(const std::vector<TStep>& steps, const TRect& damage) {
  for (size_t i = steps.size(); i-- > 1;) {
    const TStep& step = steps[i];
    if (step.Background || !step.Guard.Alive() || !Covers(step.Visible, damage) || !step.Control->PaintsWholeArea())
      continue;
    for (size_t j = 0; j < i; ++j) {
      const TStep& under = steps[j];
      if (!under.Guard.Alive()) continue;
      if (!under.Background || static_cast<TWinControl*>(under.Control)->BackgroundCallsOut()) return 0;
    }
    return i;
  }
  return 0;
}

TForm::TPainter::TPainter(TForm& form)
    : FForm(form), FBackground([this] { return TCanvasSurface{&FForm.FSurface, FOrigin, FClip}; }) {}

TRect TForm::TPainter::SurfaceRect() const { return Rect(0, 0, FForm.FSurface.Width(), FForm.FSurface.Height()); }

TRect TForm::TPainter::CurrentClip() const { return FDepth > 0 ? FClip : SurfaceRect(); }

void TForm::TPainter::CollectControl(TControl& control, const TFormPlace& place, const TRect& reach,
                                     std::vector<TStep>& steps) const {
  if (!place.Showing || !Overlap(place.Visible, reach)) return;
  if (control.IsWindowed()) {
    CollectTree(static_cast<TWinControl&>(control), place, reach, steps);
    return;
  }
  TStep step;
  step.Control = &control;
  step.Guard = control.Guard();
  step.Opaque = control.ControlStyle().Contains(csOpaque);
  step.ClientOrigin = place.ClientOrigin;
  step.Visible = place.Visible;
  steps.push_back(step);
}

void TForm::TPainter::CollectTree(TWinControl& container, const TFormPlace& place, const TRect& reach,
                                  std::vector<TStep>& steps) const {
  if (!place.Showing || !Overlap(place.Visible, reach)) return;
  TStep background;
  background.Control = &container;
  background.Guard = container.Guard();
  background.Background = true;
  background.ClientOrigin = place.ClientOrigin;
  // The background is the whole control's, its border outside the client area included.
  background.Visible = place.Visible;
  steps.push_back(background);
  // A child shows only within its bounds: only those that meet reach are looked at.
  container.ForEachWithin(reach.Offset(-place.ClientOrigin.X, -place.ClientOrigin.Y), nullptr,
                          [&](TControl& child) { CollectControl(child, ChildPlace(place, child), reach, steps); });
}

void TForm::TPainter::CollectAbove(TControl& control, const TRect& reach, std::vector<TStep>& steps) const {
  for (TControl* node = &control; node != &FForm && node->Parent() != nullptr; node = node->Parent()) {
    TWinControl& parent = *node->Parent();
    const TFormPlace parentPlace = PlaceOnForm(parent, FForm);
    parent.ForEachWithin(reach.Offset(-parentPlace.ClientOrigin.X, -parentPlace.ClientOrigin.Y), node,
                         [&](TControl& sibling) { CollectControl(sibling, ChildPlace(parentPlace, sibling), reach, steps); });
  }
}

// Widening only ever takes in opaque controls that overlap the area, so once the area widened
// over the controls within it stays as it is, no control left out could have widened it further.
template <class TCollect>
TRect TForm::TPainter::Gather(TCollect&& collect, const TRect& area, std::vector<TStep>& steps) const {
  TRect reach = area;
  for (;;) {
    steps.clear();
    collect(reach, steps);
    const TRect widened = Widen(steps, reach);
    if (widened == reach) return reach;
    reach = widened;
  }
}

// An opaque control draws its whole image, and before that may repaint everything under its
// whole area to see through to it; painting only part of it would leave the rest showing that
// repainted background. So an area that covers part of such a control grows to cover all of it.
TRect TForm::TPainter::Widen(const std::vector<TStep>& steps, TRect damage) {
  bool grown = true;
  while (grown) {
    grown = false;
    for (const TStep& step : steps)
      if (step.Opaque && RectsOverlap(step.Visible, damage) && !Covers(damage, step.Visible)) {
        damage = UnionRect(damage, step.Visible);
        grown = true;
      }
  }
  return damage;
}

void TForm::TPainter::Run(const std::vector<TStep>& steps, const TRect& widened) {
  const TRect damage = IntersectRect(widened, SurfaceRect());
  if (damage.IsEmpty()) return;
  // A nested paint (a control repainting its parent from inside its own paint) draws with its
  // own clip; the outer one gets its clip back afterwards, also when a paint throws.
  struct TRestore {
    TPainter& Painter;
    TAliveGuard FormGuard;
    TRect Clip;
    TPoint Origin;
    const TStep* Running;
    ~TRestore() {
      if (!FormGuard.Alive()) return;
      --Painter.FDepth;
      Painter.FClip = Clip;
      Painter.FOrigin = Origin;
      Painter.FRunning = Running;
      // This paint drew controls that the outer one paints later, so the surface beneath the
      // outer paint's coming steps is no longer as painted so far: nothing of it is fresh.
      Painter.FFresh = {};
    }
  };
  const TAliveGuard formGuard = FForm.Guard();
  const TRestore restore{*this, formGuard, FClip, FOrigin, FRunning};
  // A paint nested in a step sees the whole surface as the outer paint has it so far: the outer
  // one's background is filled whole first.
  FillPending(INT_MAX);
  FPending = nullptr;
  // Whatever way this paint ends, its background ends filled whole.
  TPendingBackground pending;
  struct TFinish {
    TPainter& Painter;
    TAliveGuard FormGuard;
    const TPendingBackground* Pending;
    ~TFinish() {
      if (!FormGuard.Alive() || Painter.FPending != Pending) return;
      try {
        Painter.FillPending(INT_MAX);
      } catch (...) {
      }
      Painter.FPending = nullptr;
    }
  } finish{*this, formGuard, &pending};
  ++FDepth;
  FFresh = {};
  const size_t start = FirstShownStep(steps, damage);
  for (size_t index = start; index < steps.size(); ++index) {
    const TStep& step = steps[index];
    if (!step.Guard.Alive()) continue;
    const TRect clip = IntersectRect(damage, step.Visible);
    if (clip.IsEmpty()) continue;
    // Every step draws and reads within its clip only, so the background needs to be there
    // only down to the clip's last row. Filled so, the rows under the next controls are still
    // in the cache as they are painted over, instead of a large form's whole surface written
    // to memory first and read back for each control.
    FillPending(clip.Bottom);
    FClip = clip;
    if (step.Background && index == start && FPending == nullptr && FillsByRows(step)) {
      pending = {step.ClientOrigin, clip, clip.Top};
      // A surface not stored yet gets its storage here, where a failure to get it ends the paint
      // as a failed fill would; one that the background covers whole, without white first.
      if (clip == SurfaceRect()) FForm.FSurface.PixelsForOverwrite();
      FPending = &pending;
      FillPending(clip.Top + 1);
      FClip = clip;
    } else if (step.Background) {
      FRunning = nullptr;
      FOrigin = step.ClientOrigin;
      static_cast<TWinControl*>(step.Control)
          ->PaintBackground(FBackground, clip.Offset(-step.ClientOrigin.X, -step.ClientOrigin.Y));
    } else {
      FRunning = &step;
      step.Control->PaintControl();
    }
    if (!formGuard.Alive()) return;
    // The first step covers its whole clip (a container's background, the opaque control that
    // a PaintOpaque starts with, or a control that paints its whole area), and every later step
    // is painted over it in paint order.
    if (index == start) FFresh = clip;
  }
  FRunning = nullptr;
  FForm.FChanged = UnionRect(FForm.FChanged, damage);
}

bool TForm::TPainter::FillsByRows(const TStep& step) const {
  return step.Control == &FForm && typeid(FForm) == typeid(TForm) && !FForm.BackgroundCallsOut();
}

void TForm::TPainter::FillPending(int bottom) {
  if (FPending == nullptr) return;
  TPendingBackground& pending = *FPending;
  bottom = std::min(bottom, pending.Clip.Bottom);
  if (bottom <= pending.Filled) return;
  FClip = Rect(pending.Clip.Left, pending.Filled, pending.Clip.Right, bottom);
  FOrigin = pending.ClientOrigin;
  FRunning = nullptr;
  pending.Filled = bottom;
  FForm.PaintBackground(FBackground, FClip.Offset(-pending.ClientOrigin.X, -pending.ClientOrigin.Y));
}

void TForm::TPainter::PaintArea(TWinControl& container, const TRect& area) {
  if (!FForm.Shown() || FDepth >= MaxPaintDepth) return;
  const TFormPlace place = PlaceOnForm(container, FForm);
  if (!place.OnForm || !place.Showing) return;
  std::vector<TStep> steps;
  const TRect damage = Gather(
      [&](const TRect& reach, std::vector<TStep>& collected) {
        CollectTree(container, place, reach, collected);
        CollectAbove(container, reach, collected);
      },
      IntersectRect(area.Offset(place.ClientOrigin.X, place.ClientOrigin.Y), place.Visible), steps);
  Run(steps, damage);
}

void TForm::TPainter::PaintOpaque(TControl& control) {
  if (!FForm.Shown() || FDepth >= MaxPaintDepth) return;
  const TFormPlace place = PlaceOnForm(control, FForm);
  if (!place.OnForm || !place.Showing) return;
  std::vector<TStep> steps;
  const TRect damage = Gather(
      [&](const TRect& reach, std::vector<TStep>& collected) {
        CollectControl(control, place, reach, collected);
        CollectAbove(control, reach, collected);
      },
      place.Visible, steps);
  Run(steps, damage);
}

// A control sees through to what lies beneath it by having its parent repaint its area while it
// draws nothing itself. When it asks from inside its own step, and the running paint has already
// drawn everything beneath the whole control, the surface there is exactly what that nested
// paint would leave under it: the controls above it that the nested paint would also draw are
// painted over it later in this same paint. Taking the surface as it is keeps each control to
// one paint per paint of an area; nesting instead would repaint every control above and below
// once more for each control that sees through, at every level of the stack.
void TForm::TPainter::PaintUnder(TControl& control) {
  if (FRunning == nullptr || FRunning->Control != &control || !Covers(FFresh, FRunning->Visible)) {
    if (control.Parent() != nullptr) PaintArea(*control.Parent(), control.BoundsRect());
    return;
  }
  if (!FForm.Shown() || FDepth >= MaxPaintDepth) return;
  struct TNest {
    TPainter& Painter;
    TAliveGuard FormGuard;
    ~TNest() {
      if (FormGuard.Alive()) --Painter.FDepth;
    }
  };
  const TNest nest{*this, FForm.Guard()};
  ++FDepth;
  control.PaintControl();
}
