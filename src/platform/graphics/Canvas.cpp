/*
 * Turns drawing calls in canvas coordinates into pixel work on a bitmap. Each drawing call asks
 * Surface afresh for the bitmap, origin and clip, shifts its coordinates by the origin and hands
 * the result to PixelOps, BlendBitmap or the text engine. Where there is no bitmap, shapes and
 * images draw nothing. Brush, pen, font and pen position belong to the canvas and last between
 * calls.
 */
#include <halvane/graphics/Canvas.h>

#include <utility>

#include "platform/graphics/AlphaBlend.h"
#include "platform/graphics/PixelOps.h"
#include "platform/graphics/Text.h"
#include "platform/graphics/text/TextImage.h"

using PixelOps::TArea;
using PixelOps::ToArea;

TCanvas::TCanvas(TBitmap& bitmap) : FBitmap(&bitmap) {}

TCanvas::TCanvas(std::function<TCanvasSurface()> locate) : FLocate(std::move(locate)) {}

// A canvas made on a bitmap has its origin at 0, 0 and may be narrowed by FLimit; one made with a
// callback takes origin and clip from it at every call, so a target that moves or changes size is
// followed. Empty clips are all given as TRect{}, so no negative extent is passed on.
TCanvasSurface TCanvas::Surface() const {
  if (FBitmap) {
    TRect whole = Rect(0, 0, FBitmap->Width(), FBitmap->Height());
    if (FLimited) whole = IntersectRect(whole, FLimit);
    return {FBitmap, TPoint{}, whole.IsEmpty() ? TRect{} : whole};
  }
  TCanvasSurface surface = FLocate ? FLocate() : TCanvasSurface{};
  // The clip is trusted no further than the bitmap reaches.
  const TRect clip =
      surface.Bitmap ? IntersectRect(surface.Clip, Rect(0, 0, surface.Bitmap->Width(),
                                                        surface.Bitmap->Height()))
                     : TRect{};
  surface.Clip = clip.IsEmpty() ? TRect{} : clip;
  return surface;
}

// Replaces an earlier limit rather than narrowing it further. It acts on canvases made on a
// bitmap; Surface does not consult it for a located one.
void TCanvas::Limit(const TRect& rect) {
  FLimited = true;
  FLimit = rect;
}

void TCanvas::FillRect(const TRect& rect) {
  const TCanvasSurface s = Surface();
  if (!s.Bitmap) return;
  PixelOps::Fill(*s.Bitmap, s.Clip, ToArea(rect, s.Origin), ColorToPixel(FBrush.Color()));
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  const TCanvasSurface d = Surface();
  // Copying within one canvas reuses the surface already found, so both areas are measured from
  // the same origin and clip.
  const TCanvasSurface s = &source == this ? d : source.Surface();
  if (!d.Bitmap || !s.Bitmap) return;
  const TArea destArea = ToArea(dest, d.Origin);
  const TArea sourceArea = ToArea(sourceRect, s.Origin);
  const int64_t dw = destArea.Right - destArea.Left;
  const int64_t dh = destArea.Bottom - destArea.Top;
  const int64_t sw = sourceArea.Right - sourceArea.Left;
  const int64_t sh = sourceArea.Bottom - sourceArea.Top;
  // Equal, positive extents need no scaling and are copied directly; anything else, negative
  // extents included, goes to Stretch.
  if (dw > 0 && dh > 0 && dw == sw && dh == sh) {
    PixelOps::Combine(PixelOps::TRop::Copy, *d.Bitmap, d.Clip, destArea, *s.Bitmap, s.Clip,
                      sourceArea.Left, sourceArea.Top);
    return;
  }
  PixelOps::Stretch(*d.Bitmap, d.Clip, destArea, *s.Bitmap, s.Clip, sourceArea);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  const TCanvasSurface s = Surface();
  if (!s.Bitmap) return;
  // Widened before adding, so an x near the largest int plus the origin cannot overflow.
  const TArea area = ToArea(int64_t{x} + s.Origin.X, int64_t{y} + s.Origin.Y, bitmap.Width(),
                            bitmap.Height());
  PixelOps::Combine(PixelOps::TRop::Copy, *s.Bitmap, s.Clip, area, bitmap,
                    Rect(0, 0, bitmap.Width(), bitmap.Height()), 0, 0);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap) {
  const TCanvasSurface s = Surface();
  if (!s.Bitmap || bitmap.Empty()) return;
  const TArea destArea = ToArea(dest, s.Origin);
  const TRect whole = Rect(0, 0, bitmap.Width(), bitmap.Height());
  // Opacity is looked at before size, so such a bitmap is blended even when drawn at its own size.
  if (bitmap.HasAlpha()) {
    BlendBitmap(*s.Bitmap, destArea, s.Clip, bitmap, whole);
    return;
  }
  if (destArea.Right - destArea.Left == whole.Right && destArea.Bottom - destArea.Top == whole.Bottom) {
    PixelOps::Combine(PixelOps::TRop::Copy, *s.Bitmap, s.Clip, destArea, bitmap, whole, 0, 0);
    return;
  }
  PixelOps::Stretch(*s.Bitmap, s.Clip, destArea, bitmap, whole, ToArea(whole, {0, 0}));
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

// The pen position is kept without the origin, which is added when drawing: with origin 10, 20, a
// line from 2, 3 to 5, 3 runs from 12, 23 to 15, 23 in the bitmap.
void TCanvas::LineTo(int x, int y) {
  const TCanvasSurface s = Surface();
  if (s.Bitmap)
    PixelOps::Line(*s.Bitmap, s.Clip, int64_t{FPenPos.X} + s.Origin.X,
                   int64_t{FPenPos.Y} + s.Origin.Y, int64_t{x} + s.Origin.X,
                   int64_t{y} + s.Origin.Y, ColorToPixel(FPen.Color()));
  // Moves even when nothing could be drawn, so the next line starts where this one was to end.
  FPenPos = {x, y};
}

TColor TCanvas::Pixel(int x, int y) {
  const TCanvasSurface s = Surface();
  const int64_t px = int64_t{x} + s.Origin.X;
  const int64_t py = int64_t{y} + s.Origin.Y;
  // Surface keeps the clip inside the bitmap, so passing this test also makes the row and column
  // below valid. Outside it the answer is black, the same as for a black pixel.
  if (!s.Bitmap || px < s.Clip.Left || px >= s.Clip.Right || py < s.Clip.Top ||
      py >= s.Clip.Bottom)
    return clBlack;
  return PixelToRGB(s.Bitmap->ScanLine(static_cast<int>(py))[px]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  const TCanvasSurface s = Surface();
  // Filled as a 1 x 1 area so that the clip applies as it does to FillRect.
  if (s.Bitmap)
    PixelOps::Fill(*s.Bitmap, s.Clip, ToArea(int64_t{x} + s.Origin.X, int64_t{y} + s.Origin.Y, 1, 1),
                   ColorToPixel(color));
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) { TextEngine::CanvasTextOut(*this, x, y, text, nullptr); }

int TCanvas::TextWidth(const AnsiString& text) { return TextEngine::TextWidth(FFont, text); }

// The text plays no part: the height comes from the font alone, so an empty string measures the
// same as any other.
int TCanvas::TextHeight(const AnsiString&) { return TextEngine::TextHeight(FFont); }
