/*
 * Gives the layout tests a way to THalvane's private fields and layout steps. The non-const
 * references let a test plant a glyph or caption size, and the wrappers turn results passed back
 * through reference parameters into return values.
 */
#pragma once

#include <halvane/core/Halvane.h>

// The layout's private state and steps, for the layout tests.
class THalvaneTestAccess {
 public:
  static TBitmap& Glyph(THalvane& c) { return *c.FBitmap; }
  static int& CaptionWidth(THalvane& c) { return c.FCaptionWidth; }
  static int& CaptionHeight(THalvane& c) { return c.FCaptionHeight; }
  static const TBitmap& Buffer(THalvane& c) { return *c.FBufferBitmap; }

  static int GetBitmapWidth(THalvane& c) { return c.GetBitmapWidth(); }
  static TPoint BitmapPos(THalvane& c, const TRect& rect) {
    // Starts at an unlikely point, so a coordinate that GetBitmapPos leaves unset shows up in the
    // comparison.
    TPoint pos{-999, -999};
    c.GetBitmapPos(rect, pos);
    return pos;
  }
  static TPoint CaptionPos(THalvane& c, const TRect& rect) {
    TPoint pos{-999, -999};
    c.GetCaptionPos(rect, pos);
    return pos;
  }
  static TPoint OptimalSize(THalvane& c) {
    TPoint size;
    c.OptimalSize(size.X, size.Y);
    return size;
  }
  static TRect WorkableRegion(THalvane& c) {
    TRect rect = c.GetClientRect();
    c.GetWorkableRegion(rect);
    return rect;
  }
  static void CheckSize(THalvane& c, bool simulate) { c.CheckSize(simulate); }
};
