#pragma once

#include <halvane/controls/WinControl.h>

// A container with a sunken edge (BorderStyle bsSingle, the default) or none; its controls are
// shown where they stand, without scrolling.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner);
  const char* ClassName() const override { return "TScrollBox"; }

  bool BorderSingle() const { return FBorderSingle; }
  void SetBorderSingle(bool value);
  void PaintBackground(TCanvas& canvas, const TRect& area) override;

 private:
  bool FBorderSingle = true;
};
