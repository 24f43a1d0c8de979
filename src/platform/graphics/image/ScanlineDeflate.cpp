#include "platform/graphics/image/ScanlineDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>

#include "platform/graphics/ProcessorFeatures.h"
#endif

namespace ImageCodecDetail {
namespace {

constexpr size_t MinMatch = 3;
constexpr size_t MaxMatch = 258;
constexpr size_t MaxDistance = TScanlineDeflate::Window;
// Tokens of one block: enough for its codes to fit what it holds, few enough to bound memory.
constexpr size_t BlockTokens = 1 << 14;
constexpr int EndOfBlock = 256;
constexpr uint32_t AdlerBase = 65521;
constexpr unsigned HashBits = 15;
// Bytes past the row being matched that MatchLength may read.
constexpr size_t Padding = 16;
// A literal token's distance code, one past the last of the stream's, which sends no bits.
constexpr uint32_t NoDistance = 30;
constexpr uint32_t LiteralToken = NoDistance << 26;

uint32_t FourBytes(const uint8_t* at) {
  uint32_t four = 0;
  std::memcpy(&four, at, 4);
  return four;
}

uint32_t HashOf(const uint8_t* at) { return (FourBytes(at) * 2654435761u) >> (32 - HashBits); }

constexpr std::array<uint16_t, 29> LengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> DistanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,
                                                   33,   49,   65,   97,   129,  193,   257,   385,   513,   769,
                                                   1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a block's header gives the lengths of the code-length code.
constexpr std::array<uint8_t, 19> CodeLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Index into LengthBase of every match length.
constexpr std::array<uint8_t, MaxMatch + 1> LengthCodes = [] {
  std::array<uint8_t, MaxMatch + 1> codes{};
  for (size_t code = 0; code < LengthBase.size(); ++code)
    for (size_t length = LengthBase[code]; length < LengthBase[code] + (1u << LengthExtra[code]) && length <= MaxMatch;
         ++length)
      codes[length] = static_cast<uint8_t>(code);
  codes[MaxMatch] = 28;  // 258 has a code of its own, not 227 + 31
  return codes;
}();

int DistanceCode(size_t distance) {
  const uint32_t v = static_cast<uint32_t>(distance - 1);
  if (v < 4) return static_cast<int>(v);
  const int high = std::bit_width(v) - 1;
  return 2 * high + static_cast<int>((v >> (high - 1)) & 1);
}

// What a row adds to the Adler-32 sums wherever it stands in the stream: the sum of its bytes
// and the sum of each byte times the count of bytes from it to the row's end, both reduced. Sixteen
// lanes each sum their bytes and the running sums, in a form the compiler vectorises; at most
// 32 KiB, so that no lane's sums pass 32 bits.
TScanlineDeflate::TRowSums RowSumsPortable(const uint8_t* row, size_t length) {
  constexpr size_t Lanes = 16;
  const size_t chunks = length / Lanes;
  uint32_t sums[Lanes] = {};
  uint32_t runs[Lanes] = {};
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    for (size_t lane = 0; lane < Lanes; ++lane) {
      runs[lane] += sums[lane];
      sums[lane] += row[chunk * Lanes + lane];
    }
  }
  // A byte in lane j of chunk k stands (chunks - 1 - k) * 16 + (16 - j) bytes from the chunks' end.
  const size_t tail = length - chunks * Lanes;
  uint64_t sum = 0;
  uint64_t weighted = 0;
  for (size_t lane = 0; lane < Lanes; ++lane) {
    sum += sums[lane];
    weighted += uint64_t{Lanes} * runs[lane] + (Lanes - lane) * uint64_t{sums[lane]};
  }
  weighted += tail * sum;
  for (size_t i = chunks * Lanes; i < length; ++i) {
    sum += row[i];
    weighted += uint64_t{row[i]} * (length - i);
  }
  return {static_cast<uint32_t>(sum % AdlerBase), static_cast<uint32_t>(weighted % AdlerBase)};
}

#if defined(__x86_64__)
// The vector row sums' lanes added up: each lane's byte sum, the sums before each of its chunks
// (each such chunk stands a chunk further back), and the chunks' own weighted bytes; then the
// bytes after the whole chunks, which stand that much further from the chunks' end.
template <size_t Chunk, size_t Lanes>
TScanlineDeflate::TRowSums FinishChunkSums(const uint64_t (&sumLanes)[Lanes], const uint64_t (&beforeLanes)[Lanes],
                                           const int32_t (&inChunkLanes)[2 * Lanes], const uint8_t* row, size_t length) {
  const size_t whole = length / Chunk * Chunk;
  uint64_t sum = 0;
  uint64_t weighted = 0;
  for (size_t lane = 0; lane < Lanes; ++lane) {
    sum += sumLanes[lane];
    weighted += Chunk * beforeLanes[lane];
  }
  for (int32_t part : inChunkLanes) weighted += static_cast<uint32_t>(part);
  weighted += (length - whole) * sum;
  for (size_t i = whole; i < length; ++i) {
    sum += row[i];
    weighted += uint64_t{row[i]} * (length - i);
  }
  return {static_cast<uint32_t>(sum % AdlerBase), static_cast<uint32_t>(weighted % AdlerBase)};
}
#endif

#if defined(__x86_64__)
// RowSums 32 bytes at a time: each chunk's byte sum, and its bytes weighted 32 down to 1 by
// their distance to the chunk's end; every chunk before the last stands 32 bytes further back
// for each chunk after it, which the sum of the sums before each chunk counts. At most 32 KiB,
// so that no 32-bit lane passes 2^31.
__attribute__((target("avx2"))) TScanlineDeflate::TRowSums RowSumsAvx2(const uint8_t* row, size_t length) {
  constexpr size_t Chunk = 32;
  const size_t chunks = length / Chunk;
  const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                           14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m256i ones = _mm256_set1_epi16(1);
  __m256i sums = _mm256_setzero_si256();
  __m256i before = _mm256_setzero_si256();
  __m256i inChunk = _mm256_setzero_si256();
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + chunk * Chunk));
    before = _mm256_add_epi64(before, sums);
    sums = _mm256_add_epi64(sums, _mm256_sad_epu8(bytes, _mm256_setzero_si256()));
    inChunk = _mm256_add_epi32(inChunk, _mm256_madd_epi16(_mm256_maddubs_epi16(bytes, weights), ones));
  }
  alignas(32) uint64_t sumLanes[4];
  alignas(32) uint64_t beforeLanes[4];
  alignas(32) int32_t inChunkLanes[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(sumLanes), sums);
  _mm256_store_si256(reinterpret_cast<__m256i*>(beforeLanes), before);
  _mm256_store_si256(reinterpret_cast<__m256i*>(inChunkLanes), inChunk);
  uint64_t sum = 0;
  uint64_t weighted = 0;
  for (int lane = 0; lane < 4; ++lane) {
    sum += sumLanes[lane];
    weighted += Chunk * beforeLanes[lane];
  }
  for (int lane = 0; lane < 8; ++lane) weighted += static_cast<uint32_t>(inChunkLanes[lane]);
  // The bytes after the chunks stand that much further from the chunks' end.
  const size_t tail = length - chunks * Chunk;
  weighted += tail * sum;
  for (size_t i = chunks * Chunk; i < length; ++i) {
    sum += row[i];
    weighted += uint64_t{row[i]} * (length - i);
  }
  return {static_cast<uint32_t>(sum % AdlerBase), static_cast<uint32_t>(weighted % AdlerBase)};
}
#endif

