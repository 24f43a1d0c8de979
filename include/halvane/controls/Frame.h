#pragma once

#include <halvane/controls/WinControl.h>

// A frame placed on a form: a plain container of its colour.
class TFrame : public TWinControl {
 public:
  // A frame of 320 x 240 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TFrame(TComponent* owner);
  // "TFrame", the name form files give the class.
  const char* ClassName() const override { return "TFrame"; }
};
