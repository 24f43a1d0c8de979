/*
 * Lays out a row of tabs above a page area, shows one sheet at a time and draws the tabs itself.
 * No list of sheets is kept: they are found among the child controls, in child order, whenever
 * they are needed. A change of parent, size, font, tab width or active page ends in ArrangePages,
 * which settles the active sheet and gives each sheet the same rectangle. Painting and mouse
 * presses both take the tabs from TabRects, so a press lands on the tab that was drawn there.
 */
#include <halvane/controls/PageControl.h>

#include <algorithm>

#include <halvane/graphics/Color.h>
#include "platform/controls/AccelText.h"
#include "platform/graphics/Raster.h"

namespace {

// The margins the classic tabs leave: text to tab side, page area to the control's edge.
constexpr int TabTextMargin = 6;
constexpr int PageInset = 4;
constexpr int MaxTabWidth = 10000;

}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque);
  SetControlStyle(style);
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

// The old page control is read before the base call, because afterwards Parent() is the new one.
// Both are rearranged: the old one may have lost its active page, and the new one may have just
// got its first.
void TTabSheet::SetParent(TWinControl* parent) {
  TPageControl* old = PageControl();
  TWinControl::SetParent(parent);
  if (old) old->ArrangePages();
  if (TPageControl* now = PageControl()) now->ArrangePages();
}

void TTabSheet::DefaultHandler(TMessage& message) {
  TWinControl::DefaultHandler(message);
  // The caption is the tab's text.
  if ((message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED) && PageControl()) PageControl()->Invalidate();
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csAcceptsControls).Include(csOpaque);
  SetControlStyle(style);
  SetBounds(0, 0, 289, 193);
}

int TPageControl::PageCount() const {
  int count = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++count;
  return count;
}

// The index counts sheets only and passes over other children: with a sheet, a button and a sheet,
// index 1 is the second sheet. An index out of range gives null.
TTabSheet* TPageControl::Pages(int index) const {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i)); sheet && index-- == 0) return sheet;
  return nullptr;
}

int TPageControl::ActivePageIndex() const {
  for (int i = 0; i < PageCount(); ++i)
    if (Pages(i) == ActivePage()) return i;
  return -1;
}

// An index out of range leaves the active page as it is.
void TPageControl::SetActivePageIndex(int index) {
  if (TTabSheet* page = Pages(index)) SetActivePage(page);
}

// A null page gets through the checks; ArrangePages then falls back to the first sheet, so null
// selects that one while there is a sheet at all.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->Parent() != this) return;
  if (page == FActivePage) return;
  FActivePage = page;
  ArrangePages();
  Invalidate();
}

void TPageControl::SetTabWidth(int value) {
  value = std::clamp(value, 0, MaxTabWidth);
  if (value == FTabWidth) return;
  FTabWidth = value;
  ArrangePages();
  Invalidate();
}

int TPageControl::TabHeight() {
  Canvas().Font().Assign(Font());
  return Canvas().TextHeight("0") + TabTextMargin;
}

// The row starts at 2, 2 because the active tab is painted two pixels further left and up, which
// then begins at 0, 0.
std::vector<TRect> TPageControl::TabRects() {
  std::vector<TRect> tabs;
  TCanvas& canvas = Canvas();
  canvas.Font().Assign(Font());
  const int height = TabHeight();
  int x = 2;
  for (int i = 0; i < PageCount(); ++i) {
    // A FTabWidth of 0 fits each tab to its caption: text 40 pixels wide gives 40 + 2 * 6 = 52.
    const int width =
        FTabWidth > 0 ? FTabWidth : canvas.TextWidth(ParseAccelText(Pages(i)->Caption(), true).Text) + 2 * TabTextMargin;
    tabs.push_back(Rect(x, 2, x + width, 2 + height));
    x += width;
  }
  return tabs;
}