#if defined(__x86_64__)
// RowSumsAvx2 64 bytes at a time, the bytes weighted 64 down to 1.
__attribute__((target("avx512bw"))) TScanlineDeflate::TRowSums RowSumsAvx512(const uint8_t* row, size_t length) {
  constexpr size_t Chunk = 64;
  const size_t chunks = length / Chunk;
  alignas(64) int8_t weightBytes[Chunk];
  for (size_t i = 0; i < Chunk; ++i) weightBytes[i] = static_cast<int8_t>(Chunk - i);
  const __m512i weights = _mm512_load_si512(weightBytes);
  const __m512i ones = _mm512_set1_epi16(1);
  __m512i sums = _mm512_setzero_si512();
  __m512i before = _mm512_setzero_si512();
  __m512i inChunk = _mm512_setzero_si512();
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    const __m512i bytes = _mm512_loadu_si512(row + chunk * Chunk);
    before = _mm512_add_epi64(before, sums);
    sums = _mm512_add_epi64(sums, _mm512_sad_epu8(bytes, _mm512_setzero_si512()));
    inChunk = _mm512_add_epi32(inChunk, _mm512_madd_epi16(_mm512_maddubs_epi16(bytes, weights), ones));
  }
  alignas(64) uint64_t sumLanes[8];
  alignas(64) uint64_t beforeLanes[8];
  alignas(64) int32_t inChunkLanes[16];
  _mm512_store_si512(sumLanes, sums);
  _mm512_store_si512(beforeLanes, before);
  _mm512_store_si512(inChunkLanes, inChunk);
  return FinishChunkSums<Chunk>(sumLanes, beforeLanes, inChunkLanes, row, length);
}
#endif

