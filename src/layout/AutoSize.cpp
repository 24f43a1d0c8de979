#include "core/Halvane.h"

namespace {

bool Beside(THalvaneCaptionDisplay display) {
  return display == cdBitmapLeft || display == cdBitmapRight;
}
bool Stacked(THalvaneCaptionDisplay display) {
  return display == cdBitmapTop || display == cdBitmapBottom;
}

}  // namespace

void THalvane::CheckSize(const bool& Simulate) {
  GetBitmapWidth();
  const bool limitByHeight = !(FAutoSize && FAutoSizeParams == asHeightOnly);
  ComputeCaptionSize(limitByHeight, Simulate);

  if (FAutoSize) {
    int optimalWidth = 0, optimalHeight = 0;
    OptimalSize(optimalWidth, optimalHeight);
    if (Simulate) {
      FSimulatedWidth = optimalWidth;
      FSimulatedHeight = optimalHeight;
    } else if (Width() != optimalWidth || Height() != optimalHeight) {
      // A size the class library refused (a parent that aligns the control) is not asked for
      // again until the optimal size changes: each request would otherwise cause a paint from
      // outside that requests it once more.
      if (optimalWidth != FRequestedWidth || optimalHeight != FRequestedHeight) {
        SetWidth(optimalWidth);
        SetHeight(optimalHeight);
        const bool granted = Width() == optimalWidth && Height() == optimalHeight;
        FRequestedWidth = granted ? -1 : optimalWidth;
        FRequestedHeight = granted ? -1 : optimalHeight;
      }
    }
  }

  FBufferBitmap->SetWidth(Width());
  FBufferBitmap->SetHeight(Height());
}

void THalvane::OptimalSize(int& OptimalWidth, int& OptimalHeight) {
  int frame = FAllowFocus ? FFocusWidth : 0;
  if (FLook == loButton) {
    frame += 2;
  } else {
    frame += (FBevelInner != bvNone ? FBevelWidth : 0) + FBorderWidth +
             (FBevelOuter != bvNone ? FBevelWidth : 0);
  }

  GetMaxima(OptimalWidth, OptimalHeight);
  OptimalWidth += 2 * frame;
  OptimalHeight += 2 * frame;

  if (!FBitmap->Empty()) {
    if (Beside(FCaptionDisplay)) {
      OptimalWidth = FBitmapWidth + FCaptionWidth + 2 * frame;
    } else if (Stacked(FCaptionDisplay)) {
      OptimalHeight = FBitmap->Height() + FCaptionHeight + 2 * frame;
    }
  }

  if (FAutoSize) {
    if (FAutoSizeParams == asWidthOnly) {
      OptimalHeight = Height();
    } else if (FAutoSizeParams == asHeightOnly) {
      OptimalWidth = Width();
    }
  }
}

int THalvane::SimulateNewWidth(const int& NewWidth) {
  FSimulatedWidth = NewWidth;
  FSimulatedHeight = Height();
  CheckSize(true);
  return FSimulatedHeight;
}

int THalvane::SimulateNewHeight(const int& NewHeight) {
  FSimulatedWidth = Width();
  FSimulatedHeight = NewHeight;
  CheckSize(true);
  return FSimulatedWidth;
}
