/*
 * Gives the text tests a plain block of pixels, stored row after row, that TextEngine draws into
 * and the tests then read back or count.
 */
#pragma once

#include <string>
#include <vector>

#include <halvane/graphics/Color.h>
#include <halvane/graphics/Font.h>
#include "platform/graphics/Text.h"
#include <halvane/graphics/Types.h>

// A small pixel buffer that text is drawn into, filled with one colour to start with.
struct TTextBuffer {
  TTextBuffer(int width, int height, TPixel fill)
      : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

  // Indexes without a bounds check, so callers keep x and y inside the buffer.
  TPixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  TRect Whole() const { return {0, 0, Width, Height}; }

  void Draw(int x, int y, const TFont& font, const std::string& text) { Draw(Whole(), x, y, font, text); }
  void Draw(const TRect& clip, int x, int y, const TFont& font, const std::string& text) {
    // Width serves as the row length. The height is not passed on, so a clip must not reach above
    // or below the buffer.
    TextEngine::DrawText(Pixels.data(), Width, clip, x, y, font, text);
  }

  // Right and Bottom are exclusive, so an empty area counts 0.
  int CountNot(TPixel value, const TRect& area) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
      for (int x = area.Left; x < area.Right; ++x) count += At(x, y) != value;
    }
    return count;
  }

  int Width;
  int Height;
  std::vector<TPixel> Pixels;
};
