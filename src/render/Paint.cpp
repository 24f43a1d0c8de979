#include "core/Halvane.h"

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

}  // namespace

void THalvane::Paint() {
  if (!FAutoRefresh || FCapturing) return;
  CheckSize(false);
  TRect clientRect = GetClientRect();
  TRect workableRegion = clientRect;
  GetWorkableRegion(workableRegion);
  DisplayBackground(workableRegion);
  if (!FBitmap->Empty()) DisplayBitmap(workableRegion);
  if (FCaptionLines->Count() > 0) DisplayCaption(workableRegion);
  DisplayLook(clientRect);
  const TRect whole = Rect(0, 0, Width(), Height());
  Canvas().CopyRect(whole, FBufferBitmap->Canvas(), whole);
}

void THalvane::DisplayBackground(const TRect& WorkableRegion) {
  // A snapshot of another size than the control's would leave part of the control undefined.
  const bool snapshotFits = FUnderCtrlBitmap->Width() == Width() && FUnderCtrlBitmap->Height() == Height();
  if (!FInternalRefresh || FFirstDisplay || !snapshotFits) {
    ComputeUnderCtrlBitmap();
    FFirstDisplay = false;
  }
  FInternalRefresh = false;

  TCanvas& canvas = FBufferBitmap->Canvas();
  const TRect whole = Rect(0, 0, Width(), Height());
  canvas.CopyRect(whole, FUnderCtrlBitmap->Canvas(), whole);
  if (FAllowFullTransparency) return;

  if (FLook == loButton)
    canvas.Brush().SetColor(FState == stDown ? clBtnHighlight : clBtnFace);
  else
    canvas.Brush().SetColor(FBackgroundColor);

  if (FLook != loButton && FGradientEnabled) {
    ComputeGradientBitmap(WorkableRegion.Right - WorkableRegion.Left,
                          WorkableRegion.Bottom - WorkableRegion.Top);
    canvas.CopyRect(WorkableRegion, FGradientBitmap->Canvas(),
                    Rect(0, 0, FGradientBitmap->Width(), FGradientBitmap->Height()));
  } else {
    canvas.FillRect(WorkableRegion);
  }
}

void THalvane::ComputeUnderCtrlBitmap() {
  FUnderCtrlBitmap->SetSize(Width(), Height());
  TCaptureScope capture(*this, FCapturing);
  Repaint();
  const TRect whole = Rect(0, 0, Width(), Height());
  FUnderCtrlBitmap->Canvas().CopyRect(whole, Canvas(), whole);
}
