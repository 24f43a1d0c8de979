#pragma once

#include <cstdint>

#include <halvane/core/Halvane.h>

// The kinds of button that Look, AllowDown, GroupIndex and AllowAllUp make of a control.
enum class TButtonKind : uint8_t {
  Push,        // AllowDown false, GroupIndex 0
  Toggle,      // AllowDown true, GroupIndex 0
  Radio,       // GroupIndex not 0, AllowAllUp false
  RadioAllUp,  // GroupIndex not 0, AllowAllUp true
  Panel,       // loPanel, whatever the rest says
};

// What one press of the left button does to a control, read afresh at every step of the press
// from the control's kind and its State at that moment. Every mouse handler reads this one table.
struct TPressRule {
  bool StartsTracking;  // a left press over the control begins a tracking
  bool DrawsPressed;    // the press draws it down; otherwise the drawing keeps State
  bool FollowsPointer;  // moves draw it down over the control and up away from it
  THalvaneState ReleasedOver;
  THalvaneState ReleasedOutside;
  // A release over it sends the group message, then repaints and fires OnClick (a panel does
  // both only when it has an OnClick handler).
  bool Clicks;
};

TButtonKind ButtonKind(const THalvane& Control);
const TPressRule& PressRule(TButtonKind Kind, THalvaneState State);
inline const TPressRule& PressRule(const THalvane& Control) {
  return PressRule(ButtonKind(Control), Control.State());
}
