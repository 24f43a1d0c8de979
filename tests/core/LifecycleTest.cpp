#include <gtest/gtest.h>

#include "core/CoreFixture.h"

namespace {

TEST(HalvaneLifecycle, ConstructorsGiveTheDefaultSquareOrNone) {
  struct TCase {
    const char* Name;
    std::unique_ptr<THalvane> Control;
    int Size;
  };
  TCase cases[] = {
      {"owner only", std::make_unique<THalvane>(nullptr), 123},
      {"default size kept", std::make_unique<THalvane>(nullptr, false), 123},
      {"no default size", std::make_unique<THalvane>(nullptr, true), 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Control->Width(), c.Size);
    EXPECT_EQ(c.Control->Height(), c.Size);
  }
}

// Form streams and the class's fields rely on one byte per enumeration.
static_assert(sizeof(THalvaneLook) == 1 && sizeof(THalvaneState) == 1 && sizeof(THalvaneAutoSize) == 1 &&
              sizeof(THalvaneBitmapDisplay) == 1 && sizeof(THalvaneBitmapNumber) == 1 &&
              sizeof(THalvaneCaptionDisplay) == 1 && sizeof(THalvaneGradientType) == 1 &&
              sizeof(TAlignment) == 1 && sizeof(TBevelCut) == 1);

TEST(HalvaneLifecycle, NewControlIsEmptyAndWaitsForItsFirstCapture) {
  THalvane control(nullptr);
  EXPECT_TRUE(control.Bitmap()->Empty());
  EXPECT_EQ(control.Caption(), "");
  EXPECT_TRUE(control.CaptionLines().Count() == 0);
  EXPECT_TRUE(THalvaneTestAccess::OwnsEverything(control));
  EXPECT_TRUE(THalvaneTestAccess::FirstDisplay(control));
  EXPECT_FALSE(THalvaneTestAccess::InternalRefresh(control));
  EXPECT_TRUE(THalvaneTestAccess::MonoBitmapDirty(control));
  EXPECT_TRUE(THalvaneTestAccess::BufferFont(control).SameAs(control.Font()));
}

// No click events from the base on a release, no name as caption, opaque for immediate repaints.
TEST(HalvaneLifecycle, ControlStyleHoldsExactlyTheFourMembers) {
  THalvane control(nullptr);
  EXPECT_EQ(control.ControlStyle(), (TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable}));
}

// The button's own logic clicks once; the base adds no click of its own on the release.
TEST(HalvaneLifecycle, AClickRaisesOnClickOnce) {
  TShownControl shown;
  int clicks = 0;
  shown.Control->OnClick = [&](TObject*) { ++clicks; };
  shown.Form.Click(60, 60);
  EXPECT_EQ(clicks, 1);
}

TEST(HalvaneLifecycle, DispatchSendsItsFiveMessagesToTheControlAndTheRestToTheBase) {
  struct TCase {
    const char* Name;
    uint32_t Msg;
    int PaintsAtOnce;
    int CapturesLater;
  };
  const TCase cases[] = {
      {"font changed", CM_FONTCHANGED, 1, 0},
      {"text changed", CM_TEXTCHANGED, 1, 0},
      {"enabled changed goes to the base, which invalidates", CM_ENABLEDCHANGED, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TShownControl shown;
    shown.Control->Perform(c.Msg);
    EXPECT_EQ(shown.Control->Paints, c.PaintsAtOnce);
    shown.Form.ProcessMessages();
    EXPECT_EQ(shown.Control->Captures, c.CapturesLater);
  }
}

TEST(HalvaneLifecycle, MouseMessagesReachTheControl) {
  TShownControl shown;
  shown.Control->Perform(CM_MOUSEENTER);
  EXPECT_TRUE(shown.Control->HasFocus());
  shown.Control->Perform(CM_MOUSELEAVE);
  EXPECT_FALSE(shown.Control->HasFocus());
}

TEST(HalvaneLifecycle, DestroyingAShownControlLeavesTheFormWhole) {
  TShownControl shown;
  delete shown.Control;
  shown.Form.Form->Invalidate();
  shown.Form.ProcessMessages();
  EXPECT_EQ(shown.Form.PixelAt(60, 60), ColorToRGB(clTeal));
}

}  // namespace
