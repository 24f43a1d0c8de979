#pragma once

#include <cstdint>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

#include "platform/graphics/PixelOps.h"

// source over dest by the source's opacity: 255 keeps the source, 0 the destination, values
// between mix each channel, rounded to the nearest.
inline TPixel BlendPixel(TPixel source, TPixel dest, unsigned alpha) {
  // Red and blue side by side in one word, green in another: two multiplies a pixel.
  const uint32_t inverse = 255 - alpha;
  uint32_t rb = (source & 0xFF00FF) * alpha + (dest & 0xFF00FF) * inverse + 0x800080;
  uint32_t g = (source & 0x00FF00) * alpha + (dest & 0x00FF00) * inverse + 0x008000;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
  return rb | g;
}

// A row of count source pixels blended over out by their opacities, each as BlendPixel gives
// it, by the widest kernel the processor runs.
void BlendPixels(TPixel* out, const TPixel* source, const uint8_t* alpha, int count);

// The kernels, for tests: one pixel at a time, and with SSE2 four at a time, each channel in 16
// bits, where source * alpha + dest * (255 - alpha) + 128 never passes 65,153.
void BlendPixelsScalar(TPixel* out, const TPixel* source, const uint8_t* alpha, int count);
#if defined(__x86_64__)
void BlendPixelsSse2(TPixel* out, const TPixel* source, const uint8_t* alpha, int count);
#endif

// Draws sourceArea of source over destArea of dest by the source's opacity plane (opaque where
// it has none), scaled by nearest neighbour exactly as TCanvas::CopyRect samples: destination
// offset d takes source offset (d * sw) / dw. Only destination pixels inside clip (which lies
// inside dest) are written; destArea is in dest's coordinates and may lie anywhere, sourceArea
// lies inside source; an area with a negative extent draws nothing.
void BlendBitmap(TBitmap& dest, const PixelOps::TArea& destArea, const TRect& clip, const TBitmap& source,
                 const TRect& sourceArea);
