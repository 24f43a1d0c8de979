/*
 * Passes calls straight through to the caption methods and fields of one control, so a test can
 * run a single step of the layout and look at what it left. The getters read the control at the
 * moment of the call, so they have to come after the step whose result is wanted.
 */
#pragma once

#include <halvane/core/Halvane.h>

// The caption methods and state of one control, for tests.
class THalvaneTestAccess {
 public:
  // Keeps a reference only, so the control has to outlive this object.
  explicit THalvaneTestAccess(THalvane& control) : C(control) {}

  bool HasSubOrSuperChars(const AnsiString& text, bool sub, bool super) {
    return C.HasSubOrSuperChars(text, sub, super);
  }
  bool HasSubChars(const AnsiString& text) { return C.HasSubChars(text); }
  bool HasSuperChars(const AnsiString& text) { return C.HasSuperChars(text); }
  int CanvasTextWidth(const AnsiString& text) { return C.CanvasTextWidth(text); }
  int CanvasTextHeight(const AnsiString& text) { return C.CanvasTextHeight(text); }
  void CanvasTextOut(int x, int y, const AnsiString& text) { C.CanvasTextOut(x, y, text); }

  void ComputeCaptionSize(bool limitByHeight, bool simulate) {
    C.ComputeCaptionSize(limitByHeight, simulate);
  }
  // The text goes on by reference and can come back holding just the rest of the caption; pass a
  // copy where the full caption is still needed.
  AnsiString GetACaptionLine(AnsiString& text, int widthLimit, bool lastLine) {
    return C.GetACaptionLine(text, widthLimit, lastLine);
  }
  int CrtWidth(const AnsiString& text, int prefixLength, int textLength, bool addEllipsis) {
    return C.CrtWidth(text, prefixLength, textLength, addEllipsis);
  }
  void CheckSize() { C.CheckSize(false); }
  void DisplayCaption(const TRect& rect) { C.DisplayCaption(rect); }
  TPoint CaptionPos(const TRect& rect) {
    TPoint pos;
    C.GetCaptionPos(rect, pos);
    return pos;
  }
  TRect WorkableRegion() {
    TRect rect = C.ClientRect();
    C.GetWorkableRegion(rect);
    return rect;
  }

  // Like Canvas below, dereferences the buffer bitmap, which must exist by then.
  TBitmap& Buffer() { return *C.FBufferBitmap; }
  TCanvas& Canvas() { return C.FBufferBitmap->Canvas(); }
  int TextHeight() const { return C.FTextHeight; }
  int SubTextHeight() const { return C.FSubTextHeight; }
  int SuperTextHeight() const { return C.FSuperTextHeight; }
  bool InternalRefresh() const { return C.FInternalRefresh; }
  void ClearInternalRefresh() { C.FInternalRefresh = false; }

 private:
  THalvane& C;
};
