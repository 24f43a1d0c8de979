#pragma once

#include <halvane/controls/Control.h>

// What a bevel draws: a one-pixel outline of the control (bsBox), two outlines one pixel apart
// that make a groove or ridge (bsFrame), a two-pixel line along one side, or nothing (bsSpacer).
enum TBevelShape : uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
// Whether the bevel looks pressed into the surface or raised from it.
enum TBevelStyle : uint8_t { bsLowered, bsRaised };

// A box, frame or line in the two system shadow colours, drawn as the classic class library
// draws it: lowered with the shadow above and left of the highlight, raised the other way;
// a spacer draws nothing.
class TBevel : public TGraphicControl {
 public:
  // A bevel of 50 x 50 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TBevel(TComponent* owner);
  // "TBevel", the name form files give the class.
  const char* ClassName() const override { return "TBevel"; }

  //@{
  // What is drawn; default bsBox. A change invalidates the control.
  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape value);
  //@}
  //@{
  // Lowered or raised; default bsLowered. A change invalidates the control.
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle value);
  //@}

 protected:
  // Draws the shape in clBtnShadow and clBtnHighlight over what lies beneath; fills nothing.
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};
