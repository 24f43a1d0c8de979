#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/ProcessorFeatures.h"
#include "platform/graphics/text/CoverageBlend.h"

namespace {

using TKernel = void (*)(TPixel*, const uint8_t*, int, TPixel);

// Rows of every length up to a few groups, with uncovered groups, full and partial coverage
// and pixels carrying high bits: every kernel the processor runs blends them as one pixel at a
// time does.
TEST(CoverageBlendTest, EveryKernelBlendsAsOnePixelAtATime) {
  std::vector<TKernel> kernels = {TextEngine::BlendRow};
#if defined(__x86_64__)
  kernels.push_back(TextEngine::BlendRowSse2);
  if (ProcessorFeatures::HasAvx2()) kernels.push_back(TextEngine::BlendRowAvx2);
  if (ProcessorFeatures::HasAvx512Bw()) kernels.push_back(TextEngine::BlendRowAvx512);
#endif
  uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int count = 0; count <= 37; ++count) {
    std::vector<uint8_t> coverage(count);
    std::vector<TPixel> pixels(count);
    for (int i = 0; i < count; ++i) {
      const uint32_t r = next() >> 16;
      // Runs of eight alike: some groups wholly uncovered, some wholly solid.
      const int kind = static_cast<int>((i / 8 + r) % 4);
      coverage[i] = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : (i / 8) % 2 ? 0 : (next() >> 8) & 0xFF);
      pixels[i] = next();
    }
    const TPixel color = next() & 0x00FFFFFF;
    std::vector<TPixel> expected = pixels;
    TextEngine::BlendRowScalar(expected.data(), coverage.data(), count, color);
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(expected[i], coverage[i] == 0 ? pixels[i] : TextEngine::Blend(pixels[i], color, coverage[i]));
    for (size_t k = 0; k < kernels.size(); ++k) {
      std::vector<TPixel> blended = pixels;
      kernels[k](blended.data(), coverage.data(), count, color);
      EXPECT_EQ(blended, expected) << "kernel " << k << ", " << count << " pixels";
    }
  }
}

// With the row blended over one pixel value beside it, groups of eight or sixteen wholly of that
// value, groups partly of it and groups without it come out as BlendRow gives them, by every
// kernel the processor runs.
TEST(CoverageBlendTest, BlendingOverAKnownValueBlendsAsOnePixelAtATime) {
  using TOverKernel = void (*)(TPixel*, const uint8_t*, const TPixel*, int, TPixel, TPixel);
  std::vector<TOverKernel> kernels = {TextEngine::BlendRowOver};
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx2()) kernels.push_back(TextEngine::BlendRowOverAvx2);
  if (ProcessorFeatures::HasAvx512Bw()) kernels.push_back(TextEngine::BlendRowOverAvx512);
#endif
  constexpr TPixel Under = 0x00D4D0C8;
  uint32_t seed = 777;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (const int group : {8, 16}) {
    for (int count = 0; count <= 53; ++count) {
      std::vector<uint8_t> coverage(count);
      std::vector<TPixel> pixels(count);
      for (int i = 0; i < count; ++i) {
        const uint32_t r = next() >> 16;
        coverage[i] = static_cast<uint8_t>((i / 8 + r) % 3 == 0 ? 0 : (next() >> 8) & 0xFF);
        // Groups: wholly the known value, partly, or not at all.
        const int kind = (i / group) % 3;
        pixels[i] = kind == 0 || (kind == 1 && r % 2) ? Under : next();
      }
      const TPixel color = next() & 0x00FFFFFF;
      std::vector<TPixel> composed(count, Under);
      TextEngine::BlendRowScalar(composed.data(), coverage.data(), count, color);
      std::vector<TPixel> expected = pixels;
      TextEngine::BlendRowScalar(expected.data(), coverage.data(), count, color);
      for (size_t k = 0; k < kernels.size(); ++k) {
        std::vector<TPixel> blended = pixels;
        kernels[k](blended.data(), coverage.data(), composed.data(), count, color, Under);
        EXPECT_EQ(blended, expected) << "kernel " << k << ", " << count << " pixels in groups of " << group;
      }
    }
  }
}

}  // namespace
