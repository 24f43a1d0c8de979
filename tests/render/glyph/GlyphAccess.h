/*
 * Builds glyph strips whose cells differ in colour and reads pixels back as colours, so a test can
 * tell which cell was drawn and where.
 */
#pragma once

#include <memory>
#include <vector>

#include <halvane/core/Halvane.h>
#include "support/HalvaneAccess.h"
#include <halvane/graphics/Canvas.h>

inline void FillArea(TBitmap& bitmap, const TRect& area, TColor color) {
  bitmap.Canvas().Brush().SetColor(color);
  bitmap.Canvas().FillRect(area);
}

// A strip of cells side by side, each a one-pixel ring of `ring` around a fill of its own colour.
inline std::unique_ptr<TBitmap> RingedStrip(int cellWidth, int height, TColor ring,
                                            const std::vector<TColor>& fills) {
  auto strip = std::make_unique<TBitmap>(cellWidth * static_cast<int>(fills.size()), height);
  // Must come before the fills, which leave this colour showing only at each cell's edges.
  FillArea(*strip, Rect(0, 0, strip->Width(), height), ring);
  for (size_t i = 0; i < fills.size(); ++i) {
    const int left = static_cast<int>(i) * cellWidth;
    // Right and bottom are exclusive: with 12 by 10 cells, the second fill covers x 13 to 22, y 1
    // to 8.
    FillArea(*strip, Rect(left + 1, 1, left + cellWidth - 1, height - 1), fills[i]);
  }
  return strip;
}

inline TColor PixelOf(const TBitmap& bitmap, int x, int y) { return PixelToRGB(bitmap.ScanLine(y)[x]); }

const TColor kCellColors[] = {RGB(230, 20, 20), RGB(20, 200, 20), RGB(20, 20, 230), RGB(240, 220, 10)};
const TColor kRing = RGB(255, 0, 255);

// Count must be 0 to 4, or the range runs past kCellColors.
inline std::vector<TColor> Cells(int count) { return {kCellColors, kCellColors + count}; }
