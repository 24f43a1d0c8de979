#include <new>
#include <stdexcept>

#include <halvane/core/Halvane.h>
#include "platform/graphics/PixelOps.h"
#include "render/KeptFace.h"

namespace {

// Holds a background capture open: the control draws nothing and lets the parent paint its area.
class TCaptureScope {
 public:
  TCaptureScope(TControl& control, bool& capturing) : FControl(control), FCapturing(capturing) {
    FControl.SetControlStyle(FControl.ControlStyle().Exclude(csOpaque));
    FCapturing = true;
  }
  ~TCaptureScope() {
    FCapturing = false;
    FControl.SetControlStyle(FControl.ControlStyle().Include(csOpaque));
  }
  TCaptureScope(const TCaptureScope&) = delete;
  TCaptureScope& operator=(const TCaptureScope&) = delete;

 private:
  TControl& FControl;
  bool& FCapturing;
};

// Keeps a canvas's drawing within a rectangle for as long as it lives, or leaves it as it is.
class TLimitScope {
 public:
  TLimitScope(TCanvas& canvas, const TRect* limit) : FCanvas(limit ? &canvas : nullptr) {
    if (FCanvas) FCanvas->Limit(*limit);
  }
  ~TLimitScope() {
    if (FCanvas) FCanvas->Unlimit();
  }
  TLimitScope(const TLimitScope&) = delete;
  TLimitScope& operator=(const TLimitScope&) = delete;

 private:
  TCanvas* FCanvas;
};

// Copies the snapshot onto the buffer around area only, the rest of the control: what lies in
// area is about to be covered whole, so copying it too would be a wasted pass over the pixels.
void CopyAround(TCanvas& dest, TCanvas& snapshot, const TRect& whole, const TRect& area) {
  const TRect inside = IntersectRect(area, whole);
  if (inside.IsEmpty()) {
    dest.CopyRect(whole, snapshot, whole);
    return;
  }
  const TRect strips[] = {
      Rect(whole.Left, whole.Top, whole.Right, inside.Top),
      Rect(whole.Left, inside.Bottom, whole.Right, whole.Bottom),
      Rect(whole.Left, inside.Top, inside.Left, inside.Bottom),
      Rect(inside.Right, inside.Top, whole.Right, inside.Bottom),
  };
  for (const TRect& strip : strips)
    if (!strip.IsEmpty()) dest.CopyRect(strip, snapshot, strip);
}

// CopyAround followed by the fill of area in the canvas's brush colour; in one pass over the
// rows where the buffer and the snapshot have the control's size and area lies inside it.
void CopyAroundAndFill(TBitmap& buffer, TBitmap& snapshot, const TRect& whole, const TRect& area) {
  TCanvas& canvas = buffer.Canvas();
  const TRect bounds = Rect(0, 0, buffer.Width(), buffer.Height());
  if (whole == bounds && snapshot.Width() == buffer.Width() && snapshot.Height() == buffer.Height() &&
      !area.IsEmpty() && IntersectRect(area, whole) == area) {
    PixelOps::CopyAroundFill(buffer, snapshot, area, ColorToPixel(canvas.Brush().Color()));
    return;
  }
  CopyAround(canvas, snapshot.Canvas(), whole, area);
  canvas.FillRect(area);
}

}  // namespace

void THalvane::Paint() {
  if (!FAutoRefresh || FCapturing) return;
  try {
    CheckSize(false);
    TRect clientRect = GetClientRect();
    TRect workableRegion = clientRect;
    GetWorkableRegion(workableRegion);
    const bool lookDrawn = DisplayBackground(workableRegion, LookCoversRing(clientRect, workableRegion));
    // The rows a last paint left are in the buffer no longer, unless this paint wrote or kept
    // them again (FillButtonWithFrame), and it is done.
    if (FKeptFace) {
      FKeptFace->Valid = false;
      FKeptFace->Recording = FKeptFace->Recording && lookDrawn;
    }
    {
      // Drawn with the fill, the look already holds every pixel outside the workable region, as
      // it would drawn last over whatever the glyph and the caption put there: what they would
      // draw there never shows, so they draw within the region only.
      TLimitScope limit(FBufferBitmap->Canvas(), lookDrawn ? &workableRegion : nullptr);
      if (!FBitmap->Empty()) DisplayBitmap(workableRegion);
      if (FCaptionLines->Count() > 0) DisplayCaption(workableRegion);
    }
    if (!lookDrawn) DisplayLook(clientRect);
    const TRect whole = Rect(0, 0, Width(), Height());
    Canvas().CopyRect(whole, FBufferBitmap->Canvas(), whole);
    // The buffer is drawn whole at every paint, so its pixels need not outlive one. A form's
    // first paint draws its controls one after the other: the buffer each first paint gives up
    // once its picture is on the form is the next control's, still in the cache, instead of a
    // new block for every control, and a control never painted again holds none. From its second
    // paint on a control keeps its buffer, so that repaints allocate nothing, and a button's face
    // and frame rows written into it stay there for the next paint (render/KeptFace.h).
    if (FKeptFace) FKeptFace->Recording = false;
    if (!FBufferKept) {
      FBufferKept = true;
      FBufferBitmap->SetSize(0, 0);
      FBufferBitmap->SetSize(Width(), Height());
    } else if (lookDrawn) {
      FKeptFace->Valid = true;
      FKeptFace->Revision = FBufferBitmap->Revision();
    }
  } catch (const std::length_error&) {
    // An image as large as the control cannot be made: the control stays undrawn until it is
    // painted at a size that fits. The capture put its own state back on the way out; the
    // pending own paint is spent, as by a paint that drew.
    FInternalRefresh = false;
  } catch (const std::bad_alloc&) {
    FInternalRefresh = false;
  }
}

