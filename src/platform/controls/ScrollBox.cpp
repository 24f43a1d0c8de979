#include <halvane/controls/ScrollBox.h>

#include <halvane/graphics/Color.h>
#include "platform/controls/WindowEdge.h"

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque);
  SetControlStyle(style);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderSingle(bool value) {
  if (value == FBorderSingle) return;
  FBorderSingle = value;
  Invalidate();
  AlignControls();
}

// The sunken edge lies outside the client area, as a window edge does.
TRect TScrollBox::ClientBounds() const { return FBorderSingle ? InsetEdge(*this) : TWinControl::ClientBounds(); }

void TScrollBox::PaintBackground(TCanvas& canvas, const TRect& area) {
  TWinControl::PaintBackground(canvas, area);
  if (!FBorderSingle) return;
  TRect rect = WindowArea();
  DrawWindowEdge(canvas, rect);
}
