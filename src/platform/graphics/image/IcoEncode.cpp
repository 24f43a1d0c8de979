#include "platform/graphics/image/BmpFormat.h"

namespace ImageCodec {

std::vector<uint8_t> EncodeIco(const TRawImage& image) {
  using namespace ImageCodecDetail;
  const std::vector<uint8_t> png = EncodePng(image);
  std::vector<uint8_t> out;
  PutLe16(out, 0);
  PutLe16(out, 1);  // an icon, not a cursor
  PutLe16(out, 1);
  // A side of 256 or more is written as 0, as the directory's byte allows.
  out.push_back(static_cast<uint8_t>(image.Width < 256 ? image.Width : 0));
  out.push_back(static_cast<uint8_t>(image.Height < 256 ? image.Height : 0));
  out.push_back(0);  // colours: no palette
  out.push_back(0);
  PutLe16(out, 1);   // planes
  PutLe16(out, 32);  // bits a pixel
  PutLe32(out, static_cast<uint32_t>(png.size()));
  PutLe32(out, 6 + 16);
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

}  // namespace ImageCodec