// The maxima keep the rectangle from turning inside out: at a width of 6 the left is 4 and the
// right max(4, 2) = 4, which is empty.
TRect TPageControl::PageRect() {
  const int top = 2 + TabHeight();
  return Rect(PageInset, top + PageInset, std::max(PageInset, Width() - PageInset),
              std::max(top + PageInset, Height() - PageInset));
}

void TPageControl::ArrangePages() {
  // Turns away a nested call made while the sheets are being moved and shown.
  if (FArranging) return;
  FArranging = true;
  // A page that has gone to another parent is dropped here for the first sheet, or for null when
  // there are none.
  if (!FActivePage || FActivePage->Parent() != this) FActivePage = Pages(0);
  const TRect area = PageRect();
  for (int i = 0; i < PageCount(); ++i) {
    TTabSheet* sheet = Pages(i);
    sheet->SetBounds(area.Left, area.Top, area.Width(), area.Height());
    sheet->SetVisible(sheet == FActivePage);
  }
  FArranging = false;
}

void TPageControl::Loaded() {
  TWinControl::Loaded();
  ArrangePages();
}

void TPageControl::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  // While loading, the layout waits for Loaded, which does it once.
  if (!Loading()) ArrangePages();
}

void TPageControl::DefaultHandler(TMessage& message) {
  TWinControl::DefaultHandler(message);
  if (message.Msg == CM_FONTCHANGED) {
    // The font sets the tab height, and with it the top of the page area.
    ArrangePages();
    Invalidate();
  }
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    const std::vector<TRect> tabs = TabRects();
    for (size_t i = 0; i < tabs.size(); ++i)
      if (tabs[i].Contains(x, y)) {
        SetActivePage(Pages(static_cast<int>(i)));
        break;
      }
  }
  TWinControl::MouseDown(button, shift, x, y);
}

void TPageControl::PaintBackground(TCanvas& canvas, const TRect& area) {
  TWinControl::PaintBackground(canvas, area);
  const std::vector<TRect> tabs = TabRects();
  // The page area's frame: highlight above and left, dark shadow and shadow below and right.
  TRect frame = Rect(0, tabs.empty() ? 0 : tabs[0].Bottom, Width(), Height());
  Frame3D(canvas, frame, clBtnHighlight, cl3DDkShadow, 1);
  Frame3D(canvas, frame, Color(), clBtnShadow, 1);
  canvas.Font().Assign(Font());
  const int active = ActivePageIndex();
  for (size_t i = 0; i < tabs.size(); ++i) {
    // With tabs[0] at 2, 2, 54, 21 the frame's highlight lies on row 21. The active tab becomes 0,
    // 0, 56, 22, and its fill covers that row, so the tab opens into the page.
    TRect tab = tabs[i];
    // The active tab stands two pixels out on each side and above, and has no line below.
    if (static_cast<int>(i) == active) tab = Rect(tab.Left - 2, tab.Top - 2, tab.Right + 2, tab.Bottom + 1);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(tab);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(tab.Left, tab.Bottom - 1);
    canvas.LineTo(tab.Left, tab.Top + 1);
    canvas.LineTo(tab.Left + 1, tab.Top);
    canvas.LineTo(tab.Right - 2, tab.Top);
    canvas.Pen().SetColor(cl3DDkShadow);
    canvas.MoveTo(tab.Right - 2, tab.Top + 1);
    canvas.LineTo(tab.Right - 1, tab.Top + 2);
    canvas.LineTo(tab.Right - 1, tab.Bottom);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.MoveTo(tab.Right - 2, tab.Top + 2);
    canvas.LineTo(tab.Right - 2, tab.Bottom);
    const TAccelText text = ParseAccelText(Pages(static_cast<int>(i))->Caption(), true);
    canvas.Brush().SetStyle(bsClear);
    DrawAccelText(canvas, tab.Left + (tab.Width() - canvas.TextWidth(text.Text)) / 2,
                  tab.Top + (tab.Height() - canvas.TextHeight(text.Text)) / 2, text);
    // The next tab's FillRect needs a solid brush again.
    canvas.Brush().SetStyle(bsSolid);
  }
}
