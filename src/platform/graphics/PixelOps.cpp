#include "platform/graphics/PixelOps.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/graphics/ProcessorFeatures.h"

namespace PixelOps {

namespace {

constexpr TPixel ColorBits = 0x00FFFFFF;

// A destination rectangle and the source pixel that lands on its top-left corner.
struct TBlock {
  TRect Dest;
  int SourceX = 0;
  int SourceY = 0;
};

TBlock ClipBlock(const TRect& destClip, const TArea& area, const TRect& sourceClip, int64_t sourceX,
                 int64_t sourceY) {
  const int64_t shiftX = sourceX - area.Left;
  const int64_t shiftY = sourceY - area.Top;
  const TArea both{std::max(area.Left, sourceClip.Left - shiftX),
                   std::max(area.Top, sourceClip.Top - shiftY),
                   std::min(area.Right, sourceClip.Right - shiftX),
                   std::min(area.Bottom, sourceClip.Bottom - shiftY)};
  TBlock block;
  block.Dest = ClipArea(both, destClip);
  if (block.Dest.IsEmpty()) return block;
  block.SourceX = static_cast<int>(block.Dest.Left + shiftX);
  block.SourceY = static_cast<int>(block.Dest.Top + shiftY);
  return block;
}

// Four pixels at a time in a vector register, whatever the optimisation level; callers pass rows
// that do not overlap (an overlapping source is copied aside first).
using TPixelQuad = TPixel __attribute__((vector_size(16)));

// The edge pixels of a row of TEdgedRows, one store each: copied in a loop, they would go through
// a call to memcpy per row.
inline void SetEdges(TPixel* d, int width, const TEdgedRows& r) {
  if (r.LeftCount > 0) d[0] = r.Left[0];
  if (r.LeftCount > 1) d[1] = r.Left[1];
  if (r.RightCount == 1) d[width - 1] = r.Right[0];
  if (r.RightCount > 1) {
    d[width - 2] = r.Right[0];
    d[width - 1] = r.Right[1];
  }
}

// Filled four or eight pixels a store, whichever the processor has: the fill of a control's
// face is bound by its stores.
__attribute__((target_clones("avx2", "default"))) void FillRowsPortable(TPixel* first, size_t stride, int width,
                                                                       int height, TPixel value) {
  for (int y = 0; y < height; ++y) std::fill_n(first + y * stride, width, value);
}

#if defined(__x86_64__)

// Sixteen pixels a store, each store but a row's first and last on a 64-byte boundary: a store
// that writes one whole cache line costs half of one that straddles two, and rows of a bitmap
// start wherever its width puts them. The ends are written under a mask, so that no pixel
// outside the row is touched.
__attribute__((target("avx512f"), always_inline)) inline void FillRowAvx512(TPixel* d, int width, __m512i pixels) {
  int x = static_cast<int>(((64 - (reinterpret_cast<uintptr_t>(d) & 63)) & 63) / sizeof(TPixel));
  if (x > width) x = width;
  if (x > 0) _mm512_mask_storeu_epi32(d, static_cast<__mmask16>((1u << x) - 1), pixels);
  for (; x + 16 <= width; x += 16) _mm512_store_si512(d + x, pixels);
  if (x < width) _mm512_mask_storeu_epi32(d + x, static_cast<__mmask16>((1u << (width - x)) - 1), pixels);
}

__attribute__((target("avx512f"))) void FillRowsAvx512(TPixel* first, size_t stride, int width, int height,
                                                       TPixel value) {
  const __m512i pixels = _mm512_set1_epi32(static_cast<int>(value));
  for (int y = 0; y < height; ++y) FillRowAvx512(first + y * stride, width, pixels);
}

// A fill of each row as FillRowsAvx512 makes it, the row's edges written after it.
__attribute__((target("avx512f"))) void FillEdgedRowsAvx512(TPixel* first, size_t stride, int width, int height,
                                                            const TEdgedRows r) {
  const __m512i pixels = _mm512_set1_epi32(static_cast<int>(r.Fill));
  for (int y = 0; y < height; ++y) {
    TPixel* d = first + y * stride;
    FillRowAvx512(d, width, pixels);
    SetEdges(d, width, r);
  }
}

// Eight pixels a store, the stores after a row's first on a 32-byte boundary, so that none of
// them straddles two cache lines; the row's last eight pixels are stored again over what the
// loop left, which the source, apart from the destination, still holds.
__attribute__((target("avx2"))) void CopyRowsAvx2(TPixel* dest, size_t destStride, const TPixel* source,
                                                  size_t sourceStride, int width, int height) {
  for (int y = 0; y < height; ++y) {
    TPixel* d = dest + y * destStride;
    const TPixel* s = source + y * sourceStride;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
    int x = static_cast<int>(((32 - (reinterpret_cast<uintptr_t>(d) & 31)) & 31) / sizeof(TPixel));
    if (x == 0) x = 8;
    for (; x + 8 <= width; x += 8)
      _mm256_store_si256(reinterpret_cast<__m256i*>(d + x), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x)));
    if (x < width)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + width - 8),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + width - 8)));
  }
}

