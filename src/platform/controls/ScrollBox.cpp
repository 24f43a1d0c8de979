#include <halvane/controls/ScrollBox.h>

#include <halvane/graphics/Color.h>
#include "platform/graphics/Raster.h"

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
}

void TScrollBox::PaintBackground(TCanvas& canvas, const TRect& area) {
  TWinControl::PaintBackground(canvas, area);
  if (!FBorderSingle) return;
  TRect rect = ClientRect();
  Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
  Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
}
