/*
 * Computes the area inside a control's sunken edge and paints that edge; the two one-pixel rings
 * together match WindowEdgeWidth.
 */
#include "platform/controls/WindowEdge.h"

#include <algorithm>

#include <halvane/graphics/Color.h>
#include "platform/graphics/Raster.h"

TRect InsetEdge(const TControl& control) {
  // A width of 3 gives 3 - 4 = -1, held at 0.
  const int width = std::max(0, control.Width() - 2 * WindowEdgeWidth);
  const int height = std::max(0, control.Height() - 2 * WindowEdgeWidth);
  return Bounds(WindowEdgeWidth, WindowEdgeWidth, width, height);
}

void DrawWindowEdge(TCanvas& canvas, TRect& rect) {
  Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
  Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
}
