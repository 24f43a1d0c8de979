#pragma once

#include <halvane/controls/Control.h>

class TForm;

// Where a control lies on its form's surface, in form coordinates.
struct TFormPlace {
  bool OnForm = false;    // the control is the form itself or lies on it
  bool Showing = false;   // it and every parent up to the form are visible
  TRect Bounds;           // the whole control
  TRect Visible;          // Bounds clipped to the client areas of its parents
  TPoint ClientOrigin;    // where its client (0, 0) lies
  TRect ClientVisible;    // its client area, clipped like Visible
};

TFormPlace PlaceOnForm(const TControl& control, const TForm& form);
// The place of a child from its parent's place.
TFormPlace ChildPlace(const TFormPlace& parent, const TControl& child);