TScanlineDeflate::TRowSums RowSums(const uint8_t* row, size_t length) {
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx512Bw()) return RowSumsAvx512(row, length);
  if (ProcessorFeatures::HasAvx2()) return RowSumsAvx2(row, length);
#endif
  return RowSumsPortable(row, length);
}

// At least 57 bits of `mask` from bit `at`, lowest first, and clear bits after them: one load of
// eight bytes where words keep their low bits first.
inline uint64_t BitsFrom(const uint64_t* mask, size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t word = 0;
    std::memcpy(&word, reinterpret_cast<const uint8_t*>(mask) + at / 8, 8);
    return word >> (at % 8);
  } else {
    const unsigned shift = at % 64;
    uint64_t word = mask[at / 64] >> shift;
    if (shift) word |= mask[at / 64 + 1] << (64 - shift);
    return word;
  }
}

// How many set bits `mask` has in a row from bit `from`, up to `limit`; the word after the one
// holding bit from + limit must be readable.
inline size_t OnesFrom(const uint64_t* mask, size_t from, size_t limit) {
  // A count below 57 ends where a bit is clear.
  size_t ones = static_cast<size_t>(std::countr_one(BitsFrom(mask, from)));
  if (ones < 57 || ones >= limit) [[likely]]
    return std::min(ones, limit);
  for (;;) {
    const auto found = static_cast<size_t>(std::countr_one(BitsFrom(mask, from + ones)));
    ones += found;
    if (found < 57 || ones >= limit) return std::min(ones, limit);
  }
}

// How many bytes from `a` equal those from `b`, up to `limit`; both may be read sixteen bytes at
// a time up to `limit` rounded up to sixteen.
size_t MatchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
  size_t length = 0;
#if defined(__SSE2__)
  while (length < limit) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + length));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + length));
    const unsigned differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFF;
    if (differ) return std::min(limit, length + static_cast<size_t>(std::countr_zero(differ)));
    length += 16;
  }
  return limit;
#endif
  if constexpr (std::endian::native == std::endian::little) {
    while (length < limit) {
      uint64_t x = 0;
      uint64_t y = 0;
      std::memcpy(&x, a + length, 8);
      std::memcpy(&y, b + length, 8);
      if (const uint64_t differ = x ^ y) return std::min(limit, length + std::countr_zero(differ) / 8);
      length += 8;
    }
    return limit;
  }
  while (length < limit && a[length] == b[length]) ++length;
  return length;
}

void StoreLittle64(uint8_t* at, uint64_t value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &value, 8);
  } else {
    for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

#if defined(__x86_64__)
// MatchLength 64 bytes a step, the last step's bytes loaded under a mask so that nothing past
// `limit` is read.
__attribute__((target("avx512bw"))) size_t MatchLengthAvx512(const uint8_t* a, const uint8_t* b, size_t limit) {
  for (size_t length = 0; length < limit; length += 64) {
    const size_t left = limit - length;
    const __mmask64 keep = left >= 64 ? ~uint64_t{0} : (uint64_t{1} << left) - 1;
    const __mmask64 same = _mm512_mask_cmpeq_epi8_mask(keep, _mm512_maskz_loadu_epi8(keep, a + length),
                                                       _mm512_maskz_loadu_epi8(keep, b + length));
    if (same != keep) return length + static_cast<size_t>(std::countr_one(same));
  }
  return limit;
}
#endif

size_t FarMatchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx512Bw()) return MatchLengthAvx512(a, b, limit);
#endif
  return MatchLength(a, b, limit);
}

