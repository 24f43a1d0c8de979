#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A row of count pixels blended as Blend does, pixels of coverage 0 left exactly as they are.
// With SSE2 four at a time, each channel in 16 bits, where the sum of the two products never
// passes 255 x 256; groups of four uncovered pixels are not touched.
inline void BlendRow(TPixel* out, const uint8_t* coverage, int count, TPixel color) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i colorWords = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color & 0x00FFFFFF)), zero);
  const __m128i full = _mm_set1_epi16(256);
  // The high byte of a pixel is kept only where nothing covers it.
  const __m128i colorLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const auto blendPair = [&](__m128i under, __m128i c) {
    const __m128i weight = _mm_add_epi16(c, _mm_srli_epi16(c, 7));
    const __m128i kept = _mm_or_si128(colorLanes, _mm_cmpeq_epi16(c, zero));
    const __m128i rest = _mm_and_si128(_mm_sub_epi16(full, weight), kept);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(under, rest), _mm_mullo_epi16(colorWords, weight)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    uint32_t four;
    std::memcpy(&four, coverage + i, sizeof four);
    if (four == 0) continue;
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i pairs = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero),
                                             _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero));
    const __m128i low = blendPair(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = blendPair(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(pairs, pairs));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i)
    if (coverage[i] != 0) out[i] = Blend(out[i], color, coverage[i]);
}

}  // namespace TextEngine
