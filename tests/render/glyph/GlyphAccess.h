#pragma once

#include <memory>
#include <vector>

#include <halvane/core/Halvane.h>
#include <halvane/graphics/Canvas.h>

// The glyph's private state and steps, for the glyph tests.
class THalvaneTestAccess {
 public:
  static TBitmap& Buffer(THalvane& c) { return *c.FBufferBitmap; }
  static TBitmap& Mask(THalvane& c) { return *c.FMonoBitmap; }
  static bool MaskDirty(THalvane& c) { return c.FMonoBitmapDirty; }
  static const TBitmap* WorkImages(THalvane& c, int i) {
    const TBitmap* images[] = {&c.FGlyphWork, &c.FMaskWork, &c.FCompositeWork};
    return images[i];
  }
  static void ComputeMask(THalvane& c) { c.ComputeMonoBitmap(); }
  static int& CaptionWidth(THalvane& c) { return c.FCaptionWidth; }
  static int& CaptionHeight(THalvane& c) { return c.FCaptionHeight; }

  // The displayed state: State, or the pressed look while a press is tracked.
  static void Show(THalvane& c, THalvaneState state, bool hover, bool tracking = false,
                   THalvaneState drawDown = stUp) {
    c.FState = state;
    c.FHasFocus = hover;
    c.FTracking = tracking;
    c.FDrawDown = drawDown;
  }
  static void GetBitmapWidth(THalvane& c) { c.GetBitmapWidth(); }
  static TRect SubBitmap(THalvane& c, TBitmap& dest) {
    TRect source;
    c.GetSubBitmap(dest, Rect(0, 0, dest.Width(), dest.Height()), source);
    return source;
  }
  static void DisplayBitmap(THalvane& c, const TRect& region) { c.DisplayBitmap(region); }
  static TRect WorkableRegion(THalvane& c) {
    TRect rect = c.GetClientRect();
    c.GetWorkableRegion(rect);
    return rect;
  }
  static TPoint BitmapPos(THalvane& c, const TRect& region) {
    TPoint pos;
    c.GetBitmapPos(region, pos);
    return pos;
  }
};

inline void FillArea(TBitmap& bitmap, const TRect& area, TColor color) {
  bitmap.Canvas().Brush().SetColor(color);
  bitmap.Canvas().FillRect(area);
}

// A strip of cells side by side, each a one-pixel ring of `ring` around a fill of its own colour.
inline std::unique_ptr<TBitmap> RingedStrip(int cellWidth, int height, TColor ring,
                                            const std::vector<TColor>& fills) {
  auto strip = std::make_unique<TBitmap>(cellWidth * static_cast<int>(fills.size()), height);
  FillArea(*strip, Rect(0, 0, strip->Width(), height), ring);
  for (size_t i = 0; i < fills.size(); ++i) {
    const int left = static_cast<int>(i) * cellWidth;
    FillArea(*strip, Rect(left + 1, 1, left + cellWidth - 1, height - 1), fills[i]);
  }
  return strip;
}

inline TColor PixelOf(const TBitmap& bitmap, int x, int y) { return PixelToRGB(bitmap.ScanLine(y)[x]); }

const TColor kCellColors[] = {RGB(230, 20, 20), RGB(20, 200, 20), RGB(20, 20, 230), RGB(240, 220, 10)};
const TColor kRing = RGB(255, 0, 255);

inline std::vector<TColor> Cells(int count) { return {kCellColors, kCellColors + count}; }
