/*
 * Draws a container with its caption set into the top edge of a two-tone frame, and keeps its
 * children inside that frame. FrameInside measures the room within; FClientInsideFrame decides
 * whether that room is the client area itself or only narrows the rectangle passed to
 * AdjustClientRect.
 */
#include <halvane/controls/GroupBox.h>

#include <algorithm>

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

void TGroupBox::SetClientInsideFrame(bool value) {
  if (value == FClientInsideFrame) return;
  FClientInsideFrame = value;
  Invalidate();
  AlignControls();
}

void TGroupBox::DefaultHandler(TMessage& message) {
  TWinControl::DefaultHandler(message);
  if (message.Msg == CM_TEXTCHANGED) Invalidate();
  // The caption's line is as high as the font's.
  if (message.Msg == CM_FONTCHANGED) {
    // -1 marks the height as not measured. It is reset before AlignControls, so that a layout
    // asking FrameInside gets the new font's height.
    FCaptionHeight = -1;
    Invalidate();
    AlignControls();
  }
}

// As the class library adjusts it: the caption's line off the top, then the frame's two rings
// off every side.
TRect TGroupBox::FrameInside() const {
  if (FCaptionHeight < 0) {
    TCanvas& canvas = const_cast<TGroupBox*>(this)->Canvas();
    canvas.Font().Assign(Font());
    FCaptionHeight = canvas.TextHeight("0");
  }
  const int top = FCaptionHeight + 2;
  // A box too small for its frame gives an empty rectangle, not an inverted one: width 3 gives a
  // right edge of max(2, 1) = 2, equal to the left.
  return Rect(2, top, std::max(2, Width() - 2), std::max(top, Height() - 2));
}

TRect TGroupBox::ClientBounds() const { return FClientInsideFrame ? FrameInside() : TWinControl::ClientBounds(); }

void TGroupBox::AdjustClientRect(TRect& rect) const {
  if (!FClientInsideFrame) rect = IntersectRect(rect, FrameInside());
}

void TGroupBox::PaintBackground(TCanvas& canvas, const TRect& area) {
  TWinControl::PaintBackground(canvas, area);
  const TRect box = WindowArea();
  canvas.Font().Assign(Font());
  const int textHeight = canvas.TextHeight("0");
  // The top edge runs near the middle of the caption's line: a text height of 13 puts it 13 / 2 -
  // 1 = 5 rows down.
  const int top = box.Top + textHeight / 2 - 1;
  FrameRect(canvas, Rect(box.Left + 1, top + 1, box.Right, box.Bottom), clBtnHighlight);
  FrameRect(canvas, Rect(box.Left, top, box.Right - 1, box.Bottom - 1), clBtnShadow);
  if (Caption().empty()) return;
  const TAccelText text = ParseAccelText(Caption(), true);
  const int x = box.Left + 8;
  canvas.Brush().SetColor(Color());
  // Wipes out the piece of frame behind the caption, so this must come after both rings and before
  // the text.
  canvas.FillRect(Rect(x, box.Top, x + canvas.TextWidth(text.Text), box.Top + textHeight));
  canvas.Brush().SetStyle(bsClear);
  DrawAccelText(canvas, x, box.Top, text);
  canvas.Brush().SetStyle(bsSolid);
}
