/*
 * Decodes all images of an icon or cursor file, in directory order. DecodeIco finds each entry's
 * bytes, adds the pixels they claim to a running total, and only then has them decoded. PNG
 * entries go to DecodePng. Bitmaps are rebuilt as a complete BMP for DecodeBmp, after which their
 * transparency mask may be applied.
 */
#include <cstring>

#include "platform/graphics/image/BmpFormat.h"

namespace ImageCodecDetail {
namespace {

constexpr size_t IconDirSize = 6;
constexpr size_t IconEntrySize = 16;

bool IsPng(const uint8_t* data, size_t size) {
  static constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return size >= sizeof Signature && std::memcmp(data, Signature, sizeof Signature) == 0;
}

// PNG stores numbers high byte first. The casts come before the shifts, as p[0] << 24 in int could
// reach the sign bit.
uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// The pixel count an entry claims, read before anything of it is decoded.
uint64_t ClaimedPixels(const uint8_t* data, size_t size, const AnsiString& source) {
  if (IsPng(data, size)) {
    // 24 bytes reach the end of the two sides: 8 of signature, 8 of chunk length and type, then 4
    // each for width and height.
    if (size < 24) Fail(source, "truncated icon image");
    return uint64_t{Be32(data + 16)} * Be32(data + 20);
  }
  if (size < BmpInfoHeaderSize) Fail(source, "truncated icon image");
  const int64_t width = static_cast<int32_t>(Le32(data + 4));
  const int64_t height = static_cast<int32_t>(Le32(data + 8));
  if (width <= 0 || height <= 0) Fail(source, "bad icon image size");
  // The stored height counts the colour rows and the mask rows, so half of it is the image.
  return static_cast<uint64_t>(width) * static_cast<uint64_t>(height / 2);
}

// An icon's bitmap is a BMP without its file header, twice as high as the image: the colours,
// then a one-bit mask whose set bits are transparent. Given a file header and its true height,
// the colours read as any BMP; the mask gives the opacity unless 32-bit colours carry their own.
TRawImage DecodeIconBitmap(const uint8_t* data, size_t size, const AnsiString& source) {
  // Relies on ClaimedPixels having run on the same bytes: it proved that a plain info header is
  // present and that both sides are positive.
  const uint32_t headerSize = Le32(data);
  if (headerSize < BmpInfoHeaderSize || headerSize > size) Fail(source, "truncated icon image");
  const int width = static_cast<int>(Le32(data + 4));
  const int height = static_cast<int>(Le32(data + 8)) / 2;
  const int bitCount = Le16(data + 14);
  const uint32_t compression = Le32(data + 16);
  const uint32_t colorsUsed = Le32(data + 32);
  uint64_t tableBytes = 0;
  // 64 bits keep a huge colorsUsed from wrapping, so the size check below catches it. At 8 bits
  // with colorsUsed 0 the table takes 1024 bytes.
  if (bitCount <= 8) tableBytes = 4 * uint64_t{colorsUsed != 0 ? colorsUsed : 1u << bitCount};
  // The three masks of a plain info header follow it and shift the colours by 12 bytes; longer
  // headers hold them inside.
  if (compression == BI_BITFIELDS && headerSize == BmpInfoHeaderSize) tableBytes = 12;
  const uint64_t colourStart = headerSize + tableBytes;
  if (colourStart > size) Fail(source, "truncated icon image");

  std::vector<uint8_t> file;
  file.reserve(BmpFileHeaderSize + size);
  file.insert(file.end(), {'B', 'M'});
  // The rest of the file header: total size, a reserved zero, and the offset of the colours.
  PutLe32(file, static_cast<uint32_t>(BmpFileHeaderSize + size));
  PutLe32(file, 0);
  PutLe32(file, static_cast<uint32_t>(BmpFileHeaderSize + colourStart));
  file.insert(file.end(), data, data + size);
  // Overwrites the doubled height, low byte first, so 64 becomes 32. The mask then merely trails
  // the colour rows, which the BMP row check allows.
  for (int i = 0; i < 4; ++i) file[BmpFileHeaderSize + 8 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * i));
  TRawImage image = ImageCodec::DecodeBmp(file, source);
  if (!image.Alpha.empty()) return image;

  const uint64_t colourStride = (uint64_t{static_cast<uint32_t>(width)} * bitCount + 31) / 32 * 4;
  // The mask follows the padded colour rows. For 32 x 32 at 8 bits with a full palette and a
  // 40-byte header, that is 1064 + 32 * 32 = 2088.
  const uint64_t maskStart = colourStart + colourStride * static_cast<uint64_t>(height);
  // One bit a pixel, padded to 4 bytes: width 48 takes 8 bytes a row.
  const uint64_t maskStride = (uint64_t{static_cast<uint32_t>(width)} + 31) / 32 * 4;
  if (maskStart > size || size - maskStart < maskStride * static_cast<uint64_t>(height))
    Fail(source, "truncated icon mask");
  image.Alpha.assign(image.Pixels.size(), 255);
  for (int row = 0; row < height; ++row) {
    const uint8_t* bits = data + maskStart + maskStride * static_cast<uint64_t>(row);
    // Mask rows are stored bottom up, while the decoded image starts at the top.
    uint8_t* alpha = image.Alpha.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x)
      if ((bits[x >> 3] >> (7 - (x & 7))) & 1) alpha[x] = 0;
  }
  DropOpaqueAlpha(image);
  return image;
}

}  // namespace
}  // namespace ImageCodecDetail

namespace ImageCodec {

std::vector<TRawImage> DecodeIco(const std::vector<uint8_t>& bytes, const AnsiString& source) {
  using namespace ImageCodecDetail;
  // The first word is 0 and the second is the type: 1 for icons, 2 for cursors.
  if (bytes.size() < IconDirSize || Le16(bytes.data()) != 0 || (Le16(bytes.data() + 2) != 1 && Le16(bytes.data() + 2) != 2))
    Fail(source, "not an icon");
  const size_t count = Le16(bytes.data() + 4);
  if (count == 0) Fail(source, "an icon without images");
  if (bytes.size() < IconDirSize + IconEntrySize * count) Fail(source, "truncated icon directory");

  // All entries together stay within the image limit, checked before each is decoded.
  uint64_t pixels = 0;
  std::vector<TRawImage> images;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = bytes.data() + IconDirSize + IconEntrySize * i;
    const uint64_t size = Le32(entry + 8);
    const uint64_t offset = Le32(entry + 12);
    // Comparing the offset first keeps the subtraction from wrapping. An entry may lie anywhere in
    // the file.
    if (offset > bytes.size() || bytes.size() - offset < size) Fail(source, "truncated icon image");
    const uint8_t* data = bytes.data() + offset;
    const uint64_t claimed = ClaimedPixels(data, size, source);
    pixels += claimed;
    // Testing the claim alone catches counts so large that the sum or the multiplication would
    // wrap.
    if (claimed > MaxImagePixelBytes || pixels * sizeof(TPixel) > MaxImagePixelBytes) Fail(source, "image too large: the icon's images pass the limit");
    if (IsPng(data, size))
      images.push_back(DecodePng(std::vector<uint8_t>(data, data + size), source));
    else
      images.push_back(DecodeIconBitmap(data, size, source));
  }
  return images;
}

}  // namespace ImageCodec
