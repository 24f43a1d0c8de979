#pragma once

#include <halvane/controls/WinControl.h>

// A control of a class this library does not have (a button, an edit, a vendor's grid), read
// from a form file with unknown classes allowed. It takes the place, size and alignment the file
// gives, holds the controls the file puts in it, and draws a thin frame with its name and class
// so that the form shows where it stands; its other properties are kept by the form file's
// record and written back as they were read.
class TUnknownControl : public TWinControl {
 public:
  // A placeholder for className, of no size until it is placed, owned (and freed) by owner
  // when that is not nullptr.
  TUnknownControl(TComponent* owner, const AnsiString& className);
  // The class name the form file gave.
  const char* ClassName() const override { return FClassName.c_str(); }

  // Fills with the parent's colour, then draws a one-pixel frame and "Name: Class" in it.
  void PaintBackground(TCanvas& canvas, const TRect& area) override;

 private:
  AnsiString FClassName;
};
