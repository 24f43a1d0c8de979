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

void THalvane::UpdateRectSize(TRect& rect, int delta) {
  // Saturating: the hover frame's width, shrunk by here, is as unbounded as the bevels'.
  rect.Left = SaturatedInt(int64_t{rect.Left} - delta);
  rect.Top = SaturatedInt(int64_t{rect.Top} - delta);
  rect.Right = SaturatedInt(int64_t{rect.Right} + delta);
  rect.Bottom = SaturatedInt(int64_t{rect.Bottom} + delta);
}

void THalvane::AdjustColors(TBevelCut bevel, TColor& topColor, TColor& bottomColor) {
  if (bevel == bvLowered) {
    topColor = clBtnShadow;
    bottomColor = clBtnHighlight;
  } else {
    topColor = clBtnHighlight;
    bottomColor = clBtnShadow;
  }
}

void THalvane::GetWorkableRegion(TRect& rect) {
  UpdateRectSize(rect, -static_cast<int>(std::min(FrameThickness(*this), MaxFrameThickness)));
  if (FLook == loPanel) return;
  // Pressed, the content moves one pixel right and down; the region keeps its size.
  if (DisplayedState() == stDown) {
    rect.Right = SaturatedInt(int64_t{rect.Right} + 1);
    rect.Bottom = SaturatedInt(int64_t{rect.Bottom} + 1);
  } else {
    rect.Left = SaturatedInt(int64_t{rect.Left} - 1);
    rect.Top = SaturatedInt(int64_t{rect.Top} - 1);
  }
}

void THalvane::DisplayLook(TRect& rect) {
  TCanvas& canvas = FBufferBitmap->Canvas();
  const THalvaneState displayed = DisplayedState();

  if (FAllowFocus && FFocusWidth != 0) {
    if (FHasFocus && displayed != stDisabled)
      Frame3D(canvas, rect, FFocusColor, FFocusColor, FFocusWidth);
    else
      UpdateRectSize(rect, -FFocusWidth);
  }

  if (FLook == loButton) {
    if (displayed == stUp || displayed == stDisabled) {
      Frame3D(canvas, rect, clBtnHighlight, clBlack, 1);
      canvas.Pen().SetColor(clBtnShadow);
      canvas.MoveTo(rect.Left, rect.Bottom - 1);
      canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
      canvas.LineTo(rect.Right - 1, rect.Top - 1);
    } else if (displayed == stDown) {
      Frame3D(canvas, rect, clBlack, clBtnHighlight, 1);
      canvas.Pen().SetColor(clBtnShadow);
      canvas.MoveTo(rect.Left, rect.Bottom - 1);
      canvas.LineTo(rect.Left, rect.Top);
      canvas.LineTo(rect.Right, rect.Top);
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
    Frame3D(canvas, rect, topColor, bottomColor, FBevelWidth);
  }
  if (FAllowFullTransparency)
    UpdateRectSize(rect, -FBorderWidth);
  else
    Frame3D(canvas, rect, FBackgroundColor, FBackgroundColor, FBorderWidth);
  if (FBevelInner != bvNone) {
    if (swap)
      AdjustColors(FBevelInner, bottomColor, topColor);
    else
      AdjustColors(FBevelInner, topColor, bottomColor);
    Frame3D(canvas, rect, topColor, bottomColor, FBevelWidth);
  }
}
