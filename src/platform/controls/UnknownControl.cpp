#include <halvane/controls/UnknownControl.h>

#include <halvane/graphics/Color.h>

TUnknownControl::TUnknownControl(TComponent* owner, const AnsiString& className)
    : TWinControl(owner), FClassName(className) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque);
  SetControlStyle(style);
}

void TUnknownControl::PaintBackground(TCanvas& canvas, const TRect& area) {
  // What the control would draw is not known: its parent's colour shows its place, a frame its
  // bounds, and "Name: Class" what it is.
  const TColor background = Parent() ? Parent()->Color() : Color();
  canvas.Brush().SetColor(background);
  canvas.FillRect(area);
  const TRect client = ClientRect();
  if (client.IsEmpty()) return;
  // Grey on grey would hide it.
  const TColor ink = ColorToRGB(background) == ColorToRGB(clBtnShadow) ? clBtnHighlight : clBtnShadow;
  canvas.Pen().SetColor(ink);
  canvas.MoveTo(client.Left, client.Top);
  canvas.LineTo(client.Right - 1, client.Top);
  canvas.LineTo(client.Right - 1, client.Bottom - 1);
  canvas.LineTo(client.Left, client.Bottom - 1);
  canvas.LineTo(client.Left, client.Top);
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().Assign(Font());
  canvas.Font().SetColor(ink);
  canvas.TextOut(client.Left + 2, client.Top + 1, (Name().empty() ? AnsiString() : Name() + ": ") + FClassName);
  canvas.Brush().SetStyle(bsSolid);
}
