#include "core/PictureInputs.h"
#include <halvane/controls/PaintHost.h>

void THalvane::InternalRepaint() {
  FInternalRefresh = true;
  // A request made while no part of the control is on the form (hidden, off the form's client
  // area or of no size) is served by its next paint, which may come after what lies beneath has
  // changed: that paint takes a fresh snapshot, as a first one does.
  if (!Showing() || PaintHost()->PlaceOf(*this).Visible.IsEmpty()) FFirstDisplay = true;
  Repaint();
}

THalvane::TPictureInputs THalvane::PictureInputs() const {
  const bool panel = FLook != loButton;
  const TColor buttonFill = FState == stDown ? clBtnHighlight : clBtnFace;
  TPictureInputs inputs{
      .Displayed = DisplayedState(),
      .Fill = panel ? FBackgroundColor : buttonFill,
      .Hovered = HoverShown(),
      .Gradient = std::nullopt,
      .AutoSizeParams = std::nullopt,
      .Look = FLook,
      .Alignment = FAlignment,
      .AllowFocus = FAllowFocus,
      .AllowFullTransparency = FAllowFullTransparency,
      .AllowSubAndSuperChars = FAllowSubAndSuperChars,
      .BitmapDisplay = FBitmapDisplay,
      .BitmapNumber = FBitmapNumber,
      .BevelInner = FBevelInner,
      .BevelOuter = FBevelOuter,
      .BevelWidth = FBevelWidth,
      .BorderWidth = FBorderWidth,
      .CaptionDisplay = FCaptionDisplay,
      .CaptionNbLines = FCaptionNbLines,
      .CaptionToBitmapDist = FCaptionToBitmapDist,
      .EscapeChar = FEscapeChar,
      .FocusColor = FFocusColor,
      .FocusWidth = FFocusWidth,
      .Stretch = FStretch,
      .SubChar = FSubChar,
      .SubCharDist = FSubCharDist,
      .SubFontSizeDiff = FSubFontSizeDiff,
      .SuperChar = FSuperChar,
      .SuperCharDist = FSuperCharDist,
      .SuperFontSizeDiff = FSuperFontSizeDiff,
  };
  if (panel) inputs.Gradient = {{FGradientEnabled, FGradientColor, FGradientNbOfColors, FGradientType}};
  if (FAutoSize) inputs.AutoSizeParams = FAutoSizeParams;
  return inputs;
}

void THalvane::ForceRefresh() {
  const bool autoRefresh = FAutoRefresh;
  // Switched on for this one paint, then put back.
  FAutoRefresh = true;
  InternalRepaint();
  FAutoRefresh = autoRefresh;
}

void THalvane::CMFontChanged(TMessage& /*Message*/) {
  TFont& bufferFont = FBufferBitmap->Canvas().Font();
  const int previousSize = bufferFont.Size();
  bufferFont.Assign(Font());
  const auto acceptable = [this](int size) { return size > FSubFontSizeDiff && size > FSuperFontSizeDiff; };
  // Restoring a size that is itself unacceptable would bounce between the two sizes for ever.
  if (!acceptable(bufferFont.Size()) && acceptable(previousSize)) {
    Font().SetSize(previousSize);
    bufferFont.SetSize(previousSize);
  }
  InternalRepaint();
}

void THalvane::CMTextChanged(TMessage& /*Message*/) {
  const AnsiString text = GetText();
  const AnsiString trimmed = TrimRight(TrimLeft(text));
  if (trimmed != text) SetText(trimmed);
  InternalRepaint();
}
