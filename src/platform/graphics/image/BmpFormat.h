#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <halvane/graphics/ImageCodec.h>
#include "platform/graphics/image/ImageSupport.h"

namespace ImageCodecDetail {

constexpr size_t BmpFileHeaderSize = 14;
constexpr size_t BmpCoreHeaderSize = 12;
constexpr size_t BmpInfoHeaderSize = 40;

enum : uint32_t {
  BI_RGB = 0,
  BI_RLE8 = 1,
  BI_RLE4 = 2,
  BI_BITFIELDS = 3,
  BI_ALPHABITFIELDS = 6,
};

inline uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

// What the headers say about the pixel data, checked against the input's size.
struct TBmpLayout {
  int Width = 0;
  int Height = 0;  // always positive
  bool TopDown = false;
  int BitCount = 0;
  uint32_t Compression = BI_RGB;
  uint32_t Masks[3] = {0, 0, 0};  // red, green, blue; used above 8 bits per pixel
  // Where a pixel keeps its opacity, or 0. Its values are in use only when not all zero: a writer
  // that knows no alpha leaves the fourth byte of 32 bits empty.
  uint32_t AlphaMask = 0;
  std::vector<TPixel> Palette;    // used at 8 bits per pixel and below
  size_t DataOffset = 0;          // as the file header says; may lie past the input
};

TBmpLayout ReadBmpLayout(const std::vector<uint8_t>& bytes, const AnsiString& source);

// Uncompressed and run-length pixel data, as top-down rows. Uncompressed data is checked to be
// all there before the image is allocated.
TRawImage DecodeBmpRows(const std::vector<uint8_t>& bytes, const TBmpLayout& layout,
                        const AnsiString& source);
TRawImage DecodeBmpRle(const std::vector<uint8_t>& bytes, const TBmpLayout& layout,
                       const AnsiString& source);

// The palette colour at `index`, or EImageError when the index lies past the palette.
inline TPixel PaletteColor(const std::vector<TPixel>& palette, unsigned index, const AnsiString& source) {
  if (index >= palette.size()) [[unlikely]]
    Fail(source, "palette index " + std::to_string(index) + " beyond the palette of " +
                     std::to_string(palette.size()) + " colours");
  return palette[index];
}

}  // namespace ImageCodecDetail
