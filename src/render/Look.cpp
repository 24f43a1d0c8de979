#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "core/ComponentHelpers.h"
#include "render/KeptFace.h"
#include "platform/graphics/PixelOps.h"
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

// The rows DisplayLook's button frame and shadow lines give over a face filled in fill, up
// (or disabled) and down, for a control of the buffer's size:
//   up    row 0: highlight, black at the right; rows 1 to h-3: highlight | face | shadow, black;
//         row h-2: highlight | shadow | black; row h-1: black;
//   down  row 0: black, highlight at the right; row 1: black | shadow | highlight;
//         rows 2 to h-2: black, shadow | face | highlight; row h-1: highlight.
// The face's rows and columns are the workable region's, or nothing is drawn. Where the last
// paint left the same rows in the buffer, untouched since, only the areas its glyph and caption
// drew on get the face's colour back (render/KeptFace.h); either way the glyph and caption that
// follow take their areas down.
bool THalvane::FillButtonWithFrame(const TRect& workableRegion, TColor fill) {
  const int w = FBufferBitmap->Width(), h = FBufferBitmap->Height();
  if (FLook != loButton || w != Width() || h != Height() || w < 4 || h < 4) return false;
  const THalvaneState displayed = DisplayedState();
  const bool down = displayed == stDown;
  if (!down && displayed != stUp && displayed != stDisabled) return false;
  const TRect face = down ? Rect(2, 2, w - 1, h - 1) : Rect(1, 1, w - 2, h - 2);
  if (face != workableRegion) return false;

  const TPixel highlight = ColorToPixel(clBtnHighlight);
  const TPixel shadow = ColorToPixel(clBtnShadow);
  const TPixel black = ColorToPixel(clBlack);
  const TPixel inside = ColorToPixel(fill);
  using PixelOps::TEdgedRows;
  const std::array<TEdgedRows, 4> rows = down ? std::array<TEdgedRows, 4>{{
                                       {0, 1, {}, 0, black, {highlight}, 1},
                                       {1, 2, {black}, 1, shadow, {highlight}, 1},
                                       {2, h - 1, {black, shadow}, 2, inside, {highlight}, 1},
                                       {h - 1, h, {}, 0, highlight, {}, 0},
                                   }}
                                 : std::array<TEdgedRows, 4>{{
                                       {0, 1, {}, 0, highlight, {black}, 1},
                                       {1, h - 2, {highlight}, 1, inside, {shadow, black}, 2},
                                       {h - 2, h - 1, {highlight}, 1, shadow, {black}, 1},
                                       {h - 1, h, {}, 0, black, {}, 0},
                                   }};
  const TKeptFace* last = FKeptFace.get();
  if (last && last->Valid && last->Known && last->Width == w && last->Rows == rows &&
      last->Revision == FBufferBitmap->Revision()) {
    // The buffer holds these rows but where the last glyph and caption drew, all of it within
    // the face.
    for (const TRect& drawn : last->Drawn)
      PixelOps::Fill(*FBufferBitmap, workableRegion, PixelOps::ToArea(drawn, TPoint{}), inside);
  } else {
    FBufferBitmap->PixelsForOverwrite();
    for (const TEdgedRows& band : rows) PixelOps::FillEdgedRows(*FBufferBitmap, band);
  }
  // A first paint gives its buffer up once its picture is on the form (see Paint): nothing of it
  // is kept for the next, which spares each control of a form's first paint the record.
  if (!FBufferKept) return true;
  if (!FKeptFace) FKeptFace = std::make_shared<TKeptFace>();
  TKeptFace& kept = *FKeptFace;
  kept.Valid = false;
  kept.Width = w;
  kept.Rows = rows;
  kept.Drawn.clear();
  kept.Known = true;
  kept.Recording = true;
  return true;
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
