#pragma once

#include <halvane/controls/Control.h>

enum TShapeType : uint8_t { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// A geometric shape on its parent, drawn as the classic class library draws it: the outline in
// the pen's colour and width, the inside in the brush's colour unless the brush is clear; the
// square, round square and circle centred in the control at its smaller side. Dashed pen
// styles draw solid here.
class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner);
  const char* ClassName() const override { return "TShape"; }

  TShapeType Shape() const { return FShape; }
  void SetShape(TShapeType value);
  TColor BrushColor() const { return FBrushColor; }
  void SetBrushColor(TColor value);
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle value);
  TColor PenColor() const { return FPenColor; }
  void SetPenColor(TColor value);
  int PenWidth() const { return FPenWidth; }
  void SetPenWidth(int value);
  TPenStyle PenStyle() const { return FPenStyle; }
  void SetPenStyle(TPenStyle value);

 protected:
  void Paint() override;

 private:
  TShapeType FShape = stRectangle;
  TColor FBrushColor = clWhite;
  TBrushStyle FBrushStyle = bsSolid;
  TColor FPenColor = clBlack;
  int FPenWidth = 1;
  TPenStyle FPenStyle = psSolid;
};
