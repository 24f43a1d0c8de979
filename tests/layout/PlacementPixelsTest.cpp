/*
 * Checks that the pixels on the form agree with the positions the layout computes. A control with
 * a one-colour glyph and a short caption is shown on a headless form, and the picture is written
 * to a PNG and read back. The bounding boxes of the glyph colour and of the caption's ink are then
 * compared with the computed points, moved to form coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>

#include "RecordingHalvane.h"
#include "support/HalvaneAccess.h"
#include "support/HeadlessForm.h"

namespace {

using TAccess = THalvaneTestAccess;

const TColor kGlyphColor = RGB(20, 40, 230);
// The system colour is resolved to plain RGB so that it can be compared with pixels.
const TColor kFace = ColorToRGB(clBtnFace);

// The smallest rectangle of the picture's pixels inside `area` that pass `take`.
template <class TTake>
TRect Bounding(const TBitmap& picture, const TRect& area, TTake take) {
  // Starts inside out, so the first matching pixel sets all four edges. Right and Bottom are
  // exclusive, hence the + 1 below. Without a match the box stays inverted and equals no real one.
  TRect box{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (take(PixelToRGB(picture.ScanLine(y)[x]))) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

// The form as the screen writes it out, read back.
std::unique_ptr<TBitmap> Snapshot(const THeadlessForm& form, const char* name) {
  // The case name is part of the file name, which keeps the cases from overwriting each other's
  // picture.
  const AnsiString path = AnsiString(HALVANE_BINARY_DIR) + "/placement-" + name + ".png";
  form.Screen.SaveToPng(*form.Form, path);
  auto picture = std::make_unique<TBitmap>();
  picture->LoadFromFile(path);
  std::remove(path.c_str());
  return picture;
}

// Where the ink of `text` lies relative to the point it is drawn at, on a button face.
TRect InkOfText(const TFont& font, const AnsiString& text) {
  TBitmap sheet(200, 100);
  TCanvas& canvas = sheet.Canvas();
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(Rect(0, 0, 200, 100));
  canvas.Font().Assign(font);
  // Set only after the fill, which needs a solid brush; the text is then drawn without a
  // background of its own.
  canvas.Brush().SetStyle(bsClear);
  // Drawn away from the corner, so ink left of or above the drawing point is not cut off. The
  // final offset takes 50 and 30 out again.
  canvas.TextOut(50, 30, text);
  TRect box{200, 100, 0, 0};
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (PixelToRGB(sheet.ScanLine(y)[x]) != kFace) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.Offset(-50, -30);
}

struct TPixelCase {
  const char* Name;
  THalvaneCaptionDisplay CaptionDisplay;
  THalvaneBitmapDisplay BitmapDisplay;
};
void PrintTo(const TPixelCase& c, std::ostream* os) { *os << c.Name; }

class PlacementPixelsTest : public testing::TestWithParam<TPixelCase> {};

// The glyph and the caption's ink land on the form where the placement says, the caption past
// the gap on the glyph's side.
TEST_P(PlacementPixelsTest, GlyphAndCaptionLandWherePlaced) {
  const TPixelCase& c = GetParam();
  const AnsiString text = "Hi";
  THeadlessForm form(220, 160);
  auto* control = form.Add<TRecordingHalvane>(30, 20, 140, 96);
  // Opaque all over, so that the whole cell shows.
  const auto glyphBitmap = SolidGlyph(16, 12, kGlyphColor);
  glyphBitmap->SetTransparentColor(clFuchsia);
  control->SetBitmap(glyphBitmap.get());
  // Left-justified, the text starts at the block's left edge, so its position follows from the
  // block's point and the gap alone.
  control->SetAlignment(taLeftJustify);
  control->SetCaption(text);
  control->SetCaptionDisplay(c.CaptionDisplay);
  control->SetBitmapDisplay(c.BitmapDisplay);
  form.Show();

  const TRect region = TAccess::WorkableRegion(*control);
  const TPoint glyph = TAccess::BitmapPos(*control, region);
  const TPoint caption = TAccess::CaptionPos(*control, region);
  // The computed points are relative to the control, while the picture shows the whole form.
  // Searching only the workable region also keeps the frame's pixels out of the boxes.
  const TRect onForm = region.Offset(control->Left(), control->Top());

  const auto picture = Snapshot(form, c.Name);
  const TRect glyphBox = Bounding(*picture, onForm, [](TColor p) { return p == kGlyphColor; });
  EXPECT_EQ(glyphBox, Bounds(control->Left() + glyph.X, control->Top() + glyph.Y, 16, 12));

  const int gap = control->CaptionToBitmapDist();
  // The caption block includes the gap to the glyph. With the glyph on the left or on top the gap
  // comes first, so the ink starts that much later. In the other arrangements the ink starts at
  // the block's own point.
  const int dx = c.CaptionDisplay == cdBitmapLeft ? gap : 0;
  const int dy = c.CaptionDisplay == cdBitmapTop ? gap : 0;
  const TRect ink = InkOfText(control->Font(), text);
  // Ink is whatever is neither face nor glyph colour, so smoothed letter edges count too, as they
  // do in InkOfText.
  const TRect inkBox = Bounding(*picture, onForm, [](TColor p) { return p != kFace && p != kGlyphColor; });
  EXPECT_EQ(inkBox, ink.Offset(control->Left() + caption.X + dx, control->Top() + caption.Y + dy));
}

INSTANTIATE_TEST_SUITE_P(Arrangements, PlacementPixelsTest,
                         testing::Values(TPixelCase{"BesideCentred", cdBitmapLeft, bdMiddleCenter},
                                         TPixelCase{"BesideRightTop", cdBitmapRight, bdTopRight},
                                         TPixelCase{"StackedBottomLeft", cdBitmapTop, bdBottomLeft},
                                         TPixelCase{"StackedBelowCentred", cdBitmapBottom, bdMiddleCenter},
                                         TPixelCase{"OwnPlaces", cdTopRight, bdBottomLeft}),
                         [](const testing::TestParamInfo<TPixelCase>& info) { return info.param.Name; });

}  // namespace
