/*
 * Copies whole rows of 32-bit pixels between a bitmap and a caller's buffer, in the manner of the
 * Windows calls of the same names. Both functions let RowsToCopy check the header and choose the
 * rows, then walk the range it returns; a refused request yields an empty range, so nothing is
 * copied and the result is 0.
 */
#include <algorithm>
#include <cstring>

#include "platform/graphics/Raster.h"

static_assert(sizeof(TBitmapInfoHeader) == 40, "the header must have the layout of BITMAPINFOHEADER");

namespace {

// The bitmap rows that buffer rows 0, 1, ... stand for: Step is -1 for a bottom-up buffer.
struct TRowRange {
  int Count = 0;
  int FirstRow = 0;
  int Step = 1;
};

TRowRange RowsToCopy(const TBitmap& bitmap, int startScan, int scanLines, const void* bits,
                     const TBitmapInfoHeader& info, uint32_t usage) {
  const int64_t width = bitmap.Width();
  const int64_t height = bitmap.Height();
  // In 64 bits the height can be negated below whatever the header holds.
  const int64_t infoHeight = info.biHeight;
  const bool supported = bits != nullptr && usage == DIB_RGB_COLORS &&
                         info.biSize == sizeof(TBitmapInfoHeader) && info.biPlanes == 1 &&
                         info.biBitCount == 32 && info.biCompression == BI_RGB &&
                         info.biWidth == width && (infoHeight == height || -infoHeight == height) &&
                         (info.biSizeImage == 0 || info.biSizeImage >= 4 * width * height);
  if (!supported || startScan < 0 || scanLines <= 0 || startScan >= height) return {};
  TRowRange range;
  // With height 10, startScan 8 and scanLines 5, two rows remain: bitmap rows 1 and 0 for a
  // bottom-up buffer, 8 and 9 for a top-down one.
  range.Count = static_cast<int>(std::min<int64_t>(scanLines, height - startScan));
  const bool bottomUp = infoHeight > 0;
  range.FirstRow = bottomUp ? static_cast<int>(height - 1 - startScan) : startScan;
  range.Step = bottomUp ? -1 : 1;
  return range;
}

}  // namespace

int GetDIBits(const TBitmap& bitmap, int startScan, int scanLines, void* bits,
              const TBitmapInfoHeader& info, uint32_t usage) {
  const TRowRange range = RowsToCopy(bitmap, startScan, scanLines, bits, info, usage);
  const size_t rowBytes = static_cast<size_t>(bitmap.Width()) * sizeof(TPixel);
  auto* out = static_cast<uint8_t*>(bits);
  // The buffer begins with row startScan, not with row 0 of the image, and must have room for all
  // the rows copied. Rows of 4-byte pixels need no padding.
  for (int i = 0; i < range.Count; ++i)
    std::memcpy(out + i * rowBytes, bitmap.ScanLine(range.FirstRow + i * range.Step), rowBytes);
  return range.Count;
}

int SetDIBits(TBitmap& bitmap, int startScan, int scanLines, const void* bits,
              const TBitmapInfoHeader& info, uint32_t usage) {
  const TRowRange range = RowsToCopy(bitmap, startScan, scanLines, bits, info, usage);
  const size_t width = static_cast<size_t>(bitmap.Width());
  const auto* in = static_cast<const uint8_t*>(bits);
  for (int i = 0; i < range.Count; ++i) {
    TPixel* row = bitmap.ScanLine(range.FirstRow + i * range.Step);
    std::memcpy(row, in + i * width * sizeof(TPixel), width * sizeof(TPixel));
    for (size_t x = 0; x < width; ++x) row[x] &= 0x00FFFFFF;  // the high byte is not colour
  }
  // OnChange is not called here, so a caller whose bitmap is on show must see to the repaint
  // itself.
  return range.Count;
}
