/*
 * Chooses the decoder from the leading bytes alone, with source used for error text; data that
 * matches neither signature is an error.
 */
#include <cstring>

#include "platform/graphics/image/ImageSupport.h"

namespace ImageCodec {

TRawImage Decode(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  static constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size test comes first so that memcmp stays inside a short buffer.
  if (bytes.size() >= sizeof PngSignature && std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0)
    return DecodePng(bytes, source);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes, source);
  ImageCodecDetail::Fail(source, "not a PNG or BMP image");
}

}  // namespace ImageCodec
