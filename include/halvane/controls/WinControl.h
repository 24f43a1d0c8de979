#pragma once

#include <vector>

#include <halvane/controls/ChildIndex.h>
#include <halvane/controls/Control.h>

// A container: holds child controls in z-order (bottom first) and paints its area as its
// background colour, then its children. Graphic children paint below windowed ones, as on the
// classic desktop where child windows sit above everything their parent draws.
class TWinControl : public TControl {
 public:
  // A container of no size until it is placed, owned (and freed) by owner when that is not
  // nullptr.
  explicit TWinControl(TComponent* owner);
  // The children lose their parent; their owners free them.
  ~TWinControl() override;
  // "TWinControl".
  const char* ClassName() const override { return "TWinControl"; }
  // True: a container.
  bool IsWindowed() const override { return true; }

  // The number of child controls.
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  // The child at index in z-order, 0 (the bottom) to ControlCount() - 1; std::out_of_range
  // outside.
  TControl* Controls(int index) const { return FControls.at(static_cast<size_t>(index)); }
  // The children in the order they are painted: graphic controls, then windowed ones, each in
  // z-order; a copy, which painting may change under it.
  std::vector<TControl*> PaintOrder() const;
  // Visits the children in paint order without copying the list; visit must not add or remove
  // children of this container. PaintOrder is made by this visit.
  template <class TVisit>
  void ForEachInPaintOrder(TVisit&& visit) const {
    for (TControl* child : FControls)
      if (!child->IsWindowed()) visit(*child);
    for (TControl* child : FControls)
      if (child->IsWindowed()) visit(*child);
  }

  // Visits, in paint order, the children whose bounds overlap area (client coordinates); with
  // `after`, only those painted after that child (none when it is not a child). visit must not
  // add, remove or move children of this container.
  template <class TVisit>
  void ForEachWithin(const TRect& area, const TControl* after, TVisit&& visit) const {
    if (FControls.size() < IndexedChildren) {
      bool past = after == nullptr;
      ForEachInPaintOrder([&](TControl& child) {
        if (past && RectsOverlap(child.BoundsRect(), area)) visit(child);
        past = past || &child == after;
      });
      return;
    }
    const TChildIndex& index = Index();
    const int above = after != nullptr ? index.RankOf(after) : -1;
    if (after != nullptr && above < 0) return;
    std::vector<int> ranks;
    index.Query(area, above, ranks);
    for (int rank : ranks) visit(*index.At(rank));
  }

  //@{
  // The background colour; default clBtnFace. A change invalidates the container and sends it
  // CM_COLORCHANGED.
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  //@}

  //@{
  // The control's place in its parent's order of keyboard focus, as a form file gives it: -1
  // (the default) to 32767, a value beyond held at the nearer end. It is kept and written back;
  // this library moves no keyboard focus, so it changes nothing else.
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int value);
  //@}

  // Hands the message to every child in turn, stopping early when one sets a non-zero Result.
  // A child destroyed by the message is skipped safely.
  void Broadcast(TMessage& message);

  // The topmost visible child at a point of this control's client area (windowed children first,
  // as they lie above), enabled unless allowDisabled; nullptr when none.
  TControl* ControlAtPos(TPoint point, bool allowDisabled) const;

  // Lays out the children with Align set, as the class library does: top and bottom ones across
  // the whole width, then left and right ones in the height that remains, then the client one.
  // While the container is being loaded nothing moves: Loaded aligns once, from the positions
  // the file gave.
  virtual void AlignControls();
  // Aligns the children once loading is done.
  void Loaded() override;
  // Scales the container, then every control on it.
  void ChangeScale(int multiplier, int divider) override;

  // The area that aligned children share, in client coordinates: the client area less what the
  // control draws inside it (a caption band, bevels), as the class library adjusts it.
  virtual void AdjustClientRect(TRect& rect) const { (void)rect; }
  // The whole control in client coordinates, its border outside the client area included.
  TRect WindowArea() const;

  // Fills area (client coordinates; with a border outside the client area, WindowArea) with
  // Color, as the control's own background.
  virtual void PaintBackground(TCanvas& canvas, const TRect& area);
  // True when painting the background does more than draw (calls a handler): it is then painted
  // even where a control above covers it whole.
  virtual bool BackgroundCallsOut() const { return false; }
  void PaintControl() override;

  // A canvas onto this control's place on the form's surface.
  TCanvas& Canvas() { return *FCanvas; }

 protected:
  void DefaultHandler(TMessage& message) override;

 private:
  friend class TControl;
  // Fewer children than this are scanned, not indexed.
  static constexpr size_t IndexedChildren = 32;
  const TChildIndex& Index() const;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> FControls;
  // How many children have Align set, so that a container without any skips aligning at once.
  int FAlignedCount = 0;
  mutable TChildIndex FIndex;
  // The broadcasts running on this container, innermost first.
  struct TBroadcast;
  TBroadcast* FBroadcasts = nullptr;
  TColor FColor = clBtnFace;
  int FTabOrder = -1;
  std::unique_ptr<TCanvas> FCanvas;
  bool FAligning = false;
};

