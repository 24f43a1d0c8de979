#pragma once

#include <vector>

#include <halvane/controls/Control.h>

// Where a label's lines stand in its height: at the top, centred, or at the bottom.
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

// A caption on its parent, drawn as the classic class library draws it: in its font, aligned by
// Alignment and Layout, broken at spaces with WordWrap, the accelerator underlined with
// ShowAccelChar, over its colour unless Transparent, embossed when disabled. With AutoSize the
// size fits the text once loaded and on every change of caption, font or wrapping (WordWrap
// keeps the width); a right-justified label keeps its right edge.
class TLabel : public TGraphicControl {
 public:
  // A label of 65 x 17 pixels, owned (and freed) by owner when that is not nullptr.
  explicit TLabel(TComponent* owner);
  // "TLabel", the name form files give the class.
  const char* ClassName() const override { return "TLabel"; }

  //@{
  // How each line is placed in the width; default taLeftJustify.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  //@}
  //@{
  // Where the lines stand in the height; default tlTop.
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  //@}
  //@{
  // Lines longer than the width break at their last space that fits (a longer word stands on
  // a line of its own); line breaks in the caption break either way. With AutoSize only the
  // height then follows the text. Default false.
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  //@}
  //@{
  // The size follows the text: the widest line (a space for an empty caption) by the number of
  // lines times the font's line height, whenever the label has a parent and is not being
  // loaded. Default true.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  //@}
  //@{
  // Nothing is filled behind the text, so what lies beneath shows. Default false.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  //@}
  //@{
  // A '&' in the caption underlines the next character instead of showing ("&&" shows one
  // '&'). Default true.
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  //@}
  //@{
  // The fill behind the text; default clBtnFace. With ParentColor the label takes its parent's
  // colour; setting Color clears it.
  TColor Color() const;
  void SetColor(TColor value);
  //@}
  //@{
  // Default true.
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  //@}

  // The caption's lines as drawn in the current width.
  std::vector<AnsiString> Lines();

 protected:
  // Fills the client area with Color unless Transparent, then draws each line in the font
  // (embossed in clBtnHighlight and clBtnShadow when disabled).
  void Paint() override;
  // A change of caption or font fits the size again (with AutoSize) and invalidates.
  void DefaultHandler(TMessage& message) override;
  // Fits the size to the text once the label is read (with AutoSize).
  void Loaded() override;

 private:
  void Changed();
  void AdjustBounds();

  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FAutoSize = true;
  bool FTransparent = false;
  bool FShowAccelChar = true;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
};
