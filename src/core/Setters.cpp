#include "core/PictureInputs.h"

void THalvane::SetAlignment(TAlignment Value) { StoreShown(FAlignment, Value); }

void THalvane::SetAllowFocus(bool Value) { StoreShown(FAllowFocus, Value); }

void THalvane::SetAllowFullTransparency(bool Value) { StoreShown(FAllowFullTransparency, Value); }

// Switching off leaves the picture as it is; switching on shows what changed meanwhile.
void THalvane::SetAutoRefresh(bool Value) {
  if (StoreChanged(FAutoRefresh, Value) && Value) InternalRepaint();
}

void THalvane::SetAllowSubAndSuperChars(bool Value) { StoreShown(FAllowSubAndSuperChars, Value); }

// Switching on sizes the control in the paint it asks for, asking the parent anew for the size
// whatever it refused before. Switching off changes the picture only where the parent refused
// the size: the caption was then laid out for a size the control does not have.
void THalvane::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  const bool refused = FRequestedWidth != -1 || FRequestedHeight != -1;
  FAutoSize = Value;
  FRequestedWidth = -1;
  FRequestedHeight = -1;
  if (Value || refused) InternalRepaint();
}

void THalvane::SetAutoSizeParams(THalvaneAutoSize Value) { StoreShown(FAutoSizeParams, Value); }

void THalvane::SetBackgroundColor(TColor Value) { StoreShown(FBackgroundColor, Value); }

// Always taken: the caller may have changed its bitmap since the last call.
void THalvane::SetBitmap(const TBitmap* Value) {
  FBitmap->Assign(Value);
  FMonoBitmapDirty = true;
  InternalRepaint();
}

void THalvane::SetBitmapDisplay(THalvaneBitmapDisplay Value) { StoreShown(FBitmapDisplay, Value); }

void THalvane::SetBitmapNumber(THalvaneBitmapNumber Value) { StoreShown(FBitmapNumber, Value); }

void THalvane::SetBevelInner(TBevelCut Value) { StoreShown(FBevelInner, Value); }

void THalvane::SetBevelOuter(TBevelCut Value) { StoreShown(FBevelOuter, Value); }

void THalvane::SetBevelWidth(int Value) {
  if (Value < 1) return;
  StoreShown(FBevelWidth, Value);
}

void THalvane::SetBorderWidth(int Value) {
  if (Value < 0) return;
  StoreShown(FBorderWidth, Value);
}

void THalvane::SetCaptionDisplay(THalvaneCaptionDisplay Value) { StoreShown(FCaptionDisplay, Value); }

void THalvane::SetCaptionNbLines(int Value) {
  if (Value < 1) return;
  StoreShown(FCaptionNbLines, Value);
}

void THalvane::SetCaptionToBitmapDist(int Value) {
  if (Value < 0) return;
  StoreShown(FCaptionToBitmapDist, Value);
}

void THalvane::SetFocusColor(TColor Value) { StoreShown(FFocusColor, Value); }

void THalvane::SetFocusWidth(int Value) {
  if (Value < 0) return;
  StoreShown(FFocusWidth, Value);
}

void THalvane::SetGradientColor(TColor Value) { StoreShown(FGradientColor, Value); }

void THalvane::SetGradientEnabled(bool Value) { StoreShown(FGradientEnabled, Value); }

// 0 lets the gradient choose the number of bands.
void THalvane::SetGradientNbOfColors(int Value) {
  if (Value != 0 && (Value < 2 || Value > 256)) return;
  StoreShown(FGradientNbOfColors, Value);
}

void THalvane::SetGradientType(THalvaneGradientType Value) { StoreShown(FGradientType, Value); }

void THalvane::SetLook(THalvaneLook Value) { StoreShown(FLook, Value); }

void THalvane::SetStretch(bool Value) { StoreShown(FStretch, Value); }

void THalvane::SetSubCharDist(int Value) {
  if (Value < 0) return;
  StoreShown(FSubCharDist, Value);
}

void THalvane::SetSuperCharDist(int Value) {
  if (Value < 0) return;
  StoreShown(FSuperCharDist, Value);
}
