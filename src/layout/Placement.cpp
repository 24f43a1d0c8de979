#include <algorithm>
#include <cstdint>

#include "core/ComponentHelpers.h"

namespace {

// The caption block may reach the edge of int (a glyph distance set that high), so the terms
// are summed in 64 bits and a point beyond int stops at its edge, outside any canvas either way.
using TTerm = int64_t;

// Every halving in the layout truncates toward zero: half of -7 is -3.
TTerm Half(TTerm v) { return v / 2; }

// 0, 1, 2 for left, centre, right; or top, middle, bottom.
int Pick(int index, TTerm first, TTerm second, TTerm third) {
  return SaturatedInt(index == 0 ? first : index == 1 ? second : third);
}

TPoint At(TTerm x, TTerm y) { return {SaturatedInt(x), SaturatedInt(y)}; }

int ColumnOf(THalvaneBitmapDisplay display) { return static_cast<int>(display) % 3; }
int RowOf(THalvaneBitmapDisplay display) { return static_cast<int>(display) / 3; }
// Only for cdTopLeft..cdBottomRight, the caption's own place.
int ColumnOf(THalvaneCaptionDisplay display) { return (static_cast<int>(display) - 4) % 3; }
int RowOf(THalvaneCaptionDisplay display) { return (static_cast<int>(display) - 4) / 3; }

bool OwnPlace(THalvaneCaptionDisplay display) { return display >= cdTopLeft; }

// The terms of the placement formulas, named as in the tables they come from.
struct TTerms {
  TTerm L, T, Rt, B, RW, RH;
  TTerm GW, GH, CW, CH, MW, MH;
};

TTerms MakeTerms(const TRect& rect, int gw, int gh, int cw, int ch, int mw, int mh) {
  return {rect.Left, rect.Top, rect.Right, rect.Bottom, TTerm{rect.Right} - rect.Left,
          TTerm{rect.Bottom} - rect.Top, gw, gh, cw, ch, mw, mh};
}

// The caption alone, by the column and row of its own place.
TPoint OwnCaptionPos(const TTerms& t, THalvaneCaptionDisplay display) {
  return {Pick(ColumnOf(display), t.L, t.L + Half(t.RW - t.CW), t.Rt - t.CW),
          Pick(RowOf(display), t.T, t.T + Half(t.RH - t.CH), t.B - t.CH)};
}

}  // namespace

int THalvane::GetBitmapWidth() {
  FBitmapWidth = FBitmap->Width() / (static_cast<int>(FBitmapNumber) + 1);
  return FBitmapWidth;
}

void THalvane::GetMaxima(int& maxWidth, int& maxHeight) {
  maxWidth = std::max(FBitmapWidth, FCaptionWidth);
  maxHeight = std::max(FBitmap->Height(), FCaptionHeight);
}

void THalvane::GetBitmapPos(const TRect& rect, TPoint& pos) {
  int mw = 0, mh = 0;
  GetMaxima(mw, mh);
  const TTerms t = MakeTerms(rect, FBitmapWidth, FBitmap->Height(), FCaptionWidth, FCaptionHeight, mw, mh);
  const int col = ColumnOf(FBitmapDisplay);
  const int row = RowOf(FBitmapDisplay);

  switch (FCaptionDisplay) {
    case cdBitmapLeft:
      pos.X = Pick(col, t.L, t.L + Half(t.RW - t.GW - t.CW), t.Rt - t.GW - t.CW);
      break;
    case cdBitmapRight:
      pos.X = Pick(col, t.L + t.CW, t.L + Half(t.RW - t.GW - t.CW) + t.CW, t.Rt - t.GW);
      break;
    case cdBitmapTop:
    case cdBitmapBottom:
      pos.X = Pick(col, t.L + Half(t.MW - t.GW), t.L + Half(t.RW - t.GW), t.Rt - Half(t.MW + t.GW));
      break;
    default:
      pos.X = Pick(col, t.L, t.L + Half(t.RW - t.GW), t.Rt - t.GW);
      break;
  }

  switch (FCaptionDisplay) {
    case cdBitmapLeft:
    case cdBitmapRight:
      pos.Y = Pick(row, t.T + Half(t.MH - t.GH), t.T + Half(t.RH - t.GH), t.B - Half(t.MH + t.GH));
      break;
    case cdBitmapTop:
      pos.Y = Pick(row, t.T, t.T + Half(t.RH - t.GH - t.CH), t.B - t.GH - t.CH);
      break;
    case cdBitmapBottom:
      pos.Y = Pick(row, t.T + t.CH, t.T + Half(t.RH - t.GH - t.CH) + t.CH, t.B - t.GH);
      break;
    default:
      pos.Y = Pick(row, t.T, t.T + Half(t.RH - t.GH), t.B - t.GH);
      break;
  }
}

void THalvane::GetCaptionPos(const TRect& rect, TPoint& pos) {
  int mw = 0, mh = 0;
  GetMaxima(mw, mh);
  const TTerms t = MakeTerms(rect, FBitmapWidth, FBitmap->Height(), FCaptionWidth, FCaptionHeight, mw, mh);

  if (OwnPlace(FCaptionDisplay)) {
    pos = OwnCaptionPos(t, FCaptionDisplay);
    return;
  }

  // A stretched glyph fills the rectangle less the caption's share, so the caption keeps to
  // its side and BitmapDisplay has nothing to place.
  if (FStretch) {
    switch (FCaptionDisplay) {
      case cdBitmapLeft:
        pos = At(t.Rt - t.CW, t.T + Half(t.RH - t.CH));
        break;
      case cdBitmapRight:
        pos = At(t.L, t.T + Half(t.RH - t.CH));
        break;
      case cdBitmapTop:
        pos = At(t.L + Half(t.RW - t.CW), t.B - t.CH);
        break;
      default:
        pos = At(t.L + Half(t.RW - t.CW), t.T);
        break;
    }
    return;
  }

  const int col = ColumnOf(FBitmapDisplay);
  const int row = RowOf(FBitmapDisplay);
  switch (FCaptionDisplay) {
    case cdBitmapLeft:
      pos.X = Pick(col, t.L + t.GW, t.L + Half(t.RW - t.GW - t.CW) + t.GW, t.Rt - t.CW);
      break;
    case cdBitmapRight:
      pos.X = Pick(col, t.L, t.L + Half(t.RW - t.GW - t.CW), t.Rt - t.GW - t.CW);
      break;
    default:
      pos.X = Pick(col, t.L + Half(t.MW - t.CW), t.L + Half(t.RW - t.CW), t.Rt - Half(t.MW + t.CW));
      break;
  }
  switch (FCaptionDisplay) {
    case cdBitmapLeft:
    case cdBitmapRight:
      pos.Y = Pick(row, t.T + Half(t.MH - t.CH), t.T + Half(t.RH - t.CH), t.B - Half(t.MH + t.CH));
      break;
    case cdBitmapTop:
      pos.Y = Pick(row, t.T + t.GH, t.T + Half(t.RH - t.GH - t.CH) + t.GH, t.B - t.CH);
      break;
    default:
      pos.Y = Pick(row, t.T, t.T + Half(t.RH - t.GH - t.CH), t.B - t.GH - t.CH);
      break;
  }
}
