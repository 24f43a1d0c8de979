/*
 * A container that draws its own frame, fill and caption and keeps aligned children clear of the
 * frame. Painting works inwards: the window edge, the outer bevel, a plain ring, the inner bevel,
 * then the fill and caption in what is left. AdjustClientRect takes the same bevel and ring widths
 * off the client area, so the two must change together.
 */
#include <halvane/controls/Panel.h>

#include <algorithm>

#include <halvane/graphics/Color.h>
#include "platform/controls/AccelText.h"
#include "platform/controls/WindowEdge.h"
#include "platform/graphics/Raster.h"

namespace {

// Widths beyond the control's size draw nothing more; the cap keeps the ring count small.
constexpr int MaxRingWidth = 1000;

// The rectangle comes back reduced to what lies inside the bevel, so the next ring starts there.
// bvNone leaves it whole, matching the zero width AdjustClientRect counts for it.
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

// Each of these changes the area aligned children share.
void TPanel::SetBevelOuter(TBevelCut value) { SetFrame(FBevelOuter, value); }
void TPanel::SetBevelInner(TBevelCut value) { SetFrame(FBevelInner, value); }
void TPanel::SetBevelWidth(int value) { SetFrame(FBevelWidth, std::clamp(value, 1, MaxRingWidth)); }
void TPanel::SetBorderWidth(int value) { SetFrame(FBorderWidth, std::clamp(value, 0, MaxRingWidth)); }
// Anything but bsSingle is stored as bsNone, so the rest of the code need only test for bsSingle.
void TPanel::SetBorderStyle(TFormBorderStyle value) { SetFrame(FBorderStyle, value == bsSingle ? bsSingle : bsNone); }

template <class T>
void TPanel::SetFrame(T& field, T value) {
  if (field == value) return;
  field = value;
  Invalidate();
  AlignControls();
}

// The sunken edge of bsSingle lies outside the client area, as a window edge does.
TRect TPanel::ClientBounds() const { return FBorderStyle == bsSingle ? InsetEdge(*this) : TWinControl::ClientBounds(); }

void TPanel::AdjustClientRect(TRect& rect) const {
  // Two bevels of width 1 and a border of 3 give an inset of 5, so 0 to 100 becomes 5 to 95. In a
  // width of 8 the right side stops at 5, leaving an empty rectangle rather than an inverted one.
  const int bevels = (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
  const int inset = FBorderWidth + bevels;
  rect = Rect(rect.Left + inset, rect.Top + inset, std::max(rect.Left + inset, rect.Right - inset),
              std::max(rect.Top + inset, rect.Bottom - inset));
}
void TPanel::SetAlignment(TAlignment value) { SetAndInvalidate(FAlignment, value); }
void TPanel::SetParentColor(bool value) { SetAndInvalidate(FParentColor, value); }

void TPanel::SetPanelColor(TColor value) {
  // Otherwise ShownColor would go on answering with the parent's colour.
  FParentColor = false;
  SetColor(value);
  Invalidate();
}

// Asks a parent panel for its shown colour, not its own Color(), because that panel may be
// following its parent in turn. The walk ends at a panel that does not follow or has no parent, or
// at the first parent that is not a panel.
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
  TRect rect = WindowArea();
  if (FBorderStyle == bsSingle) DrawWindowEdge(canvas, rect);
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
