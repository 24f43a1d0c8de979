#pragma once

#include <cstdint>

#include <halvane/graphics/Color.h>

namespace TextEngine {

// Coverage 0..255 as a weight 0..256, so that full coverage gives the colour exactly and the
// blend of red and blue, and of green, each takes one multiply per operand, without a branch.
// Each channel comes out as (under * (256 - weight) + color * weight) >> 8, the 8 high bits 0.
inline TPixel Blend(TPixel under, TPixel color, uint32_t coverage) {
  const uint32_t weight = coverage + (coverage >> 7);
  const uint32_t rest = 256 - weight;
  const uint32_t redBlue = ((under & 0xFF00FF) * rest + (color & 0xFF00FF) * weight) >> 8;
  const uint32_t green = ((under & 0x00FF00) * rest + (color & 0x00FF00) * weight) >> 8;
  return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

// A row of count pixels blended as Blend does, pixels of coverage 0 left exactly as they are,
// by the widest of the kernels below that the processor runs.
void BlendRow(TPixel* out, const uint8_t* coverage, int count, TPixel color);

// As BlendRow, for a row whose blend over one pixel value, under, is known: composed holds
// the row blended over under, and covered pixels that hold under take their pixel from it,
// where that is faster than blending them. The pixels come out as BlendRow gives them.
void BlendRowOver(TPixel* out, const uint8_t* coverage, const TPixel* composed, int count, TPixel color,
                  TPixel under);

// The kernels, for tests: one pixel at a time; with SSE2 four at a time, with AVX2 eight and with AVX-512 sixteen,
// each channel in 16 bits, where the sum of the two products never passes 255 x 256. The vector
// kernels leave groups of uncovered pixels untouched.
void BlendRowScalar(TPixel* out, const uint8_t* coverage, int count, TPixel color);
#if defined(__x86_64__)
void BlendRowSse2(TPixel* out, const uint8_t* coverage, int count, TPixel color);
void BlendRowAvx2(TPixel* out, const uint8_t* coverage, int count, TPixel color);
void BlendRowAvx512(TPixel* out, const uint8_t* coverage, int count, TPixel color);
void BlendRowOverAvx512(TPixel* out, const uint8_t* coverage, const TPixel* composed, int count, TPixel color,
                        TPixel under);
void BlendRowOverAvx2(TPixel* out, const uint8_t* coverage, const TPixel* composed, int count, TPixel color,
                      TPixel under);
#endif

}  // namespace TextEngine
