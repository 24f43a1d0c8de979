#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "GlyphAccess.h"
#include "support/HeadlessForm.h"

namespace {

constexpr int ControlLeft = 10;
constexpr int ControlTop = 10;
constexpr int ControlWidth = 60;
constexpr int ControlHeight = 50;
constexpr int GlyphSize = 8;

bool InControl(int x, int y) {
  return x >= ControlLeft && x < ControlLeft + ControlWidth && y >= ControlTop && y < ControlTop + ControlHeight;
}

// Whether a glyph cell at pos overlaps the region, taken in 64 bits: pos may lie at the edge of int.
bool GlyphOverlaps(const TPoint& pos, const TRect& region) {
  const int64_t right = int64_t{pos.X} + GlyphSize, bottom = int64_t{pos.Y} + GlyphSize;
  return pos.X < region.Right && right > region.Left && pos.Y < region.Bottom && bottom > region.Top;
}

// The placement may put the glyph as far off as int goes: what of it lies in the control is
// drawn, nothing is drawn outside the control, and the paint runs to its end (the look, drawn
// last, is there) instead of wrapping on the way.
TEST(GlyphFarPlacementTest, AGlyphPlacedAtTheEdgeOfIntPaintsSoundly) {
  THeadlessForm form(120, 90, clTeal);
  auto* control = form.Add<THalvane>(ControlLeft, ControlTop, ControlWidth, ControlHeight);
  // Red, with the transparent colour in the bottom-left pixel.
  TBitmap glyph(GlyphSize, GlyphSize);
  glyph.Canvas().Brush().SetColor(clRed);
  glyph.Canvas().FillRect(Rect(0, 0, GlyphSize, GlyphSize));
  glyph.Canvas().SetPixel(0, GlyphSize - 1, clWhite);
  control->SetBitmap(&glyph);
  control->SetCaption("Go");
  control->SetCaptionToBitmapDist(INT_MAX);
  form.Show();
  for (const bool stretch : {false, true})
    for (int cd = cdBitmapLeft; cd <= cdBottomRight; ++cd)
      for (int bd = bdTopLeft; bd <= bdBottomRight; ++bd) {
        SCOPED_TRACE(testing::Message() << "caption " << cd << " glyph " << bd << " stretched " << stretch);
        control->SetStretch(stretch);
        control->SetCaptionDisplay(static_cast<THalvaneCaptionDisplay>(cd));
        control->SetBitmapDisplay(static_cast<THalvaneBitmapDisplay>(bd));
        control->Repaint();
        form.ProcessMessages();

        int drawnOutside = 0, red = 0;
        for (int y = 0; y < form.Form->ClientHeight(); ++y)
          for (int x = 0; x < form.Form->ClientWidth(); ++x) {
            const TColor pixel = form.PixelAt(x, y);
            if (!InControl(x, y)) drawnOutside += pixel != clTeal;
            else red += pixel == clRed;
          }
        EXPECT_EQ(drawnOutside, 0);
        EXPECT_EQ(form.PixelAt(ControlLeft, ControlTop), ColorToRGB(clBtnHighlight));
        if (stretch) continue;
        const TRect region = THalvaneTestAccess::WorkableRegion(*control);
        EXPECT_EQ(red > 0, GlyphOverlaps(THalvaneTestAccess::BitmapPos(*control, region), region));
      }
}

}  // namespace
