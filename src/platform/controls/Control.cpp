/*
 * Holds the bounds, parent, visibility, text and anchoring of a control and turns changes to them
 * into layout and repainting. Changes of visibility, enabling and text travel as messages from
 * Perform through Dispatch to DefaultHandler. Painting is asked of the paint host that the topmost
 * parent carries, and only after a check that the control or its parent is showing. SetBounds and
 * SetVisible hold a TAliveGuard across calls during which the control might be freed.
 */
#include <halvane/controls/Control.h>

#include <algorithm>
#include <utility>

#include <halvane/controls/PaintHost.h>
#include <halvane/controls/WinControl.h>
#include "platform/controls/ScreenLengths.h"


TControl::TControl(TComponent* owner) : TComponent(owner) {
  FFont.OnChange = [this] { FontChanged(); };
}

// The font's callback is cut first, as it points at this object; then the control leaves its
// parent, which would otherwise keep a dangling pointer.
TControl::~TControl() {
  FFont.OnChange = nullptr;
  SetParent(nullptr);
}

void TControl::ChangeScale(int multiplier, int divider) {
  ScaleLengths(*this, LengthProperties(*this), multiplier, divider);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  const bool resized = width != FWidth || height != FHeight;
  // Marks the old place, which needs the old fields still in force; the second call below marks
  // the new one.
  if (FVisible) Invalidate();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  // The parent's child index works from a snapshot of bounds that is now stale.
  if (FParent) FParent->FIndex.Invalidate();
  if (FVisible) Invalidate();
  // A move made by ApplyAnchors keeps the old base; any other move becomes the new one.
  if (!FAnchoring) NoteAnchorBase();
  if (resized && IsWindowed()) {
    auto* container = static_cast<TWinControl*>(this);
    if (!Loading()) {
      const TAliveGuard alive = Guard();
      for (int i = 0; i < container->ControlCount() && alive.Alive(); ++i) container->Controls(i)->ApplyAnchors();
      if (!alive.Alive()) return;
    }
    container->AlignControls();
  }
  if (FParent) FParent->AlignControls();
}

// Records the bounds and parent size from which later growth is measured.
void TControl::NoteAnchorBase() {
  FAnchorBounds = BoundsRect();
  FAnchorParentWidth = FParent ? FParent->Width() : 0;
  FAnchorParentHeight = FParent ? FParent->Height() : 0;
}

void TControl::SetAnchors(TAnchors value) {
  FAnchors = value;
  NoteAnchorBase();
}

namespace {

// One axis of anchoring: the new start and length from the old ones and the parent's growth.
std::pair<int64_t, int64_t> AnchorAxis(bool near, bool far, int64_t start, int64_t length, int64_t grown) {
  // With start 10, length 80 and a parent grown by 20, both anchors give 10 and 100, far alone 30
  // and 80, near alone 10 and 80, neither 20 and 80.
  if (near && far) return {start, std::max<int64_t>(0, length + grown)};
  if (far) return {start + grown, length};
  if (near) return {start, length};
  // Growth counts from the fixed base, so halves are not lost step by step: two growths of 1 give
  // 2 / 2 = 1, not 0 + 0.
  return {start + grown / 2, length};
}

}  // namespace

void TControl::ApplyAnchors() {
  if (!FParent || FAlign != alNone || FAnchors == TAnchors{akLeft, akTop}) return;
  const auto [left, width] = AnchorAxis(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), FAnchorBounds.Left,
                                        FAnchorBounds.Width(), int64_t{FParent->Width()} - FAnchorParentWidth);
  const auto [top, height] = AnchorAxis(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), FAnchorBounds.Top,
                                        FAnchorBounds.Height(), int64_t{FParent->Height()} - FAnchorParentHeight);
  FAnchoring = true;
  SetBounds(ClampToInt(left), ClampToInt(top), ClampToInt(width), ClampToInt(height));
  FAnchoring = false;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  // A control cannot hold itself, directly or through its children.
  for (const TControl* p = parent; p; p = p->Parent())
    if (p == this) return;
  if (FParent) FParent->RemoveControl(this);
  if (parent) parent->InsertControl(this);
  NoteAnchorBase();
}

