/*
 * Scales one bitmap area onto another by nearest neighbour, with a separate coordinate map for
 * each axis. MapAxis walks the clipped destination pixels of one axis and lists the source
 * coordinate of each, so mirroring and both clips are settled before a pixel is written. Stretch
 * then only looks up columns within rows, and reads from a copy when the sampled and written parts
 * of one bitmap overlap. An empty map on either axis means that nothing is drawn.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics/PixelOps.h"

namespace PixelOps {

namespace {

// Holds the product of two 64-bit extents, which can need more than 64 bits.
__extension__ using TWide = __int128;

// The destination pixels First, First + 1, ... along one axis sample Source[0], Source[1], ...
struct TAxisMap {
  int First = 0;
  std::vector<int> Source;
};

// Scaling 0..3 onto 0..5 samples 0, 0, 1, 1, 2; with one of the two ranges reversed it samples 2,
// 2, 1, 1, 0. Reversing both cancels out.
TAxisMap MapAxis(int64_t dest0, int64_t dest1, int64_t source0, int64_t source1, int clipLow,
                 int clipHigh, int sourceLow, int sourceHigh) {
  TAxisMap map;
  const bool mirrored = (dest1 < dest0) != (source1 < source0);
  const int64_t destLow = std::min(dest0, dest1);
  const int64_t destCount = std::max(dest0, dest1) - destLow;
  const int64_t sourceFirst = std::min(source0, source1);
  const int64_t sourceLast = std::max(source0, source1) - 1;
  const int64_t sourceCount = sourceLast + 1 - sourceFirst;
  if (destCount == 0 || sourceCount == 0) return map;
  const int64_t first = std::max<int64_t>(destLow, clipLow);
  const int64_t end = std::min<int64_t>(destLow + destCount, clipHigh);
  if (first >= end) return map;

  // offset = ((p - destLow) * sourceCount) / destCount, kept as quotient and remainder so that
  // the walk needs no wide arithmetic after its start.
  const TWide start = static_cast<TWide>(first - destLow) * sourceCount;
  int64_t offset = static_cast<int64_t>(start / destCount);
  int64_t remainder = static_cast<int64_t>(start % destCount);
  const int64_t stepQuotient = sourceCount / destCount;
  const int64_t stepRemainder = sourceCount % destCount;
  map.Source.reserve(static_cast<size_t>(end - first));
  for (int64_t p = first; p < end; ++p) {
    const int64_t s = mirrored ? sourceLast - offset : sourceFirst + offset;
    if (s >= sourceLow && s < sourceHigh) {
      // Leading pixels without a usable sample are skipped, so First is set by the first hit. From
      // there the list has no gaps, which lets an index stand for First + index.
      if (map.Source.empty()) map.First = static_cast<int>(p);
      map.Source.push_back(static_cast<int>(s));
    } else if (!map.Source.empty()) {
      break;  // the mapping is monotonic: once past the source clip, it stays out
    }
    offset += stepQuotient;
    remainder += stepRemainder;
    // One subtraction is enough, since the remainder and its step are both below destCount. For 3
    // onto 5 the remainder runs 0, 3, 1, 4, 2 and the offset grows at each wrap.
    if (remainder >= destCount) {
      remainder -= destCount;
      ++offset;
    }
  }
  return map;
}

}  // namespace

void Stretch(TBitmap& dest, const TRect& destClip, const TArea& destArea, const TBitmap& source,
             const TRect& sourceClip, const TArea& sourceArea) {
  TAxisMap columns = MapAxis(destArea.Left, destArea.Right, sourceArea.Left, sourceArea.Right,
                             destClip.Left, destClip.Right, sourceClip.Left, sourceClip.Right);
  TAxisMap rows = MapAxis(destArea.Top, destArea.Bottom, sourceArea.Top, sourceArea.Bottom,
                          destClip.Top, destClip.Bottom, sourceClip.Top, sourceClip.Bottom);
  if (columns.Source.empty() || rows.Source.empty()) return;
  const int width = static_cast<int>(columns.Source.size());
  const int height = static_cast<int>(rows.Source.size());

  const TPixel* base = source.Pixels();
  size_t stride = static_cast<size_t>(source.Width());
  std::vector<TPixel> copy;
  if (&dest == &source) {
    // The maps are monotonic, so their ends are the extremes, in reverse order when mirrored. The
    // names refer to elements of the maps; sampled takes the values before the maps are shifted
    // below.
    const auto [left, right] = std::minmax(columns.Source.front(), columns.Source.back());
    const auto [top, bottom] = std::minmax(rows.Source.front(), rows.Source.back());
    const TRect sampled{left, top, right + 1, bottom + 1};
    if (RectsOverlap(sampled, Bounds(columns.First, rows.First, width, height))) {
      // Sampling while writing the same pixels would read results; read from a copy instead.
      stride = static_cast<size_t>(sampled.Width());
      copy.resize(stride * sampled.Height());
      for (int y = sampled.Top; y < sampled.Bottom; ++y)
        std::memcpy(copy.data() + (y - sampled.Top) * stride, source.ScanLine(y) + sampled.Left,
                    stride * sizeof(TPixel));
      base = copy.data();
      // The copy starts at the sampled corner, so the maps must become relative to it.
      for (int& x : columns.Source) x -= sampled.Left;
      for (int& y : rows.Source) y -= sampled.Top;
    }
  }

  const int* sourceColumns = columns.Source.data();
  const TPixel* previous = nullptr;
  for (int i = 0; i < height; ++i) {
    TPixel* d = dest.ScanLine(rows.First + i) + columns.First;
    // When enlarging vertically, neighbouring rows often share a source row; the finished
    // destination row is then copied instead of sampled again.
    if (previous != nullptr && rows.Source[i] == rows.Source[i - 1]) {
      std::memcpy(d, previous, width * sizeof(TPixel));
    } else {
      const TPixel* s = base + rows.Source[i] * stride;
      for (int x = 0; x < width; ++x) d[x] = s[sourceColumns[x]];
    }
    previous = d;
  }
}

}  // namespace PixelOps
