#include <halvane/controls/Panel.h>

#include <algorithm>

#include <halvane/graphics/Color.h>
#include "platform/controls/AccelText.h"
#include "platform/graphics/Raster.h"

namespace {

// Widths beyond the control's size draw nothing more; the cap keeps the ring count small.
constexpr int MaxRingWidth = 1000;

void Bevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  const TColor top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
  const TColor bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
  Frame3D(canvas, rect, top, bottom, width);
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque).Include(csReplicatable).Include(csSetCaption);
  SetControlStyle(style);
}

void TPanel::SetBevelOuter(TBevelCut value) { SetAndInvalidate(FBevelOuter, value); }
void TPanel::SetBevelInner(TBevelCut value) { SetAndInvalidate(FBevelInner, value); }
void TPanel::SetBevelWidth(int value) { SetAndInvalidate(FBevelWidth, std::clamp(value, 1, MaxRingWidth)); }
void TPanel::SetBorderWidth(int value) { SetAndInvalidate(FBorderWidth, std::clamp(value, 0, MaxRingWidth)); }
void TPanel::SetBorderStyle(TFormBorderStyle value) { SetAndInvalidate(FBorderStyle, value == bsSingle ? bsSingle : bsNone); }
void TPanel::SetAlignment(TAlignment value) { SetAndInvalidate(FAlignment, value); }
void TPanel::SetParentColor(bool value) { SetAndInvalidate(FParentColor, value); }

void TPanel::SetPanelColor(TColor value) {
  FParentColor = false;
  SetColor(value);
  Invalidate();
}

TColor TPanel::ShownColor() const {
  if (!FParentColor || !Parent()) return Color();
  if (const auto* panel = dynamic_cast<const TPanel*>(Parent())) return panel->ShownColor();
  return Parent()->Color();
}

void TPanel::DefaultHandler(TMessage& message) {
  TWinControl::DefaultHandler(message);
  if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED) Invalidate();
}

void TPanel::PaintBackground(TCanvas& canvas, const TRect& area) {
  (void)area;
  TRect rect = ClientRect();
  if (FBorderStyle == bsSingle) {
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
  }
  const TColor color = ShownColor();
  Bevel(canvas, rect, FBevelOuter, FBevelWidth);
  Frame3D(canvas, rect, color, color, FBorderWidth);
  Bevel(canvas, rect, FBevelInner, FBevelWidth);
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
  if (Caption().empty() || rect.IsEmpty()) return;
  canvas.Font().Assign(Font());
  canvas.Brush().SetStyle(bsClear);
  const TAccelText text = ParseAccelText(Caption(), FShowAccelChar);
  const int width = canvas.TextWidth(text.Text);
  const int x = FAlignment == taLeftJustify ? rect.Left
                : FAlignment == taRightJustify ? rect.Right - width
                                               : rect.Left + (rect.Width() - width) / 2;
  DrawAccelText(canvas, x, rect.Top + (rect.Height() - canvas.TextHeight(text.Text)) / 2, text);
  canvas.Brush().SetStyle(bsSolid);
}
