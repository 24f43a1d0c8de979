/*
 * Decodes a BMP by reading and checking its headers first, then choosing the run-length or the
 * plain row decoder by compression.
 */
#include "platform/graphics/image/BmpFormat.h"

namespace ImageCodec {

TRawImage DecodeBmp(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  using namespace ImageCodecDetail;
  const TBmpLayout layout = ReadBmpLayout(bytes, source);
  if (layout.Compression == BI_RLE8 || layout.Compression == BI_RLE4) return DecodeBmpRle(bytes, layout, source);
  return DecodeBmpRows(bytes, layout, source);
}

}  // namespace ImageCodec
