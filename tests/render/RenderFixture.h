#pragma once

#include <gtest/gtest.h>

#include <halvane/core/Halvane.h>
#include <halvane/graphics/Bitmap.h>
#include "support/CountedHalvane.h"
#include "support/HeadlessForm.h"

class THalvaneTestAccess {
 public:
  static bool Capturing(const THalvane& control) { return control.FCapturing; }
  static bool InternalRefresh(const THalvane& control) { return control.FInternalRefresh; }
  static void RequestOwnPaint(THalvane& control) { control.InternalRepaint(); }
  static const TBitmap& Snapshot(const THalvane& control) { return *control.FUnderCtrlBitmap; }
  static const TBitmap& Gradient(const THalvane& control) { return *control.FGradientBitmap; }
  static TBitmap& Buffer(THalvane& control) { return *control.FBufferBitmap; }
  static TBitmap& Snapshot(THalvane& control) { return *control.FUnderCtrlBitmap; }
  static TBitmap& Gradient(THalvane& control) { return *control.FGradientBitmap; }
  // The background step of an own paint, on its own: the snapshot is reused.
  static void DisplayOwnBackground(THalvane& control, const TRect& region) {
    control.FInternalRefresh = true;
    control.DisplayBackground(region);
  }
  static TRect WorkableRegion(THalvane& control) {
    TRect rect = control.GetClientRect();
    control.GetWorkableRegion(rect);
    return rect;
  }
  static void StoreState(THalvane& control, THalvaneState state) { control.FState = state; }
  static void ShowPressed(THalvane& control, THalvaneState drawn) {
    control.FTracking = true;
    control.FDrawDown = drawn;
  }
  static void AdjustColors(THalvane& control, TBevelCut cut, TColor& first, TColor& second) {
    control.AdjustColors(cut, first, second);
  }
  static void UpdateRectSize(THalvane& control, TRect& rect, int delta) { control.UpdateRectSize(rect, delta); }
};

// A form of one colour holding one control at (ControlLeft, ControlTop); pixels are read in the
// control's own coordinates.
struct TControlOnForm {
  static constexpr int ControlLeft = 20;
  static constexpr int ControlTop = 10;
  static constexpr TColor FormColor = clTeal;

  explicit TControlOnForm(int width = 40, int height = 30) {
    Control = Form.Add<TCountedHalvane>(ControlLeft, ControlTop, width, height);
  }
  void Show() {
    Form.Show();
    Control->ResetCounts();
  }
  TColor At(int x, int y) const { return Form.PixelAt(ControlLeft + x, ControlTop + y); }

  THeadlessForm Form{200, 150, FormColor};
  TCountedHalvane* Control = nullptr;
};

inline TColor RGB(TColor color) { return ColorToRGB(color); }