// Huffman code lengths for the counts, none beyond `limit`; a symbol of count 0 gets none. At
// least two symbols must have counts, so that the code is complete.
template <size_t N>
void CodeLengths(std::array<uint32_t, N> counts, unsigned limit, std::array<uint8_t, N>& lengths) {
  for (;;) {
    // The leaves by count, and by symbol where counts are equal.
    std::array<uint64_t, N> leaves;
    size_t leafCount = 0;
    for (size_t symbol = 0; symbol < N; ++symbol)
      if (counts[symbol]) leaves[leafCount++] = uint64_t{counts[symbol]} << 32 | symbol;
    std::sort(leaves.begin(), leaves.begin() + static_cast<long>(leafCount));
    // Leaves are 0..N-1, inner nodes follow in the order made; each node's parent gives its
    // depth. Inner nodes are made with ever larger weights, so they queue up in the order made:
    // the two lightest nodes are always at the heads of the two queues. On equal weights a leaf
    // goes first, then the node made first, the order of a heap keyed on (weight, node).
    std::array<int, 2 * N> parent{};
    std::array<uint64_t, N> innerWeight;
    size_t nextLeaf = 0;
    size_t nextInner = 0;
    size_t innerCount = 0;
    const auto take = [&]() {
      const bool leaf = nextLeaf < leafCount &&
                        (nextInner == innerCount || (leaves[nextLeaf] >> 32) <= innerWeight[nextInner]);
      if (leaf) {
        const uint64_t entry = leaves[nextLeaf++];
        return std::pair<uint64_t, size_t>(entry >> 32, static_cast<size_t>(entry & 0xFFFFFFFF));
      }
      const size_t inner = nextInner++;
      return std::pair<uint64_t, size_t>(innerWeight[inner], N + inner);
    };
    for (size_t made = 0; made + 1 < leafCount; ++made) {
      const auto a = take();
      const auto b = take();
      parent[a.second] = static_cast<int>(N + innerCount);
      parent[b.second] = static_cast<int>(N + innerCount);
      innerWeight[innerCount++] = a.first + b.first;
    }
    const int root = static_cast<int>(N + innerCount) - 1;
    // Inner nodes are made after their children, so one pass from the root down finds depths.
    std::array<uint8_t, 2 * N> depth{};
    for (int node = root - 1; node >= static_cast<int>(N); --node)
      depth[static_cast<size_t>(node)] = static_cast<uint8_t>(depth[static_cast<size_t>(parent[static_cast<size_t>(node)])] + 1);
    unsigned longest = 0;
    for (size_t symbol = 0; symbol < N; ++symbol) {
      lengths[symbol] = counts[symbol] ? static_cast<uint8_t>(depth[static_cast<size_t>(parent[symbol])] + 1) : 0;
      longest = std::max<unsigned>(longest, lengths[symbol]);
    }
    if (longest <= limit) return;
    // Flatter counts make a shallower tree; all ones make a balanced one, well within limits.
    for (uint32_t& count : counts)
      if (count) count = std::max<uint32_t>(1, count / 2);
  }
}

// Canonical codes for the lengths, bit-reversed as the stream sends them first bit first.
template <size_t N>
std::array<uint16_t, N> CanonicalCodes(const std::array<uint8_t, N>& lengths) {
  std::array<uint16_t, 16> perLength{};
  for (uint8_t length : lengths) ++perLength[length];
  perLength[0] = 0;
  std::array<uint16_t, 16> next{};
  uint16_t code = 0;
  for (size_t bits = 1; bits < 16; ++bits) {
    code = static_cast<uint16_t>((code + perLength[bits - 1]) << 1);
    next[bits] = code;
  }
  std::array<uint16_t, N> codes{};
  for (size_t symbol = 0; symbol < N; ++symbol) {
    const unsigned length = lengths[symbol];
    if (!length) continue;
    const uint16_t forward = next[length]++;
    uint16_t reversed = 0;
    for (unsigned bit = 0; bit < length; ++bit) reversed = static_cast<uint16_t>(reversed | (((forward >> bit) & 1) << (length - 1 - bit)));
    codes[symbol] = reversed;
  }
  return codes;
}

// Gives counts to the first symbols until at least two have some.
template <size_t N>
void AtLeastTwo(std::array<uint32_t, N>& counts) {
  size_t used = static_cast<size_t>(std::count_if(counts.begin(), counts.end(), [](uint32_t c) { return c != 0; }));
  for (size_t symbol = 0; used < 2; ++symbol) {
    if (!counts[symbol]) {
      counts[symbol] = 1;
      ++used;
    }
  }
}

}  // namespace

void EqualBitsPortable(const uint8_t* a, const uint8_t* b, size_t length, uint64_t* mask) {
  for (size_t word = 0; word * 64 < length; ++word) {
    const size_t count = std::min<size_t>(64, length - word * 64);
    uint64_t bits = 0;
    for (size_t i = 0; i < count; ++i) bits |= uint64_t{a[word * 64 + i] == b[word * 64 + i]} << i;
    mask[word] = bits;
  }
}