#endif

void FillRows(TPixel* first, size_t stride, int width, int height, TPixel value) {
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx512F()) {
    FillRowsAvx512(first, stride, width, height, value);
    return;
  }
#endif
  FillRowsPortable(first, stride, width, height, value);
}

// Rows from this many pixels on are copied by CopyRowsAvx2 or memcpy (see CombineRows) and
// filled by FillRows.
constexpr int WideRow = 16;

template <class TOp>
void CombineRows(TPixel* dest, size_t destStride, const TPixel* source, size_t sourceStride,
                 int width, int height, TOp op) {
  for (int y = 0; y < height; ++y) {
    TPixel* d = dest + y * destStride;
    const TPixel* s = source + y * sourceStride;
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      TPixelQuad dq;
      TPixelQuad sq;
      std::memcpy(&dq, d + x, sizeof dq);
      std::memcpy(&sq, s + x, sizeof sq);
      dq = op(dq, sq);
      std::memcpy(d + x, &dq, sizeof dq);
    }
    for (; x < width; ++x) d[x] = op(d[x], s[x]);
  }
}

void CombineRows(TRop rop, TPixel* dest, size_t destStride, const TPixel* source,
                 size_t sourceStride, int width, int height) {
  switch (rop) {
    case TRop::And:
      CombineRows(dest, destStride, source, sourceStride, width, height,
                  [](auto d, auto s) { return (d & s) & ColorBits; });
      break;
    case TRop::Or:
      CombineRows(dest, destStride, source, sourceStride, width, height,
                  [](auto d, auto s) { return (d | s) & ColorBits; });
      break;
    case TRop::NotSource:
      CombineRows(dest, destStride, source, sourceStride, width, height,
                  [](auto, auto s) { return ~s & ColorBits; });
      break;
    case TRop::Copy:
      // For a narrow strip the library's memcpy spends more on choosing its method than on the
      // pixels; wide rows go to aligned AVX2 stores where the processor has them (rows of a few
      // hundred pixels, a control's width, copy a fifth faster so than through memcpy, whose
      // stores straddle cache lines wherever the rows start), to memcpy elsewhere, since its
      // wider stores copy rows that are not yet in the cache faster than this loop.
      if (width < WideRow) {
        CombineRows(dest, destStride, source, sourceStride, width, height,
                    [](auto, auto s) { return s; });
        break;
      }
#if defined(__x86_64__)
      if (ProcessorFeatures::HasAvx2()) {
        CopyRowsAvx2(dest, destStride, source, sourceStride, width, height);
        break;
      }
#endif
      for (int y = 0; y < height; ++y)
        std::memcpy(dest + y * destStride, source + y * sourceStride, width * sizeof(TPixel));
      break;
  }
}

}  // namespace

TArea ToArea(const TRect& rect, TPoint origin) {
  return {int64_t{rect.Left} + origin.X, int64_t{rect.Top} + origin.Y,
          int64_t{rect.Right} + origin.X, int64_t{rect.Bottom} + origin.Y};
}

