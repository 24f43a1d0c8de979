#pragma once

#include <vector>

#include <halvane/controls/Control.h>

enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

// A caption on its parent, drawn as the classic class library draws it: in its font, aligned by
// Alignment and Layout, broken at spaces with WordWrap, the accelerator underlined with
// ShowAccelChar, over its colour unless Transparent, embossed when disabled. With AutoSize a
// change of caption, font or wrapping fits the size to the text; the size a form file gives is
// kept as read, since the fonts here measure differently from the designer's.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  const char* ClassName() const override { return "TLabel"; }

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  // With ParentColor the label takes its parent's colour; setting Color clears it.
  TColor Color() const;
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);

  // The caption's lines as drawn in the current width.
  std::vector<AnsiString> Lines();

 protected:
  void Paint() override;
  void DefaultHandler(TMessage& message) override;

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
