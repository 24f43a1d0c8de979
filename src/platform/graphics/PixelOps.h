#pragma once

#include <cstdint>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Types.h>

// The row loops behind TCanvas and the raster functions. Clips are in bitmap coordinates and
// lie inside the bitmap; areas are in bitmap coordinates too but may lie anywhere, since canvas
// coordinates moved by an origin can leave the range of int.
namespace PixelOps {

struct TArea {
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Right = 0;
  int64_t Bottom = 0;
};

TArea ToArea(const TRect& rect, TPoint origin);
TArea ToArea(int64_t x, int64_t y, int64_t width, int64_t height);
// The part of a normalised area inside clip; an empty rectangle when there is none.
TRect ClipArea(const TArea& area, const TRect& clip);

void Fill(TBitmap& bitmap, const TRect& clip, const TArea& area, TPixel value);

// Rows Top to Bottom of a bitmap, each of them written whole: its first LeftCount pixels take
// Left, its last RightCount pixels Right, and those between Fill. A face and the frame around it
// written row by row, each row once, instead of the frame's columns in passes of their own over
// rows no longer in the cache.
struct TEdgedRows {
  int Top = 0, Bottom = 0;
  TPixel Left[2] = {};
  int LeftCount = 0;
  TPixel Fill = 0;
  TPixel Right[2] = {};
  int RightCount = 0;
  friend bool operator==(const TEdgedRows&, const TEdgedRows&) = default;
};
// The rows lie inside the bitmap; at most two pixels on each side, fewer where the row is
// narrower.
void FillEdgedRows(TBitmap& bitmap, const TEdgedRows& rows);

// Whether every pixel of rect, which lies inside bitmap and is not empty, holds the same value,
// given in value; the pixels are read up to the first that differs.
bool Uniform(const TBitmap& bitmap, const TRect& rect, TPixel& value);

enum class TRop : uint8_t { Copy, And, Or, NotSource };

// Combines the source pixels starting at (sourceX, sourceY) into area, pixel for pixel, where the
// destination lies inside destClip and the source inside sourceClip. Source and destination may
// be the same bitmap with overlapping areas.
void Combine(TRop rop, TBitmap& dest, const TRect& destClip, const TArea& area,
             const TBitmap& source, const TRect& sourceClip, int64_t sourceX, int64_t sourceY);

// dest becomes source outside area and value inside it, in one pass over the rows: the copy
// of the parts around an area that is about to be filled, and its fill. The bitmaps have one
// size, and area lies inside them and is not empty.
void CopyAroundFill(TBitmap& dest, const TBitmap& source, const TRect& area, TPixel value);

// Where a mask pixel is white the destination keeps its colour, elsewhere it takes the
// source's: per pixel ((dest AND mask) OR (source AND NOT mask)), the 8 high bits cleared, which
// is what the four raster operations of a masked glyph give. The width x height areas at `at` in
// dest, `from` in source and `maskFrom` in mask lie inside their bitmaps, which are distinct.
void MaskedCopy(TBitmap& dest, TPoint at, const TBitmap& source, TPoint from, const TBitmap& mask,
                TPoint maskFrom, int width, int height);

// Nearest-neighbour scaling of sourceArea onto destArea. An area with a negative extent covers
// the pixels of its normalised form; opposite signs on an axis mirror along it. The column of a
// destination pixel at offset d from the destination's edge is offset (d * sw) / dw from the
// source's edge, whatever the clip cuts off; only pixels whose sample lies inside sourceClip
// are written.
void Stretch(TBitmap& dest, const TRect& destClip, const TArea& destArea, const TBitmap& source,
             const TRect& sourceClip, const TArea& sourceArea);

// A one-pixel Bresenham line from (x0, y0) to (x1, y1), the end pixel excluded. Along the major
// axis, step i has the minor offset round(i * minor / major), halves rounded toward the end.
void Line(TBitmap& bitmap, const TRect& clip, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
          TPixel value);

}  // namespace PixelOps
