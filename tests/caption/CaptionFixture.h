#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"

// A control on a headless form with its caption methods at hand, and measurements taken
// independently of the control on a canvas with the same font.
class TCaptionTest : public ::testing::Test {
 protected:
  TCaptionTest() : Control(Form.Add<THalvane>(10, 10, 200, 120)) {}

  // The plain width of a string at a point size on a canvas of its own, the base size meaning
  // the font exactly as the control has it.
  int WidthAt(const AnsiString& text, int size) {
    TBitmap scratch;
    scratch.Canvas().Font().Assign(THalvaneTestAccess::Canvas(*Control).Font());
    if (size != BaseSize()) scratch.Canvas().Font().SetSize(size);
    return scratch.Canvas().TextWidth(text);
  }
  int HeightAt(int size) {
    TBitmap scratch;
    scratch.Canvas().Font().Assign(THalvaneTestAccess::Canvas(*Control).Font());
    if (size != BaseSize()) scratch.Canvas().Font().SetSize(size);
    return scratch.Canvas().TextHeight("X");
  }
  int BaseSize() { return THalvaneTestAccess::Canvas(*Control).Font().Size(); }

  // Gives the caption this much room in width and height inside the workable region.
  void SetRoom(int width, int height) {
    const TRect region = THalvaneTestAccess::WorkableRegion(*Control);
    Control->SetBounds(Control->Left(), Control->Top(), width + Control->Width() - region.Width(),
                       height + Control->Height() - region.Height());
  }

  std::vector<AnsiString> Lines() const { return Control->CaptionLines().Items(); }

  THeadlessForm Form{400, 300};
  THalvane* Control;
};

// Two pictures of `width` pixels a row, with the first difference and how many there are.
inline ::testing::AssertionResult SamePixels(const std::vector<TPixel>& actual,
                                             const std::vector<TPixel>& expected, int width) {
  if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  size_t first = actual.size();
  int differing = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ, the first at (" << first % static_cast<size_t>(width)
         << ", " << first / static_cast<size_t>(width) << ")";
}

// Gives the control a glyph of one plain cell.
inline void SetGlyph(THalvane& control, int width, int height) {
  TBitmap glyph(width, height);
  glyph.Canvas().Brush().SetColor(clRed);
  glyph.Canvas().FillRect(Rect(0, 0, width, height));
  control.SetBitmap(&glyph);
}
