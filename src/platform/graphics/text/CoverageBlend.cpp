#include "platform/graphics/text/CoverageBlend.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/graphics/ProcessorFeatures.h"

namespace TextEngine {

void BlendRowScalar(TPixel* out, const uint8_t* coverage, int count, TPixel color) {
  for (int i = 0; i < count; ++i)
    if (coverage[i] != 0) out[i] = Blend(out[i], color, coverage[i]);
}

#if defined(__x86_64__)

// In both vector kernels each channel, a 16-bit word, becomes (under * rest + color * weight)
// >> 8; the high byte's rest is 0 where anything covers the pixel, so that it ends 0 there and
// unchanged elsewhere.
void BlendRowSse2(TPixel* out, const uint8_t* coverage, int count, TPixel color) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i colorWords = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color & 0x00FFFFFF)), zero);
  const __m128i full = _mm_set1_epi16(256);
  const __m128i colorLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const auto blend = [&](__m128i under, __m128i c) {
    const __m128i weight = _mm_add_epi16(c, _mm_srli_epi16(c, 7));
    const __m128i kept = _mm_or_si128(colorLanes, _mm_cmpeq_epi16(c, zero));
    const __m128i rest = _mm_and_si128(_mm_sub_epi16(full, weight), kept);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(under, rest), _mm_mullo_epi16(colorWords, weight)), 8);
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    uint32_t four;
    std::memcpy(&four, coverage + i, sizeof four);
    if (four == 0) continue;
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    const __m128i low = blend(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = blend(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(pairs, pairs));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
  BlendRowScalar(out + i, coverage + i, count - i, color);
}

namespace {

__attribute__((target("avx2"), always_inline)) inline __m256i BlendWords(__m256i under, __m256i c, __m256i colorWords) {
  const __m256i weight = _mm256_add_epi16(c, _mm256_srli_epi16(c, 7));
  const __m256i kept = _mm256_or_si256(_mm256_set1_epi64x(0x0000FFFFFFFFFFFF), _mm256_cmpeq_epi16(c, _mm256_setzero_si256()));
  const __m256i rest = _mm256_and_si256(_mm256_sub_epi16(_mm256_set1_epi16(256), weight), kept);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(under, rest), _mm256_mullo_epi16(colorWords, weight)), 8);
}

// Eight pixels blended toward color by their eight coverage bytes. Unpacking works within each
// 128-bit half: the low half holds pixels 0 to 3, the high half 4 to 7, so the coverage words
// are spread the same way.
__attribute__((target("avx2"), always_inline)) inline __m256i Blend8(__m256i pixels, uint64_t eight,
                                                                     __m256i colorWords) {
  const __m256i zero = _mm256_setzero_si256();
  const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(eight)), _mm_setzero_si128());
  const __m128i first = _mm_unpacklo_epi16(words, words);
  const __m128i second = _mm_unpackhi_epi16(words, words);
  const __m256i lowCover = _mm256_set_m128i(_mm_unpacklo_epi32(second, second), _mm_unpacklo_epi32(first, first));
  const __m256i highCover = _mm256_set_m128i(_mm_unpackhi_epi32(second, second), _mm_unpackhi_epi32(first, first));
  const __m256i low = BlendWords(_mm256_unpacklo_epi8(pixels, zero), lowCover, colorWords);
  const __m256i high = BlendWords(_mm256_unpackhi_epi8(pixels, zero), highCover, colorWords);
  return _mm256_packus_epi16(low, high);
}

}  // namespace

__attribute__((target("avx2"))) void BlendRowAvx2(TPixel* out, const uint8_t* coverage, int count, TPixel color) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colorWords = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color & 0x00FFFFFF)), zero);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, coverage + i, sizeof eight);
    if (eight == 0) continue;
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), Blend8(pixels, eight, colorWords));
  }
  BlendRowSse2(out + i, coverage + i, count - i, color);
}

// As BlendRowAvx2, where a group of eight pixels all holding under takes its eight pixels of
// composed instead: the same row blended once over under.
__attribute__((target("avx2"))) void BlendRowOverAvx2(TPixel* out, const uint8_t* coverage, const TPixel* composed,
                                                      int count, TPixel color, TPixel under) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colorWords = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color & 0x00FFFFFF)), zero);
  const __m256i unders = _mm256_set1_epi32(static_cast<int>(under));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, coverage + i, sizeof eight);
    if (eight == 0) continue;
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, unders)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(composed + i)));
      continue;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), Blend8(pixels, eight, colorWords));
  }
  for (; i < count; ++i)
    if (coverage[i] != 0) out[i] = out[i] == under ? composed[i] : Blend(out[i], color, coverage[i]);
}

