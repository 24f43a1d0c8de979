#pragma once

#include <gtest/gtest.h>

#include <halvane/core/Halvane.h>
#include "support/CountedHalvane.h"
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"

// A shown form with one counted control, its first paint done and the counts cleared.
struct TShownControl {
  explicit TShownControl(int width = 123, int height = 123) {
    Control = Form.Add<TCountedHalvane>(20, 10, width, height);
    Form.Show();
    Control->ResetCounts();
  }
  // The default control covers x 20 to 142 and y 10 to 132, so the point (60, 60) used by tests
  // lies inside it, with teal around it.
  THeadlessForm Form{200, 150, clTeal};
  TCountedHalvane* Control = nullptr;
};
