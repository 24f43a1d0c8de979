/*
 * Checks what each THalvane setter stores and when it repaints, then how AutoRefresh and
 * ForceRefresh hold back or release those paints. A table of cases runs through one loop on a
 * freshly shown control, and separate tests cover effects that need pixels, sizes or several
 * steps. Two counters carry most of the proof: Paints tells whether a change was drawn, and
 * Captures whether that paint took a new snapshot of the background. The InternalRefresh flag
 * links them, marking a paint as the control's own so that an existing snapshot is reused.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/CoreFixture.h"

namespace {

using TStep = std::function<void(THalvane&)>;
using TCheck = std::function<bool(const THalvane&)>;

// One setter call with its expected outcome. Holds and Paints are both needed: an ignored value
// and a stored value that needs no repaint both give 0 paints, and only the stored value tells
// them apart.
struct TSetterCase {
  const char* Name;
  TStep Prepare;  // before the counts are cleared
  TStep Change;
  TCheck Holds;   // the stored value afterwards
  int Paints;
};

// Leaves the control at its defaults, which the table relies on: look loButton, bevel width 1,
// border width 0, three caption lines and centred text.
const TStep Nothing = [](THalvane&) {};
// The background and gradient setters paint only for a panel look. Without this step the rejected
// gradient counts would show 0 paints on a button even if they had been accepted.
const TStep MakePanel = [](THalvane& c) { c.SetLook(loPanel); };

// Ignored values, unchanged values and the conditional refreshes, counted as the paints the
// real control shows on a form; a setter's paint never takes a new snapshot.
const TSetterCase SetterCases[] = {
    {"BevelWidth 0 ignored", Nothing, [](THalvane& c) { c.SetBevelWidth(0); },
     [](const THalvane& c) { return c.BevelWidth() == 1; }, 0},
    {"BevelWidth 2", Nothing, [](THalvane& c) { c.SetBevelWidth(2); },
     [](const THalvane& c) { return c.BevelWidth() == 2; }, 1},
    {"BevelWidth unchanged", Nothing, [](THalvane& c) { c.SetBevelWidth(1); },
     [](const THalvane& c) { return c.BevelWidth() == 1; }, 0},
    {"BorderWidth -1 ignored", Nothing, [](THalvane& c) { c.SetBorderWidth(-1); },
     [](const THalvane& c) { return c.BorderWidth() == 0; }, 0},
    {"BorderWidth 0 unchanged", Nothing, [](THalvane& c) { c.SetBorderWidth(0); },
     [](const THalvane& c) { return c.BorderWidth() == 0; }, 0},
    {"BorderWidth 4", Nothing, [](THalvane& c) { c.SetBorderWidth(4); },
     [](const THalvane& c) { return c.BorderWidth() == 4; }, 1},
    {"CaptionNbLines 0 ignored", Nothing, [](THalvane& c) { c.SetCaptionNbLines(0); },
     [](const THalvane& c) { return c.CaptionNbLines() == 3; }, 0},
    {"CaptionNbLines 1", Nothing, [](THalvane& c) { c.SetCaptionNbLines(1); },
     [](const THalvane& c) { return c.CaptionNbLines() == 1; }, 1},
    {"CaptionToBitmapDist -1 ignored", Nothing, [](THalvane& c) { c.SetCaptionToBitmapDist(-1); },
     [](const THalvane& c) { return c.CaptionToBitmapDist() == 7; }, 0},
    {"CaptionToBitmapDist 0", Nothing, [](THalvane& c) { c.SetCaptionToBitmapDist(0); },
     [](const THalvane& c) { return c.CaptionToBitmapDist() == 0; }, 1},
    {"FocusWidth -1 ignored", Nothing, [](THalvane& c) { c.SetFocusWidth(-1); },
     [](const THalvane& c) { return c.FocusWidth() == 2; }, 0},
    {"FocusWidth 0", Nothing, [](THalvane& c) { c.SetFocusWidth(0); },
     [](const THalvane& c) { return c.FocusWidth() == 0; }, 1},
    {"SubCharDist -1 ignored", Nothing, [](THalvane& c) { c.SetSubCharDist(-1); },
     [](const THalvane& c) { return c.SubCharDist() == 0; }, 0},
    {"SubCharDist 2", Nothing, [](THalvane& c) { c.SetSubCharDist(2); },
     [](const THalvane& c) { return c.SubCharDist() == 2; }, 1},
    {"SuperCharDist -1 ignored", Nothing, [](THalvane& c) { c.SetSuperCharDist(-1); },
     [](const THalvane& c) { return c.SuperCharDist() == 0; }, 0},
    {"SuperCharDist 2", Nothing, [](THalvane& c) { c.SetSuperCharDist(2); },
     [](const THalvane& c) { return c.SuperCharDist() == 2; }, 1},
    {"GradientNbOfColors 1 ignored", MakePanel, [](THalvane& c) { c.SetGradientNbOfColors(1); },
     [](const THalvane& c) { return c.GradientNbOfColors() == 0; }, 0},
    {"GradientNbOfColors 257 ignored", MakePanel, [](THalvane& c) { c.SetGradientNbOfColors(257); },
     [](const THalvane& c) { return c.GradientNbOfColors() == 0; }, 0},
    {"GradientNbOfColors -2 ignored", MakePanel, [](THalvane& c) { c.SetGradientNbOfColors(-2); },
     [](const THalvane& c) { return c.GradientNbOfColors() == 0; }, 0},
    {"GradientNbOfColors 2", MakePanel, [](THalvane& c) { c.SetGradientNbOfColors(2); },
     [](const THalvane& c) { return c.GradientNbOfColors() == 2; }, 1},
    {"GradientNbOfColors 256", MakePanel, [](THalvane& c) { c.SetGradientNbOfColors(256); },
     [](const THalvane& c) { return c.GradientNbOfColors() == 256; }, 1},
    {"GradientNbOfColors back to 0", [](THalvane& c) { c.SetLook(loPanel); c.SetGradientNbOfColors(9); },
     [](THalvane& c) { c.SetGradientNbOfColors(0); },
     [](const THalvane& c) { return c.GradientNbOfColors() == 0; }, 1},
    {"BackgroundColor on a button", Nothing, [](THalvane& c) { c.SetBackgroundColor(clRed); },
     [](const THalvane& c) { return c.BackgroundColor() == clRed; }, 0},
    {"GradientColor on a button", Nothing, [](THalvane& c) { c.SetGradientColor(clRed); },
     [](const THalvane& c) { return c.GradientColor() == clRed; }, 0},
    {"GradientEnabled on a button", Nothing, [](THalvane& c) { c.SetGradientEnabled(true); },
     [](const THalvane& c) { return c.GradientEnabled(); }, 0},
    {"GradientNbOfColors on a button", Nothing, [](THalvane& c) { c.SetGradientNbOfColors(16); },
     [](const THalvane& c) { return c.GradientNbOfColors() == 16; }, 0},
    {"GradientType on a button", Nothing, [](THalvane& c) { c.SetGradientType(grTopToBottom); },
     [](const THalvane& c) { return c.GradientType() == grTopToBottom; }, 0},
    {"BackgroundColor on a panel", MakePanel, [](THalvane& c) { c.SetBackgroundColor(clRed); },
     [](const THalvane& c) { return c.BackgroundColor() == clRed; }, 1},
    {"GradientColor on a clickable panel", [](THalvane& c) { c.SetLook(loClickablePanel); },
     [](THalvane& c) { c.SetGradientColor(clRed); }, [](const THalvane& c) { return c.GradientColor() == clRed; },
     1},
    {"GradientEnabled on a panel", MakePanel, [](THalvane& c) { c.SetGradientEnabled(true); },
     [](const THalvane& c) { return c.GradientEnabled(); }, 1},
    {"GradientType on a panel", MakePanel, [](THalvane& c) { c.SetGradientType(grBottomToTop); },
     [](const THalvane& c) { return c.GradientType() == grBottomToTop; }, 1},
    {"AutoSizeParams while AutoSize is off", Nothing, [](THalvane& c) { c.SetAutoSizeParams(asWidthOnly); },
     [](const THalvane& c) { return c.AutoSizeParams() == asWidthOnly && c.Width() == 123; }, 0},
    {"AutoSizeParams while AutoSize is on", [](THalvane& c) { c.SetAutoSize(true); },
     [](THalvane& c) { c.SetAutoSizeParams(asWidthOnly); },
     [](const THalvane& c) { return c.AutoSizeParams() == asWidthOnly; }, 1},
    {"AutoSize off", [](THalvane& c) { c.SetAutoSize(true); }, [](THalvane& c) { c.SetAutoSize(false); },
     [](const THalvane& c) { return !c.AutoSize(); }, 0},
    {"AutoRefresh off", Nothing, [](THalvane& c) { c.SetAutoRefresh(false); },
     [](const THalvane& c) { return !c.AutoRefresh(); }, 0},
    {"AutoRefresh back on", [](THalvane& c) { c.SetAutoRefresh(false); },
     [](THalvane& c) { c.SetAutoRefresh(true); }, [](const THalvane& c) { return c.AutoRefresh(); }, 1},
    {"Alignment", Nothing, [](THalvane& c) { c.SetAlignment(taLeftJustify); },
     [](const THalvane& c) { return c.Alignment() == taLeftJustify; }, 1},
    {"Alignment unchanged", Nothing, [](THalvane& c) { c.SetAlignment(taCenter); },
     [](const THalvane& c) { return c.Alignment() == taCenter; }, 0},
    {"AllowFocus", Nothing, [](THalvane& c) { c.SetAllowFocus(true); },
     [](const THalvane& c) { return c.AllowFocus(); }, 1},
    {"AllowFullTransparency", Nothing, [](THalvane& c) { c.SetAllowFullTransparency(true); },
     [](const THalvane& c) { return c.AllowFullTransparency(); }, 1},
    {"AllowSubAndSuperChars", Nothing, [](THalvane& c) { c.SetAllowSubAndSuperChars(true); },
     [](const THalvane& c) { return c.AllowSubAndSuperChars(); }, 1},
    {"BitmapDisplay", Nothing, [](THalvane& c) { c.SetBitmapDisplay(bdTopLeft); },
     [](const THalvane& c) { return c.BitmapDisplay() == bdTopLeft; }, 1},
    {"BitmapNumber", Nothing, [](THalvane& c) { c.SetBitmapNumber(bn4); },
     [](const THalvane& c) { return c.BitmapNumber() == bn4; }, 1},
    {"BevelInner", Nothing, [](THalvane& c) { c.SetBevelInner(bvLowered); },
     [](const THalvane& c) { return c.BevelInner() == bvLowered; }, 1},
    {"BevelOuter", Nothing, [](THalvane& c) { c.SetBevelOuter(bvSpace); },
     [](const THalvane& c) { return c.BevelOuter() == bvSpace; }, 1},
    {"CaptionDisplay", Nothing, [](THalvane& c) { c.SetCaptionDisplay(cdBottomRight); },
     [](const THalvane& c) { return c.CaptionDisplay() == cdBottomRight; }, 1},
    {"FocusColor", Nothing, [](THalvane& c) { c.SetFocusColor(clLime); },
     [](const THalvane& c) { return c.FocusColor() == clLime; }, 1},
    {"Look", Nothing, [](THalvane& c) { c.SetLook(loClickablePanel); },
     [](const THalvane& c) { return c.Look() == loClickablePanel; }, 1},
    {"Look unchanged", Nothing, [](THalvane& c) { c.SetLook(loButton); },
     [](const THalvane& c) { return c.Look() == loButton; }, 0},
    {"Stretch", Nothing, [](THalvane& c) { c.SetStretch(true); }, [](const THalvane& c) { return c.Stretch(); },
     1},
    {"Bitmap emptied while empty still paints", Nothing, [](THalvane& c) { c.SetBitmap(nullptr); },
     [](const THalvane& c) { return c.Bitmap()->Empty(); }, 1},
};

// The table pins down the accepted ranges. BevelWidth and CaptionNbLines reject 0, while the focus
// width and the distances accept 0 but reject -1. GradientNbOfColors takes 0 or 2 to 256, so 1,
// 257 and -2 leave the stored 0 alone. An out-of-range value is dropped, not clamped to the
// nearest limit.
TEST(HalvaneSetters, IgnoreUnchangedOrOutOfRangeValuesAndRefreshByTheirRule) {
  for (const TSetterCase& c : SetterCases) {
    SCOPED_TRACE(c.Name);
    // A new form and control for each case, so no stored value or pending refresh carries over to
    // the next.
    TShownControl shown;
    c.Prepare(*shown.Control);
    // Preparation can paint too, as SetLook does in MakePanel, so the counts restart here and
    // cover the change alone.
    shown.Control->ResetCounts();
    c.Change(*shown.Control);
    EXPECT_TRUE(c.Holds(*shown.Control));
    // No messages are pumped before this check, so the paint must happen inside the setter call
    // itself, not in a later pass of the message loop.
    EXPECT_EQ(shown.Control->Paints, c.Paints);
    EXPECT_EQ(shown.Control->Captures, 0);
    // A change that paints has had its paint; one that does not has asked for none either.
    EXPECT_FALSE(THalvaneTestAccess::InternalRefresh(*shown.Control));
  }
}

// A button look stores the panel colour without using it; the later change of look paints with the
// value already stored, so the order in which the two properties are set does not matter.
TEST(HalvaneSetters, StoredPanelValuesShowOnceTheLookIsAPanel) {
  TShownControl shown;
  shown.Control->SetBackgroundColor(clRed);
  // The control stands at 20, 10 on the form, so this reads its own pixel 60, 60, close to the
  // middle of the 123-pixel square.
  EXPECT_EQ(shown.Form.PixelAt(20 + 60, 10 + 60), ColorToRGB(clBtnFace));
  shown.Control->SetLook(loPanel);
  EXPECT_EQ(shown.Form.PixelAt(20 + 60, 10 + 60), ColorToRGB(clRed));
}

TEST(HalvaneSetters, AutoSizeResizesInThePaintItsSwitchCauses) {
  TShownControl shown;
  shown.Control->SetCaption("OK");
  shown.Control->SetAutoSizeParams(asBoth);
  // Two different modes in turn while AutoSize is off: each is stored, but the width must stay at
  // the default 123.
  shown.Control->SetAutoSizeParams(asWidthOnly);
  EXPECT_EQ(shown.Control->Width(), 123);
  shown.Control->ResetCounts();
  // The resize happens in the paint that this call causes, so the new width can be read on the
  // next line without pumping messages.
  shown.Control->SetAutoSize(true);
  // Only a difference from 123 is asked for, because the exact width follows from how the font
  // measures the caption.
  EXPECT_NE(shown.Control->Width(), 123);
  // A lower bound, not an exact count, so that a further paint brought on by the resize does not
  // fail the test.
  EXPECT_GE(shown.Control->Paints, 1);
}

// The control keeps its own copy of the picture. Here the glyph is declared after the shown
// control and so is destroyed before it; holding on to the caller's pointer would leave the
// control with a dangling one.
TEST(HalvaneSetters, BitmapIsCopiedAndMarksTheMask) {
  TShownControl shown;
  TBitmap glyph(8, 4);
  glyph.Canvas().Brush().SetColor(clRed);
  glyph.Canvas().FillRect(Rect(0, 0, 8, 4));
  shown.Control->SetBitmap(&glyph);
  EXPECT_NE(shown.Control->Bitmap(), &glyph);
  EXPECT_TRUE(shown.Control->Bitmap()->SamePixels(glyph));
  EXPECT_EQ(shown.Control->Paints, 1);

  // A paint rebuilds the mask at once, so look at the mark while nothing paints.
  shown.Control->SetAutoRefresh(false);
  // Cleared by hand, so that a set mark afterwards can come only from the SetBitmap call that
  // follows.
  THalvaneTestAccess::SetMaskDirty(*shown.Control, false);
  // The same picture again: assigning it marks the mask even though the pixels are equal, as the
  // setter does not compare them first.
  shown.Control->SetBitmap(&glyph);
  EXPECT_TRUE(THalvaneTestAccess::MaskDirty(*shown.Control));

  // Changing the owned bitmap in place is not a property change.
  shown.Control->SetAutoRefresh(true);
  // Switching AutoRefresh back on has just painted the pending change, so both the mark and the
  // counts are cleared before the next step.
  THalvaneTestAccess::SetMaskDirty(*shown.Control, false);
  shown.Control->ResetCounts();
  // Drawing on the canvas goes around SetBitmap, so the control neither repaints nor marks its
  // mask. Code that edits the picture this way must ask for a refresh itself.
  shown.Control->Bitmap()->Canvas().SetPixel(0, 0, clBlue);
  EXPECT_FALSE(THalvaneTestAccess::MaskDirty(*shown.Control));
  EXPECT_EQ(shown.Control->Paints, 0);
}

// With AutoRefresh off, several changes can be gathered and drawn in a single paint, without the
// control going back to painting after every setter.
TEST(HalvaneRefresh, ForceRefreshPaintsOnceAndLeavesAutoRefreshAsItWas) {
  TShownControl shown;
  shown.Control->SetAutoRefresh(false);
  // Each of these three setters would paint by itself if AutoRefresh were on; now they only store
  // their values, and the screen keeps the old button face.
  shown.Control->SetLook(loPanel);
  shown.Control->SetBackgroundColor(clRed);
  shown.Control->SetBevelWidth(3);
  EXPECT_EQ(shown.Control->Paints, 0);
  EXPECT_EQ(shown.Form.PixelAt(20 + 60, 10 + 60), ColorToRGB(clBtnFace));

  // Draws all three changes at once. The paint counts as the control's own, so it reuses the
  // snapshot, and AutoRefresh is still off afterwards.
  shown.Control->ForceRefresh();
  EXPECT_EQ(shown.Control->Paints, 1);
  EXPECT_EQ(shown.Control->Captures, 0);
  EXPECT_FALSE(shown.Control->AutoRefresh());
  EXPECT_EQ(shown.Form.PixelAt(20 + 60, 10 + 60), ColorToRGB(clRed));
}

// While AutoRefresh is off, a paint request from outside must neither draw nor use up the
// control's own pending request.
TEST(HalvaneRefresh, AutoRefreshOffDrawsNothingAndKeepsTheOwnRequestPending) {
  TShownControl shown;
  shown.Control->SetAutoRefresh(false);
  shown.Control->SetLook(loPanel);
  // The look change wanted a paint and could not have it, so the request stays marked.
  EXPECT_TRUE(THalvaneTestAccess::InternalRefresh(*shown.Control));
  // An ordinary invalidation, as any outside cause would make, followed by a pump so that it
  // really reaches the control.
  shown.Control->Invalidate();
  shown.Form.ProcessMessages();
  EXPECT_EQ(shown.Control->Paints, 0);
  EXPECT_EQ(shown.Control->Captures, 0);
  // Had the blocked paint cleared this mark, the next one would pass for an outside paint and take
  // a needless new snapshot.
  EXPECT_TRUE(THalvaneTestAccess::InternalRefresh(*shown.Control));

  // The first paint that gets through is still the control's own: no new snapshot.
  shown.Control->SetAutoRefresh(true);
  EXPECT_EQ(shown.Control->Paints, 1);
  EXPECT_EQ(shown.Control->Captures, 0);
  EXPECT_FALSE(THalvaneTestAccess::InternalRefresh(*shown.Control));
}

// A control that has never been painted has no snapshot to reuse: its first paint takes one,
// even when that paint is its own.
TEST(HalvaneRefresh, AutoRefreshSwitchedOnBeforeAnyPaintTakesTheFirstSnapshot) {
  // Built by hand instead of with TShownControl, because AutoRefresh has to be off before the form
  // is shown for the first time.
  THeadlessForm form(200, 150, clTeal);
  auto* control = form.Add<TCountedHalvane>(20, 10, 60, 40);
  control->SetAutoRefresh(false);
  form.Show();
  EXPECT_EQ(control->Paints, 0);
  // Showing the form gave the control its chance to paint, but the blocked paint took no snapshot
  // either, so there is still nothing to reuse.
  EXPECT_EQ(control->Captures, 0);

  // Still blocked, so this is only stored; it makes the background visible through the control,
  // which lets the pixel check below prove the snapshot's contents.
  control->SetAllowFullTransparency(true);
  control->SetAutoRefresh(true);
  EXPECT_EQ(control->Paints, 1);
  // Elsewhere a refresh of the control's own captures nothing; here the missing first snapshot
  // takes precedence over that rule.
  EXPECT_EQ(control->Captures, 1);
  // The middle of the 60 by 40 control placed at 20, 10, which is form pixel 50, 30. Teal there
  // means the form's colour was captured and drawn through.
  EXPECT_EQ(form.PixelAt(20 + 30, 10 + 20), ColorToRGB(clTeal));
}

}  // namespace
