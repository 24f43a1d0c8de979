/*
 * Writes a raw image as an uncompressed BMP of 4, 24 or 32 bits per pixel. EncodeBmp checks the
 * image and picks the encoder; each one works out its pixel byte count, has PutHeaders write the
 * headers, adds a palette or masks where its form has them, and then writes the rows from the
 * bottom of the image up. Fields are appended in file order, so moving one call shifts everything
 * after it.
 */
#include <algorithm>

#include "platform/graphics/image/BmpFormat.h"

namespace ImageCodecDetail {
namespace {

constexpr uint32_t BmpV4HeaderSize = 108;

// Expects an empty out. paletteSize counts entries of four bytes, and imageSize includes row
// padding. The pixels start at 14 + 40 = 54 for 24 bits, 14 + 40 + 64 = 118 for 4 bits and 14 +
// 108 = 122 for 32 bits. Of the longer header only the first 40 bytes are written here; Encode32
// must append the rest directly after.
void PutHeaders(std::vector<uint8_t>& out, const TRawImage& image, int bitCount, uint32_t paletteSize,
                uint32_t imageSize, uint32_t headerSize = BmpInfoHeaderSize) {
  const uint32_t dataOffset = static_cast<uint32_t>(BmpFileHeaderSize + headerSize + 4 * paletteSize);
  out.reserve(dataOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, dataOffset + imageSize);
  PutLe32(out, 0);
  PutLe32(out, dataOffset);
  PutLe32(out, headerSize);
  PutLe32(out, static_cast<uint32_t>(image.Width));
  PutLe32(out, static_cast<uint32_t>(image.Height));  // positive: rows bottom-up
  PutLe16(out, 1);
  PutLe16(out, static_cast<uint32_t>(bitCount));
  // The longer header carries channel masks, and this field tells readers to use them.
  PutLe32(out, headerSize == BmpInfoHeaderSize ? BI_RGB : BI_BITFIELDS);
  PutLe32(out, imageSize);
  PutLe32(out, 0);
  PutLe32(out, 0);
  PutLe32(out, 0);  // colours used: 0 means all 2^bitCount
  PutLe32(out, 0);
}

// Image rows are stored top-down, file rows bottom-up: with a height of 3, file row 0 is image row
// 2.
const TPixel* SourceRow(const TRawImage& image, size_t fileRow) {
  return image.Pixels.data() + (static_cast<size_t>(image.Height) - 1 - fileRow) * static_cast<size_t>(image.Width);
}

// The pixel rows go into the output sized once, each row written through a pointer: appending
// byte by byte took seconds for the largest image under the sanitizers.
std::vector<uint8_t> Encode24(const TRawImage& image) {
  const size_t width = static_cast<size_t>(image.Width);
  const size_t height = static_cast<size_t>(image.Height);
  // Rounds up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) & ~3 = 16.
  const size_t stride = (width * 3 + 3) & ~size_t{3};
  std::vector<uint8_t> out;
  PutHeaders(out, image, 24, 0, static_cast<uint32_t>(stride * height));
  const size_t pixelsAt = out.size();
  out.resize(pixelsAt + stride * height, 0);  // the zeros pad each row to four bytes
  for (size_t row = 0; row < height; ++row) {
    const TPixel* src = SourceRow(image, row);
    uint8_t* dst = out.data() + pixelsAt + row * stride;
    for (size_t x = 0; x < width; ++x, dst += 3) {
      const TPixel pixel = src[x];
      // A pixel is 0x00RRGGBB, so going from the low byte up gives the file's order of blue,
      // green, red.
      dst[0] = static_cast<uint8_t>(pixel);
      dst[1] = static_cast<uint8_t>(pixel >> 8);
      dst[2] = static_cast<uint8_t>(pixel >> 16);
    }
  }
  return out;
}

// 32 bits with the opacity in the fourth byte, named by the alpha mask of a V4 header so that
// readers take it as alpha in use.
std::vector<uint8_t> Encode32(const TRawImage& image) {
  const size_t width = static_cast<size_t>(image.Width);
  const size_t height = static_cast<size_t>(image.Height);
  std::vector<uint8_t> out;
  PutHeaders(out, image, 32, 0, static_cast<uint32_t>(width * 4 * height), BmpV4HeaderSize);
  // Red, green, blue, alpha, as the header lays them out; they must agree with the bytes stored
  // below, where the opacity comes last, in the high byte of the little-endian pixel.
  for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) PutLe32(out, mask);
  PutLe32(out, 0x73524742);  // 'sRGB'
  // 74 bytes are written by now, so this adds 48 zeros up to 122, the data offset already given in
  // the file header.
  out.resize(BmpFileHeaderSize + BmpV4HeaderSize, 0);  // endpoints and gamma: unused with sRGB
  const size_t pixelsAt = out.size();
  out.resize(pixelsAt + width * 4 * height);
  for (size_t row = 0; row < height; ++row) {
    // One offset serves both arrays, since Alpha holds a byte for each pixel in the same order.
    // Rows of four-byte pixels need no padding.
    const size_t first = (height - 1 - row) * width;
    const TPixel* src = image.Pixels.data() + first;
    const uint8_t* alpha = image.Alpha.data() + first;
    uint8_t* dst = out.data() + pixelsAt + row * width * 4;
    for (size_t x = 0; x < width; ++x, dst += 4) {
      const TPixel pixel = src[x];
      dst[0] = static_cast<uint8_t>(pixel);
      dst[1] = static_cast<uint8_t>(pixel >> 8);
      dst[2] = static_cast<uint8_t>(pixel >> 16);
      dst[3] = alpha[x];
    }
  }
  return out;
}

// The palette is gathered in order of first appearance before any output is built, so a
// seventeenth colour throws with nothing written.
std::vector<uint8_t> Encode4(const TRawImage& image) {
  std::vector<TPixel> palette;
  std::vector<uint8_t> indices(image.Pixels.size());
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    // The high byte is dropped so that pixels differing only there share a palette entry.
    const TPixel color = image.Pixels[i] & 0xFFFFFFu;
    auto found = std::find(palette.begin(), palette.end(), color);
    if (found == palette.end()) {
      if (palette.size() == 16) throw EImageError("cannot encode a 4-bit BMP of more than 16 colours");
      // Inserting may move the palette's storage, so the iterator has to be taken anew for the
      // index below.
      found = palette.insert(palette.end(), color);
    }
    indices[i] = static_cast<uint8_t>(found - palette.begin());
  }

