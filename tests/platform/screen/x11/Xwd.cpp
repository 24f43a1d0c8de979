/*
 * Turns the output of xwd into a bitmap that tests can compare pixel by pixel. The header is read
 * and checked first, then the sizes it states are held against the data, and only then are pixels
 * read. Each pixel is assembled in the image's byte order and its colour masks are reduced or
 * widened to 8 bits per channel. Failure gives null and a message in error.
 */
#include "Xwd.h"

#include <bit>
#include <cstdint>

namespace {

// The fields of the file header, each a 32-bit big-endian number, in file order.
enum THeaderField {
  hfHeaderSize,
  hfFileVersion,
  hfPixmapFormat,
  hfPixmapDepth,
  hfPixmapWidth,
  hfPixmapHeight,
  hfXOffset,
  hfByteOrder,
  hfBitmapUnit,
  hfBitmapBitOrder,
  hfBitmapPad,
  hfBitsPerPixel,
  hfBytesPerLine,
  hfVisualClass,
  hfRedMask,
  hfGreenMask,
  hfBlueMask,
  hfBitsPerRgb,
  hfColormapEntries,
  hfColorCount,
  // The header holds 25 numbers, or 100 bytes; the ones after the named fields are not used.
  hfFieldCount = 25,
};
constexpr uint32_t ZPixmapFormat = 2;
constexpr uint32_t TrueColorClass = 4;
constexpr uint32_t MsbFirst = 1;
constexpr size_t ColorEntrySize = 12;

uint32_t BigEndian32(const std::string& data, size_t at) {
  // The step through uint8_t matters where char is signed: a byte of 0x80 would otherwise extend
  // to 0xFFFFFF80 and spoil the higher bytes.
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(data[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The 8-bit value of the channel that mask selects in a pixel value.
uint32_t Channel(uint32_t value, uint32_t mask) {
  // An empty mask would lead to a shift by 32 and a division by zero below.
  if (mask == 0) return 0;
  const int bits = std::popcount(mask);
  const uint32_t raw = (value & mask) >> std::countr_zero(mask);
  // With mask 0xF800 a raw value of 30 becomes 30 * 255 / 31 = 246, and the full 31 becomes 255.
  // Wider channels drop their low bits instead.
  return bits >= 8 ? raw >> (bits - 8) : raw * 255 / ((1u << bits) - 1);
}

}  // namespace

std::unique_ptr<TBitmap> DecodeXwd(const std::string& data, std::string& error) {
  if (data.size() < hfFieldCount * 4) {
    error = "xwd data shorter than its header (" + std::to_string(data.size()) + " bytes)";
    return nullptr;
  }
  uint32_t field[hfFieldCount];
  for (int i = 0; i < hfFieldCount; ++i) field[i] = BigEndian32(data, static_cast<size_t>(i) * 4);
  if (field[hfFileVersion] != 7) {
    error = "xwd file version " + std::to_string(field[hfFileVersion]) + ", expected 7";
    return nullptr;
  }
  if (field[hfPixmapFormat] != ZPixmapFormat || field[hfVisualClass] != TrueColorClass) {
    error = "xwd image is not a true-colour ZPixmap";
    return nullptr;
  }
  const uint32_t bitsPerPixel = field[hfBitsPerPixel];
  if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
    error = "xwd image has " + std::to_string(bitsPerPixel) + " bits per pixel";
    return nullptr;
  }
  const uint32_t width = field[hfPixmapWidth];
  const uint32_t height = field[hfPixmapHeight];
  const size_t stride = field[hfBytesPerLine];
  // Pixels follow the header and the colour map: a header of 104 bytes and 2 entries put them at
  // 104 + 2 * 12 = 128.
  const size_t pixels = static_cast<size_t>(field[hfHeaderSize]) + field[hfColorCount] * ColorEntrySize;
  const size_t bytesPerPixel = bitsPerPixel / 8;
  // Rows may be padded, so the stride can exceed the pixel bytes but not fall below them. The read
  // loop relies on this check for its bounds.
  if (width > 65535 || height > 65535 || stride < width * bytesPerPixel ||
      data.size() < pixels + stride * height) {
    error = "xwd pixel data shorter than its " + std::to_string(width) + "x" + std::to_string(height) + " size";
    return nullptr;
  }
  const bool msbFirst = field[hfByteOrder] == MsbFirst;
  auto bitmap = std::make_unique<TBitmap>(static_cast<int>(width), static_cast<int>(height));
  for (uint32_t y = 0; y < height; ++y) {
    TPixel* row = bitmap->ScanLine(static_cast<int>(y));
    for (uint32_t x = 0; x < width; ++x) {
      const size_t at = pixels + y * stride + x * bytesPerPixel;
      uint32_t value = 0;
      for (size_t i = 0; i < bytesPerPixel; ++i) {
        const auto byte = static_cast<uint32_t>(static_cast<uint8_t>(data[at + i]));
        // Bytes 12 34 of a 16-bit pixel give 0x1234 with the high byte first, else 0x3412.
        value |= msbFirst ? byte << (8 * (bytesPerPixel - 1 - i)) : byte << (8 * i);
      }
      row[x] = Channel(value, field[hfRedMask]) << 16 | Channel(value, field[hfGreenMask]) << 8 |
               Channel(value, field[hfBlueMask]);
    }
  }
  return bitmap;
}
