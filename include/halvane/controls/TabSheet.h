#pragma once

#include <halvane/controls/WinControl.h>

class TPageControl;

// A page of a page control: a container that the page control places under its tabs and shows
// while it is the active page. Its caption is its tab's text.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  const char* ClassName() const override { return "TTabSheet"; }

  TPageControl* PageControl() const;
  void SetParent(TWinControl* parent) override;

 protected:
  void DefaultHandler(TMessage& message) override;
};
