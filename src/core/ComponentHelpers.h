#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include <halvane/core/Halvane.h>

// Helpers that the subsystems of THalvane share; private to the component.

// Sizes, distances and positions of legal but huge values add up past the range of int, so they
// are summed in 64 bits and a result going back into an int stops at its edge: outside any
// canvas, and larger than any room, either way.
inline int SaturatedInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// The caption beside the glyph (left or right of it) or stacked with it (above or below).
inline bool Beside(THalvaneCaptionDisplay display) { return display == cdBitmapLeft || display == cdBitmapRight; }
inline bool Stacked(THalvaneCaptionDisplay display) { return display == cdBitmapTop || display == cdBitmapBottom; }

// The room the look takes on each side, the hover frame's room included whether it shows or not:
// the look draws in it and auto-size adds it around the content. The widths have no upper bound,
// so the sum is exact in 64 bits.
inline int64_t FrameThickness(const THalvane& control) {
  int64_t thickness = control.AllowFocus() ? control.FocusWidth() : 0;
  if (control.Look() == loButton) return thickness + 2;
  if (control.BevelOuter() != bvNone) thickness += control.BevelWidth();
  thickness += control.BorderWidth();
  if (control.BevelInner() != bvNone) thickness += control.BevelWidth();
  return thickness;
}

// The first step of a setter: stores value when it differs from field and tells whether it did.
template <class T>
bool StoreChanged(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
