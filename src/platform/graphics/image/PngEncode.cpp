#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/graphics/image/ImageSupport.h"
#include "platform/graphics/image/ScanlineDeflate.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "platform/graphics/ProcessorFeatures.h"
#endif

namespace ImageCodecDetail {
namespace {

constexpr std::array<uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutBig32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk's length and type; EndChunk fills in the length and adds the check over type and data.
size_t BeginChunk(std::vector<uint8_t>& out, const char* type) {
  const size_t start = out.size();
  PutBig32(out, 0);
  out.insert(out.end(), type, type + 4);
  return start;
}

void EndChunk(std::vector<uint8_t>& out, size_t start) {
  const size_t length = out.size() - start - 8;
  for (int i = 0; i < 4; ++i) out[start + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
  // The check covers the type and the data; zlib takes them in pieces of at most 4 GiB - 1.
  uLong crc = crc32(0, nullptr, 0);
  for (size_t at = start + 4; at < out.size();) {
    const size_t piece = std::min<size_t>(out.size() - at, 1u << 30);
    crc = crc32(crc, out.data() + at, static_cast<uInt>(piece));
    at += piece;
  }
  PutBig32(out, static_cast<uint32_t>(crc));
}

void RgbRowPortable(const TPixel* source, size_t columns, uint8_t* row) {
  for (size_t x = 0; x < columns; ++x, row += 3) {
    row[0] = static_cast<uint8_t>(source[x] >> 16);
    row[1] = static_cast<uint8_t>(source[x] >> 8);
    row[2] = static_cast<uint8_t>(source[x]);
  }
}

#if defined(__x86_64__)
// Eight pixels at a time, each half of the register four pixels to twelve bytes; every store
// writes four bytes past its twelve, which the next one or the row's room after it takes.
__attribute__((target("avx2"))) void RgbRowAvx2(const TPixel* source, size_t columns, uint8_t* row) {
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,  //
                                         2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  size_t x = 0;
  for (; x + 8 <= columns; x += 8, row += 24) {
    const __m256i rgb = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x)), order);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm256_castsi256_si128(rgb));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 12), _mm256_extracti128_si256(rgb, 1));
  }
  RgbRowPortable(source + x, columns - x, row);
}
#endif

#if defined(__x86_64__)
// Sixteen pixels at a time: each quarter of the register four pixels to twelve bytes, then the
// quarters' twelve bytes side by side; every store writes sixteen bytes past its 48, which the
// next one or the row's room after it takes.
__attribute__((target("avx512bw"))) void RgbRowAvx512(const TPixel* source, size_t columns, uint8_t* row) {
  alignas(64) int8_t orderBytes[64];
  for (int i = 0; i < 64; ++i) {
    const int inQuarter = i % 16;
    orderBytes[i] = static_cast<int8_t>(inQuarter < 12 ? inQuarter / 3 * 4 + 2 - inQuarter % 3 : -1);
  }
  const __m512i order = _mm512_load_si512(orderBytes);
  const __m512i together = _mm512_setr_epi32(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 15, 15, 15);
  size_t x = 0;
  for (; x + 16 <= columns; x += 16, row += 48) {
    const __m512i rgb = _mm512_shuffle_epi8(_mm512_loadu_si512(source + x), order);
    _mm512_storeu_si512(row, _mm512_maskz_permutexvar_epi32(0xFFFF, together, rgb));
  }
  RgbRowAvx2(source + x, columns - x, row);
}
#endif

void RgbRow(const TPixel* source, size_t columns, uint8_t* row) {
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx512Bw()) {
    RgbRowAvx512(source, columns, row);
    return;
  }
  if (ProcessorFeatures::HasAvx2()) {
    RgbRowAvx2(source, columns, row);
    return;
  }
#endif
  RgbRowPortable(source, columns, row);
}

}  // namespace

// 8-bit RGB, or RGBA with an opacity plane, without interlacing; every scanline unfiltered,
// since the compressor matches each row against the one above itself.
std::vector<uint8_t> WritePng(const TPixel* pixels, const uint8_t* alpha, int width, int height) {
  const size_t columns = static_cast<size_t>(width);
  const size_t channels = alpha ? 4 : 3;
  const size_t rowBytes = 1 + channels * columns;
  std::vector<uint8_t> out;
  // Pictures of controls mostly come out at a tenth of their pixels' bytes or less.
  out.reserve(64 + rowBytes * static_cast<size_t>(height) / 8);
  out.insert(out.end(), PngSignature.begin(), PngSignature.end());
  const size_t header = BeginChunk(out, "IHDR");
  PutBig32(out, static_cast<uint32_t>(width));
  PutBig32(out, static_cast<uint32_t>(height));
  out.push_back(8);                      // bits per channel
  out.push_back(alpha ? 6 : 2);          // RGBA or RGB
  out.insert(out.end(), {0, 0, 0});      // deflate, adaptive filters, no interlace
  EndChunk(out, header);
  const size_t data = BeginChunk(out, "IDAT");
  TScanlineDeflate deflate(rowBytes, channels, out);
  for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
    const TPixel* source = pixels + y * columns;
    const uint8_t* opacity = alpha ? alpha + y * columns : nullptr;
    // Pictures of controls repeat whole rows: one the same as the last needs no bytes made.
    if (deflate.CanRepeat() && std::memcmp(source, source - columns, columns * sizeof(TPixel)) == 0 &&
        (!alpha || std::memcmp(opacity, opacity - columns, columns) == 0)) {
      deflate.RepeatRow();
      continue;
    }
    uint8_t* row = deflate.NextRow();
    *row++ = 0;  // no filter
    if (alpha) {
      for (size_t x = 0; x < columns; ++x, row += 4) {
        row[0] = static_cast<uint8_t>(source[x] >> 16);
        row[1] = static_cast<uint8_t>(source[x] >> 8);
        row[2] = static_cast<uint8_t>(source[x]);
        row[3] = opacity[x];
      }
    } else {
      RgbRow(source, columns, row);
    }
    deflate.AddRow();
  }
  deflate.Finish();
  EndChunk(out, data);
  EndChunk(out, BeginChunk(out, "IEND"));
  return out;
}

}  // namespace ImageCodecDetail

namespace ImageCodec {

std::vector<uint8_t> EncodePng(const TRawImage& image) {
  ImageCodecDetail::CheckEncodable(image);
  return ImageCodecDetail::WritePng(image.Pixels.data(), image.Alpha.empty() ? nullptr : image.Alpha.data(), image.Width,
                                    image.Height);
}

std::vector<uint8_t> EncodePng(const TPixel* pixels, int width, int height) {
  ImageCodecDetail::CheckEncodableSize(width, height);
  return ImageCodecDetail::WritePng(pixels, nullptr, width, height);
}

}  // namespace ImageCodec