  const size_t width = static_cast<size_t>(image.Width);
  // Eight pixels fill four bytes: a width of 9 gives (9 + 7) / 8 * 4 = 8 bytes.
  const size_t stride = (width + 7) / 8 * 4;
  std::vector<uint8_t> out;
  PutHeaders(out, image, 4, 16, static_cast<uint32_t>(stride * static_cast<size_t>(image.Height)));
  // Filled up to 16 entries because the data offset counts 64 palette bytes and a colour count of
  // 0 means all 16.
  palette.resize(16, 0);
  for (TPixel color : palette) PutLe32(out, color);
  for (size_t row = 0; row < static_cast<size_t>(image.Height); ++row) {
    const uint8_t* src = indices.data() + (static_cast<size_t>(image.Height) - 1 - row) * width;
    const size_t rowStart = out.size();
    out.resize(rowStart + stride, 0);
    // The even pixel takes the high half of its byte: indices 3 and 10 give 0x3A. The OR relies on
    // the zeros from resize, which also pad the row.
    for (size_t x = 0; x < width; ++x)
      out[rowStart + x / 2] |= static_cast<uint8_t>(src[x] << ((x & 1) ? 0 : 4));
  }
  return out;
}

}  // namespace
}  // namespace ImageCodecDetail

namespace ImageCodec {

// A request for four bits wins over alpha: Encode4 does not read Alpha, so the opacity is lost.
std::vector<uint8_t> EncodeBmp(const TRawImage& image, bool fourBit) {
  ImageCodecDetail::CheckEncodable(image);
  if (fourBit) return ImageCodecDetail::Encode4(image);
  return image.Alpha.empty() ? ImageCodecDetail::Encode24(image) : ImageCodecDetail::Encode32(image);
}

}  // namespace ImageCodec
