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
  // A panel of no size until it is placed, owned (and freed) by owner when that is not nullptr.
  explicit TPanel(TComponent* owner);
  // "TPanel", the name form files give the class.
  const char* ClassName() const override { return "TPanel"; }

  //@{
  // The bevel outside the border; default bvRaised (bvNone draws none, bvSpace draws as
  // bvRaised).
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  //@}
  //@{
  // The bevel inside the border; default bvNone.
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  //@}
  //@{
  // Each bevel's width in pixels, 1 to 1000 (a value outside is held at the nearer end);
  // default 1.
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);
  //@}
  //@{
  // The ring of the panel's colour between the bevels, in pixels, 0 to 1000 (held at the
  // nearer end); default 0.
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  //@}
  //@{
  // bsSingle or bsNone (the default); any other style is taken as bsNone.
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  //@}
  //@{
  // Where the caption stands in the width; default taCenter.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  //@}
  //@{
  // Default false.
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  //@}
  // Sets Color and clears ParentColor, as the form file's Color of a panel does.
  void SetPanelColor(TColor value);
  //@{
  // Kept for form files; default true.
  bool ParentBackground() const { return FParentBackground; }
  void SetParentBackground(bool value) { FParentBackground = value; }
  //@}
  // Always true: a '&' in the caption underlines the next character ("&&" shows one '&').
  bool ShowAccelChar() const { return FShowAccelChar; }

  // The colour the panel shows: its parent's with ParentColor.
  TColor ShownColor() const;
  // Draws the whole panel (edge, bevels, border, fill and caption) under its children.
  void PaintBackground(TCanvas& canvas, const TRect& area) override;
  // Inside the sunken edge with bsSingle, else the whole panel.
  TRect ClientBounds() const override;
  // Aligned children stand inside the border and the bevels.
  void AdjustClientRect(TRect& rect) const override;

 protected:
  // A change of caption or font invalidates the panel.
  void DefaultHandler(TMessage& message) override;

 private:
  template <class T>
  void SetFrame(T& field, T value);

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
