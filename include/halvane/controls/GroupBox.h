#pragma once

#include <halvane/controls/WinControl.h>

// A container drawn as the classic class library draws a group box: an etched frame (a shadow
// ring over a highlight ring one pixel lower right) whose top runs through the middle of the
// caption's line, and the caption at 8 pixels from the left over the box's colour.
class TGroupBox : public TWinControl {
 public:
  // A group box of 185 x 105 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TGroupBox(TComponent* owner);
  // "TGroupBox", the name form files give the class.
  const char* ClassName() const override { return "TGroupBox"; }

  void PaintBackground(TCanvas& canvas, const TRect& area) override;

 protected:
  void DefaultHandler(TMessage& message) override;
};
