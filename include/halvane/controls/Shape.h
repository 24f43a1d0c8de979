#pragma once

#include <halvane/controls/Control.h>

// The figure a shape draws; the square kinds and the circle take the control's smaller side.
enum TShapeType : uint8_t { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
// How a shape's outline is drawn: solid, dashed or dotted (with a pen one pixel wide; wider
// ones draw solid), not at all (psClear), or solid and kept inside the box (psInsideFrame).
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// A geometric shape on its parent, drawn as the classic class library draws it: the outline in
// the pen's colour and width, the inside in the brush's colour unless the brush is clear (a
// hatched brush draws its 8 x 8 lines over what lies beneath); the square, round square and
// circle centred in the control at its smaller side. A dashed pen one pixel wide draws its
// dashes along the outline anticlockwise from the top right, wider ones draw solid.
class TShape : public TGraphicControl {
 public:
  // A shape of 65 x 65 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TShape(TComponent* owner);
  // "TShape", the name form files give the class.
  const char* ClassName() const override { return "TShape"; }

  //@{
  // The figure; default stRectangle.
  TShapeType Shape() const { return FShape; }
  void SetShape(TShapeType value);
  //@}
  //@{
  // The fill colour (form files' Brush.Color); default clWhite. Setting it makes a clear brush
  // solid; a hatch keeps its lines.
  TColor BrushColor() const { return FBrushColor; }
  void SetBrushColor(TColor value);
  //@}
  //@{
  // How the inside is filled (Brush.Style): solid, hatched or not at all; default bsSolid.
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle value);
  //@}
  //@{
  // The outline's colour (Pen.Color); default clBlack.
  TColor PenColor() const { return FPenColor; }
  void SetPenColor(TColor value);
  //@}
  //@{
  // The outline's width in pixels (Pen.Width), 0 to 10000 (held at the nearer end; 0 draws one
  // pixel wide); default 1.
  int PenWidth() const { return FPenWidth; }
  void SetPenWidth(int value);
  //@}
  //@{
  // The outline's style (Pen.Style); default psSolid.
  TPenStyle PenStyle() const { return FPenStyle; }
  void SetPenStyle(TPenStyle value);
  //@}

 protected:
  // Draws the figure over what lies beneath; outside the figure nothing is drawn.
  void Paint() override;

 private:
  TShapeType FShape = stRectangle;
  TColor FBrushColor = clWhite;
  TBrushStyle FBrushStyle = bsSolid;
  TColor FPenColor = clBlack;
  int FPenWidth = 1;
  TPenStyle FPenStyle = psSolid;
};
