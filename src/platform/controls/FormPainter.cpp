#include "platform/controls/FormPainter.h"

#include <algorithm>

namespace {

// A control that repaints its parent from inside its own paint nests one paint in another; a
// chain deeper than this is a loop and paints nothing more.
constexpr int MaxPaintDepth = 32;

bool Covers(const TRect& outer, const TRect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace

TForm::TPainter::TPainter(TForm& form)
    : FForm(form), FBackground([this] { return TCanvasSurface{&FForm.FSurface, FOrigin, FClip}; }) {}

TRect TForm::TPainter::SurfaceRect() const { return Rect(0, 0, FForm.FSurface.Width(), FForm.FSurface.Height()); }

TRect TForm::TPainter::CurrentClip() const { return FDepth > 0 ? FClip : SurfaceRect(); }

void TForm::TPainter::CollectControl(TControl& control, const TFormPlace& place, std::vector<TStep>& steps) const {
  if (!place.Showing || place.Visible.IsEmpty()) return;
  if (control.IsWindowed()) {
    CollectTree(static_cast<TWinControl&>(control), place, steps);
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

void TForm::TPainter::CollectTree(TWinControl& container, const TFormPlace& place, std::vector<TStep>& steps) const {
  if (!place.Showing || place.Visible.IsEmpty()) return;
  TStep background;
  background.Control = &container;
  background.Guard = container.Guard();
  background.Background = true;
  background.ClientOrigin = place.ClientOrigin;
  background.Visible = place.ClientVisible;
  steps.push_back(background);
  for (TControl* child : container.PaintOrder()) CollectControl(*child, ChildPlace(place, *child), steps);
}

void TForm::TPainter::CollectAbove(TControl& control, std::vector<TStep>& steps) const {
  for (TControl* node = &control; node != &FForm && node->Parent() != nullptr; node = node->Parent()) {
    TWinControl& parent = *node->Parent();
    const TFormPlace parentPlace = PlaceOnForm(parent, FForm);
    const std::vector<TControl*> order = parent.PaintOrder();
    auto it = std::find(order.begin(), order.end(), node);
    if (it == order.end()) continue;
    for (++it; it != order.end(); ++it) CollectControl(**it, ChildPlace(parentPlace, **it), steps);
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

void TForm::TPainter::Run(const std::vector<TStep>& steps, const TRect& area) {
  const TRect damage = IntersectRect(Widen(steps, area), SurfaceRect());
  if (damage.IsEmpty() || FDepth >= MaxPaintDepth) return;
  // A nested paint (a control repainting its parent from inside its own paint) draws with its
  // own clip; the outer one gets its clip back afterwards, also when a paint throws.
  struct TRestore {
    TPainter& Painter;
    TAliveGuard FormGuard;
    TRect Clip;
    TPoint Origin;
    ~TRestore() {
      if (!FormGuard.Alive()) return;
      --Painter.FDepth;
      Painter.FClip = Clip;
      Painter.FOrigin = Origin;
    }
  };
  const TAliveGuard formGuard = FForm.Guard();
  const TRestore restore{*this, formGuard, FClip, FOrigin};
  ++FDepth;
  for (const TStep& step : steps) {
    if (!step.Guard.Alive()) continue;
    const TRect clip = IntersectRect(damage, step.Visible);
    if (clip.IsEmpty()) continue;
    FClip = clip;
    if (step.Background) {
      FOrigin = step.ClientOrigin;
      static_cast<TWinControl*>(step.Control)
          ->PaintBackground(FBackground, clip.Offset(-step.ClientOrigin.X, -step.ClientOrigin.Y));
    } else {
      step.Control->PaintControl();
    }
    if (!formGuard.Alive()) return;
  }
  FForm.FChanged = UnionRect(FForm.FChanged, damage);
}

void TForm::TPainter::PaintArea(TWinControl& container, const TRect& area) {
  if (!FForm.Shown()) return;
  const TFormPlace place = PlaceOnForm(container, FForm);
  if (!place.OnForm || !place.Showing) return;
  std::vector<TStep> steps;
  CollectTree(container, place, steps);
  CollectAbove(container, steps);
  Run(steps, IntersectRect(area.Offset(place.ClientOrigin.X, place.ClientOrigin.Y), place.ClientVisible));
}

void TForm::TPainter::PaintOpaque(TControl& control) {
  if (!FForm.Shown()) return;
  const TFormPlace place = PlaceOnForm(control, FForm);
  if (!place.OnForm || !place.Showing) return;
  std::vector<TStep> steps;
  CollectControl(control, place, steps);
  CollectAbove(control, steps);
  Run(steps, place.Visible);
}
