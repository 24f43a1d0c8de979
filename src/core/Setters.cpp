#include "core/PictureInputs.h"

void THalvane::SetAlignment(const TAlignment& Value) { StoreShown(FAlignment, Value); }

void THalvane::SetAllowFocus(const bool& Value) { StoreShown(FAllowFocus, Value); }

void THalvane::SetAllowFullTransparency(const bool& Value) { StoreShown(FAllowFullTransparency, Value); }

// Switching off leaves the picture as it is; switching on shows what changed meanwhile.
void THalvane::SetAutoRefresh(const bool& Value) {
  if (StoreChanged(FAutoRefresh, Value) && Value) InternalRepaint();
}

void THalvane::SetAllowSubAndSuperChars(const bool& Value) { StoreShown(FAllowSubAndSuperChars, Value); }

// Switching on sizes the control in the paint it asks for, asking the parent anew for the size
// whatever it refused before. Switching off changes the picture only where the parent refused
// the size: the caption was then laid out for a size the control does not have.
void THalvane::SetAutoSize(const bool& Value) {
  if (Value == FAutoSize) return;
  const bool refused = FRequestedWidth != -1 || FRequestedHeight != -1;
  FAutoSize = Value;
  FRequestedWidth = -1;
  FRequestedHeight = -1;
  if (Value || refused) InternalRepaint();
}

void THalvane::SetAutoSizeParams(const THalvaneAutoSize& Value) { StoreShown(FAutoSizeParams, Value); }

void THalvane::SetBackgroundColor(const TColor& Value) { StoreShown(FBackgroundColor, Value); }

// Always taken: the caller may have changed its bitmap since the last call.
void THalvane::SetBitmap(const TBitmap* Value) {
  FBitmap->Assign(Value);
  FMonoBitmapDirty = true;
  InternalRepaint();
}

void THalvane::SetBitmapDisplay(const THalvaneBitmapDisplay& Value) { StoreShown(FBitmapDisplay, Value); }

void THalvane::SetBitmapNumber(const THalvaneBitmapNumber& Value) { StoreShown(FBitmapNumber, Value); }

void THalvane::SetBevelInner(const TBevelCut& Value) { StoreShown(FBevelInner, Value); }

void THalvane::SetBevelOuter(const TBevelCut& Value) { StoreShown(FBevelOuter, Value); }

void THalvane::SetBevelWidth(const int& Value) {
  if (Value < 1) return;
  StoreShown(FBevelWidth, Value);
}

void THalvane::SetBorderWidth(const int& Value) {
  if (Value < 0) return;
  StoreShown(FBorderWidth, Value);
}

void THalvane::SetCaptionDisplay(const THalvaneCaptionDisplay& Value) { StoreShown(FCaptionDisplay, Value); }

void THalvane::SetCaptionNbLines(const int& Value) {
  if (Value < 1) return;
  StoreShown(FCaptionNbLines, Value);
}

void THalvane::SetCaptionToBitmapDist(const int& Value) {
  if (Value < 0) return;
  StoreShown(FCaptionToBitmapDist, Value);
}

void THalvane::SetFocusColor(const TColor& Value) { StoreShown(FFocusColor, Value); }

void THalvane::SetFocusWidth(const int& Value) {
  if (Value < 0) return;
  StoreShown(FFocusWidth, Value);
}

void THalvane::SetGradientColor(const TColor& Value) { StoreShown(FGradientColor, Value); }

void THalvane::SetGradientEnabled(const bool& Value) { StoreShown(FGradientEnabled, Value); }

// 0 lets the gradient choose the number of bands.
void THalvane::SetGradientNbOfColors(const int& Value) {
  if (Value != 0 && (Value < 2 || Value > 256)) return;
  StoreShown(FGradientNbOfColors, Value);
}

void THalvane::SetGradientType(const THalvaneGradientType& Value) { StoreShown(FGradientType, Value); }

void THalvane::SetLook(const THalvaneLook& Value) { StoreShown(FLook, Value); }

void THalvane::SetStretch(const bool& Value) { StoreShown(FStretch, Value); }

void THalvane::SetSubCharDist(const int& Value) {
  if (Value < 0) return;
  StoreShown(FSubCharDist, Value);
}

void THalvane::SetSuperCharDist(const int& Value) {
  if (Value < 0) return;
  StoreShown(FSuperCharDist, Value);
}
