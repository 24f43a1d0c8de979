#pragma once

#include <cstdint>
#include <vector>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Types.h>

// Form-file text pieces that tests assemble: hex of bytes, and images in the classic layouts
// built here byte by byte, so that the loader is held to the layout rather than to itself.
inline AnsiString Hex(const std::vector<uint8_t>& bytes) {
  static const char Digits[] = "0123456789ABCDEF";
  AnsiString out;
  for (uint8_t b : bytes) {
    out += Digits[b >> 4];
    out += Digits[b & 15];
  }
  return out;
}

inline std::vector<uint8_t> LittleEndian32(size_t n) {
  return {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
          static_cast<uint8_t>(n >> 24)};
}

// A small bitmap whose pixels all differ.
inline void PaintTestImage(TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = static_cast<TPixel>(0x102030 + x * 0x1100 + y * 0x37);
}

inline std::vector<uint8_t> Joined(const std::vector<uint8_t>& head, const std::vector<uint8_t>& tail) {
  std::vector<uint8_t> out;
  out.reserve(head.size() + tail.size());
  out.insert(out.end(), head.begin(), head.end());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

inline std::vector<uint8_t> BitmapData(const TBitmap& bitmap) {
  const std::vector<uint8_t> bmp = bitmap.SaveToBmpBytes();
  return Joined(LittleEndian32(bmp.size()), bmp);
}

inline std::vector<uint8_t> PictureData(const TBitmap& bitmap) {
  return Joined({7, 'T', 'B', 'i', 't', 'm', 'a', 'p'}, BitmapData(bitmap));
}

// A TBitmap's data of width x height pixels in a few bytes: an 8-bit run-length BMP that ends
// at once, every pixel taking its one colour (red).
inline std::vector<uint8_t> BlankRunLengthBitmapData(uint32_t width, uint32_t height) {
  const uint32_t pixelsAt = 14 + 40 + 4;
  std::vector<uint8_t> bmp(pixelsAt + 2);
  size_t at = 0;
  auto put = [&bmp, &at](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  put('B' | 'M' << 8, 2);
  put(pixelsAt + 2, 4);
  put(0, 4);
  put(pixelsAt, 4);
  put(40, 4);
  put(width, 4);
  put(height, 4);
  put(1, 2);
  put(8, 2);
  put(1, 4);  // run-length encoded
  put(2, 4);
  put(0, 4);
  put(0, 4);
  put(1, 4);  // one colour in the palette
  put(0, 4);
  put(0x0000FF, 4);
  put(0x0100, 2);  // the end of the image
  return Joined(LittleEndian32(bmp.size()), bmp);
}