#if defined(__x86_64__)
namespace {
__attribute__((target("avx2"), always_inline)) inline uint64_t EqualBits32(const uint8_t* a, const uint8_t* b) {
  const __m256i same = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a)),
                                         _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b)));
  return uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(same))};
}
}  // namespace

__attribute__((target("avx2"))) void EqualBitsAvx2(const uint8_t* a, const uint8_t* b, size_t length, uint64_t* mask) {
  size_t word = 0;
  for (; word * 64 + 64 <= length; ++word)
    mask[word] = EqualBits32(a + word * 64, b + word * 64) | EqualBits32(a + word * 64 + 32, b + word * 64 + 32) << 32;
  if (word * 64 < length) EqualBitsPortable(a + word * 64, b + word * 64, length - word * 64, mask + word);
}

// The last word's bytes are loaded under a mask, so that nothing past `length` is read.
__attribute__((target("avx512bw"))) void EqualBitsAvx512(const uint8_t* a, const uint8_t* b, size_t length,
                                                        uint64_t* mask) {
  size_t word = 0;
  for (; word * 64 + 64 <= length; ++word)
    mask[word] = _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(a + word * 64), _mm512_loadu_si512(b + word * 64));
  if (word * 64 < length) {
    const __mmask64 keep = (uint64_t{1} << (length - word * 64)) - 1;
    mask[word] = _mm512_mask_cmpeq_epi8_mask(keep, _mm512_maskz_loadu_epi8(keep, a + word * 64),
                                             _mm512_maskz_loadu_epi8(keep, b + word * 64));
  }
}
#endif

void EqualBits(const uint8_t* a, const uint8_t* b, size_t length, uint64_t* mask) {
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx512Bw()) return EqualBitsAvx512(a, b, length, mask);
  if (ProcessorFeatures::HasAvx2()) return EqualBitsAvx2(a, b, length, mask);
#endif
  EqualBitsPortable(a, b, length, mask);
}

TScanlineDeflate::TScanlineDeflate(size_t rowBytes, size_t pixelBytes, std::vector<uint8_t>& out)
    : FRowBytes(rowBytes), FPixelBytes(pixelBytes), FOut(out) {
  // Two windows and a row: the bytes move down once a window's worth has passed.
  FWindow.assign(WindowFront + 2 * MaxDistance + rowBytes + Padding, 0);
  FRunBits.assign(rowBytes / 64 + 2, 0);
  FAboveBits.assign(rowBytes / 64 + 2, 0);
  FPixelStarts.assign(rowBytes / 64 + 2, 0);
  for (size_t offset = 1; offset < rowBytes; offset += pixelBytes)
    FPixelStarts[offset / 64] |= uint64_t{1} << (offset % 64);
  FHeads.assign(size_t{1} << HashBits, 0);
  FTokens.resize(BlockTokens);
  // Deflate with a 32 KiB window, fastest level, no dictionary.
  FOut.push_back(0x78);
  FOut.push_back(0x01);
}

inline void TScanlineDeflate::Literal(uint8_t value) {
  FTokens[FTokenCount++] = LiteralToken | uint32_t{value} << 16;
  ++FLiteralCounts[value];
  if (FTokenCount == BlockTokens) WriteBlock(false);
}

// A pixel's bytes as literals, stored and counted together while the block has room for them.
inline void TScanlineDeflate::LiteralPixel(const uint8_t* pixel) {
  if (FTokenCount + FPixelBytes >= BlockTokens) {
    for (size_t i = 0; i < FPixelBytes; ++i) Literal(pixel[i]);
    return;
  }
  uint32_t* tokens = FTokens.data() + FTokenCount;
  for (size_t i = 0; i < FPixelBytes; ++i) {
    tokens[i] = LiteralToken | uint32_t{pixel[i]} << 16;
    ++FLiteralCounts[pixel[i]];
  }
  FTokenCount += FPixelBytes;
}

inline void TScanlineDeflate::Match(size_t length, size_t distance) {
  const int distanceCode = DistanceCode(distance);
  FTokens[FTokenCount++] =
      static_cast<uint32_t>(distanceCode) << 26 | static_cast<uint32_t>((256 + length) << 16 | distance);
  ++FLiteralCounts[257 + LengthCodes[length]];
  ++FDistanceCounts[distanceCode];
  if (FTokenCount == BlockTokens) WriteBlock(false);
}

void TScanlineDeflate::AddSums(TRowSums sums) {
  const uint64_t s1 = FAdler & 0xFFFF;
  const uint64_t s2 = FAdler >> 16;
  const uint64_t high = (s2 + (FRowBytes % AdlerBase) * s1 + sums.Weighted) % AdlerBase;
  FAdler = static_cast<uint32_t>(high << 16 | (s1 + sums.Sum) % AdlerBase);
}

