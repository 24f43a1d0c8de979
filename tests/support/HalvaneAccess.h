#pragma once

#include <halvane/core/Halvane.h>

// The control's private state and steps, for the tests that check one step on its own or set up
// a state that input alone would take long to reach.
class THalvaneTestAccess {
 public:
  // Owned images and the flags of the paint pipeline.
  static TBitmap& Glyph(THalvane& c) { return *c.FBitmap; }
  static TBitmap& Buffer(THalvane& c) { return *c.FBufferBitmap; }
  static TBitmap& Snapshot(THalvane& c) { return *c.FUnderCtrlBitmap; }
  static TBitmap& Gradient(THalvane& c) { return *c.FGradientBitmap; }
  static TBitmap& Mask(THalvane& c) { return *c.FMonoBitmap; }
  // The glyph cell, its mask and their composite, kept from paint to paint.
  static const TBitmap* WorkImages(THalvane& c, int i) {
    const TBitmap* images[] = {&c.FGlyphWork, &c.FMaskWork, &c.FCompositeWork};
    return images[i];
  }
  static TFont& BufferFont(THalvane& c) { return c.FBufferBitmap->Canvas().Font(); }
  static bool OwnsEverything(const THalvane& c) {
    return c.FBitmap && c.FBufferBitmap && c.FMonoBitmap && c.FUnderCtrlBitmap && c.FGradientBitmap &&
           c.FCaptionLines;
  }
  static bool InternalRefresh(const THalvane& c) { return c.FInternalRefresh; }
  static void ClearInternalRefresh(THalvane& c) { c.FInternalRefresh = false; }
  static bool FirstDisplay(const THalvane& c) { return c.FFirstDisplay; }
  static bool Capturing(const THalvane& c) { return c.FCapturing; }
  // The nested paint of a background capture draws nothing, and a paint with AutoRefresh off
  // returns at once: neither shows anything.
  static bool PaintShows(const THalvane& c) { return c.FAutoRefresh && !c.FCapturing; }
  static bool MaskDirty(const THalvane& c) { return c.FMonoBitmapDirty; }
  static void SetMaskDirty(THalvane& c, bool value) { c.FMonoBitmapDirty = value; }

  // The state and the press tracking.
  static bool Tracking(const THalvane& c) { return c.FTracking; }
  static THalvaneState DisplayedState(const THalvane& c) { return c.DisplayedState(); }
  static void StoreState(THalvane& c, THalvaneState state) { c.FState = state; }
  static void StoreAllowAllUp(THalvane& c, bool value) { c.FAllowAllUp = value; }
  static void SetBands(THalvane& c, int bands) { c.FGradientNbOfColors = bands; }
  // The displayed state: State, or the pressed look while a press is tracked.
  static void Show(THalvane& c, THalvaneState state, bool hover, bool tracking = false,
                   THalvaneState drawDown = stUp) {
    c.FState = state;
    c.FHasFocus = hover;
    c.FTracking = tracking;
    c.FDrawDown = drawDown;
  }
  static void ShowPressed(THalvane& c, THalvaneState drawn) {
    c.FTracking = true;
    c.FDrawDown = drawn;
  }

  // The steps of a paint.
  static void RequestOwnPaint(THalvane& c) { c.InternalRepaint(); }
  // The background step of an own paint, on its own: the snapshot is reused.
  static void DisplayOwnBackground(THalvane& c, const TRect& region) {
    c.FInternalRefresh = true;
    c.DisplayBackground(region);
  }
  // An own paint's composition in the buffer as the pipeline states it, the snapshot copied
  // whole under the fill, without the copy to the form.
  static void ComposeLiterally(THalvane& c) {
    TRect client = c.GetClientRect();
    TRect region = client;
    c.GetWorkableRegion(region);
    DisplayOwnBackground(c, region);
    if (!c.FBitmap->Empty()) c.DisplayBitmap(region);
    if (c.FCaptionLines->Count() > 0) c.DisplayCaption(region);
    c.DisplayLook(client);
  }
  static TRect WorkableRegion(THalvane& c) {
    TRect rect = c.GetClientRect();
    c.GetWorkableRegion(rect);
    return rect;
  }
  static void AdjustColors(THalvane& c, TBevelCut cut, TColor& first, TColor& second) {
    c.AdjustColors(cut, first, second);
  }
  static void UpdateRectSize(THalvane& c, TRect& rect, int delta) { c.UpdateRectSize(rect, delta); }
  static const TBitmap& HorizontalFill(THalvane& c, int width, int height, const THalvaneChannels& s1,
                                       const THalvaneChannels& d1, const THalvaneChannels& s2,
                                       const THalvaneChannels& d2) {
    c.FGradientBitmap->SetSize(width, height);
    c.HorizGradientFill(width, height, s1, d1, s2, d2);
    return *c.FGradientBitmap;
  }
  static void ComputeMask(THalvane& c) { c.ComputeMonoBitmap(); }
  static TRect SubBitmap(THalvane& c, TBitmap& dest) {
    TRect source;
    c.GetSubBitmap(dest, Rect(0, 0, dest.Width(), dest.Height()), source);
    return source;
  }
  static void DisplayBitmap(THalvane& c, const TRect& region) { c.DisplayBitmap(region); }
  static void DisplayCaption(THalvane& c, const TRect& rect) { c.DisplayCaption(rect); }

  // The caption's markup and measurement.
  static bool HasSubOrSuperChars(THalvane& c, const AnsiString& text, bool sub, bool super) {
    return c.HasSubOrSuperChars(text, sub, super);
  }
  static bool HasSubChars(THalvane& c, const AnsiString& text) { return c.HasSubChars(text); }
  static bool HasSuperChars(THalvane& c, const AnsiString& text) { return c.HasSuperChars(text); }
  static int CanvasTextWidth(THalvane& c, const AnsiString& text) { return c.CanvasTextWidth(text); }
  static int CanvasTextHeight(THalvane& c, const AnsiString& text) { return c.CanvasTextHeight(text); }
  static void CanvasTextOut(THalvane& c, int x, int y, const AnsiString& text) { c.CanvasTextOut(x, y, text); }
  static TCanvas& Canvas(THalvane& c) { return c.FBufferBitmap->Canvas(); }
  static int TextHeight(const THalvane& c) { return c.FTextHeight; }
  static int SubTextHeight(const THalvane& c) { return c.FSubTextHeight; }
  static int SuperTextHeight(const THalvane& c) { return c.FSuperTextHeight; }

  // The layout pass.
  static void ComputeCaptionSize(THalvane& c, bool limitByHeight, bool simulate) {
    c.ComputeCaptionSize(limitByHeight, simulate);
  }
  static AnsiString GetACaptionLine(THalvane& c, AnsiString& text, int widthLimit, bool lastLine) {
    return c.GetACaptionLine(text, widthLimit, lastLine);
  }
  static int& CaptionWidth(THalvane& c) { return c.FCaptionWidth; }
  static int& CaptionHeight(THalvane& c) { return c.FCaptionHeight; }
  static int GetBitmapWidth(THalvane& c) { return c.GetBitmapWidth(); }
  static TPoint BitmapPos(THalvane& c, const TRect& rect) {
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
  static void CheckSize(THalvane& c, bool simulate = false) { c.CheckSize(simulate); }
};
