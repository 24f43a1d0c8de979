#include "platform/controls/forms/HexPairs.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>

#include "platform/graphics/ProcessorFeatures.h"
#endif

namespace {

constexpr std::array<int8_t, 256> HexDigits = [] {
  std::array<int8_t, 256> digits{};
  digits.fill(-1);
  for (int i = 0; i < 10; ++i) digits['0' + i] = static_cast<int8_t>(i);
  for (int i = 0; i < 6; ++i) digits['a' + i] = digits['A' + i] = static_cast<int8_t>(10 + i);
  return digits;
}();

size_t DecodePortable(const char* text, size_t pairs, uint8_t* out) {
  size_t done = 0;
  for (; done < pairs; ++done) {
    const int high = HexDigitValue(text[2 * done]);
    const int low = HexDigitValue(text[2 * done + 1]);
    if ((high | low) < 0) break;
    out[done] = static_cast<uint8_t>(high * 16 + low);
  }
  return done;
}

#if defined(__x86_64__)
// Sixteen pairs a step. A digit is '0' to '9'; a letter is 'a' to 'f' once bit 5 is set, which
// only 'A' to 'F' and 'a' to 'f' turn into. Bytes from 0x80 compare as negative and are neither.
__attribute__((target("avx2"))) size_t DecodeAvx2(const char* text, size_t pairs, uint8_t* out) {
  const __m256i bit5 = _mm256_set1_epi8(0x20);
  const __m256i weights = _mm256_set1_epi16(0x0110);  // high digit times 16, low digit times 1
  size_t done = 0;
  for (; done + 16 <= pairs; done += 16) {
    const __m256i chars = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 2 * done));
    const __m256i lower = _mm256_or_si256(chars, bit5);
    const __m256i digit = _mm256_and_si256(_mm256_cmpgt_epi8(chars, _mm256_set1_epi8('0' - 1)),
                                           _mm256_cmpgt_epi8(_mm256_set1_epi8('9' + 1), chars));
    const __m256i letter = _mm256_and_si256(_mm256_cmpgt_epi8(lower, _mm256_set1_epi8('a' - 1)),
                                            _mm256_cmpgt_epi8(_mm256_set1_epi8('f' + 1), lower));
    if (static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(digit, letter))) != 0xFFFFFFFFu) break;
    const __m256i nibbles = _mm256_blendv_epi8(_mm256_sub_epi8(lower, _mm256_set1_epi8('a' - 10)),
                                               _mm256_sub_epi8(chars, _mm256_set1_epi8('0')), digit);
    const __m256i words = _mm256_maddubs_epi16(nibbles, weights);
    // Packing works within each half: its low eight bytes hold that half's eight results.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0b1000);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), _mm256_castsi256_si128(packed));
  }
  return done + DecodePortable(text + 2 * done, pairs - done, out + done);
}
#endif

}  // namespace

int HexDigitValue(char c) { return HexDigits[static_cast<unsigned char>(c)]; }

size_t DecodeHexPairs(const char* text, size_t length, size_t maxPairs, uint8_t* out) {
  const size_t pairs = std::min(length / 2, maxPairs);
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx2()) return DecodeAvx2(text, pairs, out);
#endif
  return DecodePortable(text, pairs, out);
}
