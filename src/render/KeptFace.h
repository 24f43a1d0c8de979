#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <halvane/graphics/Types.h>
#include "platform/graphics/PixelOps.h"

// What a paint that wrote the button's face and frame row by row (THalvane::FillButtonWithFrame)
// left in the buffer: the rows it wrote and their width, the buffer's revision once the paint was done, and the
// areas the glyph and the caption drew on within the face after the rows. The next paint that
// would write the same rows into the buffer, untouched since, fills the face's colour back over
// those areas only: the rest of the buffer holds the rows still.
struct TKeptFace {
  // True once a paint has left the rows and the areas below in the buffer.
  bool Valid = false;
  int Width = 0;
  std::array<PixelOps::TEdgedRows, 4> Rows;
  uint64_t Revision = 0;
  // Where the glyph and the caption of the last paint drew, or false in Known when a part of them
  // drew where no rectangle was taken (the markup path of the caption).
  std::vector<TRect> Drawn;
  bool Known = true;
  // Set while a paint over written rows draws its glyph and caption, so that they take their
  // areas down.
  bool Recording = false;

  void Note(const TRect& area) {
    if (Recording) Drawn.push_back(area);
  }
  void NoteUnknown() {
    if (Recording) Known = false;
  }
};
