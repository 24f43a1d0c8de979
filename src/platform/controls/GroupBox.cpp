#include <halvane/controls/GroupBox.h>

#include <halvane/graphics/Color.h>
#include "platform/controls/AccelText.h"
#include "platform/graphics/Raster.h"

namespace {

void FrameRect(TCanvas& canvas, const TRect& r, TColor color) {
  TRect ring = r;
  Frame3D(canvas, ring, color, color, 1);
}

}  // namespace

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque).Include(csReplicatable);
  SetControlStyle(style);
  SetBounds(0, 0, 185, 105);
}

void TGroupBox::DefaultHandler(TMessage& message) {
  TWinControl::DefaultHandler(message);
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED) Invalidate();
}

void TGroupBox::PaintBackground(TCanvas& canvas, const TRect& area) {
  TWinControl::PaintBackground(canvas, area);
  canvas.Font().Assign(Font());
  const int textHeight = canvas.TextHeight("0");
  const int top = textHeight / 2 - 1;
  FrameRect(canvas, Rect(1, top + 1, Width(), Height()), clBtnHighlight);
  FrameRect(canvas, Rect(0, top, Width() - 1, Height() - 1), clBtnShadow);
  if (Caption().empty()) return;
  const TAccelText text = ParseAccelText(Caption(), true);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(Rect(8, 0, 8 + canvas.TextWidth(text.Text), textHeight));
  canvas.Brush().SetStyle(bsClear);
  DrawAccelText(canvas, 8, 0, text);
  canvas.Brush().SetStyle(bsSolid);
}
