#pragma once

#include <halvane/controls/Control.h>
#include <halvane/graphics/Canvas.h>

// The sunken edge a window with a single border has on the classic desktop: two pixels outside
// its client area.
constexpr int WindowEdgeWidth = 2;

// The control less its window edge, in its own coordinates (never of a negative size).
TRect InsetEdge(const TControl& control);
// Draws the edge's two rings (shadow over highlight, dark shadow over light) just inside rect,
// and leaves rect inside them.
void DrawWindowEdge(TCanvas& canvas, TRect& rect);
