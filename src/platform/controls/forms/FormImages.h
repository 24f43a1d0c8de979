#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Types.h>

// The classic layouts of pictures in form files. Bitmap.Data: a 32-bit little-endian byte count
// followed by a BMP file. Picture.Data: the picture's class name after a one-byte length
// ("TBitmap"), followed by the same.
struct TImageData {
  std::unique_ptr<TBitmap> Bitmap;
  AnsiString Error;           // empty when the image was read
  bool UnknownClass = false;  // the error is a picture class that cannot be read here
};

TImageData DecodeImageData(const std::vector<uint8_t>& bytes, bool withClassName);
std::vector<uint8_t> EncodeImageData(const TBitmap& bitmap, bool withClassName);
