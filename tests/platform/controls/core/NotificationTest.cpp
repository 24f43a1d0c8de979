/*
 * Checks which notifications a control gets when its text, font, name, state, hint setting or
 * parent changes, and that unchanged values send none. Probes record the messages that arrive, and
 * the tests count them by number. Several tests use a form, panel and probe in a chain, because
 * fonts and hints pass from parent to child until a control has a setting of its own. Where
 * earlier steps would blur a count, the record is cleared first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ControlDoubles.h"
#include <halvane/controls/Form.h>
#include <halvane/controls/Panel.h>

namespace {

// A form with a panel and a probe on the panel, all following their parents' fonts.
struct TTree {
  TTree() : Form(std::make_unique<TForm>(nullptr)) {
    Panel = new TCountingPanel(Form.get());
    Panel->SetParent(Form.get());
    Probe = new TProbe(Form.get());
    Probe->SetParent(Panel);
    // Drops whatever joining the panel sent, so the tests count from zero.
    Probe->Received.clear();
  }
  std::unique_ptr<TForm> Form;
  TCountingPanel* Panel;
  TProbe* Probe;
};

TEST(TextChange, NotifiesOnceAndOnlyWhenTheTextChanges) {
  TProbe probe(nullptr);
  probe.SetText("OK");
  EXPECT_EQ(probe.Count(CM_TEXTCHANGED), 1);
  EXPECT_EQ(probe.Caption(), "OK");
  // Caption and text are one value, so setting the same words through the other name changes
  // nothing and sends nothing.
  probe.SetCaption("OK");
  EXPECT_EQ(probe.Count(CM_TEXTCHANGED), 1);
}

TEST(FontChange, NotifiesOnceAndClearsParentFont) {
  TTree t;
  // Works from the current size, so the new one differs whatever the default font is.
  t.Probe->Font().SetSize(t.Probe->Font().Size() + 4);
  EXPECT_EQ(t.Probe->Count(CM_FONTCHANGED), 1);
  EXPECT_FALSE(t.Probe->ParentFont());
}

// The change passes through the panel to the probe, which gets one message about its parent's font
// and one about its own. Taking over a font this way leaves ParentFont() on, unlike setting one
// directly.
TEST(FontChange, ReachesDescendantsThatFollowTheirParent) {
  TTree t;
  t.Form->Font().SetName("DejaVu Serif");
  EXPECT_EQ(t.Probe->Font().Name(), "DejaVu Serif");
  EXPECT_EQ(t.Probe->Count(CM_PARENTFONTCHANGED), 1);
  EXPECT_EQ(t.Probe->Count(CM_FONTCHANGED), 1);
  EXPECT_TRUE(t.Probe->ParentFont());
  EXPECT_TRUE(t.Panel->ParentFont());
}

TEST(FontChange, StopsAtAParentWithAFontOfItsOwn) {
  TTree t;
  // Giving the panel its own font cuts it off from the form, while the probe goes on following the
  // panel and takes the height of -20.
  t.Panel->Font().SetHeight(-20);
  t.Probe->Received.clear();
  t.Form->Font().SetName("DejaVu Serif");
  EXPECT_NE(t.Panel->Font().Name(), "DejaVu Serif");
  EXPECT_NE(t.Probe->Font().Name(), "DejaVu Serif");
  EXPECT_EQ(t.Probe->Font().Height(), -20);
  EXPECT_EQ(t.Probe->Count(CM_FONTCHANGED), 0);
}

// Assigning a font counts as a choice even when it equals the current one: ParentFont() goes off,
// yet no change is reported because nothing looks different. The bold font that follows does
// differ and is reported once.
TEST(FontChange, SetFontCopiesAndClearsParentFontEvenWhenEqual) {
  TTree t;
  TFont same;
  same.Assign(t.Probe->Font());
  t.Probe->SetFont(same);
  EXPECT_FALSE(t.Probe->ParentFont());
  EXPECT_EQ(t.Probe->Count(CM_FONTCHANGED), 0);
  TFont bold;
  bold.SetStyle({fsBold});
  t.Probe->SetFont(bold);
  EXPECT_TRUE(t.Probe->Font().SameAs(bold));
  EXPECT_EQ(t.Probe->Count(CM_FONTCHANGED), 1);
}

// Switching ParentFont() back on must fetch the panel's font at once, including the name set while
// the probe was not following.
TEST(FontChange, ParentFontBackOnTakesTheParentsFont) {
  TTree t;
  t.Probe->Font().SetHeight(-30);
  t.Panel->Font().SetName("DejaVu Serif");  // the panel's own, no longer followed by the probe
  t.Probe->Received.clear();
  t.Probe->SetParentFont(true);
  EXPECT_TRUE(t.Probe->Font().SameAs(t.Panel->Font()));
  EXPECT_TRUE(t.Probe->ParentFont());
  EXPECT_EQ(t.Probe->Count(CM_PARENTFONTCHANGED), 1);
  EXPECT_EQ(t.Probe->Count(CM_FONTCHANGED), 1);
}

// A control still following its parent takes the form's font on joining, while one whose font was
// set beforehand keeps it whole, name included.
TEST(FontChange, JoiningAParentCopiesItsFont) {
  TForm form(nullptr);
  form.Font().SetName("DejaVu Serif");
  TProbe follows(nullptr);
  TProbe own(nullptr);
  own.Font().SetHeight(-25);
  follows.SetParent(&form);
  own.SetParent(&form);
  EXPECT_EQ(follows.Font().Name(), "DejaVu Serif");
  EXPECT_EQ(own.Font().Height(), -25);
  EXPECT_NE(own.Font().Name(), "DejaVu Serif");
  follows.SetParent(nullptr);
  own.SetParent(nullptr);
}

// The caption moves from Panel1 to Panel2 because it still equals the old name. After it is set to
// "Own" the two differ, and the next renaming leaves it alone.
TEST(ControlName, CaptionFollowsTheNameWhileItStillEqualsIt) {
  TForm form(nullptr);
  TPanel panel(&form);
  panel.SetName("Panel1");
  EXPECT_EQ(panel.Caption(), "Panel1");
  panel.SetName("Panel2");
  EXPECT_EQ(panel.Caption(), "Panel2");
  panel.SetCaption("Own");
  panel.SetName("Panel3");
  EXPECT_EQ(panel.Caption(), "Own");

  TPanel plain(&form);
  // Without csSetCaption in its style, a control's name does not reach its caption.
  plain.SetControlStyle(TControlStyle(plain.ControlStyle()).Exclude(csSetCaption));
  plain.SetName("Plain");
  EXPECT_EQ(plain.Caption(), "");

  TPanel loaded(&form);
  // Naming during loading leaves the caption untouched as well.
  loaded.BeginLoading();
  loaded.SetName("Loaded");
  EXPECT_EQ(loaded.Caption(), "");
}

// A new probe is already visible and enabled, so setting both to true must send nothing at all.
TEST(StateChange, VisibleAndEnabledNotifyOnlyOnChange) {
  TProbe probe(nullptr);
  probe.SetVisible(true);
  probe.SetEnabled(true);
  EXPECT_TRUE(probe.Received.empty());
  probe.SetVisible(false);
  probe.SetEnabled(false);
  EXPECT_EQ(probe.Count(CM_VISIBLECHANGED), 1);
  EXPECT_EQ(probe.Count(CM_ENABLEDCHANGED), 1);
}

TEST(Hints, ShowHintFollowsTheParentUntilSetOnTheControl) {
  TTree t;
  t.Form->SetShowHint(true);
  EXPECT_TRUE(t.Panel->ShowHint());
  EXPECT_TRUE(t.Probe->ShowHint());
  t.Probe->SetShowHint(false);
  EXPECT_FALSE(t.Probe->ParentShowHint());
  // Off and on again sends a real change down the tree, which the probe must ignore while it has
  // its own setting.
  t.Form->SetShowHint(false);
  t.Form->SetShowHint(true);
  EXPECT_FALSE(t.Probe->ShowHint());
  t.Probe->SetParentShowHint(true);
  EXPECT_TRUE(t.Probe->ShowHint());
}

TEST(Dispatch, PerformReturnsTheResultAHandlerSets) {
  TProbe probe(nullptr);
  probe.OnMessage = [](TMessage& m) {
    if (m.Msg == CM_BUTTONPRESSED) m.Result = m.WParam + m.LParam;
  };
  // The handler adds both parameters, 3 + 4 = 7. The next message leaves the result alone, so
  // Perform gives 0.
  EXPECT_EQ(probe.Perform(CM_BUTTONPRESSED, 3, 4), 7);
  EXPECT_EQ(probe.Perform(CM_MOUSEENTER), 0);
}

// Both requests would close a loop in the parent chain. They are ignored without an error, and
// each control keeps the parent it had.
TEST(Parent, AControlCannotHoldItsOwnAncestor) {
  TTree t;
  t.Form->SetParent(t.Panel);
  EXPECT_EQ(t.Form->Parent(), nullptr);
  t.Panel->SetParent(t.Panel);
  EXPECT_EQ(t.Panel->Parent(), t.Form.get());
}

TEST(Parent, DestroyingAControlTakesItFromItsParent) {
  TTree t;
  delete t.Probe;
  EXPECT_EQ(t.Panel->ControlCount(), 0);
}

// The form owns the probe and the panel is merely its parent, so the probe outlives the panel and
// can still be asked for its parent.
TEST(Parent, AContainerGoingAwayLeavesItsChildrenParentless) {
  TTree t;
  delete t.Panel;
  EXPECT_EQ(t.Probe->Parent(), nullptr);
  EXPECT_EQ(t.Form->ControlCount(), 0);
}

}  // namespace
