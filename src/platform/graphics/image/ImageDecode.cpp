/*
 * Recognises an image by its leading bytes and hands it to the matching decoder. Decode gives one
 * image for any format; for an icon it picks the largest.
 */
#include <cstring>

#include "platform/graphics/image/ImageSupport.h"

namespace ImageCodec {

TImageFormat DetectFormat(const std::vector<uint8_t>& bytes) {
  static constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto startsWith = [&](const void* prefix, size_t size) {
    // The length test comes first so that memcmp stays inside short or empty input.
    return bytes.size() >= size && std::memcmp(bytes.data(), prefix, size) == 0;
  };
  if (startsWith(PngSignature, sizeof PngSignature)) return TImageFormat::Png;
  if (startsWith("BM", 2)) return TImageFormat::Bmp;
  if (startsWith("\xFF\xD8\xFF", 3)) return TImageFormat::Jpeg;
  // Covers both GIF87a and GIF89a; DecodeGif checks the full six bytes.
  if (startsWith("GIF8", 4)) return TImageFormat::Gif;
  // The sizes are passed explicitly because these prefixes contain zero bytes.
  if (startsWith("\0\0\1\0", 4) || startsWith("\0\0\2\0", 4)) return TImageFormat::Ico;
  return TImageFormat::Unknown;
}

TRawImage Decode(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  switch (DetectFormat(bytes)) {
    case TImageFormat::Png: return DecodePng(bytes, source);
    case TImageFormat::Bmp: return DecodeBmp(bytes, source);
    case TImageFormat::Jpeg: return DecodeJpeg(bytes, source);
    case TImageFormat::Gif: return DecodeGif(bytes, source);
    case TImageFormat::Ico: {
      std::vector<TRawImage> images = DecodeIco(bytes, source);
      // DecodeIco refuses an icon without images, so element 0 exists. On equal areas the earlier
      // image stays.
      size_t largest = 0;
      for (size_t i = 1; i < images.size(); ++i)
        if (int64_t{images[i].Width} * images[i].Height > int64_t{images[largest].Width} * images[largest].Height)
          largest = i;
      // Without the move, returning a vector element would copy all its pixels.
      return std::move(images[largest]);
    }
    case TImageFormat::Unknown: break;
  }
  ImageCodecDetail::Fail(source, "not a PNG, BMP, JPEG, GIF or icon image");
}

}  // namespace ImageCodec