// The look paints every pixel of the ring around the workable region: a button's frame and its
// shadow lines, one pixel each, whether it is drawn up, disabled or down; a panel's bevels and
// border, whole rings as wide as the region is inset (a clickable panel's region reaches one
// pixel into them). Whatever lies in that ring before the look is drawn never shows, since the
// look only writes. The hover frame's room, which shows what lies beneath while the frame is not
// drawn, leaves the ring uncovered.
bool THalvane::LookCoversRing(const TRect& clientRect, const TRect& workableRegion) const {
  if (FAllowFullTransparency || (FAllowFocus && FFocusWidth != 0)) return false;
  const THalvaneState shown = DisplayedState();
  if (FLook == loButton && shown != stUp && shown != stDown && shown != stDisabled) return false;
  const TRect whole = Rect(0, 0, Width(), Height());
  return clientRect == whole && !workableRegion.IsEmpty() && IntersectRect(workableRegion, whole) == workableRegion;
}

void THalvane::DisplayBackground(const TRect& workableRegion) { DisplayBackground(workableRegion, false); }

bool THalvane::DisplayBackground(const TRect& workableRegion, bool ringCovered) {
  // A snapshot of another size than the control's would leave part of the control undefined.
  const bool snapshotFits = FUnderCtrlBitmap->Width() == Width() && FUnderCtrlBitmap->Height() == Height();
  if (!FInternalRefresh || FFirstDisplay || !snapshotFits) {
    ComputeUnderCtrlBitmap();
    FFirstDisplay = false;
  }
  FInternalRefresh = false;

  TCanvas& canvas = FBufferBitmap->Canvas();
  const TRect whole = Rect(0, 0, Width(), Height());
  if (FAllowFullTransparency) {
    canvas.CopyRect(whole, FUnderCtrlBitmap->Canvas(), whole);
    return false;
  }
  if (FLook == loButton)
    canvas.Brush().SetColor(FState == stDown ? clBtnHighlight : clBtnFace);
  else
    canvas.Brush().SetColor(FBackgroundColor);

  // The fill or the gradient covers the whole workable region, so the snapshot is copied only
  // around it.
  if (FLook != loButton && FGradientEnabled) {
    ComputeGradientBitmap(workableRegion.Right - workableRegion.Left,
                          workableRegion.Bottom - workableRegion.Top);
    // The strips around the region and the gradient over it write every pixel of the buffer:
    // one whose pixels are not stored yet needs no white first.
    FBufferBitmap->PixelsForOverwrite();
    CopyAround(canvas, FUnderCtrlBitmap->Canvas(), whole, workableRegion);
    canvas.CopyRect(workableRegion, FGradientBitmap->Canvas(),
                    Rect(0, 0, FGradientBitmap->Width(), FGradientBitmap->Height()));
  } else if (ringCovered && FBufferBitmap->Width() == Width() && FBufferBitmap->Height() == Height()) {
    if (FillButtonWithFrame(workableRegion, canvas.Brush().Color())) return true;
    canvas.FillRect(workableRegion);
  } else {
    CopyAroundAndFill(*FBufferBitmap, *FUnderCtrlBitmap, whole, workableRegion);
  }
  return false;
}

void THalvane::ComputeUnderCtrlBitmap() {
  FUnderCtrlBitmap->SetSize(Width(), Height());
  TCaptureScope capture(*this, FCapturing);
  Repaint();
  const TRect whole = Rect(0, 0, Width(), Height());
  // Under most controls of a form lies a plain background: the snapshot then holds its one
  // value, which a paint fills from, instead of a copy of its pixels that a large form would
  // have to write to memory for every control and free again when it goes. Only a snapshot
  // whose every pixel comes from the form is taken so, as the copy would have made it.
  const TCanvasSurface surface = Canvas().Surface();
  if (surface.Bitmap && !whole.IsEmpty()) {
    const PixelOps::TArea area = PixelOps::ToArea(whole, surface.Origin);
    const TRect source = PixelOps::ClipArea(area, surface.Clip);
    TPixel value;
    if (!source.IsEmpty() && source.Width() == whole.Width() && source.Height() == whole.Height() &&
        PixelOps::Uniform(*surface.Bitmap, source, value)) {
      FUnderCtrlBitmap->SetSolid(value);
      return;
    }
  }
  FUnderCtrlBitmap->Canvas().CopyRect(whole, Canvas(), whole);
}
