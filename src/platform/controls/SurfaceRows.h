#pragma once

#include <algorithm>
#include <cstdint>

#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Color.h>

// Writes runs of pixels of a row straight to a canvas's surface, located once for a whole
// figure, clipped as the canvas clips: for patterns drawn a pixel at a time.
class TSurfaceRows {
 public:
  explicit TSurfaceRows(const TCanvas& canvas) : FSurface(canvas.Surface()) {}
  // Pixels from..to (exclusive) of the row, in canvas coordinates.
  void Fill(int row, int from, int to, TPixel pixel) {
    if (FSurface.Bitmap == nullptr) return;
    const int64_t y = int64_t{row} + FSurface.Origin.Y;
    if (y < FSurface.Clip.Top || y >= FSurface.Clip.Bottom) return;
    const int64_t left = std::max<int64_t>(int64_t{from} + FSurface.Origin.X, FSurface.Clip.Left);
    const int64_t right = std::min<int64_t>(int64_t{to} + FSurface.Origin.X, FSurface.Clip.Right);
    if (left >= right) return;
    TPixel* line = FSurface.Bitmap->ScanLine(static_cast<int>(y));
    std::fill(line + left, line + right, pixel);
  }

 private:
  TCanvasSurface FSurface;
};
