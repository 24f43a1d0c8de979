#include "platform/graphics/AlphaBlend.h"

#include <algorithm>
#include <vector>

namespace {

// The source offset of every destination offset in [from, to) along one axis.
std::vector<int> SampleAxis(int64_t from, int64_t to, int64_t destCount, int64_t sourceCount) {
  std::vector<int> samples;
  samples.reserve(static_cast<size_t>(to - from));
  for (int64_t d = from; d < to; ++d) samples.push_back(static_cast<int>(d * sourceCount / destCount));
  return samples;
}

}  // namespace

void BlendBitmap(TBitmap& dest, const PixelOps::TArea& destArea, const TRect& clip, const TBitmap& source,
                 const TRect& sourceArea) {
  const int64_t left = std::max<int64_t>({destArea.Left, clip.Left, 0});
  const int64_t top = std::max<int64_t>({destArea.Top, clip.Top, 0});
  const int64_t right = std::min<int64_t>({destArea.Right, clip.Right, dest.Width()});
  const int64_t bottom = std::min<int64_t>({destArea.Bottom, clip.Bottom, dest.Height()});
  if (left >= right || top >= bottom || sourceArea.IsEmpty()) return;
  const int64_t destWidth = destArea.Right - destArea.Left;
  const int64_t destHeight = destArea.Bottom - destArea.Top;
  const int width = static_cast<int>(right - left);
  const std::vector<int> columns =
      SampleAxis(left - destArea.Left, right - destArea.Left, destWidth, sourceArea.Width());

  // Each source row is gathered once into a row of the drawn width, which the rows that sample
  // it again reuse; the blend then runs over contiguous pixels.
  std::vector<TPixel> rowPixels(static_cast<size_t>(width));
  std::vector<uint8_t> rowAlpha(static_cast<size_t>(width), 255);
  int gathered = -1;
  for (int64_t y = top; y < bottom; ++y) {
    const int sourceY = sourceArea.Top + static_cast<int>((y - destArea.Top) * sourceArea.Height() / destHeight);
    if (sourceY != gathered) {
      const TPixel* pixels = source.ScanLine(sourceY) + sourceArea.Left;
      for (int x = 0; x < width; ++x) rowPixels[x] = pixels[columns[x]];
      if (source.HasAlpha()) {
        const uint8_t* alpha = source.AlphaLine(sourceY) + sourceArea.Left;
        for (int x = 0; x < width; ++x) rowAlpha[x] = alpha[columns[x]];
      }
      gathered = sourceY;
    }
    TPixel* out = dest.ScanLine(static_cast<int>(y)) + left;
    // BlendPixel is exact at 0 and 255, so no pixel needs a case of its own.
    for (int x = 0; x < width; ++x) out[x] = BlendPixel(rowPixels[x], out[x], rowAlpha[x]);
  }
}
