#include <algorithm>
#include <cstddef>

#include "platform/graphics/PixelOps.h"

namespace PixelOps {

namespace {

// Coordinates reach about 2^33, so products of two of them need more than 64 bits.
__extension__ using TWide = __int128;

// Division truncates towards zero, so -7 / 2 gives -3 and is corrected to -4. The divisor must be
// positive, here and in CeilDiv.
int64_t FloorDiv(TWide a, TWide b) {
  TWide q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<int64_t>(q);
}

int64_t CeilDiv(TWide a, TWide b) {
  TWide q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return static_cast<int64_t>(q);
}

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
int Sign(int64_t v) { return v < 0 ? -1 : 1; }

}  // namespace

void Line(TBitmap& bitmap, const TRect& clip, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
          TPixel value) {
  if (clip.IsEmpty()) return;
  const bool xMajor = Abs(x1 - x0) >= Abs(y1 - y0);
  const int64_t majorStart = xMajor ? x0 : y0;
  const int64_t minorStart = xMajor ? y0 : x0;
  const int64_t majorDelta = xMajor ? x1 - x0 : y1 - y0;
  const int64_t minorDelta = xMajor ? y1 - y0 : x1 - x0;
  const int64_t major = Abs(majorDelta);
  const int64_t minor = Abs(minorDelta);
  if (major == 0) return;
  const int majorSign = Sign(majorDelta);
  const int minorSign = Sign(minorDelta);
  const int majorLow = xMajor ? clip.Left : clip.Top;
  const int majorHigh = (xMajor ? clip.Right : clip.Bottom) - 1;
  const int minorLow = xMajor ? clip.Top : clip.Left;
  const int minorHigh = (xMajor ? clip.Bottom : clip.Right) - 1;

  // The steps i of the line (0 to major - 1, the end excluded) whose pixel lies in the clip:
  // the major coordinate is majorStart + majorSign * i ...
  int64_t first = 0;
  int64_t last = major - 1;
  if (majorSign > 0) {
    first = std::max(first, majorLow - majorStart);
    last = std::min(last, majorHigh - majorStart);
  } else {
    first = std::max(first, majorStart - majorHigh);
    last = std::min(last, majorStart - majorLow);
  }
  // ... and the minor offset m(i) = floor((2 i minor + major) / (2 major)) must lie in [low, high].
  const int64_t low = minorSign > 0 ? minorLow - minorStart : minorStart - minorHigh;
  const int64_t high = minorSign > 0 ? minorHigh - minorStart : minorStart - minorLow;
  if (minor == 0) {
    if (low > 0 || high < 0) return;
  } else {
    first = std::max(first, CeilDiv(static_cast<TWide>(2 * low - 1) * major, 2 * minor));
    last = std::min(last, CeilDiv(static_cast<TWide>(2 * high + 1) * major, 2 * minor) - 1);
  }
  if (first > last) return;

  const int64_t twoMajor = 2 * major;
  const int64_t twoMinor = 2 * minor;
  const TWide numerator = static_cast<TWide>(2) * first * minor + major;
  const int64_t offset = FloorDiv(numerator, twoMajor);
  int64_t error = static_cast<int64_t>(numerator - static_cast<TWide>(offset) * twoMajor);
  const int64_t majorAt = majorStart + majorSign * first;
  const int64_t minorAt = minorStart + minorSign * offset;
  const int x = static_cast<int>(xMajor ? majorAt : minorAt);
  const int y = static_cast<int>(xMajor ? minorAt : majorAt);

  const ptrdiff_t stride = bitmap.Width();
  const ptrdiff_t majorStep = xMajor ? majorSign : majorSign * stride;
  const ptrdiff_t minorStep = xMajor ? minorSign * stride : minorSign;
  TPixel* p = bitmap.ScanLine(y) + x;
  if (minor == 0) {
    // A horizontal or vertical line, a frame's edge: every step is a major one.
    for (int64_t count = last - first + 1; count > 0; --count, p += majorStep) *p = value;
    return;
  }
  for (int64_t count = last - first + 1;;) {
    *p = value;
    if (--count == 0) break;
    error += twoMinor;
    if (error >= twoMajor) {
      error -= twoMajor;
      p += majorStep + minorStep;
    } else {
      p += majorStep;
    }
  }
}

}  // namespace PixelOps
