#pragma once

#include <halvane/core/Halvane.h>

// The real control, counting the paints that show it and the background captures it makes. A
// capture is the parent repainting the control's area while the control has given up csOpaque,
// and the nested paint it causes draws nothing.
class TCountedHalvane : public THalvane {
 public:
  using THalvane::THalvane;
  int Paints = 0;
  int Captures = 0;
  void ResetCounts() { Paints = Captures = 0; }

 protected:
  void Paint() override {
    if (!ControlStyle().Contains(csOpaque))
      ++Captures;
    else if (AutoRefresh())
      ++Paints;
    THalvane::Paint();
  }
};
