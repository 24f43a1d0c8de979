#pragma once

#include <gtest/gtest.h>

#include <halvane/core/Halvane.h>
#include <halvane/graphics/Bitmap.h>
#include "support/CountedHalvane.h"
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"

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
    // Cleared after showing, so that paints caused by the first display do not enter a test's
    // counts.
    Control->ResetCounts();
  }
  // At(3, 4) reads form pixel (23, 14). Coordinates are not clipped to the control, so negative
  // ones reach the form around it.
  TColor At(int x, int y) const { return Form.PixelAt(ControlLeft + x, ControlTop + y); }

  THeadlessForm Form{200, 150, FormColor};
  TCountedHalvane* Control = nullptr;
};

inline TColor RGB(TColor color) { return ColorToRGB(color); }
