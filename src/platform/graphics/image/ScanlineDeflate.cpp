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
constexpr unsigned HashBits = 14;
// Bytes past the row being matched that MatchLength may read.
constexpr size_t Padding = 16;

uint32_t FourBytes(const uint8_t* at) {
  uint32_t four = 0;
  std::memcpy(&four, at, 4);
  return four;
}

uint32_t HashOf(const uint8_t* at) { return (FourBytes(at) * 2654435761u) >> (32 - HashBits); }

// Whether the three bytes at `a` are those at `b`; reads a fourth byte of each.
bool SameThree(const uint8_t* a, const uint8_t* b) {
  constexpr uint32_t Three = std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;
  return ((FourBytes(a) ^ FourBytes(b)) & Three) == 0;
}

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

TScanlineDeflate::TRowSums RowSums(const uint8_t* row, size_t length) {
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx2()) return RowSumsAvx2(row, length);
#endif
  return RowSumsPortable(row, length);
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

TScanlineDeflate::TScanlineDeflate(size_t rowBytes, size_t pixelBytes, std::vector<uint8_t>& out)
    : FRowBytes(rowBytes), FPixelBytes(pixelBytes), FOut(out) {
  // Two windows and a row: the bytes move down once a window's worth has passed.
  FWindow.assign(2 * MaxDistance + rowBytes + Padding, 0);
  FHeads.assign(size_t{1} << HashBits, 0);
  FTokens.resize(BlockTokens);
  // Deflate with a 32 KiB window, fastest level, no dictionary.
  FOut.push_back(0x78);
  FOut.push_back(0x01);
}

inline void TScanlineDeflate::Literal(uint8_t value) {
  FTokens[FTokenCount++] = value;
  ++FLiteralCounts[value];
  if (FTokenCount == BlockTokens) WriteBlock(false);
}

inline void TScanlineDeflate::Match(size_t length, size_t distance) {
  const int distanceCode = DistanceCode(distance);
  FTokens[FTokenCount++] = static_cast<uint32_t>(distanceCode) << 25 | static_cast<uint32_t>(length << 16 | distance);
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
  if (FEnd + FRowBytes + Padding > FWindow.size()) {
    const size_t keep = std::min(FEnd, MaxDistance);
    std::memmove(FWindow.data(), FWindow.data() + FEnd - keep, keep);
    FBase += static_cast<uint32_t>(FEnd - keep);
    FEnd = keep;
  }
  return FWindow.data() + FEnd;
}

void TScanlineDeflate::AddRow() {
  uint8_t* const window = FWindow.data();
  const uint8_t* row = window + FEnd;
  if (FRowBytes <= MaxDistance) {
    FLastSums = RowSums(row, FRowBytes);
    AddSums(FLastSums);
  } else {
    FAdler = static_cast<uint32_t>(adler32(FAdler, row, static_cast<uInt>(FRowBytes)));
  }
  // The row above lies FRowBytes back in the stream; beyond the window it cannot be named.
  const bool useAbove = FHavePrevious && FRowBytes <= MaxDistance;
  const size_t end = FEnd + FRowBytes;
  size_t at = FEnd;
  while (at < end) {
    const size_t limit = std::min(MaxMatch, end - at);
    const uint8_t* here = window + at;
    // Each candidate is measured only where its first bytes already make a match worth taking:
    // three for the pixel before and the row above, four for a place from afar.
    size_t best = 0;
    size_t distance = FPixelBytes;
    if (limit >= MinMatch) {
      if (at >= FPixelBytes && SameThree(here, here - FPixelBytes)) best = MatchLength(here, here - FPixelBytes, limit);
      // A run as long as a match may be needs no other.
      if (useAbove && best < limit && SameThree(here, here - FRowBytes)) {
        const size_t same = MatchLength(here, here - FRowBytes, limit);
        if (same > best) {
          best = same;
          distance = FRowBytes;
        }
      }
    }
    if (limit >= 4) {
      uint32_t& head = FHeads[HashOf(here)];
      const uint32_t position = FBase + static_cast<uint32_t>(at);
      if (best < limit && head > FBase) {
        const size_t back = position - (head - 1);
        if (back <= MaxDistance && back != distance && FourBytes(here) == FourBytes(here - back)) {
          // Three bytes from afar cost about what they would as literals.
          const size_t found = MatchLength(here, here - back, limit);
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
      at += best;
    } else {
      Literal(*here);
      ++at;
    }
  }
  FEnd = end;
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
  // Whole bytes go out as soon as there are 32 bits, so that a value of up to 32 bits always
  // fits; the room made above is eight bytes more than the block needs.
  const auto Bits = [&](uint32_t value, unsigned length) {
    buffer |= static_cast<uint64_t>(value) << count;
    count += length;
    if (count >= 32) {
      if constexpr (std::endian::native == std::endian::little) {
        const auto low = static_cast<uint32_t>(buffer);
        std::memcpy(write, &low, 4);
      } else {
        for (int i = 0; i < 4; ++i) write[i] = static_cast<uint8_t>(buffer >> (8 * i));
      }
      write += 4;
      buffer >>= 32;
      count -= 32;
    }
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

  // A match's length code goes out with its extra bits as one value, and so does its distance
  // code: at most 15 + 5 and 15 + 13 bits.
  std::array<uint32_t, MaxMatch + 1> lengthValues{};
  std::array<uint8_t, MaxMatch + 1> lengthBits{};
  for (size_t length = MinMatch; length <= MaxMatch; ++length) {
    const size_t code = LengthCodes[length];
    const unsigned bitsOfCode = literalLengths[257 + code];
    lengthValues[length] = literalCodes[257 + code] | static_cast<uint32_t>(length - LengthBase[code]) << bitsOfCode;
    lengthBits[length] = static_cast<uint8_t>(bitsOfCode + LengthExtra[code]);
  }
  for (size_t i = 0; i < FTokenCount; ++i) {
    const uint32_t token = FTokens[i];
    if (token < 256) {
      Bits(literalCodes[token], literalLengths[token]);
      continue;
    }
    const size_t length = (token >> 16) & 0x1FF;
    const uint32_t distance = token & 0xFFFF;
    const size_t distanceCode = token >> 25;
    Bits(lengthValues[length], lengthBits[length]);
    const unsigned bitsOfCode = distanceLengths[distanceCode];
    Bits(distanceCodes[distanceCode] | (distance - DistanceBase[distanceCode]) << bitsOfCode,
         bitsOfCode + DistanceExtra[distanceCode]);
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
