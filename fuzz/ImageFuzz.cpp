#include <cstdint>

#include <halvane/graphics/ImageCodec.h>

#include "FuzzSupport.h"

namespace {

void ExpectSameImage(const TRawImage& a, const TRawImage& b, const char* what) {
  if (a.Width != b.Width || a.Height != b.Height || a.Pixels != b.Pixels) FuzzSupport::Finding(what);
}

}  // namespace

// Image bytes through every decoder (BMP, PNG, JPEG, GIF, icon), by content as the loaders take
// them: refused with an image error, or decoded into an image whose pixels and opacity match its
// size and come back the same from each encoder (the opacity from PNG, which keeps it whole).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  TRawImage image;
  try {
    image = ImageCodec::Decode(bytes, "fuzz");
  } catch (const EImageError&) {
    return 0;
  }
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height))
    FuzzSupport::Finding("a decoded image whose pixels do not match its size");
  if (!image.Alpha.empty() && image.Alpha.size() != image.Pixels.size())
    FuzzSupport::Finding("a decoded image whose opacity does not match its pixels");
  if (int64_t{image.Width} * image.Height > FuzzSupport::MaxRenderedPixels) return 0;
  ExpectSameImage(image, ImageCodec::DecodeBmp(ImageCodec::EncodeBmp(image), "again.bmp"),
                  "the image comes back other from BMP");
  const TRawImage again = ImageCodec::DecodePng(ImageCodec::EncodePng(image), "again.png");
  ExpectSameImage(image, again, "the image comes back other from PNG");
  if (again.Alpha != image.Alpha) FuzzSupport::Finding("the opacity comes back other from PNG");
  return 0;
}
