#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/ComponentHelpers.h"
#include "platform/graphics/Raster.h"

namespace {

// A frame this thick already empties any control narrower than a billion pixels; the cap keeps
// the workable region's sides, and its width as the difference of two of them, within int.
constexpr int64_t MaxFrameThickness = INT_MAX / 4;

}  // namespace

void THalvane::UpdateRectSize(TRect& Rect, int Delta) {
  // Saturating: the hover frame's width, shrunk by here, is as unbounded as the bevels'.
  Rect.Left = SaturatedInt(int64_t{Rect.Left} - Delta);
  Rect.Top = SaturatedInt(int64_t{Rect.Top} - Delta);
  Rect.Right = SaturatedInt(int64_t{Rect.Right} + Delta);
  Rect.Bottom = SaturatedInt(int64_t{Rect.Bottom} + Delta);
}

void THalvane::AdjustColors(TBevelCut Bevel, TColor& TopColor, TColor& BottomColor) {
  if (Bevel == bvLowered) {
    TopColor = clBtnShadow;
    BottomColor = clBtnHighlight;
  } else {
    TopColor = clBtnHighlight;
    BottomColor = clBtnShadow;
  }
}

void THalvane::GetWorkableRegion(TRect& Rect) {
  UpdateRectSize(Rect, -static_cast<int>(std::min(FrameThickness(*this), MaxFrameThickness)));
  if (FLook == loPanel) return;
  // Pressed, the content moves one pixel right and down; the region keeps its size.
  if (DisplayedState() == stDown) {
    Rect.Right = SaturatedInt(int64_t{Rect.Right} + 1);
    Rect.Bottom = SaturatedInt(int64_t{Rect.Bottom} + 1);
  } else {
    Rect.Left = SaturatedInt(int64_t{Rect.Left} - 1);
    Rect.Top = SaturatedInt(int64_t{Rect.Top} - 1);
  }
}

void THalvane::DisplayLook(TRect& Rect) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  const THalvaneState displayed = DisplayedState();

  if (FAllowFocus && FFocusWidth != 0) {
    if (FHasFocus && displayed != stDisabled)
      Frame3D(canvas, Rect, FFocusColor, FFocusColor, FFocusWidth);
    else
      UpdateRectSize(Rect, -FFocusWidth);
  }

  if (FLook == loButton) {
    if (displayed == stUp || displayed == stDisabled) {
      Frame3D(canvas, Rect, clBtnHighlight, clBlack, 1);
      canvas.Pen().SetColor(clBtnShadow);
      canvas.MoveTo(Rect.Left, Rect.Bottom - 1);
      canvas.LineTo(Rect.Right - 1, Rect.Bottom - 1);
      canvas.LineTo(Rect.Right - 1, Rect.Top - 1);
    } else if (displayed == stDown) {
      Frame3D(canvas, Rect, clBlack, clBtnHighlight, 1);
      canvas.Pen().SetColor(clBtnShadow);
      canvas.MoveTo(Rect.Left, Rect.Bottom - 1);
      canvas.LineTo(Rect.Left, Rect.Top);
      canvas.LineTo(Rect.Right, Rect.Top);
    }
    return;
  }

  // A clickable panel shown pressed draws its bevels the other way round.
  const bool swap = FLook == loClickablePanel && displayed == stDown;
  TColor topColor = clBtnHighlight;
  TColor bottomColor = clBtnShadow;
  if (FBevelOuter != bvNone) {
    if (swap)
      AdjustColors(FBevelOuter, bottomColor, topColor);
    else
      AdjustColors(FBevelOuter, topColor, bottomColor);
    Frame3D(canvas, Rect, topColor, bottomColor, FBevelWidth);
  }
  if (FAllowFullTransparency)
    UpdateRectSize(Rect, -FBorderWidth);
  else
    Frame3D(canvas, Rect, FBackgroundColor, FBackgroundColor, FBorderWidth);
  if (FBevelInner != bvNone) {
    if (swap)
      AdjustColors(FBevelInner, bottomColor, topColor);
    else
      AdjustColors(FBevelInner, topColor, bottomColor);
    Frame3D(canvas, Rect, topColor, bottomColor, FBevelWidth);
  }
}
