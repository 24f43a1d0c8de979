#pragma once

#include <gtest/gtest.h>

#include <halvane/core/Halvane.h>
#include "support/CountedHalvane.h"
#include "support/HeadlessForm.h"

class THalvaneTestAccess {
 public:
  static bool InternalRefresh(const THalvane& control) { return control.FInternalRefresh; }
  static bool FirstDisplay(const THalvane& control) { return control.FFirstDisplay; }
  static bool Capturing(const THalvane& control) { return control.FCapturing; }
  static TFont& BufferFont(THalvane& control) { return control.FBufferBitmap->Canvas().Font(); }
  static bool MonoBitmapDirty(const THalvane& control) { return control.FMonoBitmapDirty; }
  static void SetMonoBitmapDirty(THalvane& control, bool value) { control.FMonoBitmapDirty = value; }
  static bool OwnsEverything(const THalvane& control) {
    return control.FBitmap && control.FBufferBitmap && control.FMonoBitmap && control.FUnderCtrlBitmap &&
           control.FGradientBitmap && control.FCaptionLines;
  }
};

// A shown form with one counted control, its first paint done and the counts cleared.
struct TShownControl {
  explicit TShownControl(int width = 123, int height = 123) {
    Control = Form.Add<TCountedHalvane>(20, 10, width, height);
    Form.Show();
    Control->ResetCounts();
  }
  THeadlessForm Form{200, 150, clTeal};
  TCountedHalvane* Control = nullptr;
};