// Null when the topmost control has no host. Callers here test Showing first, which rules that
// out.
TPaintHost* TControl::PaintHost() const {
  const TControl* top = this;
  while (top->Parent()) top = top->Parent();
  return top->FOwnPaintHost;
}

bool TControl::Showing() const {
  if (!FVisible) return false;
  if (FParent) return FParent->Showing();
  return FOwnPaintHost && FOwnPaintHost->Shown();
}

void TControl::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  const TAliveGuard alive = Guard();
  Perform(CM_VISIBLECHANGED, value);
  if (alive.Alive() && FParent && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Perform(CM_ENABLEDCHANGED, value);
}

void TControl::SetAlign(TAlign value) {
  if (value == FAlign) return;
  // Counts the change before FAlign is overwritten: alNone to an alignment adds 1, the reverse
  // takes 1 away, one alignment to another adds 0.
  if (FParent) FParent->FAlignedCount += (value != alNone) - (FAlign != alNone);
  FAlign = value;
  if (FParent) FParent->AlignControls();
  // What the control shows may hang on its alignment even where its bounds stay: a size it asks
  // for itself as it paints, which the alignment refused before, may now be granted.
  Invalidate();
}

void TControl::SetText(const AnsiString& value) {
  if (value == FText) return;
  FText = value;
  ++FTextRevision;
  Perform(CM_TEXTCHANGED);
}

void TControl::Repaint() {
  if (!Showing()) return;
  TPaintHost& host = *PaintHost();
  // A control without a parent that shows is a host itself, and a host is a container.
  if (!FParent)
    host.PaintArea(static_cast<TWinControl&>(*this), ClientRect());
  else if (FControlStyle.Contains(csOpaque))
    host.PaintOpaque(*this);
  else
    host.PaintUnder(*this);
}

// With a parent, only the parent's showing matters; without one, the control itself must show.
void TControl::Invalidate() {
  // The area is marked even while this control is hidden: hiding it must repaint what it covered.
  if (FParent ? !FParent->Showing() : !Showing()) return;
  TPaintHost& host = *PaintHost();
  const TRect area = host.PlaceOf(*this).Visible;
  if (!area.IsEmpty()) host.InvalidateRect(area);
}

void TControl::Dispatch(void* message) {
  if (message) DefaultHandler(*static_cast<TMessage*>(message));
}

// Runs the handler before returning; the result is 0 unless a handler sets it.
intptr_t TControl::Perform(uint32_t msg, intptr_t wParam, intptr_t lParam) {
  TMessage message{msg, wParam, lParam, 0};
  Dispatch(&message);
  return message.Result;
}

// CM_TEXTCHANGED has no case here, so a new text repaints nothing unless a descendant handles the
// message.
void TControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case CM_PARENTFONTCHANGED:
      if (FParentFont && FParent) TakeParentFont();
      break;
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED:
      Invalidate();
      break;
    default:
      break;
  }
}

// The clip is the visible part within the host's current clip; a control that is not showing gets
// an empty surface.
TCanvasSurface TControl::FormSurface() const {
  if (!Showing()) return {};
  TPaintHost& host = *PaintHost();
  const TSurfacePlace place = host.PlaceOf(*this);
  const TRect clip = IntersectRect(place.Visible, host.CurrentClip());
  return {&host.Surface(), place.ClientOrigin, clip.IsEmpty() ? TRect{} : clip};
}

// The canvas gets a function instead of a fixed surface, because the control has no parent yet and
// its place can change later.
TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), FCanvas(std::make_unique<TCanvas>([this] { return FormSurface(); })) {}

TGraphicControl::~TGraphicControl() = default;
