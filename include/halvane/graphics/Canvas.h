#pragma once

#include <cstdint>
#include <functional>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Font.h>
#include <halvane/graphics/Types.h>

// A brush fills (bsSolid), leaves what lies beneath as it is (bsClear), or draws the lines of a
// hatch in its colour with what lies beneath between them (the other styles).
enum TBrushStyle : uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// How areas are filled: a colour, or nothing with bsClear. FillRect fills solid whatever the
// style; the controls that draw hatches draw them themselves.
class TBrush {
 public:
  //@{
  // The fill colour, default clWhite. Assigning a colour makes the brush solid again, as the
  // class library's brush does.
  TColor Color() const { return FColor; }
  void SetColor(TColor value) {
    FColor = value;
    FStyle = bsSolid;
  }
  //@}
  //@{
  // The style, default bsSolid: TextOut fills the text cell only when it is bsSolid, FillRect
  // fills whatever it is.
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle value) { FStyle = value; }
  //@}

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

// How lines and frames are drawn: their colour.
class TPen {
 public:
  //@{
  // The colour of lines; default clBlack.
  TColor Color() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  //@}

 private:
  TColor FColor = clBlack;
};

// Where a canvas draws: a bitmap, the offset of the canvas's (0, 0) in it, and the clip in
// bitmap coordinates (the canvas keeps it inside the bitmap). No bitmap: drawing does nothing,
// reading gives black.
struct TCanvasSurface {
  TBitmap* Bitmap = nullptr;  // the pixels drawn on, or nullptr for none
  TPoint Origin;              // where the canvas's (0, 0) lies in the bitmap
  TRect Clip;                 // the only pixels drawing may touch, in bitmap coordinates
};

// Drawing on a bitmap, or on a control's place on its form's surface. Coordinates are the
// canvas's own; everything is clipped, so nothing is ever read or written out of bounds. Every
// operation locates its surface once.
class TCanvas {
 public:
  // A canvas on the whole of bitmap, which must outlive it; follows the bitmap's size.
  explicit TCanvas(TBitmap& bitmap);
  // A canvas whose place is found anew for every operation (a control that moves).
  explicit TCanvas(std::function<TCanvasSurface()> locate);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // How FillRect and TextOut fill.
  TBrush& Brush() { return FBrush; }
  // How LineTo draws.
  TPen& Pen() { return FPen; }
  // The font TextOut, TextWidth and TextHeight use; the canvas's own, a default TFont at first.
  TFont& Font() { return FFont; }

  // Fills with the brush colour whatever the brush style, right and bottom edges excluded.
  void FillRect(const TRect& rect);
  // Copies sourceRect of source onto dest; pixel for pixel when the sizes match, else stretched
  // by nearest neighbour: destination offset d samples source offset (d * sw) / dw, measured
  // from the unclipped rectangles. A rectangle with a negative extent covers the pixels of its
  // normalised form; opposite signs on an axis mirror. Only destination pixels whose source
  // pixel lies inside the source's clip are written. The canvases may share a bitmap and the
  // rectangles may overlap.
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
  // The whole bitmap, unscaled, top-left corner at (x, y).
  void Draw(int x, int y, const TBitmap& bitmap);
  // The whole bitmap over dest, scaled as CopyRect scales; a bitmap with an opacity plane is
  // blended by it over what the canvas holds, as the class library draws a graphic with alpha.
  void StretchDraw(const TRect& dest, const TBitmap& bitmap);
  // Moves the pen position to (x, y) without drawing.
  void MoveTo(int x, int y);
  // A one-pixel line in the pen colour from the pen position to (x, y): start pixel drawn, end
  // pixel not; the pen position becomes (x, y).
  void LineTo(int x, int y);
  // Where the next LineTo starts; (0, 0) at first.
  TPoint PenPos() const { return FPenPos; }
  //@{
  // A pixel's colour as plain RGB. Outside the clip a pixel reads as black and ignores writes.
  TColor Pixel(int x, int y);
  void SetPixel(int x, int y, TColor color);
  //@}

  // With a solid brush the text cell (TextWidth x TextHeight at (x, y)) is filled with the brush
  // colour first; with bsClear not. The pen position moves to the end of the text.
  void TextOut(int x, int y, const AnsiString& text);
  // The width of text in the font, in pixels: the sum of its characters' whole-pixel advances.
  int TextWidth(const AnsiString& text);
  // The font's line height, whatever the characters of text.
  int TextHeight(const AnsiString& text);

  // Where the canvas draws now, its clip cut to the bitmap (empty when it has none).
  TCanvasSurface Surface() const;
  //@{
  // A bitmap's canvas draws and reads within rect only (its own coordinates, cut to the bitmap)
  // until the limit is lifted: for steps whose drawing past rect is painted over afterwards.
  // A canvas on a control's place keeps the clip its place gives.
  void Limit(const TRect& rect);
  void Unlimit() { FLimited = false; }
  //@}

 private:
  // A bitmap's canvas draws on it directly; any other finds its surface through FLocate.
  TBitmap* FBitmap = nullptr;
  std::function<TCanvasSurface()> FLocate;
  bool FLimited = false;
  TRect FLimit;
  TBrush FBrush;
  TPen FPen;
  TFont FFont;
  TPoint FPenPos;
};
