#include <halvane/controls/Form.h>

#include <algorithm>
#include <stdexcept>

#include "platform/controls/FormGeometry.h"
#include "platform/controls/FormInput.h"
#include "platform/controls/FormPainter.h"
#include "platform/controls/FormWindow.h"
#include <halvane/graphics/ImageCodec.h>

namespace {

// Paints may cause more paints (a control that changes its size while painting); after this
// many rounds the rest waits for the next turn of the message loop.
constexpr int MaxPaintRounds = 8;

// Whether the field took a new value.
template <class T>
bool Changed(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

TForm::TForm(TComponent* owner)
    : TWinControl(owner), FInput(std::make_unique<TInput>(*this)), FPainter(std::make_unique<TPainter>(*this)) {
  SetOwnPaintHost(this);
  FIcon.OnChange = [this] {
    if (FHost) FHost->IconChanged(*this);
  };
}

// Defined beside the form: a control knows forms only as the hosts they are.
TForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->Parent()) top = top->Parent();
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

TForm::~TForm() {
  if (OnDestroy) OnDestroy(this);
  if (FHost != nullptr) {
    TFormHost* host = FHost;
    FHost = nullptr;
    host->FormDestroyed(*this);
  }
}

void TForm::ChangeScale(int multiplier, int divider) {
  // The size and the limits scale one after the other; neither is held to the other half-way,
  // and the window learns the new limits once.
  FScaling = true;
  try {
    TWinControl::ChangeScale(multiplier, divider);
  } catch (...) {
    FScaling = false;
    throw;
  }
  FScaling = false;
  WindowSettingsChanged();
}

void TForm::WindowSettingsChanged() {
  if (FHost) FHost->WindowSettingsChanged(*this);
}

void TForm::SetPosition(TPosition value) {
  if (Changed(FPosition, value)) WindowSettingsChanged();
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  if (Changed(FBorderStyle, value)) WindowSettingsChanged();
}

void TForm::SetBorderIcons(TBorderIcons value) {
  if (Changed(FBorderIcons, value)) WindowSettingsChanged();
}

void TForm::SetWindowState(TWindowState value) {
  if (Changed(FWindowState, value)) WindowSettingsChanged();
}

void TForm::SetFormStyle(TFormStyle value) {
  if (Changed(FFormStyle, value)) WindowSettingsChanged();
}

void TForm::SetConstraints(const TSizeConstraints& value) {
  if (!Changed(FConstraints, value) || !Shown() || FScaling) return;
  // The window learns its new limits before it is asked for a size within them.
  WindowSettingsChanged();
  if (!Shown()) return;
  const TPoint size = ClampSize(ConstraintLimits(FConstraints), Width(), Height());
  SetBounds(Left(), Top(), size.X, size.Y);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // The client area is the form's surface, so a size no image may have is refused before
  // anything changes, whether or not the form is shown yet.
  if (!FitsPixelLimit(static_cast<uint32_t>(std::max(width, 0)), static_cast<uint32_t>(std::max(height, 0))))
    throw std::length_error("a form of " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels exceeds the limit of " + std::to_string(MaxImagePixelBytes >> 20) +
                            " MiB of pixels");
  const int oldWidth = Width();
  const int oldHeight = Height();
  TWinControl::SetBounds(left, top, width, height);
  if (Width() == oldWidth && Height() == oldHeight) return;
  if (Shown()) {
    FSurface.SetSize(ClientWidth(), ClientHeight());
    InvalidateRect(ClientRect());
    FHost->SizeChanged(*this);
  }
  if (OnResize && !Loading()) OnResize(this);
}

void TForm::Dispatch(void* message) {
  const bool titleChanged = message != nullptr && static_cast<TMessage*>(message)->Msg == CM_TEXTCHANGED;
  // A caption handler may destroy or hide the form, so both are checked before the host is told.
  const TAliveGuard guard = Guard();
  TWinControl::Dispatch(message);
  if (titleChanged && guard.Alive() && FHost != nullptr) FHost->TitleChanged(*this);
}

void TForm::Show(TFormHost* host) {
  if (host == FHost) return;
  Hide();
  if (host == nullptr) return;
  FHost = host;
  FSurface.SetSize(ClientWidth(), ClientHeight());
  FChanged = {};
  InvalidateRect(ClientRect());
  // A handler may close or destroy the form.
  const TAliveGuard guard = Guard();
  if (OnShow) OnShow(this);
  if (guard.Alive() && FHost == host && OnActivate) OnActivate(this);
}

void TForm::Hide() {
  if (FHost == nullptr) return;
  const TAliveGuard guard = Guard();
  if (OnDeactivate) OnDeactivate(this);
  if (!guard.Alive() || FHost == nullptr) return;
  if (OnHide) OnHide(this);
  if (!guard.Alive() || FHost == nullptr) return;
  FInput->Reset();
  if (!guard.Alive() || FHost == nullptr) return;
  TFormHost* host = FHost;
  FHost = nullptr;
  FPending.clear();
  FChanged = {};
  FSurface.SetSize(0, 0);
  host->FormHidden(*this);
}

void TForm::InvalidateRect(const TRect& area) {
  if (!Shown()) return;
  // On a 200 by 100 surface, an area from (150, 50) to (300, 120) is cut to end at (200, 100).
  const TRect damage = IntersectRect(area, Rect(0, 0, FSurface.Width(), FSurface.Height()));
  if (damage.IsEmpty()) return;
  // The host is alerted once per batch, when the list stops being empty.
  const bool first = FPending.empty();
  FPending.push_back(damage);
  if (first) FHost->PaintsPending(*this);
}

// The pending areas are painted as one, so that a control lying in several of them paints
// once.
void TForm::ProcessPaints() {
  const TAliveGuard guard = Guard();
  for (int round = 0; round < MaxPaintRounds && !FPending.empty(); ++round) {
    TRect damage;
    for (const TRect& area : FPending) damage = UnionRect(damage, area);
    // Emptied before painting, so areas invalidated meanwhile form a new batch and alert the host
    // again, even those left after the last round.
    FPending.clear();
    PaintArea(*this, damage);
    if (!guard.Alive()) return;
  }
}

TRect TForm::TakeChangedArea() {
  const TRect changed = FChanged;
  FChanged = {};
  return changed;
}

TSurfacePlace TForm::PlaceOf(const TControl& control) const {
  const TFormPlace place = PlaceOnForm(control, *this);
  return {place.ClientOrigin, place.Visible};
}

void TForm::PaintArea(TWinControl& container, const TRect& area) { FPainter->PaintArea(container, area); }
void TForm::PaintOpaque(TControl& control) { FPainter->PaintOpaque(control); }
void TForm::PaintUnder(TControl& control) { FPainter->PaintUnder(control); }
TRect TForm::CurrentClip() const { return FPainter->CurrentClip(); }

void TForm::PointerMove(int x, int y, TShiftState shift) { FInput->MouseMove(x, y, shift); }
void TForm::PointerDown(TMouseButton button, int x, int y, TShiftState shift) { FInput->MouseDown(button, x, y, shift); }
void TForm::PointerUp(TMouseButton button, int x, int y, TShiftState shift) { FInput->MouseUp(button, x, y, shift); }
void TForm::PointerLeave() { FInput->MouseLeave(); }
TControl* TForm::MouseCapture() const { return FInput->Capture(); }
TControl* TForm::HoverControl() const { return FInput->Hover(); }

void TForm::StartDrag(TControl& source, bool immediate, int threshold) { FInput->StartDrag(source, immediate, threshold); }
bool TForm::DragActive() const { return FInput->DragActive(); }

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

bool TForm::Close() {
  const TAliveGuard guard = Guard();
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!guard.Alive() || !canClose) return false;
  // A form that is freed on close here only hides: it belongs to whoever created it.
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (!guard.Alive() || action == caNone) return false;
  Hide();
  return true;
}

void TForm::PaintBackground(TCanvas& canvas, const TRect& area) {
  TWinControl::PaintBackground(canvas, area);
  if (OnPaint) OnPaint(this);
}
