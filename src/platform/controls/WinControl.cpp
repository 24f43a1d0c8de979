#include <halvane/controls/WinControl.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include <halvane/controls/PaintHost.h>

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner), FCanvas(std::make_unique<TCanvas>([this] { return FormSurface(); })) {}

TWinControl::~TWinControl() {
  // Children live as long as their owners say; here they only lose their parent, so that none
  // of them reaches back into a container that is going away.
  for (TControl* child : FControls) child->FParent = nullptr;
  FControls.clear();
}

std::vector<TControl*> TWinControl::PaintOrder() const {
  std::vector<TControl*> order;
  order.reserve(FControls.size());
  ForEachInPaintOrder([&](TControl& child) { order.push_back(&child); });
  return order;
}

const TChildIndex& TWinControl::Index() const {
  if (!FIndex.Valid()) FIndex.Build(PaintOrder());
  return FIndex;
}

void TWinControl::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Invalidate();
  Perform(CM_COLORCHANGED);
}

void TWinControl::SetTabOrder(int value) { FTabOrder = std::clamp(value, -1, 32767); }

// The message may destroy any child, or this container with them, so every step first makes
// sure that what it is about to touch still exists. A child that has not left the container
// since the broadcast began is alive; one that left had its guard noted as it went (see
// RemoveControl), so only those cost a guard.
struct TWinControl::TBroadcast {
  TBroadcast* Outer = nullptr;
  std::vector<std::pair<const TControl*, TAliveGuard>> Left;

  bool Noted(const TControl* child) const {
    return std::any_of(Left.begin(), Left.end(), [child](const auto& entry) { return entry.first == child; });
  }
  // Whether a child of the snapshot is still alive and in container.
  bool Reaches(const TControl* child, const TWinControl& container) const {
    for (const auto& [gone, guard] : Left)
      if (gone == child) return guard.Alive() && child->Parent() == &container;
    return true;
  }
};

void TWinControl::Broadcast(TMessage& message) {
  const std::vector<TControl*> children(FControls);
  const TAliveGuard self = Guard();
  struct TScope {
    TWinControl& Container;
    TAliveGuard Self;
    TBroadcast Record;
    ~TScope() {
      if (Self.Alive()) Container.FBroadcasts = Record.Outer;
    }
  } scope{*this, self, {FBroadcasts, {}}};
  FBroadcasts = &scope.Record;
  for (TControl* child : children) {
    if (!self.Alive()) return;
    if (!scope.Record.Reaches(child, *this)) continue;
    child->Dispatch(&message);
    if (message.Result != 0) return;
  }
}

TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled) const {
  // No control reaches past the largest int, and the pixel at the point must not either.
  if (point.X == std::numeric_limits<int>::max() || point.Y == std::numeric_limits<int>::max()) return nullptr;
  // Only the children over the point are looked at; the last hit in paint order is the topmost.
  TControl* found = nullptr;
  ForEachWithin(Bounds(point.X, point.Y, 1, 1), nullptr, [&](TControl& child) {
    if (child.Visible() && (allowDisabled || child.Enabled())) found = &child;
  });
  return found;
}

namespace {

// The order in which the class library stacks aligned controls: by their position on the side
// they are aligned to, ties kept in z-order.
bool Precedes(TAlign align, const TControl& a, const TControl& b) {
  switch (align) {
    case alTop: return a.Top() < b.Top();
    case alBottom: return int64_t{a.Top()} + a.Height() > int64_t{b.Top()} + b.Height();
    case alLeft: return a.Left() < b.Left();
    case alRight: return int64_t{a.Left()} + a.Width() > int64_t{b.Left()} + b.Width();
    default: return false;
  }
}

}  // namespace

void TWinControl::ChangeScale(int multiplier, int divider) {
  TControl::ChangeScale(multiplier, divider);
  for (TControl* control : FControls) control->ChangeScale(multiplier, divider);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  AlignControls();
}

