#include "core/ComponentHelpers.h"

void THalvane::SetAlignment(const TAlignment& Value) {
  if (StoreChanged(FAlignment, Value)) InternalRepaint();
}

void THalvane::SetAllowFocus(const bool& Value) {
  if (StoreChanged(FAllowFocus, Value)) InternalRepaint();
}

void THalvane::SetAllowFullTransparency(const bool& Value) {
  if (StoreChanged(FAllowFullTransparency, Value)) InternalRepaint();
}

// Switching off leaves the picture as it is; switching on shows what changed meanwhile.
void THalvane::SetAutoRefresh(const bool& Value) {
  if (StoreChanged(FAutoRefresh, Value) && Value) InternalRepaint();
}

void THalvane::SetAllowSubAndSuperChars(const bool& Value) {
  if (StoreChanged(FAllowSubAndSuperChars, Value)) InternalRepaint();
}

void THalvane::SetAutoSize(const bool& Value) {
  if (StoreChanged(FAutoSize, Value) && Value) InternalRepaint();
}

// Read only while auto-size is on.
void THalvane::SetAutoSizeParams(const THalvaneAutoSize& Value) {
  if (StoreChanged(FAutoSizeParams, Value) && FAutoSize) InternalRepaint();
}

// Panels alone show it.
void THalvane::SetBackgroundColor(const TColor& Value) {
  if (StoreChanged(FBackgroundColor, Value) && FLook != loButton) InternalRepaint();
}

// Always taken: the caller may have changed its bitmap since the last call.
void THalvane::SetBitmap(const TBitmap* Value) {
  FBitmap->Assign(Value);
  FMonoBitmapDirty = true;
  InternalRepaint();
}

void THalvane::SetBitmapDisplay(const THalvaneBitmapDisplay& Value) {
  if (StoreChanged(FBitmapDisplay, Value)) InternalRepaint();
}

void THalvane::SetBitmapNumber(const THalvaneBitmapNumber& Value) {
  if (StoreChanged(FBitmapNumber, Value)) InternalRepaint();
}

void THalvane::SetBevelInner(const TBevelCut& Value) {
  if (StoreChanged(FBevelInner, Value)) InternalRepaint();
}

void THalvane::SetBevelOuter(const TBevelCut& Value) {
  if (StoreChanged(FBevelOuter, Value)) InternalRepaint();
}

void THalvane::SetBevelWidth(const int& Value) {
  if (Value < 1) return;
  if (StoreChanged(FBevelWidth, Value)) InternalRepaint();
}

void THalvane::SetBorderWidth(const int& Value) {
  if (Value < 0) return;
  if (StoreChanged(FBorderWidth, Value)) InternalRepaint();
}

void THalvane::SetCaptionDisplay(const THalvaneCaptionDisplay& Value) {
  if (StoreChanged(FCaptionDisplay, Value)) InternalRepaint();
}

void THalvane::SetCaptionNbLines(const int& Value) {
  if (Value < 1) return;
  if (StoreChanged(FCaptionNbLines, Value)) InternalRepaint();
}

void THalvane::SetCaptionToBitmapDist(const int& Value) {
  if (Value < 0) return;
  if (StoreChanged(FCaptionToBitmapDist, Value)) InternalRepaint();
}

void THalvane::SetFocusColor(const TColor& Value) {
  if (StoreChanged(FFocusColor, Value)) InternalRepaint();
}

void THalvane::SetFocusWidth(const int& Value) {
  if (Value < 0) return;
  if (StoreChanged(FFocusWidth, Value)) InternalRepaint();
}

void THalvane::SetGradientColor(const TColor& Value) {
  if (StoreChanged(FGradientColor, Value) && FLook != loButton) InternalRepaint();
}

void THalvane::SetGradientEnabled(const bool& Value) {
  if (StoreChanged(FGradientEnabled, Value) && FLook != loButton) InternalRepaint();
}

// 0 lets the gradient choose the number of bands.
void THalvane::SetGradientNbOfColors(const int& Value) {
  if (Value != 0 && (Value < 2 || Value > 256)) return;
  if (StoreChanged(FGradientNbOfColors, Value) && FLook != loButton) InternalRepaint();
}

void THalvane::SetGradientType(const THalvaneGradientType& Value) {
  if (StoreChanged(FGradientType, Value) && FLook != loButton) InternalRepaint();
}

void THalvane::SetLook(const THalvaneLook& Value) {
  if (StoreChanged(FLook, Value)) InternalRepaint();
}

void THalvane::SetStretch(const bool& Value) {
  if (StoreChanged(FStretch, Value)) InternalRepaint();
}

void THalvane::SetSubCharDist(const int& Value) {
  if (Value < 0) return;
  if (StoreChanged(FSubCharDist, Value)) InternalRepaint();
}

void THalvane::SetSuperCharDist(const int& Value) {
  if (Value < 0) return;
  if (StoreChanged(FSuperCharDist, Value)) InternalRepaint();
}
