/*
 * Turns the uncompressed rows of a BMP into a TRawImage whose first row is the top one.
 * DecodeBmpRows takes the layout that ReadBmpLayout made, proves that all rows are present, then
 * converts them one by one. Depths up to 8 bits go through the palette, and deeper pixels through
 * the channel masks or a shortcut for the common layout. Opacity is gathered alongside and kept
 * only if it says something.
 */
#include <bit>

#include "platform/graphics/image/BmpFormat.h"

namespace ImageCodecDetail {
namespace {

// One colour channel of a masked pixel, scaled to 8 bits so that the largest value is 255.
class TChannel {
 public:
  explicit TChannel(uint32_t mask)
      : FMask(mask),
        FShift(mask == 0 ? 0 : std::countr_zero(mask)),
        FBits(std::popcount(mask)),
        FMax(mask == 0 ? 0 : mask >> FShift) {}

  uint32_t Extract(uint32_t pixel) const {
    const uint32_t v = (pixel & FMask) >> FShift;
    // Wide channels keep their top 8 bits: 1023 in 10 bits gives 255.
    if (FBits >= 8) return v >> (FBits - 8);
    // An absent channel reads as 0, and the division below never sees a zero FMax.
    if (FMax == 0) return 0;
    // Scales with rounding: for 5 bits, 16 gives (4080 + 15) / 31 = 132, and 31 gives 255.
    return (v * 255 + FMax / 2) / FMax;
  }

 private:
  uint32_t FMask;
  int FShift;
  int FBits;
  uint32_t FMax;
};

uint32_t ReadPixelValue(const uint8_t* p, int bytesPerPixel) {
  switch (bytesPerPixel) {
    case 2:
      return Le16(p);
    case 3:
      return static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
    default:
      return Le32(p);
  }
}

void DecodeIndexedRow(const uint8_t* src, const TBmpLayout& layout, const AnsiString& source,
                      TPixel* dst) {
  const int w = layout.Width;
  switch (layout.BitCount) {
    case 1:
      for (int x = 0; x < w; ++x)
        dst[x] = PaletteColor(layout.Palette, (src[x >> 3] >> (7 - (x & 7))) & 1u, source);
      break;
    case 4:
      for (int x = 0; x < w; ++x)
        dst[x] = PaletteColor(layout.Palette, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu, source);
      break;
    default:
      for (int x = 0; x < w; ++x) dst[x] = PaletteColor(layout.Palette, src[x], source);
      break;
  }
}

}  // namespace

TRawImage DecodeBmpRows(const std::vector<uint8_t>& bytes, const TBmpLayout& layout,
                        const AnsiString& source) {
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, stored in 16 bytes.
  const uint64_t stride = (static_cast<uint64_t>(layout.Width) * layout.BitCount + 31) / 32 * 4;
  const uint64_t needed = stride * static_cast<uint64_t>(layout.Height);
  // The offset is compared first so that the subtraction can't wrap. Checking before the resize
  // refuses a short file without allocating its pixels.
  if (layout.DataOffset > bytes.size() || bytes.size() - layout.DataOffset < needed)
    Fail(source, "truncated pixel data");

  TRawImage image;
  image.Width = layout.Width;
  image.Height = layout.Height;
  image.Pixels.resize(static_cast<size_t>(layout.Width) * static_cast<size_t>(layout.Height));

  // This is 0 for 1 and 4 bits, so only the paths for deeper pixels may use it; ReadBmpLayout sets
  // an alpha mask only from 16 bits up.
  const int bytesPerPixel = layout.BitCount / 8;
  const TChannel red(layout.Masks[0]);
  const TChannel green(layout.Masks[1]);
  const TChannel blue(layout.Masks[2]);
  // The common 24- and 32-bit layout already is 0x00RRGGBB once the top byte goes.
  const bool plainRgb = layout.BitCount >= 24 && layout.Masks[0] == 0xFF0000 &&
                        layout.Masks[1] == 0x00FF00 && layout.Masks[2] == 0x0000FF;
  const TChannel alpha(layout.AlphaMask);
  if (layout.AlphaMask != 0) image.Alpha.resize(image.Pixels.size());
  bool alphaInUse = false;

  for (int row = 0; row < layout.Height; ++row) {
    const uint8_t* src = bytes.data() + layout.DataOffset + static_cast<size_t>(row) * stride;
    // Bottom-up files are flipped here: of 3 rows, the first stored goes to y = 2.
    const int y = layout.TopDown ? row : layout.Height - 1 - row;
    TPixel* dst = image.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(layout.Width);
    if (layout.BitCount <= 8) {
      DecodeIndexedRow(src, layout, source, dst);
    } else if (plainRgb) {
      for (int x = 0; x < layout.Width; ++x)
        dst[x] = ReadPixelValue(src + x * bytesPerPixel, bytesPerPixel) & 0xFFFFFFu;
    } else {
      for (int x = 0; x < layout.Width; ++x) {
        const uint32_t v = ReadPixelValue(src + x * bytesPerPixel, bytesPerPixel);
        dst[x] = (red.Extract(v) << 16) | (green.Extract(v) << 8) | blue.Extract(v);
      }
    }
    if (layout.AlphaMask != 0) {
      uint8_t* opacity = image.Alpha.data() + (dst - image.Pixels.data());
      for (int x = 0; x < layout.Width; ++x) {
        opacity[x] = static_cast<uint8_t>(alpha.Extract(ReadPixelValue(src + x * bytesPerPixel, bytesPerPixel)));
        alphaInUse |= opacity[x] != 0;
      }
    }
  }
  // Opacity of zero everywhere would hide the whole image, so it is taken as an unused byte. The
  // swap releases the memory, which clear() would keep.
  if (!alphaInUse) std::vector<uint8_t>().swap(image.Alpha);
  DropOpaqueAlpha(image);
  return image;
}

}  // namespace ImageCodecDetail
