/*
 * Turns the headers at the front of a BMP held in memory into a TBmpLayout: size, row order,
 * depth, channel masks, palette and where the pixels start. ReadBmpLayout works from front to
 * back, and tableStart moves past each part found, so the palette comes last. The small helpers
 * judge single values or fill in defaults. A fault ends the reading through Fail, which throws, so
 * a caller gets a complete layout or none.
 */
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "platform/graphics/image/BmpFormat.h"

namespace ImageCodecDetail {
namespace {

bool KnownInfoHeaderSize(uint32_t size) {
  // BITMAPINFOHEADER, its two extensions with masks inside, BITMAPV4HEADER, BITMAPV5HEADER.
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Run-length data is tied to its one depth, while masks go with 16 bits and up. The accepted
// compression stays in the layout, so run-length images remain distinguishable from plain rows.
bool DepthFitsCompression(int bitCount, uint32_t compression) {
  switch (compression) {
    case BI_RGB:
      return true;
    case BI_RLE8:
      return bitCount == 8;
    case BI_RLE4:
      return bitCount == 4;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
      return bitCount >= 16;
    default:
      return false;
  }
}

AnsiString Hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// A channel mask must be one run of bits inside the pixel.
bool MaskUsable(uint32_t mask, int bitCount) {
  // Zero means an absent channel. It must leave here, since countr_zero(0) is 32 and shifting by
  // that is undefined.
  if (mask == 0) return true;
  // At 32 bits no bit can lie outside the pixel, and the shift by 32 would be undefined, so the
  // depth is tested first.
  if (bitCount < 32 && (mask >> bitCount) != 0) return false;
  // 0x07E0 shifts down to 0x3F, and 0x3F & 0x40 is 0: one run. 0x0A00 shifts down to 5, and 5 & 6
  // is 4: a gap, refused. With all 32 bits set, run + 1 wraps to 0 and passes.
  uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;
}

void SetDefaultMasks(TBmpLayout& layout) {
  // Five bits a channel with the top bit unused; the other depths that get here, 24 and 32, take
  // one byte a channel.
  if (layout.BitCount == 16) {
    layout.Masks[0] = 0x7C00;
    layout.Masks[1] = 0x03E0;
    layout.Masks[2] = 0x001F;
  } else {
    layout.Masks[0] = 0xFF0000;
    layout.Masks[1] = 0x00FF00;
    layout.Masks[2] = 0x0000FF;
  }
}

}  // namespace

TBmpLayout ReadBmpLayout(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') Fail(source, "not a BMP image");
  // Covers the two reads below, the data offset at 10 and the header size at 14, and keeps the
  // later subtraction of BmpFileHeaderSize from wrapping.
  if (bytes.size() < BmpFileHeaderSize + 4) Fail(source, "truncated header");
  const uint8_t* data = bytes.data();
  const uint32_t dataOffset = Le32(data + 10);
  const uint32_t headerSize = Le32(data + 14);
  const bool core = headerSize == BmpCoreHeaderSize;
  if (!core && !KnownInfoHeaderSize(headerSize))
    Fail(source, "unsupported header size " + std::to_string(headerSize));
  if (bytes.size() - BmpFileHeaderSize < headerSize) Fail(source, "truncated header");

  const uint8_t* header = data + BmpFileHeaderSize;
  // 64 bits, so that a stored height of -2147483648 can still be negated further down.
  int64_t width = 0;
  int64_t height = 0;
  uint32_t colorsUsed = 0;
  TBmpLayout layout;
  if (core) {
    // The core header has unsigned 16-bit sides, so its height can't be negative and its rows run
    // bottom up.
    width = Le16(header + 4);
    height = Le16(header + 6);
    layout.BitCount = Le16(header + 10);
  } else {
    width = static_cast<int32_t>(Le32(header + 4));
    height = static_cast<int32_t>(Le32(header + 8));
    layout.BitCount = Le16(header + 14);
    layout.Compression = Le32(header + 16);
    colorsUsed = Le32(header + 32);
  }
  if (width <= 0) Fail(source, "bad width " + std::to_string(width));
  if (height == 0) Fail(source, "bad height 0");
  // A negative height marks rows stored top first; the sign has to be read before abs removes it.
  layout.TopDown = height < 0;
  height = std::abs(height);

  const int bits = layout.BitCount;
  const bool depthKnown = bits == 1 || bits == 4 || bits == 8 || bits == 24 ||
                          (!core && (bits == 16 || bits == 32));
  if (!depthKnown) Fail(source, "unsupported bit depth " + std::to_string(bits));
  if (!DepthFitsCompression(bits, layout.Compression))
    Fail(source, "unsupported compression " + std::to_string(layout.Compression) + " at " +
                     std::to_string(bits) + " bits per pixel");
  if (!FitsPixelLimit(static_cast<uint32_t>(width), static_cast<uint32_t>(height)))
    Fail(source, "image too large: " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels");
  layout.Width = static_cast<int>(width);
  layout.Height = static_cast<int>(height);

  size_t tableStart = BmpFileHeaderSize + headerSize;
  if (layout.Compression == BI_BITFIELDS || layout.Compression == BI_ALPHABITFIELDS) {
    // Headers longer than the plain one hold the masks inside, at this same offset of 40.
    const uint8_t* masks = header + 40;
    if (headerSize == BmpInfoHeaderSize) {
      // The plain info header keeps its masks just after it, where a palette would start.
      const size_t maskBytes = layout.Compression == BI_ALPHABITFIELDS ? 16 : 12;
      if (bytes.size() - tableStart < maskBytes) Fail(source, "truncated header");
      masks = data + tableStart;
      tableStart += maskBytes;
    }
    for (int i = 0; i < 3; ++i) {
      layout.Masks[i] = Le32(masks + 4 * i);
      if (!MaskUsable(layout.Masks[i], bits)) Fail(source, "bad colour mask " + Hex(layout.Masks[i]));
    }
    // The alpha mask follows the three others where the header or the compression has room for it.
    if (headerSize >= 56 || layout.Compression == BI_ALPHABITFIELDS) {
      layout.AlphaMask = Le32(masks + 12);
      if (!MaskUsable(layout.AlphaMask, bits)) Fail(source, "bad alpha mask " + Hex(layout.AlphaMask));
    }
  } else if (bits > 8) {
    SetDefaultMasks(layout);
    // The top byte is only tentatively opacity: many files leave it zero, and DecodeBmpRows drops
    // a plane that is zero throughout.
    if (bits == 32) layout.AlphaMask = 0xFF000000;
  }

  // Also keeps dataOffset - tableStart from wrapping in the palette count below.
  if (dataOffset < tableStart)
    Fail(source, "pixel data offset " + std::to_string(dataOffset) + " lies inside the headers");
  layout.DataOffset = dataOffset;

  if (bits <= 8) {
    const size_t entrySize = core ? 3 : 4;
    const size_t full = size_t{1} << bits;
    // Zero stands for a full table, and a larger count is cut to what the depth can index: 300
    // colours at 8 bits become 256.
    size_t count = colorsUsed == 0 ? full : std::min<size_t>(colorsUsed, full);
    // A palette shorter than declared ends where the pixel data begins.
    count = std::min(count, (dataOffset - tableStart) / entrySize);
    // The data offset hasn't been compared with the file's size yet, so the entries need their own
    // check.
    if ((bytes.size() - tableStart) / entrySize < count) Fail(source, "truncated palette");
    layout.Palette.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* entry = data + tableStart + i * entrySize;
      // Entries are stored blue, green, red and become 0x00RRGGBB; a fourth byte is ignored.
      layout.Palette[i] = static_cast<TPixel>(entry[0] | (entry[1] << 8) | (entry[2] << 16));
    }
  }
  return layout;
}

}  // namespace ImageCodecDetail
