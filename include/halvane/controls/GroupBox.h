#pragma once

#include <halvane/controls/WinControl.h>

// A container drawn as the classic class library draws a group box: an etched frame (a shadow
// ring over a highlight ring one pixel lower right) whose top runs through the middle of the
// caption's line, and the caption at 8 pixels from the left over the box's colour. Aligned
// children share the area inside the frame and below the caption's line.
class TGroupBox : public TWinControl {
 public:
  // A group box of 185 x 105 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TGroupBox(TComponent* owner);
  // "TGroupBox", the name form files give the class.
  const char* ClassName() const override { return "TGroupBox"; }

  //@{
  // Where the children's (0, 0) lies: at the box's top left corner (false, the default, as
  // Delphi's forms count), or inside the frame below the caption's line (true, as Lazarus'
  // forms count, where that inside is the client area).
  bool ClientInsideFrame() const { return FClientInsideFrame; }
  void SetClientInsideFrame(bool value);
  //@}

  void PaintBackground(TCanvas& canvas, const TRect& area) override;
  // The whole box, or with ClientInsideFrame the inside of the frame below the caption's line.
  TRect ClientBounds() const override;
  // Aligned children stand inside the frame and below the caption's line.
  void AdjustClientRect(TRect& rect) const override;

 protected:
  void DefaultHandler(TMessage& message) override;

 private:
  // The inside of the frame below the caption's line, in the box's own coordinates.
  TRect FrameInside() const;

  bool FClientInsideFrame = false;
  // The font's line height, measured when first needed after a change of font.
  mutable int FCaptionHeight = -1;
};
