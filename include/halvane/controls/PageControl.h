#pragma once

#include <vector>

#include <halvane/controls/TabSheet.h>
#include <halvane/controls/WinControl.h>

// Pages under a row of tabs, drawn as the classic class library draws them: raised tabs, the
// active one two pixels taller and joined to the raised frame of the page area, each tab its
// caption wide plus a margin (or TabWidth). The active page is shown in the page area; a left
// press on a tab makes its page active.
class TPageControl : public TWinControl {
 public:
  // A page control of 289 x 193 pixels without pages, owned (and freed) by owner when that is
  // not nullptr.
  explicit TPageControl(TComponent* owner);
  // "TPageControl", the name form files give the class.
  const char* ClassName() const override { return "TPageControl"; }

  // The number of pages: the children that are tab sheets.
  int PageCount() const;
  // The page at index (0 for the leftmost tab), nullptr outside 0 to PageCount() - 1.
  TTabSheet* Pages(int index) const;
  // The page shown, the first page when none was chosen; nullptr without pages.
  TTabSheet* ActivePage() const { return FActivePage; }
  // A sheet of another control, or none, leaves the active page as it is.
  void SetActivePage(TTabSheet* page);
  //@{
  // The active page's index, -1 without pages; an index outside the pages changes nothing.
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  //@}
  //@{
  // Every tab's width in pixels, 0 to 10000 (held at the nearer end); 0, the default, makes
  // each tab its caption's width plus 6 pixels on each side.
  int TabWidth() const { return FTabWidth; }
  void SetTabWidth(int value);
  //@}

  // Tabs in the control's client coordinates, one for each page, in page order.
  std::vector<TRect> TabRects();
  // The area the pages take.
  TRect PageRect();
  // Places the pages in the page area and shows the active one only.
  void ArrangePages();

  // Fills with Color, then draws the tabs and the page area's frame.
  void PaintBackground(TCanvas& canvas, const TRect& area) override;
  // Arranges the pages once they are all read.
  void Loaded() override;
  // A new size arranges the pages again (not while loading).
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  // A left press on a tab makes its page active, then OnMouseDown fires.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  // A change of font arranges the pages again and redraws the tabs.
  void DefaultHandler(TMessage& message) override;

 private:
  int TabHeight();

  TTabSheet* FActivePage = nullptr;
  int FTabWidth = 0;
  bool FArranging = false;
};
