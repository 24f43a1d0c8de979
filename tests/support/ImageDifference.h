/*
 * Compares two images pixel by pixel in row order and describes the first mismatch in text, so a
 * test can print it.
 */
#pragma once

#include <cstdio>
#include <string>

#include <halvane/graphics/Bitmap.h>

// Empty when the two images are equal, else where they first differ.
inline std::string ImageDifference(const TBitmap& actual, const TBitmap& expected) {
  // Sizes are compared first because the loops below use the actual image's bounds to index the
  // rows of both.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return "size " + std::to_string(actual.Width()) + "x" + std::to_string(actual.Height()) + ", expected " +
           std::to_string(expected.Width()) + "x" + std::to_string(expected.Height());
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (actual.ScanLine(y)[x] != expected.ScanLine(y)[x]) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, expected %06X", x, y, actual.ScanLine(y)[x],
                      expected.ScanLine(y)[x]);
        return text;
      }
  return "";
}
