/*
 * Works out where a scroll bar's parts lie and paints them, keeping no state of its own.
 * ScrollBarParts does the arithmetic and DrawScrollBar paints its result, so a caller that passes
 * the same arguments when testing a mouse press finds the parts where they were drawn.
 */
#include "platform/controls/ScrollBarLook.h"

#include <algorithm>

#include <halvane/graphics/Color.h>
#include "platform/controls/SurfaceRows.h"
#include "platform/graphics/Raster.h"

namespace {

// A raised button face: light over dark shadow outside, highlight over shadow inside.
void DrawRaised(TCanvas& canvas, TRect rect) {
  // A bar without a thumb passes an empty rectangle here.
  if (rect.IsEmpty()) return;
  Frame3D(canvas, rect, cl3DLight, cl3DDkShadow, 1);
  Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, 1);
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(rect);
}

// A black arrow of four rows (1, 3, 5 and 7 pixels) pointing away from the bar's middle.
void DrawArrow(TCanvas& canvas, const TRect& button, bool vertical, bool towardsStart) {
  TSurfaceRows rows(canvas);
  const TPixel ink = ColorToPixel(clBlack);
  const int cx = button.Left + button.Width() / 2, cy = button.Top + button.Height() / 2;
  for (int i = 0; i < 4; ++i) {
    // Towards the start the offsets run -2, -1, 0, 1 and the other way 1, 0, -1, -2, so both
    // arrows cover the same four rows.
    const int offset = towardsStart ? i - 2 : 1 - i;  // row i is i pixels from the tip
    if (vertical) {
      rows.Fill(cy + offset, cx - i, cx + i + 1, ink);
    } else {
      // Fill paints along a row only, so an upright column is built one pixel at a time.
      for (int y = cy - i; y <= cy + i; ++y) rows.Fill(y, cx + offset, cx + offset + 1, ink);
    }
  }
}

}  // namespace

TScrollBarParts ScrollBarParts(const TRect& area, bool vertical, int position, int range, int page) {
  TScrollBarParts parts;
  const int length = vertical ? area.Height() : area.Width();
  // A bar shorter than two buttons is shared between them: a length of 20 gives 10 each and no
  // track.
  const int button = std::min(ScrollBarSize, length / 2);
  const int trackLength = length - 2 * button;
  if (vertical) {
    parts.First = Rect(area.Left, area.Top, area.Right, area.Top + button);
    parts.Last = Rect(area.Left, area.Bottom - button, area.Right, area.Bottom);
    parts.Track = Rect(area.Left, parts.First.Bottom, area.Right, parts.Last.Top);
  } else {
    parts.First = Rect(area.Left, area.Top, area.Left + button, area.Bottom);
    parts.Last = Rect(area.Right - button, area.Top, area.Right, area.Bottom);
    parts.Track = Rect(parts.First.Right, area.Top, parts.Last.Left, area.Bottom);
  }
  // There is no thumb when everything fits or the track is too short. Returning here also keeps
  // range - page above zero for the division below.
  if (range <= 0 || page >= range || trackLength < MinThumbLength) return parts;
  // With a track of 100, a range of 400 and a page of 100, the thumb is 25 and its travel 75;
  // position 150 of at most 300 starts it at 37. The products are taken in 64 bits because they
  // can exceed an int.
  const int thumb = std::max(MinThumbLength, static_cast<int>(int64_t{trackLength} * page / range));
  const int travel = trackLength - thumb;
  const int start = static_cast<int>(int64_t{travel} * std::clamp(position, 0, range - page) / (range - page));
  parts.Thumb = vertical ? Rect(area.Left, parts.Track.Top + start, area.Right, parts.Track.Top + start + thumb)
                         : Rect(parts.Track.Left + start, area.Top, parts.Track.Left + start + thumb, area.Bottom);
  return parts;
}

void DrawScrollBar(TCanvas& canvas, const TRect& area, bool vertical, int position, int range, int page) {
  if (area.IsEmpty()) return;
  const TScrollBarParts parts = ScrollBarParts(area, vertical, position, range, page);
  TSurfaceRows rows(canvas);
  const TPixel face = ColorToPixel(clBtnFace), light = ColorToPixel(clBtnHighlight);
  for (int y = parts.Track.Top; y < parts.Track.Bottom; ++y)
    for (int x = parts.Track.Left; x < parts.Track.Right; ++x) rows.Fill(y, x, x + 1, ((x + y) & 1) ? face : light);
  DrawRaised(canvas, parts.First);
  DrawRaised(canvas, parts.Last);
  DrawRaised(canvas, parts.Thumb);
  DrawArrow(canvas, parts.First, vertical, true);
  DrawArrow(canvas, parts.Last, vertical, false);
}