TArea ToArea(int64_t x, int64_t y, int64_t width, int64_t height) {
  return {x, y, x + width, y + height};
}

TRect ClipArea(const TArea& area, const TRect& clip) {
  const int64_t left = std::max<int64_t>(area.Left, clip.Left);
  const int64_t top = std::max<int64_t>(area.Top, clip.Top);
  const int64_t right = std::min<int64_t>(area.Right, clip.Right);
  const int64_t bottom = std::min<int64_t>(area.Bottom, clip.Bottom);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
          static_cast<int>(bottom)};
}

void Fill(TBitmap& bitmap, const TRect& clip, const TArea& area, TPixel value) {
  const TRect r = ClipArea(area, clip);
  if (r.IsEmpty()) return;
  if (r == Rect(0, 0, bitmap.Width(), bitmap.Height())) bitmap.PixelsForOverwrite();
  const int width = r.Width();
  if (width < WideRow) {
    // The row pointer steps by the stride: read again from the bitmap after every store, which
    // might change it as far as the compiler knows, it holds a column up.
    const TPixelQuad quad = {value, value, value, value};
    const size_t stride = static_cast<size_t>(bitmap.Width());
    TPixel* d = bitmap.ScanLine(r.Top) + r.Left;
    for (int y = r.Top; y < r.Bottom; ++y, d += stride) {
      int x = 0;
      for (; x + 4 <= width; x += 4) std::memcpy(d + x, &quad, sizeof quad);
      for (; x < width; ++x) d[x] = value;
    }
    return;
  }
  FillRows(bitmap.ScanLine(r.Top) + r.Left, static_cast<size_t>(bitmap.Width()), width, r.Height(), value);
}

void FillEdgedRows(TBitmap& bitmap, const TEdgedRows& rows) {
  if (rows.Top >= rows.Bottom) return;
  // Taken into locals: the stores into the rows might change the description as far as the
  // compiler knows, and it would read it again after every one.
  TEdgedRows r = rows;
  const int width = bitmap.Width();
  r.LeftCount = std::clamp(r.LeftCount, 0, std::min(2, width));
  r.RightCount = std::clamp(r.RightCount, 0, std::min(2, width - r.LeftCount));
  const size_t stride = static_cast<size_t>(width);
  TPixel* first = bitmap.ScanLine(r.Top);
  const int height = r.Bottom - r.Top;
  // The row is filled whole and the edges written after, into cache lines just written.
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx512F()) {
    FillEdgedRowsAvx512(first, stride, width, height, r);
    return;
  }
#endif
  for (int y = 0; y < height; ++y) {
    TPixel* d = first + y * stride;
    FillRowsPortable(d, stride, width, 1, r.Fill);
    SetEdges(d, width, r);
  }
}

#if defined(__x86_64__)

// Uniform's rows eight pixels at a time.
__attribute__((target("avx2"))) bool UniformRowsAvx2(const TPixel* first, size_t stride, int width, int height,
                                                     TPixel value) {
  const __m256i expected = _mm256_set1_epi32(static_cast<int>(value));
  for (int y = 0; y < height; ++y) {
    const TPixel* row = first + y * stride;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, expected)) != -1) return false;
    }
    for (; x < width; ++x)
      if (row[x] != value) return false;
  }
  return true;
}

#endif

bool Uniform(const TBitmap& bitmap, const TRect& rect, TPixel& value) {
  if (bitmap.Solid(value)) return true;
  const size_t stride = static_cast<size_t>(bitmap.Width());
  const TPixel* first = bitmap.ScanLine(rect.Top) + rect.Left;
  value = *first;
  const int width = rect.Width();
  const int height = rect.Height();
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx2()) return UniformRowsAvx2(first, stride, width, height, value);
#endif
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (first[y * stride + x] != value) return false;
  return true;
}