namespace {

// Sixteen pixels at a time, each pixel a 32-bit lane: its red and blue bytes, and its green and
// high bytes, sit as two 16-bit words each, blended by one multiply a word with no unpacking.
// The high byte's rest is 0 where anything covers the pixel, so that it ends 0 there and
// unchanged elsewhere. Ideographs cover twice the pixels of Latin letters, nearly all in groups
// that need blending, which makes this kernel's width worth most to them. The masked forms
// take every lane: the plain shifts leave GCC 12 warning of an uninitialised operand in them.
constexpr __mmask16 AllLanes = 0xFFFF;

__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i Blend16(__m512i pixels, __m128i sixteen,
                                                                                  TPixel color) {
  const __m512i lowBytes = _mm512_set1_epi32(0x00FF00FF);
  const __m512i c = _mm512_maskz_cvtepu8_epi32(AllLanes, sixteen);
  const __m512i weight = _mm512_add_epi32(c, _mm512_maskz_srli_epi32(AllLanes, c, 7));
  const __m512i weights = _mm512_or_si512(weight, _mm512_maskz_slli_epi32(AllLanes, weight, 16));
  const __m512i rest = _mm512_sub_epi16(_mm512_set1_epi16(256), weights);
  const __m512i restGreen = _mm512_mask_and_epi32(rest, _mm512_test_epi32_mask(c, c), rest, _mm512_set1_epi32(0x0000FFFF));
  const __m512i redBlue = _mm512_and_si512(pixels, lowBytes);
  const __m512i green = _mm512_and_si512(_mm512_maskz_srli_epi32(AllLanes, pixels, 8), lowBytes);
  const __m512i colorRedBlue = _mm512_set1_epi32(static_cast<int>(color & 0x00FF00FF));
  const __m512i colorGreen = _mm512_set1_epi32(static_cast<int>((color >> 8) & 0xFF));
  const __m512i redBlueOut = _mm512_srli_epi16(
      _mm512_add_epi16(_mm512_mullo_epi16(redBlue, rest), _mm512_mullo_epi16(colorRedBlue, weights)), 8);
  const __m512i greenOut = _mm512_srli_epi16(
      _mm512_add_epi16(_mm512_mullo_epi16(green, restGreen), _mm512_mullo_epi16(colorGreen, weights)), 8);
  return _mm512_or_si512(redBlueOut, _mm512_maskz_slli_epi32(AllLanes, greenOut, 8));
}

}  // namespace

__attribute__((target("avx512f,avx512bw"))) void BlendRowAvx512(TPixel* out, const uint8_t* coverage, int count,
                                                                TPixel color) {
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + i));
    if (_mm_testz_si128(sixteen, sixteen)) continue;
    _mm512_storeu_si512(out + i, Blend16(_mm512_loadu_si512(out + i), sixteen, color));
  }
  if (i == count) return;
  // The last pixels as one group under a mask, instead of eight at a time and then one by one.
  const __mmask16 lanes = static_cast<__mmask16>((1u << (count - i)) - 1);
  const __m128i sixteen = _mm512_maskz_extracti32x4_epi32(0xF, _mm512_maskz_loadu_epi8(lanes, coverage + i), 0);
  if (_mm_testz_si128(sixteen, sixteen)) return;
  _mm512_mask_storeu_epi32(out + i, lanes, Blend16(_mm512_maskz_loadu_epi32(lanes, out + i), sixteen, color));
}

// As BlendRowAvx512, where a pixel holding under takes its pixel of composed instead: the same
// row blended once over under (an uncovered pixel there holds under too).
__attribute__((target("avx512f,avx512bw"))) void BlendRowOverAvx512(TPixel* out, const uint8_t* coverage,
                                                                    const TPixel* composed, int count, TPixel color,
                                                                    TPixel under) {
  const __m512i unders = _mm512_set1_epi32(static_cast<int>(under));
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + i));
    if (_mm_testz_si128(sixteen, sixteen)) continue;
    const __m512i pixels = _mm512_loadu_si512(out + i);
    const __mmask16 over = _mm512_cmpeq_epi32_mask(pixels, unders);
    const __m512i blended = over == AllLanes ? pixels : Blend16(pixels, sixteen, color);
    _mm512_storeu_si512(out + i, _mm512_mask_loadu_epi32(blended, over, composed + i));
  }
  if (i == count) return;
  const __mmask16 lanes = static_cast<__mmask16>((1u << (count - i)) - 1);
  const __m128i sixteen = _mm512_maskz_extracti32x4_epi32(0xF, _mm512_maskz_loadu_epi8(lanes, coverage + i), 0);
  if (_mm_testz_si128(sixteen, sixteen)) return;
  const __m512i pixels = _mm512_maskz_loadu_epi32(lanes, out + i);
  const __mmask16 over = _mm512_mask_cmpeq_epi32_mask(lanes, pixels, unders);
  const __m512i blended = over == lanes ? pixels : Blend16(pixels, sixteen, color);
  _mm512_mask_storeu_epi32(out + i, lanes, _mm512_mask_loadu_epi32(blended, over, composed + i));
}

void BlendRow(TPixel* out, const uint8_t* coverage, int count, TPixel color) {
  if (ProcessorFeatures::HasAvx512Bw())
    BlendRowAvx512(out, coverage, count, color);
  else if (ProcessorFeatures::HasAvx2())
    BlendRowAvx2(out, coverage, count, color);
  else
    BlendRowSse2(out, coverage, count, color);
}

void BlendRowOver(TPixel* out, const uint8_t* coverage, const TPixel* composed, int count, TPixel color,
                  TPixel under) {
  if (ProcessorFeatures::HasAvx512Bw())
    BlendRowOverAvx512(out, coverage, composed, count, color, under);
  else if (ProcessorFeatures::HasAvx2())
    BlendRowOverAvx2(out, coverage, composed, count, color, under);
  else
    BlendRowSse2(out, coverage, count, color);
}

#else

void BlendRow(TPixel* out, const uint8_t* coverage, int count, TPixel color) {
  BlendRowScalar(out, coverage, count, color);
}

void BlendRowOver(TPixel* out, const uint8_t* coverage, const TPixel*, int count, TPixel color, TPixel) {
  BlendRowScalar(out, coverage, count, color);
}

#endif

}  // namespace TextEngine
