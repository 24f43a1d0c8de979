#include "platform/graphics/image/ImageSupport.h"

#include <algorithm>

namespace ImageCodecDetail {

void Fail(const AnsiString& source, const AnsiString& what) { throw EImageError(source + ": " + what); }

void DropOpaqueAlpha(TRawImage& image) {
  if (std::all_of(image.Alpha.begin(), image.Alpha.end(), [](uint8_t a) { return a == 255; }))
    std::vector<uint8_t>().swap(image.Alpha);
}

void CheckEncodable(const TRawImage& image) {
  if (image.Width <= 0 || image.Height <= 0) throw EImageError("cannot encode an empty image");
  if (!FitsPixelLimit(static_cast<uint32_t>(image.Width), static_cast<uint32_t>(image.Height)))
    throw EImageError("cannot encode an image of " + std::to_string(image.Width) + " x " +
                      std::to_string(image.Height) + " pixels: too large");
  if (image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height))
    throw EImageError("cannot encode an image whose pixel count does not match its size");
  if (!image.Alpha.empty() && image.Alpha.size() != image.Pixels.size())
    throw EImageError("cannot encode an image whose opacity does not match its size");
}

}  // namespace ImageCodecDetail
