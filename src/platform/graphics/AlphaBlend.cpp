#include "platform/graphics/AlphaBlend.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// The source offset of every destination offset in [from, to) along one axis.
std::vector<int> SampleAxis(int64_t from, int64_t to, int64_t destCount, int64_t sourceCount) {
  std::vector<int> samples;
  samples.reserve(static_cast<size_t>(to - from));
  for (int64_t d = from; d < to; ++d) samples.push_back(static_cast<int>(d * sourceCount / destCount));
  return samples;
}

}  // namespace

void BlendPixelsScalar(TPixel* out, const TPixel* source, const uint8_t* alpha, int count) {
  for (int x = 0; x < count; ++x) out[x] = BlendPixel(source[x], out[x], alpha[x]);
}

#if defined(__x86_64__)

// Two pixels' channels in the eight words of each half; (t + (t >> 8)) >> 8 of
// t = source * alpha + dest * (255 - alpha) + 128 is BlendPixel's rounding, and the high byte
// is cleared after packing, as BlendPixel leaves it.
void BlendPixelsSse2(TPixel* out, const TPixel* source, const uint8_t* alpha, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
  const auto blend = [&](__m128i s, __m128i d, __m128i a) {
    const __m128i t =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    uint32_t four;
    std::memcpy(&four, alpha + x, sizeof four);
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    const __m128i low = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_and_si128(_mm_packus_epi16(low, high), colour));
  }
  BlendPixelsScalar(out + x, source + x, alpha + x, count - x);
}

void BlendPixels(TPixel* out, const TPixel* source, const uint8_t* alpha, int count) {
  BlendPixelsSse2(out, source, alpha, count);
}

#else

void BlendPixels(TPixel* out, const TPixel* source, const uint8_t* alpha, int count) {
  BlendPixelsScalar(out, source, alpha, count);
}

#endif

void BlendBitmap(TBitmap& dest, const PixelOps::TArea& destArea, const TRect& clip, const TBitmap& source,
                 const TRect& sourceArea) {
  const int64_t left = std::max<int64_t>({destArea.Left, clip.Left, 0});
  const int64_t top = std::max<int64_t>({destArea.Top, clip.Top, 0});
  const int64_t right = std::min<int64_t>({destArea.Right, clip.Right, dest.Width()});
  const int64_t bottom = std::min<int64_t>({destArea.Bottom, clip.Bottom, dest.Height()});
  if (left >= right || top >= bottom || sourceArea.IsEmpty()) return;
  const int64_t destWidth = destArea.Right - destArea.Left;
  const int64_t destHeight = destArea.Bottom - destArea.Top;
  const int width = static_cast<int>(right - left);
  // Drawn at its own width onto another bitmap, each row is read where it lies; a source without
  // an opacity plane is opaque throughout.
  if (destWidth == sourceArea.Width() && &dest != &source) {
    const std::vector<uint8_t> opaque(source.HasAlpha() ? 0 : static_cast<size_t>(width), 255);
    const int column = sourceArea.Left + static_cast<int>(left - destArea.Left);
    for (int64_t y = top; y < bottom; ++y) {
      const int sourceY = sourceArea.Top + static_cast<int>((y - destArea.Top) * sourceArea.Height() / destHeight);
      const uint8_t* alpha = source.HasAlpha() ? source.AlphaLine(sourceY) + column : opaque.data();
      BlendPixels(dest.ScanLine(static_cast<int>(y)) + left, source.ScanLine(sourceY) + column, alpha, width);
    }
    return;
  }

  // Scaled, each source row is gathered once into a row of the drawn width, which the rows that
  // sample it again reuse; the blend then runs over contiguous pixels.
  const std::vector<int> columns =
      SampleAxis(left - destArea.Left, right - destArea.Left, destWidth, sourceArea.Width());
  std::vector<TPixel> rowPixels(static_cast<size_t>(width));
  std::vector<uint8_t> rowAlpha(static_cast<size_t>(width), 255);
  int gathered = -1;
  for (int64_t y = top; y < bottom; ++y) {
    const int sourceY = sourceArea.Top + static_cast<int>((y - destArea.Top) * sourceArea.Height() / destHeight);
    if (sourceY != gathered) {
      const TPixel* pixels = source.ScanLine(sourceY) + sourceArea.Left;
      for (int x = 0; x < width; ++x) rowPixels[x] = pixels[columns[x]];
      if (source.HasAlpha()) {
        const uint8_t* alpha = source.AlphaLine(sourceY) + sourceArea.Left;
        for (int x = 0; x < width; ++x) rowAlpha[x] = alpha[columns[x]];
      }
      gathered = sourceY;
    }
    BlendPixels(dest.ScanLine(static_cast<int>(y)) + left, rowPixels.data(), rowAlpha.data(), width);
  }
}
