#include <tuple>

#include "core/PictureInputs.h"

void THalvane::SetAlignment(TAlignment value) { StoreRead(FAlignment, value); }

void THalvane::SetAllowFocus(bool value) { StoreRead(FAllowFocus, value); }

void THalvane::SetAllowFullTransparency(bool value) { StoreRead(FAllowFullTransparency, value); }

// Switching off leaves the picture as it is; switching on shows what changed meanwhile.
void THalvane::SetAutoRefresh(bool value) {
  if (StoreChanged(FAutoRefresh, value) && value) InternalRepaint();
}

void THalvane::SetAllowSubAndSuperChars(bool value) { StoreRead(FAllowSubAndSuperChars, value); }

// Switching on sizes the control in the paint it asks for, asking the parent anew for the size
// whatever it refused before. Switching off keeps the size, but the caption may lay out otherwise
// at it: the parent may have refused the size, the height limits again the lines that a
// height-only auto-size grew for, and a single line the room is too low for is no longer drawn.
// The control repaints when the layout without auto-size differs from the one with it.
void THalvane::SetAutoSize(bool value) {
  if (value == FAutoSize) return;
  const bool refused = FRequestedWidth != -1 || FRequestedHeight != -1;
  const auto layout = [this] {
    GetBitmapWidth();
    ComputeCaptionSize(!(FAutoSize && FAutoSizeParams == asHeightOnly), false);
    return std::tuple{FCaptionLines->Items(), FCaptionWidth, FCaptionHeight};
  };
  const bool relaid = !value && [&] {
    const auto sized = layout();
    FAutoSize = value;
    return layout() != sized;
  }();
  FAutoSize = value;
  FRequestedWidth = -1;
  FRequestedHeight = -1;
  if (value || refused || relaid) InternalRepaint();
}

void THalvane::SetAutoSizeParams(THalvaneAutoSize value) { StoreShown(FAutoSizeParams, value); }

void THalvane::SetBackgroundColor(TColor value) { StoreShown(FBackgroundColor, value); }

// Always taken: the caller may have changed its bitmap since the last call.
void THalvane::SetBitmap(const TBitmap* value) {
  FBitmap->Assign(value);
  FMonoBitmapDirty = true;
  InternalRepaint();
}

void THalvane::SetBitmapDisplay(THalvaneBitmapDisplay value) { StoreRead(FBitmapDisplay, value); }

void THalvane::SetBitmapNumber(THalvaneBitmapNumber value) { StoreRead(FBitmapNumber, value); }

void THalvane::SetBevelInner(TBevelCut value) { StoreRead(FBevelInner, value); }

void THalvane::SetBevelOuter(TBevelCut value) { StoreRead(FBevelOuter, value); }

void THalvane::SetBevelWidth(int value) {
  if (value < 1) return;
  StoreRead(FBevelWidth, value);
}

void THalvane::SetBorderWidth(int value) {
  if (value < 0) return;
  StoreRead(FBorderWidth, value);
}

void THalvane::SetCaptionDisplay(THalvaneCaptionDisplay value) { StoreRead(FCaptionDisplay, value); }

void THalvane::SetCaptionNbLines(int value) {
  if (value < 1) return;
  StoreRead(FCaptionNbLines, value);
}

void THalvane::SetCaptionToBitmapDist(int value) {
  if (value < 0) return;
  StoreRead(FCaptionToBitmapDist, value);
}

void THalvane::SetFocusColor(TColor value) { StoreRead(FFocusColor, value); }

void THalvane::SetFocusWidth(int value) {
  if (value < 0) return;
  StoreRead(FFocusWidth, value);
}

void THalvane::SetGradientColor(TColor value) { StoreShown(FGradientColor, value); }

void THalvane::SetGradientEnabled(bool value) { StoreShown(FGradientEnabled, value); }

// 0 lets the gradient choose the number of bands.
void THalvane::SetGradientNbOfColors(int value) {
  if (value != 0 && (value < 2 || value > 256)) return;
  StoreShown(FGradientNbOfColors, value);
}

void THalvane::SetGradientType(THalvaneGradientType value) { StoreShown(FGradientType, value); }

void THalvane::SetLook(THalvaneLook value) { StoreRead(FLook, value); }

void THalvane::SetStretch(bool value) { StoreRead(FStretch, value); }

void THalvane::SetSubCharDist(int value) {
  if (value < 0) return;
  StoreRead(FSubCharDist, value);
}

void THalvane::SetSuperCharDist(int value) {
  if (value < 0) return;
  StoreRead(FSuperCharDist, value);
}