uint8_t* TScanlineDeflate::NextRow() {
  if (WindowFront + FEnd + FRowBytes + Padding > FWindow.size()) {
    const size_t keep = std::min(FEnd, MaxDistance);
    std::memmove(Stream(), Stream() + FEnd - keep, keep);
    FBase += static_cast<uint32_t>(FEnd - keep);
    FEnd = keep;
  }
  return Stream() + FEnd;
}

void TScanlineDeflate::AddRow() {
  uint8_t* const window = Stream();
  const uint8_t* row = window + FEnd;
  if (FRowBytes <= MaxDistance) {
    FLastSums = RowSums(row, FRowBytes);
    AddSums(FLastSums);
  } else {
    FAdler = static_cast<uint32_t>(adler32(FAdler, row, static_cast<uInt>(FRowBytes)));
  }
  // Which bytes equal the pixel before and the row above, found for the whole row at once, so
  // that each candidate's length is a count of bits; the stream's first pixel has none before.
  EqualBits(row, row - FPixelBytes, FRowBytes, FRunBits.data());
  if (FEnd < FPixelBytes) FRunBits[0] &= ~uint64_t{0} << (FPixelBytes - FEnd);
  // The row above lies FRowBytes back in the stream; beyond the window it cannot be named.
  const bool useAbove = FHavePrevious && FRowBytes <= MaxDistance;
  // Without one the bits stay clear.
  if (useAbove) EqualBits(row, row - FRowBytes, FRowBytes, FAboveBits.data());
  const uint64_t* const runBits = FRunBits.data();
  const uint64_t* const aboveBits = FAboveBits.data();
  const uint64_t* const pixelStarts = FPixelStarts.data();
  for (size_t offset = 0; offset < FRowBytes;) {
    const size_t limit = std::min(MaxMatch, FRowBytes - offset);
    const uint8_t* here = row + offset;
    const bool pixelStart = (pixelStarts[offset / 64] >> (offset % 64)) & 1;
    // The longer of the run and the copy of the row above, the run where they are equal; a
    // match is taken only where it has at least three bytes.
    const size_t run = OnesFrom(runBits, offset, limit);
    const size_t same = OnesFrom(aboveBits, offset, limit);
    size_t best = same > run ? same : run;
    size_t distance = same > run ? FRowBytes : FPixelBytes;
    // A place from afar is looked for only where neither gives a match and a pixel begins, since
    // pictures repeat whole pixels, and measured only where its first four bytes are equal.
    if (pixelStart && limit >= 4) {
      uint32_t& head = FHeads[HashOf(here)];
      const uint32_t position = FBase + static_cast<uint32_t>(FEnd + offset);
      if (best < MinMatch && head > FBase) {
        const size_t back = position - (head - 1);
        if (back <= MaxDistance && FourBytes(here) == FourBytes(here - back)) {
          // Three bytes from afar cost about what they would as literals.
          const size_t found = FarMatchLength(here, here - back, limit);
          if (found > best && found > MinMatch) {
            best = found;
            distance = back;
          }
        }
      }
      head = position + 1;
    }
    if (best >= MinMatch) {
      Match(best, distance);
      offset += best;
    } else if (pixelStart && limit >= FPixelBytes) {
      // A pixel that begins no match goes out whole: pictures rarely repeat from within one.
      LiteralPixel(here);
      offset += FPixelBytes;
    } else {
      Literal(*here);
      ++offset;
    }
  }
  FEnd += FRowBytes;
  FHavePrevious = true;
}

void TScanlineDeflate::RepeatRow() {
  uint8_t* row = NextRow();
  std::memcpy(row, row - FRowBytes, FRowBytes);
  AddSums(FLastSums);
  for (size_t at = 0; at < FRowBytes;) {
    const size_t length = std::min(MaxMatch, FRowBytes - at);
    if (length >= MinMatch) {
      Match(length, FRowBytes);
      at += length;
    } else {
      Literal(row[at++]);
    }
  }
  FEnd += FRowBytes;
}

void TScanlineDeflate::Finish() {
  WriteBlock(true);
  FlushBits();
  for (int shift = 24; shift >= 0; shift -= 8) FOut.push_back(static_cast<uint8_t>(FAdler >> shift));
}

