#pragma once

#include <halvane/graphics/Canvas.h>

// The classic scroll bar's thickness, and the shortest its thumb gets.
constexpr int ScrollBarSize = 16;
constexpr int MinThumbLength = 8;

// Where a bar's parts lie along it: the arrow buttons at both ends, the thumb between them
// (empty when the track is too short for one).
struct TScrollBarParts {
  TRect First;   // the left or up button
  TRect Last;    // the right or down button
  TRect Track;   // between the buttons
  TRect Thumb;
};

TScrollBarParts ScrollBarParts(const TRect& area, bool vertical, int position, int range, int page);

// Draws a bar in area as the classic desktop does: raised arrow buttons with black arrows, the
// track in a checker of highlight and face, the raised thumb sized by page against range and
// placed by position.
void DrawScrollBar(TCanvas& canvas, const TRect& area, bool vertical, int position, int range, int page);
