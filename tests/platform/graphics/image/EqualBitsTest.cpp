#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/graphics/ProcessorFeatures.h"
#include "platform/graphics/image/ScanlineDeflate.h"

namespace {

using TKernel = void (*)(const uint8_t*, const uint8_t*, size_t, uint64_t*);

// Every kernel the processor runs marks exactly the equal bytes, at every length about the
// words' and vectors' edges, and clears the bits past the length; none writes past the last
// word the length needs.
TEST(EqualBits, EveryKernelMarksTheEqualBytes) {
  std::vector<TKernel> kernels = {ImageCodecDetail::EqualBits, ImageCodecDetail::EqualBitsPortable};
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx2()) kernels.push_back(ImageCodecDetail::EqualBitsAvx2);
  if (ProcessorFeatures::HasAvx512Bw()) kernels.push_back(ImageCodecDetail::EqualBitsAvx512);
#endif
  std::mt19937 random(3);
  std::vector<uint8_t> a(300);
  std::vector<uint8_t> b(300);
  // Runs of equal and unequal bytes of every length up to a few words.
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] = static_cast<uint8_t>(random());
    b[i] = (i * i / 7) % 3 ? a[i] : static_cast<uint8_t>(a[i] ^ (1 + random() % 255));
  }
  for (size_t length : {0, 1, 2, 31, 32, 33, 63, 64, 65, 127, 128, 129, 200, 300}) {
    for (size_t k = 0; k < kernels.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", kernel " << k);
      std::vector<uint64_t> mask(6, ~uint64_t{0});
      kernels[k](a.data(), b.data(), length, mask.data());
      const size_t words = (length + 63) / 64;
      for (size_t i = 0; i < words * 64; ++i)
        ASSERT_EQ(mask[i / 64] >> (i % 64) & 1, uint64_t{i < length && a[i] == b[i]}) << "bit " << i;
      for (size_t word = words; word < mask.size(); ++word) EXPECT_EQ(mask[word], ~uint64_t{0});
    }
  }
}

}  // namespace
