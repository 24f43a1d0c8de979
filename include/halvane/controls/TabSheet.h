#pragma once

#include <halvane/controls/WinControl.h>

class TPageControl;

// A page of a page control: a container that the page control places under its tabs and shows
// while it is the active page. Its caption is its tab's text.
class TTabSheet : public TWinControl {
 public:
  // A page owned (and freed) by owner when that is not nullptr; it takes its size from the
  // page control it is put in.
  explicit TTabSheet(TComponent* owner);
  // "TTabSheet", the name form files give the class.
  const char* ClassName() const override { return "TTabSheet"; }

  // The page control the sheet is in (its parent), nullptr when its parent is none.
  TPageControl* PageControl() const;
  // Leaving or joining a page control arranges the pages of both.
  void SetParent(TWinControl* parent) override;

 protected:
  // A change of caption or font redraws the page control's tabs.
  void DefaultHandler(TMessage& message) override;
};
