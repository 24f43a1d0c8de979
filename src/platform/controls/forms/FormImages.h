#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Picture.h>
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

// Picture.Data of a picture object: the class name after a one-byte length, then the class's
// data in its writers' layout, with a byte count in front (TBitmap, TJPEGImage, and every class as
// Lazarus writes it) or without (TPngImage, TGIFImage and TIcon as Delphi writes them); both are
// read for every class. Icon.Data: an icon in the same two layouts, without a class name. Only
// the layout is read here; the picture decodes the stream.
struct TPictureData {
  TPictureStream Stream;
  AnsiString Error;           // empty when the layout was read
  bool UnknownClass = false;  // the error is a picture class that cannot be read here
};

TPictureData ReadPictureData(const std::vector<uint8_t>& bytes, bool withClassName);
// The picture's stream in the class and layout it was read with; a TBitmap (or an icon made from
// one) from its pixels.
std::vector<uint8_t> WritePictureData(const TPicture& picture, bool withClassName);