void TScanlineDeflate::FlushBits() {
  while (FBitCount > 0) {
    FOut.push_back(static_cast<uint8_t>(FBitBuffer));
    FBitBuffer >>= 8;
    FBitCount = FBitCount > 8 ? FBitCount - 8 : 0;
  }
  FBitBuffer = 0;
}

void TScanlineDeflate::WriteBlock(bool last) {
  std::array<uint32_t, 286> literalCounts;
  std::copy(std::begin(FLiteralCounts), std::end(FLiteralCounts), literalCounts.begin());
  std::array<uint32_t, 30> distanceCounts;
  std::copy(std::begin(FDistanceCounts), std::end(FDistanceCounts), distanceCounts.begin());
  literalCounts[EndOfBlock] = 1;
  AtLeastTwo(literalCounts);
  AtLeastTwo(distanceCounts);
  std::array<uint8_t, 286> literalLengths;
  CodeLengths(literalCounts, 15, literalLengths);
  std::array<uint8_t, 30> distanceLengths;
  CodeLengths(distanceCounts, 15, distanceLengths);
  size_t literalsSent = 286;
  while (literalsSent > 257 && !literalLengths[literalsSent - 1]) --literalsSent;
  size_t distancesSent = 30;
  while (distancesSent > 1 && !distanceLengths[distancesSent - 1]) --distancesSent;

  // Both codes' lengths as one sequence, with runs sent as repeats: 16 repeats the last length
  // 3 to 6 times, 17 and 18 give 3 to 10 and 11 to 138 zeros.
  std::vector<uint8_t> sequence(literalLengths.begin(), literalLengths.begin() + static_cast<long>(literalsSent));
  sequence.insert(sequence.end(), distanceLengths.begin(), distanceLengths.begin() + static_cast<long>(distancesSent));
  struct TRepeat {
    uint8_t Symbol;
    uint8_t Extra;
  };
  std::vector<TRepeat> repeats;
  std::array<uint32_t, 19> repeatCounts{};
  const auto add = [&](uint8_t symbol, uint8_t extra) {
    repeats.push_back({symbol, extra});
    ++repeatCounts[symbol];
  };
  for (size_t at = 0; at < sequence.size();) {
    const uint8_t length = sequence[at];
    size_t run = 1;
    while (at + run < sequence.size() && sequence[at + run] == length) ++run;
    at += run;
    if (length == 0) {
      while (run >= 11) {
        const size_t take = std::min<size_t>(run, 138);
        add(18, static_cast<uint8_t>(take - 11));
        run -= take;
      }
      if (run >= 3) {
        add(17, static_cast<uint8_t>(run - 3));
        run = 0;
      }
    } else {
      add(length, 0);
      --run;
      while (run >= 3) {
        const size_t take = std::min<size_t>(run, 6);
        add(16, static_cast<uint8_t>(take - 3));
        run -= take;
      }
    }
    for (; run > 0; --run) add(length, 0);
  }
  AtLeastTwo(repeatCounts);
  std::array<uint8_t, 19> repeatLengths;
  CodeLengths(repeatCounts, 7, repeatLengths);
  size_t repeatLengthsSent = 19;
  while (repeatLengthsSent > 4 && !repeatLengths[CodeLengthOrder[repeatLengthsSent - 1]]) --repeatLengthsSent;

  const std::array<uint16_t, 286> literalCodes = CanonicalCodes(literalLengths);
  const std::array<uint16_t, 30> distanceCodes = CanonicalCodes(distanceLengths);
  const std::array<uint16_t, 19> repeatCodes = CanonicalCodes(repeatLengths);

  // The block's exact size in bits, so that the codes are written straight into room made once.
  uint64_t bits = 3 + 5 + 5 + 4 + 3 * repeatLengthsSent;
  for (const TRepeat& repeat : repeats)
    bits += repeatLengths[repeat.Symbol] + (repeat.Symbol == 16 ? 2 : repeat.Symbol == 17 ? 3 : repeat.Symbol == 18 ? 7 : 0);
  for (size_t symbol = 0; symbol < 286; ++symbol)
    bits += uint64_t{FLiteralCounts[symbol]} *
            (literalLengths[symbol] + (symbol > EndOfBlock ? LengthExtra[symbol - 257] : 0));
  bits += literalLengths[EndOfBlock];
  for (size_t code = 0; code < 30; ++code) bits += uint64_t{FDistanceCounts[code]} * (distanceLengths[code] + DistanceExtra[code]);
  const size_t start = FOut.size();
  FOut.resize(start + (FBitCount + bits) / 8 + 8);
  uint8_t* write = FOut.data() + start;
  uint64_t buffer = FBitBuffer;
  unsigned count = FBitCount;
  // Whole bytes go out after every value, so that fewer than eight bits wait and a value of up
  // to 56 bits always fits; each store writes eight bytes, which the room made above, eight
  // bytes more than the block needs, takes.
  const auto Bits = [&](uint64_t value, unsigned length) {
    buffer |= value << count;
    count += length;
    StoreLittle64(write, buffer);
    write += count / 8;
    buffer >>= count & ~7u;
    count %= 8;
  };

  Bits(last ? 1 : 0, 1);
  Bits(2, 2);  // dynamic Huffman codes
  Bits(static_cast<uint32_t>(literalsSent - 257), 5);
  Bits(static_cast<uint32_t>(distancesSent - 1), 5);
  Bits(static_cast<uint32_t>(repeatLengthsSent - 4), 4);
  for (size_t i = 0; i < repeatLengthsSent; ++i) Bits(repeatLengths[CodeLengthOrder[i]], 3);
  for (const TRepeat& repeat : repeats) {
    Bits(repeatCodes[repeat.Symbol], repeatLengths[repeat.Symbol]);
    if (repeat.Symbol == 16) Bits(repeat.Extra, 2);
    if (repeat.Symbol == 17) Bits(repeat.Extra, 3);
    if (repeat.Symbol == 18) Bits(repeat.Extra, 7);
  }

  // Each token goes out as one value: a literal's code, or a match's length code with its extra
  // bits and its distance code with its own, at most 15 + 5 + 15 + 13 bits; a literal's distance
  // code sends nothing, so that literals and matches take the same steps.
  std::array<uint32_t, 256 + MaxMatch + 1> symbolValues{};
  std::array<uint8_t, 256 + MaxMatch + 1> symbolBits{};
  for (size_t symbol = 0; symbol < 256; ++symbol) {
    symbolValues[symbol] = literalCodes[symbol];
    symbolBits[symbol] = literalLengths[symbol];
  }
  for (size_t length = MinMatch; length <= MaxMatch; ++length) {
    const size_t code = LengthCodes[length];
    const unsigned bitsOfCode = literalLengths[257 + code];
    symbolValues[256 + length] =
        literalCodes[257 + code] | static_cast<uint32_t>(length - LengthBase[code]) << bitsOfCode;
    symbolBits[256 + length] = static_cast<uint8_t>(bitsOfCode + LengthExtra[code]);
  }
  std::array<uint32_t, NoDistance + 1> distanceValues{};
  std::array<uint32_t, NoDistance + 1> distanceBases{};
  std::array<uint8_t, NoDistance + 1> distanceCodeBits{};
  std::array<uint8_t, NoDistance + 1> distanceBits{};
  for (size_t code = 0; code < NoDistance; ++code) {
    distanceValues[code] = distanceCodes[code];
    distanceBases[code] = DistanceBase[code];
    distanceCodeBits[code] = distanceLengths[code];
    distanceBits[code] = static_cast<uint8_t>(distanceLengths[code] + DistanceExtra[code]);
  }
  {
    // In locals of its own, which the stores through `write` cannot be taken to change.
    uint8_t* out = write;
    uint64_t pending = buffer;
    unsigned pendingBits = count;
    for (size_t i = 0; i < FTokenCount; ++i) {
      const uint32_t token = FTokens[i];
      const uint32_t symbol = (token >> 16) & 0x3FF;
      const uint32_t code = token >> 26;
      const uint64_t distance =
          distanceValues[code] | ((token & 0xFFFF) - distanceBases[code]) << distanceCodeBits[code];
      pending |= (symbolValues[symbol] | distance << symbolBits[symbol]) << pendingBits;
      pendingBits += symbolBits[symbol] + distanceBits[code];
      StoreLittle64(out, pending);
      out += pendingBits / 8;
      pending >>= pendingBits & ~7u;
      pendingBits %= 8;
    }
    write = out;
    buffer = pending;
    count = pendingBits;
  }
  Bits(literalCodes[EndOfBlock], literalLengths[EndOfBlock]);
  FOut.resize(static_cast<size_t>(write - FOut.data()));
  FBitBuffer = buffer;
  FBitCount = count;
  FTokenCount = 0;
  std::fill(std::begin(FLiteralCounts), std::end(FLiteralCounts), 0u);
  std::fill(std::begin(FDistanceCounts), std::end(FDistanceCounts), 0u);
}

}  // namespace ImageCodecDetail
