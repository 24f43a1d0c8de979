#pragma once

#include <halvane/controls/Shape.h>
#include <halvane/graphics/Canvas.h>

// Whether the classic 8 x 8 hatch of the style sets the pixel at (x, y) of the brush's grid,
// whose origin is the parent window's client origin. Solid sets every pixel, clear none.
bool HatchCovers(TBrushStyle style, int x, int y);

// Whether a one-pixel pen of the style draws the step-th pixel along its path, counted from 0 at
// the path's start; the pattern repeats along the whole path, across its corners.
bool DashDraws(TPenStyle style, int step);

// Whether the style draws a dashed line at the width: only one-pixel pens are dashed, wider ones
// are solid.
bool IsDashed(TPenStyle style, int width);