void TWinControl::AlignControls() {
  if (FAligning || FAlignedCount == 0 || Loading()) return;
  // A child that sets its bounds while being placed asks for alignment again; the pass under way
  // already accounts for it. The flag is dropped also when a child's SetBounds throws.
  struct TAligning {
    TWinControl& Container;
    TAliveGuard Alive;
    ~TAligning() {
      if (Alive.Alive()) Container.FAligning = false;
    }
  };
  const TAligning aligning{*this, Guard()};
  FAligning = true;
  TRect rest = ClientRect();
  AdjustClientRect(rest);
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> aligned;
    for (TControl* child : FControls)
      if (child->Align() == align && child->Visible()) aligned.push_back(child);
    std::stable_sort(aligned.begin(), aligned.end(),
                     [align](const TControl* a, const TControl* b) { return Precedes(align, *a, *b); });
    for (TControl* child : aligned) {
      // A child keeps the extent it has across the side it sits on; the size it ends up with
      // (it may refuse the one asked for) is what the remaining area loses.
      const int width = std::max(rest.Width(), 0);
      const int height = std::max(rest.Height(), 0);
      switch (align) {
        case alTop:
          child->SetBounds(rest.Left, rest.Top, width, child->Height());
          rest.Top = ClampToInt(int64_t{rest.Top} + child->Height());
          break;
        case alBottom:
          child->SetBounds(rest.Left, ClampToInt(int64_t{rest.Bottom} - child->Height()), width, child->Height());
          rest.Bottom = ClampToInt(int64_t{rest.Bottom} - child->Height());
          break;
        case alLeft:
          child->SetBounds(rest.Left, rest.Top, child->Width(), height);
          rest.Left = ClampToInt(int64_t{rest.Left} + child->Width());
          break;
        case alRight:
          child->SetBounds(ClampToInt(int64_t{rest.Right} - child->Width()), rest.Top, child->Width(), height);
          rest.Right = ClampToInt(int64_t{rest.Right} - child->Width());
          break;
        default:
          child->SetBounds(rest.Left, rest.Top, width, height);
          break;
      }
      if (!aligning.Alive.Alive()) return;
    }
  }
}

TRect TWinControl::WindowArea() const {
  const TRect client = ClientBounds();
  return Bounds(-client.Left, -client.Top, Width(), Height());
}

void TWinControl::PaintBackground(TCanvas& canvas, const TRect& area) {
  canvas.Brush().SetColor(FColor);
  canvas.FillRect(area);
}

void TWinControl::PaintControl() {
  if (!Showing()) return;
  const TPaintHost& host = *PaintHost();
  const TPoint origin = host.PlaceOf(*this).ClientOrigin;
  const TRect clip = host.CurrentClip();
  const TRect area = IntersectRect(clip.Offset(-origin.X, -origin.Y), WindowArea());
  if (area.IsEmpty()) return;
  PaintBackground(Canvas(), area);
  for (TControl* child : PaintOrder()) {
    if (!child->Visible()) continue;
    const TRect childArea = child->BoundsRect().Offset(origin.X, origin.Y);
    if (RectsOverlap(childArea, clip)) child->PaintControl();
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  TControl::DefaultHandler(message);
  // Children that follow this control's font learn of every change of it.
  if (message.Msg == CM_FONTCHANGED)
    for (TControl* child : std::vector<TControl*>(FControls)) child->Perform(CM_PARENTFONTCHANGED);
}

void TWinControl::InsertControl(TControl* control) {
  control->FParent = this;
  FControls.push_back(control);
  FIndex.Invalidate();
  if (control->Align() != alNone) ++FAlignedCount;
  if (control->FParentFont) control->Perform(CM_PARENTFONTCHANGED);
  if (control->FParentShowHint) {
    control->SetShowHint(ShowHint());
    control->FParentShowHint = true;
  }
  if (control->Visible()) control->Invalidate();
  AlignControls();
}

void TWinControl::RemoveControl(TControl* control) {
  for (TBroadcast* broadcast = FBroadcasts; broadcast != nullptr; broadcast = broadcast->Outer)
    if (!broadcast->Noted(control)) broadcast->Left.emplace_back(control, control->Guard());
  if (control->Visible()) control->Invalidate();
  // Controls mostly go in the reverse order they came, as their owner frees them: search from
  // the end.
  const auto found = std::find(FControls.rbegin(), FControls.rend(), control);
  if (found != FControls.rend()) {
    FControls.erase(std::next(found).base());
    FIndex.Invalidate();
    if (control->Align() != alNone) --FAlignedCount;
  }
  control->FParent = nullptr;
  AlignControls();
}
