#pragma once

#include <optional>

#include <halvane/core/Halvane.h>

#include "core/ComponentHelpers.h"

// What a paint of the control shows depends on, beyond its size, caption, font and glyph image:
// the state it draws, the fill and the hover as the look in force shows them, and every property
// the paint reads. Two equal values give the same picture, so a handler or setter repaints when
// its change makes the value differ, and a change the look does not show (a panel's colour on a
// button, AutoSizeParams while AutoSize is off) repaints nothing.
struct THalvane::TPictureInputs {
  // State, or the pressed look while a press is tracked.
  THalvaneState Displayed;
  // A button's fill follows State rather than the drawn state; a panel's is BackgroundColor.
  TColor Fill;
  // HasFocus, where the hover frame or the glyph's hover cell shows it.
  bool Hovered;
  // The gradient, which panels alone show.
  struct TGradient {
    bool Enabled;
    TColor Color;
    int NbOfColors;
    THalvaneGradientType Type;
    bool operator==(const TGradient&) const = default;
  };
  std::optional<TGradient> Gradient;
  // Read by the layout only while AutoSize is on.
  std::optional<THalvaneAutoSize> AutoSizeParams;
  // The properties every paint reads as they are. Their setters repaint at every change of value
  // without building the inputs (StoreRead); the others go through StoreShown.
  THalvaneLook Look;
  TAlignment Alignment;
  bool AllowFocus;
  bool AllowFullTransparency;
  bool AllowSubAndSuperChars;
  THalvaneBitmapDisplay BitmapDisplay;
  THalvaneBitmapNumber BitmapNumber;
  TBevelCut BevelInner;
  TBevelCut BevelOuter;
  int BevelWidth;
  int BorderWidth;
  THalvaneCaptionDisplay CaptionDisplay;
  int CaptionNbLines;
  int CaptionToBitmapDist;
  AnsiString EscapeChar;
  TColor FocusColor;
  int FocusWidth;
  bool Stretch;
  AnsiString SubChar;
  int SubCharDist;
  int SubFontSizeDiff;
  AnsiString SuperChar;
  int SuperCharDist;
  int SuperFontSizeDiff;

  bool operator==(const TPictureInputs&) const = default;
};

// The setter step of a property the paint reads: a new value is stored, and the control
// repaints when the picture's inputs changed with it.
template <class T>
void THalvane::StoreShown(T& field, const T& value) {
  const TPictureInputs before = PictureInputs();
  if (StoreChanged(field, value) && PictureInputs() != before) InternalRepaint();
}

// The setter step of a property that the picture's inputs hold as it is: a new value always
// makes them differ, so the control repaints without building them twice to compare.
template <class T>
void THalvane::StoreRead(T& field, const T& value) {
  if (StoreChanged(field, value)) InternalRepaint();
}
