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
  explicit TPageControl(TComponent* owner);
  const char* ClassName() const override { return "TPageControl"; }

  int PageCount() const;
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return FActivePage; }
  // A sheet of another control, or none, leaves the active page as it is.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  int TabWidth() const { return FTabWidth; }
  void SetTabWidth(int value);

  // Tabs in the control's client coordinates, one for each page, in page order.
  std::vector<TRect> TabRects();
  // The area the pages take.
  TRect PageRect();
  // Places the pages in the page area and shows the active one only.
  void ArrangePages();

  void PaintBackground(TCanvas& canvas, const TRect& area) override;
  void Loaded() override;
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DefaultHandler(TMessage& message) override;

 private:
  int TabHeight();

  TTabSheet* FActivePage = nullptr;
  int FTabWidth = 0;
  bool FArranging = false;
};
