/*
 * Turns raster operations and bevel frames on canvases into calls of the PixelOps row loops. Both
 * functions take the canvas's surface, shift the caller's coordinates by its origin into a 64-bit
 * area and leave the clipping to PixelOps. On a surface without a bitmap nothing is drawn, yet
 * BitBlt still returns true and Frame3D still shrinks the rectangle.
 */
#include "platform/graphics/Raster.h"

#include <algorithm>
#include <climits>

#include "platform/graphics/PixelOps.h"

using PixelOps::TArea;
using PixelOps::TRop;

namespace {

bool RopFor(uint32_t code, TRop& rop) {
  switch (code) {
    case SRCCOPY: rop = TRop::Copy; return true;
    case SRCAND: rop = TRop::And; return true;
    case NOTSRCCOPY: rop = TRop::NotSource; return true;
    case SRCPAINT: rop = TRop::Or; return true;
    default: return false;
  }
}

}  // namespace

bool BitBlt(TCanvas& dest, int x, int y, int w, int h, TCanvas& source, int sx, int sy,
            uint32_t rop) {
  TRop op;
  // Tested before the surfaces and the size, so an unknown operation gives false even where there
  // would be nothing to draw.
  if (!RopFor(rop, op)) return false;
  const TCanvasSurface d = dest.Surface();
  const TCanvasSurface s = &source == &dest ? d : source.Surface();
  if (!d.Bitmap || !s.Bitmap || w <= 0 || h <= 0) return true;
  const TArea area = PixelOps::ToArea(int64_t{x} + d.Origin.X, int64_t{y} + d.Origin.Y, w, h);
  PixelOps::Combine(op, *d.Bitmap, d.Clip, area, *s.Bitmap, s.Clip, int64_t{sx} + s.Origin.X,
                    int64_t{sy} + s.Origin.Y);
  return true;
}

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  if (width <= 0) return;
  const TCanvasSurface s = canvas.Surface();
  TArea ring = PixelOps::ToArea(rect, s.Origin);
  if (s.Bitmap) {
    const TPixel top = ColorToPixel(topColor);
    const TPixel bottom = ColorToPixel(bottomColor);
    if (top == bottom) {
      // One colour: the rings together are four bands as thick as the rings that are not empty
      // (those before the centre), one fill each instead of four a ring.
      const int64_t rings = std::min<int64_t>(
          width, (std::min(ring.Right - ring.Left, ring.Bottom - ring.Top) + 1) / 2);
      const int64_t l = ring.Left, t = ring.Top, r = ring.Right, b = ring.Bottom;
      // A shorter side of 5 allows (5 + 1) / 2 = 3 rings, the third being the middle line; an
      // empty or inverted rect gives 0 or less.
      if (rings > 0) {
        PixelOps::Fill(*s.Bitmap, s.Clip, {l, t, r, t + rings}, top);
        PixelOps::Fill(*s.Bitmap, s.Clip, {l, b - rings, r, b}, top);
        PixelOps::Fill(*s.Bitmap, s.Clip, {l, t + rings, l + rings, b - rings}, top);
        PixelOps::Fill(*s.Bitmap, s.Clip, {r - rings, t + rings, r, b - rings}, top);
      }
      // The frame is complete, and an empty ring ends the loop below before its first pass.
      ring = {};
    }
    // Rings past the centre are empty: stopping there keeps a huge width cheap.
    for (int i = 0; i < width && ring.Right > ring.Left && ring.Bottom > ring.Top; ++i) {
      const int64_t l = ring.Left, t = ring.Top, r = ring.Right, b = ring.Bottom;
      // Order matters in a ring one pixel wide: there the left and right sides are the same
      // column, and the later fill leaves it in the bottom colour.
      PixelOps::Fill(*s.Bitmap, s.Clip, {l, t, r - 1, t + 1}, top);
      PixelOps::Fill(*s.Bitmap, s.Clip, {l, t, l + 1, b - 1}, top);
      PixelOps::Fill(*s.Bitmap, s.Clip, {r - 1, t, r, b}, bottom);
      PixelOps::Fill(*s.Bitmap, s.Clip, {l, b - 1, r, b}, bottom);
      ring = {l + 1, t + 1, r - 1, b - 1};
    }
  }
  // Runs whether or not anything was drawn, and by the full width even past the centre: 0..4 with
  // width 3 becomes 3..1.
  rect = {ClampToInt(int64_t{rect.Left} + width), ClampToInt(int64_t{rect.Top} + width),
          ClampToInt(int64_t{rect.Right} - width), ClampToInt(int64_t{rect.Bottom} - width)};
}
