#pragma once

#include <cstdint>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Types.h>

// Raster operations of the graphics system, on canvases.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCAND = 0x008800C6;     // dest = dest AND source
constexpr uint32_t NOTSRCCOPY = 0x00330008; // dest = NOT source
constexpr uint32_t SRCPAINT = 0x00EE0086;   // dest = dest OR source

// Combines the w x h area at (sx, sy) of source into (x, y) of dest, clipped on both sides:
// only pixels inside both clips change. Source and dest may share a bitmap and overlap. The 8
// high bits of a pixel stay 0. Returns false for an unknown operation.
bool BitBlt(TCanvas& dest, int x, int y, int w, int h, TCanvas& source, int sx, int sy, uint32_t rop);

// Draws `width` nested one-pixel rings from the edge of rect inward: top and left sides in
// topColor, bottom and right sides in bottomColor (the top-right and bottom-left corner pixels
// take bottomColor), and shrinks rect by width on every side. Width 0 draws nothing.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

// The header of a device-independent bitmap.
struct TBitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // positive: rows bottom-up; negative: top-down
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 32;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t DIB_RGB_COLORS = 0;

// Reads or writes scanLines rows starting at row startScan (counted from the bottom for a
// bottom-up header) as 32-bit 0x00RRGGBB values. Only a biSize of 40, 32 bits per pixel, BI_RGB,
// 1 plane, DIB_RGB_COLORS, a width and height (either sign) equal to the bitmap's and a
// biSizeImage of 0 or at least 4 x width x height are supported; anything else copies nothing.
// Returns the number of rows copied.
int GetDIBits(const TBitmap& bitmap, int startScan, int scanLines, void* bits,
              const TBitmapInfoHeader& info, uint32_t usage);
int SetDIBits(TBitmap& bitmap, int startScan, int scanLines, const void* bits,
              const TBitmapInfoHeader& info, uint32_t usage);
