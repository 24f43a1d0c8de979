/*
 * Sets the distance to the glyph and both script distances to INT_MAX, then lays out and paints a
 * caption that uses subscript, superscript and an escape. The loops cover 5 displays, 3 alignments
 * and auto-size on or off, 30 arrangements in turn on one control.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CaptionFixture.h"

namespace {

class THugeDistancesTest : public TCaptionTest {};

// The distances are accepted as high as int goes; the sums they enter stop at the edge of int
// instead of wrapping, and the control paints in every arrangement.
TEST_F(THugeDistancesTest, DistancesAtTheEdgeOfIntLayOutAndPaint) {
  SetGlyph(*Control, 16, 16);
  Control->SetAllowSubAndSuperChars(true);
  Control->SetCaption("a^b^ c_d_ e\\ f");
  Control->SetCaptionToBitmapDist(INT_MAX);
  Control->SetSubCharDist(INT_MAX);
  Control->SetSuperCharDist(INT_MAX);
  Form.Show();
  Form.ProcessMessages();

  // With markup on, the script distance joins the text height, so the sum has to stop at exactly
  // INT_MAX.
  EXPECT_EQ(THalvaneTestAccess::CanvasTextHeight(*Control, "a^b_c"), INT_MAX);
  // Starting one below the limit leaves no room for a text advance, and the call after it does the
  // same from the negative end.
  THalvaneTestAccess::CanvasTextOut(*Control, INT_MAX - 1, INT_MAX - 1, "a^b^_c_");
  THalvaneTestAccess::CanvasTextOut(*Control, INT_MIN, INT_MIN, "a^b^_c_");

  const THalvaneCaptionDisplay displays[] = {cdBitmapLeft, cdBitmapRight, cdBitmapTop,
                                             cdBitmapBottom, cdMiddleCenter};
  const TAlignment alignments[] = {taLeftJustify, taRightJustify, taCenter};
  for (const THalvaneCaptionDisplay display : displays) {
    for (const TAlignment alignment : alignments) {
      for (const bool heightOnly : {false, true}) {
        SCOPED_TRACE(testing::Message() << "display " << display << " alignment " << alignment
                                        << " height only " << heightOnly);
        Control->SetCaptionDisplay(display);
        Control->SetAlignment(alignment);
        Control->SetAutoSizeParams(asHeightOnly);
        Control->SetAutoSize(heightOnly);
        Control->SetState(heightOnly ? stDisabled : stUp);
        Form.ProcessMessages();
        Control->Repaint();
        // Height limits the lines only while auto-size is off.
        THalvaneTestAccess::ComputeCaptionSize(*Control, !heightOnly, false);
        THalvaneTestAccess::DisplayCaption(*Control, THalvaneTestAccess::WorkableRegion(*Control));
        if (display == cdBitmapLeft || display == cdBitmapRight) {
          // Beside the glyph the distance counts towards the width, so one line is enough to reach
          // INT_MAX, while a caption without lines reports 0.
          EXPECT_EQ(Control->CaptionWidth(), Control->CaptionLines().Count() == 0 ? 0 : INT_MAX);
        }
      }
    }
  }
}

}  // namespace