void Combine(TRop rop, TBitmap& dest, const TRect& destClip, const TArea& area,
             const TBitmap& source, const TRect& sourceClip, int64_t sourceX, int64_t sourceY) {
  const TBlock block = ClipBlock(destClip, area, sourceClip, sourceX, sourceY);
  const TRect& d = block.Dest;
  if (d.IsEmpty()) return;
  const int width = d.Width();
  const int height = d.Height();
  const size_t destStride = static_cast<size_t>(dest.Width());
  const size_t sourceStride = static_cast<size_t>(source.Width());
  // A copy of pixels that are not stored is a fill with their one value.
  TPixel solid;
  if (rop == TRop::Copy && &dest != &source && source.Solid(solid)) {
    Fill(dest, d, ToArea(d, TPoint{}), solid);
    return;
  }
  if ((rop == TRop::Copy || rop == TRop::NotSource) && &dest != &source && d == Rect(0, 0, dest.Width(), dest.Height()))
    dest.PixelsForOverwrite();
  TPixel* destStart = dest.ScanLine(d.Top) + d.Left;
  const TPixel* sourceStart = source.ScanLine(block.SourceY) + block.SourceX;

  if (&dest != &source ||
      !RectsOverlap(d, Bounds(block.SourceX, block.SourceY, width, height))) {
    CombineRows(rop, destStart, destStride, sourceStart, sourceStride, width, height);
    return;
  }
  if (rop == TRop::Copy) {
    // Rows run away from the overlap so that every source row is read before it is
    // overwritten; memmove settles the overlap within a row.
    const bool bottomUp = block.SourceY < d.Top;
    for (int i = 0; i < height; ++i) {
      const int y = bottomUp ? height - 1 - i : i;
      std::memmove(destStart + y * destStride, sourceStart + y * sourceStride,
                   width * sizeof(TPixel));
    }
    return;
  }
  std::vector<TPixel> copy(static_cast<size_t>(width) * height);
  CombineRows(TRop::Copy, copy.data(), width, sourceStart, sourceStride, width, height);
  CombineRows(rop, destStart, destStride, copy.data(), width, width, height);
}

void CopyAroundFill(TBitmap& dest, const TBitmap& source, const TRect& area, TPixel value) {
  const int width = dest.Width();
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(TPixel);
  // Every pixel of dest is written below: one not stored yet needs no white first.
  if (&dest != &source) dest.PixelsForOverwrite();
  // Pixels of the source that are not stored all hold one value: the parts around area are
  // filled with it instead of read.
  TPixel solid;
  if (&dest != &source && source.Solid(solid)) {
    const size_t stride = static_cast<size_t>(width);
    FillRows(dest.ScanLine(0), stride, width, area.Top, solid);
    TPixel* row = dest.ScanLine(area.Top);
    for (int y = area.Top; y < area.Bottom; ++y, row += width) {
      for (int x = 0; x < area.Left; ++x) row[x] = solid;
      for (int x = area.Right; x < width; ++x) row[x] = solid;
    }
    FillRows(dest.ScanLine(area.Top) + area.Left, stride, area.Width(), area.Height(), value);
    FillRows(dest.ScanLine(area.Bottom), stride, width, dest.Height() - area.Bottom, solid);
    return;
  }
  // Rows follow one another without a gap, so the rows above and below the area are one block.
  std::memcpy(dest.ScanLine(0), source.ScanLine(0), rowBytes * area.Top);
  // The sides are copied before the fill: a read of the source just after the fill's writes
  // to an address 4 KiB apart in its low bits would wait for them.
  TPixel* d = dest.ScanLine(area.Top);
  const TPixel* s = source.ScanLine(area.Top);
  for (int y = area.Top; y < area.Bottom; ++y, d += width, s += width) {
    for (int x = 0; x < area.Left; ++x) d[x] = s[x];
    for (int x = area.Right; x < width; ++x) d[x] = s[x];
  }
  FillRows(dest.ScanLine(area.Top) + area.Left, static_cast<size_t>(width), area.Width(), area.Height(), value);
  std::memcpy(dest.ScanLine(area.Bottom), source.ScanLine(area.Bottom), rowBytes * (dest.Height() - area.Bottom));
}

#if defined(__x86_64__)

