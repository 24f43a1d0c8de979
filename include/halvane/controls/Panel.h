#pragma once

#include <halvane/controls/FormTypes.h>
#include <halvane/controls/WinControl.h>

// A container drawn as the classic class library draws a panel: an outer bevel, a border of
// BorderWidth in its colour, an inner bevel (each bevel BevelWidth rings of highlight and
// shadow, lowered or raised), its colour inside, and its caption in one line, centred
// vertically and placed by Alignment. BorderStyle bsSingle adds a sunken window edge of two
// rings around it all. With ParentColor it takes its parent's colour; setting Color clears it.
// ParentBackground only matters to themed drawing, which the classic look does not use.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  const char* ClassName() const override { return "TPanel"; }

  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  void SetPanelColor(TColor value);
  bool ParentBackground() const { return FParentBackground; }
  void SetParentBackground(bool value) { FParentBackground = value; }
  bool ShowAccelChar() const { return FShowAccelChar; }

  // The colour the panel shows: its parent's with ParentColor.
  TColor ShownColor() const;
  void PaintBackground(TCanvas& canvas, const TRect& area) override;

 protected:
  void DefaultHandler(TMessage& message) override;

 private:
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TFormBorderStyle FBorderStyle = bsNone;
  TAlignment FAlignment = taCenter;
  bool FParentColor = false;
  bool FParentBackground = true;
  bool FShowAccelChar = true;
};
