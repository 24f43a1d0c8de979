#pragma once

#include <vector>

#include "platform/graphics/text/TextImage.h"

// The caption lines as text images, by line number, kept from paint to paint: each lays its line
// out again when the line's text or the font differs from what it holds.
struct TCaptionImages {
  std::vector<TextEngine::TTextImage> Lines;
};