// MaskedCopy's rows eight pixels at a time.
static __attribute__((target("avx2"))) void MaskedRowsAvx2(TPixel* d, size_t destStride, const TPixel* s, size_t sourceStride,
                                                    const TPixel* m, size_t maskStride, int width, int height) {
  const __m256i colorBits = _mm256_set1_epi32(static_cast<int>(ColorBits));
  for (int y = 0; y < height; ++y, d += destStride, s += sourceStride, m += maskStride) {
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
      const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
      const __m256i mv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m + x));
      const __m256i out = _mm256_and_si256(_mm256_or_si256(_mm256_and_si256(dv, mv), _mm256_andnot_si256(mv, sv)), colorBits);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
    }
    for (; x < width; ++x) d[x] = ((d[x] & m[x]) | (s[x] & ~m[x])) & ColorBits;
  }
}

// MaskedCopy's rows sixteen pixels at a time, each pixel's choice one bitwise select, and a
// row's last pixels as one group under a mask.
static __attribute__((target("avx512f"))) void MaskedRowsAvx512(TPixel* d, size_t destStride, const TPixel* s,
                                                                size_t sourceStride, const TPixel* m, size_t maskStride,
                                                                int width, int height) {
  const __m512i colorBits = _mm512_set1_epi32(static_cast<int>(ColorBits));
  const __mmask16 last = static_cast<__mmask16>((1u << (width % 16)) - 1);
  // Ternary function 0xE4: where the mask's bit is set the destination's, elsewhere the source's.
  for (int y = 0; y < height; ++y, d += destStride, s += sourceStride, m += maskStride) {
    int x = 0;
    for (; x + 16 <= width; x += 16) {
      const __m512i chosen = _mm512_ternarylogic_epi32(_mm512_loadu_si512(d + x), _mm512_loadu_si512(s + x),
                                                       _mm512_loadu_si512(m + x), 0xE4);
      _mm512_storeu_si512(d + x, _mm512_and_si512(chosen, colorBits));
    }
    if (x < width) {
      const __m512i chosen = _mm512_ternarylogic_epi32(_mm512_maskz_loadu_epi32(last, d + x),
                                                       _mm512_maskz_loadu_epi32(last, s + x),
                                                       _mm512_maskz_loadu_epi32(last, m + x), 0xE4);
      _mm512_mask_storeu_epi32(d + x, last, _mm512_and_si512(chosen, colorBits));
    }
  }
}

#endif

void MaskedCopy(TBitmap& dest, TPoint at, const TBitmap& source, TPoint from, const TBitmap& mask,
                TPoint maskFrom, int width, int height) {
  TPixel* d = dest.ScanLine(at.Y) + at.X;
  const TPixel* s = source.ScanLine(from.Y) + from.X;
  const TPixel* m = mask.ScanLine(maskFrom.Y) + maskFrom.X;
  const size_t destStride = static_cast<size_t>(dest.Width());
  const size_t sourceStride = static_cast<size_t>(source.Width());
  const size_t maskStride = static_cast<size_t>(mask.Width());
#if defined(__x86_64__)
  if (ProcessorFeatures::HasAvx512F()) {
    MaskedRowsAvx512(d, destStride, s, sourceStride, m, maskStride, width, height);
    return;
  }
  if (ProcessorFeatures::HasAvx2()) {
    MaskedRowsAvx2(d, destStride, s, sourceStride, m, maskStride, width, height);
    return;
  }
#endif
  for (int y = 0; y < height; ++y, d += destStride, s += sourceStride, m += maskStride) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      TPixelQuad dq, sq, mq;
      std::memcpy(&dq, d + x, sizeof dq);
      std::memcpy(&sq, s + x, sizeof sq);
      std::memcpy(&mq, m + x, sizeof mq);
      dq = ((dq & mq) | (sq & ~mq)) & ColorBits;
      std::memcpy(d + x, &dq, sizeof dq);
    }
    for (; x < width; ++x) d[x] = ((d[x] & m[x]) | (s[x] & ~m[x])) & ColorBits;
  }
}

}  // namespace PixelOps
