#pragma once

#include <halvane/controls/WinControl.h>

// A control of a class this library does not have (a button, an edit, a vendor's grid), read
// from a form file with unknown classes allowed. It takes the place, size and alignment the file
// gives, holds the controls the file puts in it, and draws a thin frame with its name and class
// so that the form shows where it stands; its other properties are kept by the form file's
// record and written back as they were read.
class TUnknownControl : public TWinControl {
 public:
  TUnknownControl(TComponent* owner, const AnsiString& className);
  const char* ClassName() const override { return FClassName.c_str(); }

  void PaintBackground(TCanvas& canvas, const TRect& area) override;

 private:
  AnsiString FClassName;
};
