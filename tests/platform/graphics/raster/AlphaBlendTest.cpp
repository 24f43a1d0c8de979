#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/AlphaBlend.h"

namespace {

using TKernel = void (*)(TPixel*, const TPixel*, const uint8_t*, int);

uint32_t Next(uint32_t& seed) { return seed = seed * 1103515245u + 12345u; }

// An opacity in runs: clear, opaque and partial, so that whole groups of each occur.
uint8_t SomeAlpha(uint32_t& seed, int i) {
  const int kind = static_cast<int>((i / 4 + (Next(seed) >> 16)) % 3);
  return static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : (Next(seed) >> 8) & 0xFF);
}

// Rows of every length up to a few groups and one long enough to meet every rounding, both
// sides with high bits set: every kernel the processor runs gives what BlendPixel gives each
// pixel.
TEST(AlphaBlendTest, EveryKernelBlendsAsBlendPixelDoes) {
  std::vector<TKernel> kernels = {BlendPixels, BlendPixelsScalar};
#if defined(__x86_64__)
  kernels.push_back(BlendPixelsSse2);
#endif
  uint32_t seed = 777;
  std::vector<int> counts;
  for (int count = 0; count <= 21; ++count) counts.push_back(count);
  counts.push_back(4099);
  for (const int count : counts) {
    std::vector<TPixel> source(count), dest(count), expected(count);
    std::vector<uint8_t> alpha(count);
    for (int i = 0; i < count; ++i) {
      source[i] = Next(seed);
      dest[i] = Next(seed);
      alpha[i] = SomeAlpha(seed, i);
      expected[i] = BlendPixel(source[i], dest[i], alpha[i]);
    }
    for (size_t k = 0; k < kernels.size(); ++k) {
      std::vector<TPixel> blended = dest;
      kernels[k](blended.data(), source.data(), alpha.data(), count);
      for (int i = 0; i < count; ++i)
        ASSERT_EQ(blended[i], expected[i]) << "kernel " << k << ", pixel " << i << " of " << count;
    }
  }
}

// Drawn at its own size, part of a source with and without opacity, clipped and partly off
// the destination: each pixel inside the clip is BlendPixel of the source pixel it covers,
// every other is left as it was.
TEST(AlphaBlendTest, ABitmapAtItsOwnSizeBlendsEachPixelWhereItLands) {
  uint32_t seed = 99;
  for (const bool withAlpha : {true, false}) {
    SCOPED_TRACE(withAlpha ? "with opacity" : "opaque");
    TBitmap source(13, 9), dest(17, 11);
    for (int y = 0; y < source.Height(); ++y)
      for (int x = 0; x < source.Width(); ++x) source.ScanLine(y)[x] = Next(seed) & 0x00FFFFFF;
    std::vector<uint8_t> alpha(static_cast<size_t>(source.Width()) * source.Height());
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = SomeAlpha(seed, static_cast<int>(i));
    if (withAlpha) source.SetAlpha(alpha);
    for (int y = 0; y < dest.Height(); ++y)
      for (int x = 0; x < dest.Width(); ++x) dest.ScanLine(y)[x] = Next(seed) & 0x00FFFFFF;
    TBitmap before(dest.Width(), dest.Height());
    for (int y = 0; y < dest.Height(); ++y)
      for (int x = 0; x < dest.Width(); ++x) before.ScanLine(y)[x] = dest.ScanLine(y)[x];

    const TRect sourceArea = Rect(2, 1, 12, 8);  // 10 x 7
    const PixelOps::TArea destArea = PixelOps::ToArea(-3, 5, 10, 7);
    const TRect clip = Rect(0, 6, 6, 11);
    BlendBitmap(dest, destArea, clip, source, sourceArea);
    for (int y = 0; y < dest.Height(); ++y)
      for (int x = 0; x < dest.Width(); ++x) {
        TPixel expected = before.ScanLine(y)[x];
        if (x < clip.Right && y >= clip.Top && x >= -3 && x < 7 && y >= 5 && y < 12) {
          const int sx = sourceArea.Left + x + 3, sy = sourceArea.Top + y - 5;
          const uint8_t a = withAlpha ? alpha[static_cast<size_t>(sy) * source.Width() + sx] : 255;
          expected = BlendPixel(source.ScanLine(sy)[sx], expected, a);
        }
        ASSERT_EQ(dest.ScanLine(y)[x], expected) << "at (" << x << ", " << y << ")";
      }
  }
}

}  // namespace
