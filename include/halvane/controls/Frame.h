#pragma once

#include <halvane/controls/WinControl.h>

// A frame placed on a form: a plain container of its colour.
class TFrame : public TWinControl {
 public:
  explicit TFrame(TComponent* owner);
  const char* ClassName() const override { return "TFrame"; }
};
