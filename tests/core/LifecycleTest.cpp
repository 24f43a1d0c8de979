/*
 * Checks a THalvane control from construction to destruction: its default size and starting flags,
 * its control style, its reaction to clicks and messages, and its removal from a form. Tests that
 * need no painting use a control without an owner, while the others use a TShownControl, whose
 * Control counts paints and snapshot captures and whose Form delivers clicks, pumps messages and
 * reads pixels. The dispatch test depends on order: prepare, clear the counts, perform one
 * message, check the immediate paints, and only then pump the form and check the captures.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/CoreFixture.h"

namespace {

TEST(HalvaneLifecycle, ConstructorsGiveTheDefaultSquareOrNone) {
  struct TCase {
    const char* Name;
    std::unique_ptr<THalvane> Control;
    int Size;
  };
  // A plain array, because each case holds a unique_ptr: a vector would have to copy its cases out
  // of the initializer list, which a move-only member forbids.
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
  // A control that has never painted has no snapshot to reuse, so this mark has to start set while
  // no refresh of its own is pending.
  EXPECT_TRUE(THalvaneTestAccess::FirstDisplay(control));
  EXPECT_FALSE(THalvaneTestAccess::InternalRefresh(control));
  EXPECT_TRUE(THalvaneTestAccess::MaskDirty(control));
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

// Each of the five messages reaches its handler, whose paints reuse the snapshot; any other
// message reaches the base alone, which invalidates for Enabled and Visible, so that the later
// paint takes a new snapshot.
TEST(HalvaneLifecycle, DispatchSendsItsFiveMessagesToTheControlAndTheRestToTheBase) {
  using TStep = std::function<void(THalvane& control, THalvane& sender)>;
  const TStep nothing = [](THalvane&, THalvane&) {};
  // Two down members of group 1: the sender's message releases the control.
  const TStep bothDown = [](THalvane& control, THalvane& sender) {
    for (THalvane* member : {&control, &sender}) {
      member->SetGroupIndex(1);
      member->SetState(stDown);
    }
  };
  // One message and its expected effect. WParam carries the group index for CM_BUTTONPRESSED, and
  // FromSender decides whether LParam carries the sending control or 0.
  struct TCase {
    const char* Name;
    TStep Prepare;
    uint32_t Msg;
    intptr_t WParam;
    bool FromSender;
    std::function<bool(const THalvane&)> Holds;
    // Counted straight after Perform, before the form pumps messages, so only a paint made inside
    // the handler is seen.
    int PaintsAtOnce;
    int CapturesLater;
  };
  const auto any = [](const THalvane&) { return true; };
  const TCase cases[] = {
      {"font changed", nothing, CM_FONTCHANGED, 0, false, any, 1, 0},
      {"text changed", nothing, CM_TEXTCHANGED, 0, false, any, 1, 0},
      {"mouse enter", nothing, CM_MOUSEENTER, 0, false, [](const THalvane& c) { return c.HasFocus(); }, 0, 0},
      {"mouse enter with the hover frame", [](THalvane& c, THalvane&) { c.SetAllowFocus(true); }, CM_MOUSEENTER,
       0, false, [](const THalvane& c) { return c.HasFocus(); }, 1, 0},
      {"mouse leave with the hover frame",
       [](THalvane& c, THalvane&) {
         c.SetAllowFocus(true);
         // Enters first so that the leave has a hover to end; the paints this causes are cleared
         // before the message under test.
         c.Perform(CM_MOUSEENTER);
       },
       CM_MOUSELEAVE, 0, false, [](const THalvane& c) { return !c.HasFocus(); }, 1, 0},
      {"button pressed in the group", bothDown, CM_BUTTONPRESSED, 1, true,
       [](const THalvane& c) { return c.State() == stUp; }, 1, 0},
      {"button pressed in another group", bothDown, CM_BUTTONPRESSED, 2, true,
       [](const THalvane& c) { return c.State() == stDown; }, 0, 0},
      {"enabled changed goes to the base, which invalidates", nothing, CM_ENABLEDCHANGED, 0, false, any, 0, 1},
      {"visible changed goes to the base, which invalidates", nothing, CM_VISIBLECHANGED, 0, false, any, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TShownControl shown;
    // The sender has no parent, so putting it down does not release the control; only the message
    // performed below can do that.
    THalvane sender(nullptr);
    c.Prepare(*shown.Control, sender);
    shown.Control->ResetCounts();
    // The pointer becomes a TObject* before it becomes an integer, since an integer keeps no type
    // and a base's address can differ from that of the whole object.
    const intptr_t lParam = c.FromSender ? reinterpret_cast<intptr_t>(static_cast<TObject*>(&sender)) : 0;
    shown.Control->Perform(c.Msg, c.WParam, lParam);
    EXPECT_TRUE(c.Holds(*shown.Control));
    EXPECT_EQ(shown.Control->Paints, c.PaintsAtOnce);
    shown.Form.ProcessMessages();
    // A handler's own paint leaves this at 0 because it reuses the snapshot; the base's
    // invalidation paints only during the pump above and takes one new snapshot.
    EXPECT_EQ(shown.Control->Captures, c.CapturesLater);
  }

  // A null message must be accepted and cause no paint.
  TShownControl shown;
  shown.Control->Dispatch(nullptr);
  EXPECT_EQ(shown.Control->Paints, 0);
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
  // Deleted directly while its form is still showing it, so the control has to take itself off the
  // form.
  delete shown.Control;
  // Forces a repaint of the area the control covered; the form's teal must come back there.
  shown.Form.Form->Invalidate();
  shown.Form.ProcessMessages();
  EXPECT_EQ(shown.Form.PixelAt(60, 60), ColorToRGB(clTeal));
}

}  // namespace
