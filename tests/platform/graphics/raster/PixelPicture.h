#pragma once

#include <map>
#include <string>
#include <vector>

#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Color.h>

// Bitmaps as rows of letters, so that an expected image reads as a picture and a failure
// shows where it differs. Colours missing from the legend print as '?'.
using TLegend = std::map<char, TColor>;
using TPicture = std::vector<std::string>;

inline TPicture Picture(const TBitmap& bitmap, const TLegend& legend) {
  TPicture rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      char letter = '?';
      for (const auto& [key, color] : legend)
        if (RGBToPixel(ColorToRGB(color)) == bitmap.ScanLine(y)[x]) letter = key;
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

// A bitmap drawn from a picture.
inline void Paint(TBitmap& bitmap, const TLegend& legend, const TPicture& picture) {
  bitmap.SetSize(picture.empty() ? 0 : static_cast<int>(picture[0].size()),
                 static_cast<int>(picture.size()));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.ScanLine(y)[x] = RGBToPixel(ColorToRGB(legend.at(picture[y][x])));
}

inline void FillBitmap(TBitmap& bitmap, TColor color) {
  const TPixel pixel = RGBToPixel(ColorToRGB(color));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.ScanLine(y)[x] = pixel;
}

// Pixels that differ from their neighbours, for checks of copies that move pixels around.
inline void FillDistinct(TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.ScanLine(y)[x] = static_cast<TPixel>(0x010000 * (y + 1) + 0x000100 * (x + 1) + 7);
}
