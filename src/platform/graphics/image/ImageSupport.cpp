/*
 * Shared helpers of the codecs: raising EImageError, dropping needless opacity, and checking
 * images before encoding.
 */
#include "platform/graphics/image/ImageSupport.h"

#include <algorithm>

namespace ImageCodecDetail {

void Fail(const AnsiString& source, const AnsiString& what) { throw EImageError(source + ": " + what); }

void DropOpaqueAlpha(TRawImage& image) {
  // An empty plane passes too and stays empty. The swap frees the memory.
  if (std::all_of(image.Alpha.begin(), image.Alpha.end(), [](uint8_t a) { return a == 255; }))
    std::vector<uint8_t>().swap(image.Alpha);
}

void CheckEncodableSize(int width, int height) {
  // Must precede the casts, which would turn a negative side into a huge one.
  if (width <= 0 || height <= 0) throw EImageError("cannot encode an empty image");
  if (!FitsPixelLimit(static_cast<uint32_t>(width), static_cast<uint32_t>(height)))
    throw EImageError("cannot encode an image of " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels: too large");
}

void CheckEncodable(const TRawImage& image) {
  CheckEncodableSize(image.Width, image.Height);
  // Only after the size check are the sides known to be positive, so the casts and the product are
  // meaningful.
  if (image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height))
    throw EImageError("cannot encode an image whose pixel count does not match its size");
  if (!image.Alpha.empty() && image.Alpha.size() != image.Pixels.size())
    throw EImageError("cannot encode an image whose opacity does not match its size");
}

}  // namespace ImageCodecDetail
