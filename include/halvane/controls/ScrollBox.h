#pragma once

#include <halvane/controls/WinControl.h>

// A container with a sunken edge (BorderStyle bsSingle, the default) or none, the edge outside
// its client area; its controls are shown where they stand, without scrolling.
class TScrollBox : public TWinControl {
 public:
  // A scroll box of 185 x 41 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TScrollBox(TComponent* owner);
  // "TScrollBox", the name form files give the class.
  const char* ClassName() const override { return "TScrollBox"; }

  //@{
  // True for BorderStyle bsSingle (the default), false for bsNone.
  bool BorderSingle() const { return FBorderSingle; }
  void SetBorderSingle(bool value);
  //@}
  // Fills with Color, then draws the sunken edge of two rings when BorderSingle.
  void PaintBackground(TCanvas& canvas, const TRect& area) override;
  // Inside the sunken edge when BorderSingle, else the whole box.
  TRect ClientBounds() const override;

 private:
  bool FBorderSingle = true;
};
