#include <gtest/gtest.h>

#include <climits>

#include "GlyphAccess.h"
#include "support/HeadlessForm.h"

namespace {

// The placement may put the glyph as far off as int goes; what of it lies in the control is
// drawn and nothing wraps on the way.
TEST(GlyphFarPlacementTest, AGlyphPlacedAtTheEdgeOfIntPaintsSoundly) {
  THeadlessForm form(120, 90, clTeal);
  auto* control = form.Add<THalvane>(10, 10, 60, 50);
  TBitmap glyph(8, 8);
  glyph.Canvas().Brush().SetColor(clRed);
  glyph.Canvas().FillRect(Rect(0, 0, 8, 8));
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
      }
}

}  // namespace
