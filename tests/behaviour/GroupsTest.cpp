/*
 * Checks how controls with the same parent and group index keep one member down by sending each
 * other a message, and how AllowAllUp travels with it. TGroup builds three members; a test
 * prepares their states, calls Show to clear counts and log, acts on one member and compares
 * states, paints and received messages. The order matters: what happens before Show or Reset goes
 * uncounted, and what happens after it counts.
 */
#include <functional>
#include <string>
#include <vector>

#include "BehaviourFixture.h"
#include <halvane/controls/Panel.h>
#include <halvane/controls/WinControl.h>

namespace {

// Three members A, B and C of one group side by side on a form, and the point in each.
struct TGroup {
  // The index is set while the members are still up, so building the group raises nobody.
  explicit TGroup(int groupIndex = 1) {
    for (int i = 0; i < 3; ++i) {
      Members.push_back(Form.Add<TCountedHalvane>(10 + 60 * i, 10, 50, 40));
      Members.back()->SetGroupIndex(groupIndex);
      // The members keep a pointer to Log, so a TGroup must stay where it was built.
      Members.back()->Log = &Log;
      Members.back()->Label = std::string(1, static_cast<char>('A' + i));
    }
  }
  void Show() {
    Form.Show();
    Reset();
  }
  // Clears the counts and the shared log together, so that both describe the same stretch of the
  // test.
  void Reset() {
    for (TCountedHalvane* member : Members) member->ResetCounts();
    Log.clear();
  }
  // Hits the middle of a member: they are 50 wide and start every 60 pixels from 10, so index 2
  // covers 130 to 180 and is clicked at 35 + 120 = 155.
  void ClickOn(int index) { Form.Click(35 + 60 * index, 30); }
  // Joins the states in member order with single spaces, as in "stDown stUp stUp", so one
  // comparison covers the whole group.
  std::string States() const {
    std::string text;
    for (const TCountedHalvane* member : Members) text += std::string(text.empty() ? "" : " ") + StateName(member->State());
    return text;
  }

  THeadlessForm Form{400, 200};
  std::vector<TCountedHalvane*> Members;
  std::vector<std::string> Log;
};

TEST(Groups, AClickOnAnUpMemberRaisesTheDownOne) {
  TGroup group;
  group.Members[1]->SetState(stDown);
  group.Show();
  group.ClickOn(0);
  EXPECT_EQ(group.States(), "stDown stUp stUp");
  // Exactly one paint, already in the up state. The third member was up before and has no reason
  // to repaint.
  EXPECT_EQ(Describe(group.Members[1]->InternalPaints), Describe({stUp}));
  EXPECT_TRUE(group.Members[2]->InternalPaints.empty());
  EXPECT_EQ(group.Members[0]->Clicks, 1);
}

TEST(Groups, AClickOnTheDownMemberKeepsItDownUnlessAllMayBeUp) {
  for (const bool allowAllUp : {false, true}) {
    SCOPED_TRACE(allowAllUp ? "AllowAllUp" : "without AllowAllUp");
    TGroup group;
    group.Members[1]->SetAllowAllUp(allowAllUp);
    group.Members[1]->SetState(stDown);
    // The others disagree about AllowAllUp until the next message tells them.
    THalvaneTestAccess::StoreAllowAllUp(*group.Members[0], !allowAllUp);
    // Stored directly, because SetAllowAllUp would tell the whole group and remove the
    // disagreement this test needs.
    THalvaneTestAccess::StoreAllowAllUp(*group.Members[2], !allowAllUp);
    group.Show();
    group.ClickOn(1);
    EXPECT_EQ(group.States(), allowAllUp ? "stUp stUp stUp" : "stUp stDown stUp");
    for (const TCountedHalvane* member : group.Members) {
      // One click sends one message, and the clicked member receives it too.
      EXPECT_EQ(member->GroupMessages, 1);
      EXPECT_EQ(member->AllowAllUp(), allowAllUp);
    }
    // Taking over the new AllowAllUp value changes nothing visible, so members that were up do not
    // repaint.
    EXPECT_TRUE(group.Members[0]->InternalPaints.empty());
    EXPECT_TRUE(group.Members[2]->InternalPaints.empty());
    EXPECT_EQ(group.Members[1]->Clicks, 1);
  }
}

// Every way of sending hands each member, the sender included, the same record: the message,
// the sender's group, the sender, and a result that no member changes.
TEST(Groups, TheGroupMessageNamesTheGroupAndTheSender) {
  struct TCase {
    const char* Name;
    std::function<void(TGroup&)> Send;
  };
  const TCase cases[] = {
      {"a click", [](TGroup& group) { group.ClickOn(0); }},
      {"going down", [](TGroup& group) { group.Members[0]->SetState(stDown); }},
      {"AllowAllUp", [](TGroup& group) { group.Members[0]->SetAllowAllUp(true); }},
      {"joining", [](TGroup& group) {
         // The member first leaves for group 5, and the reset drops everything up to then. Only
         // the return to group 3 is counted, and the joining member receives that message as well.
         group.Members[0]->SetGroupIndex(5);
         group.Reset();
         group.Members[0]->SetGroupIndex(3);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Group 3 differs from the default of 1, so the WParam check shows that the real index is
    // sent.
    TGroup group(3);
    group.Show();
    c.Send(group);
    for (const TCountedHalvane* member : group.Members) {
      SCOPED_TRACE(member->Label);
      EXPECT_EQ(member->GroupMessages, 1);
      EXPECT_EQ(member->LastGroupMessage.Msg, 0xB018u);
      EXPECT_EQ(member->LastGroupMessage.WParam, 3);
      // The sender travels as the address of its TObject part, so the cast to TObject* has to come
      // before the cast to an integer.
      EXPECT_EQ(member->LastGroupMessage.LParam, reinterpret_cast<intptr_t>(static_cast<TObject*>(group.Members[0])));
      EXPECT_EQ(member->LastGroupMessage.Result, 0);
    }
  }
}

TEST(Groups, AllowAllUpSpreadsThroughTheGroupOnly) {
  TGroup group;
  auto* other = group.Form.Add<TCountedHalvane>(10, 100, 50, 40);
  auto* loner = group.Form.Add<TCountedHalvane>(100, 100, 50, 40);
  other->SetGroupIndex(2);
  group.Show();
  group.Members[2]->SetAllowAllUp(true);
  for (const TCountedHalvane* member : group.Members) {
    EXPECT_TRUE(member->AllowAllUp());
    EXPECT_TRUE(member->InternalPaints.empty());
    EXPECT_EQ(member->OutsidePaints, 0);
  }
  EXPECT_FALSE(other->AllowAllUp());
  loner->SetAllowAllUp(true);
  EXPECT_TRUE(loner->AllowAllUp());
  // Still the single message from the third member's change: the control without a group altered
  // its own AllowAllUp without telling anyone here.
  EXPECT_EQ(group.Members[0]->GroupMessages, 1);
  EXPECT_TRUE(loner->InternalPaints.empty());
}

TEST(Groups, SetStateDownRaisesTheOtherAfterItsOwnRepaint) {
  TGroup group;
  group.Members[0]->SetState(stDown);
  group.Show();
  group.Members[2]->SetState(stDown);
  EXPECT_EQ(group.States(), "stUp stUp stDown");
  // The sender repaints before it sends the message. Sending first would put A ahead of C.
  EXPECT_EQ(group.Log, (std::vector<std::string>{"C paint plain", "A paint plain"}));
}

TEST(Groups, TwoGroupsUnderOneParentAndOneNumberUnderTwoParents) {
  THeadlessForm form(400, 300);
  auto* left = form.Add<TPanel>(0, 0, 200, 300);
  auto* right = form.Add<TPanel>(200, 0, 200, 300);
  auto place = [&](TWinControl* parent, int top, int groupIndex, bool down) {
    auto* control = new TCountedHalvane(form.Form.get());
    control->SetParent(parent);
    control->SetBounds(10, top, 50, 40);
    // Outside a group a control can be set down only when AllowDown is on, so it is switched on
    // for index 0, and before SetState.
    control->SetAllowDown(groupIndex == 0);
    control->SetGroupIndex(groupIndex);
    if (down) control->SetState(stDown);
    return control;
  };
  TCountedHalvane* group1 = place(left, 10, 1, true);
  TCountedHalvane* group2 = place(left, 60, 2, true);
  TCountedHalvane* noGroup = place(left, 110, 0, true);
  TCountedHalvane* elsewhere = place(right, 10, 1, true);
  // Placed last and left up, so adding it does not raise the member of group 1 that is already
  // down.
  TCountedHalvane* clicked = place(left, 160, 1, false);
  form.Show();
  // Going down during setup sent this control its own message, which must not count against the
  // click.
  elsewhere->ResetCounts();

  // Falls inside the last control placed, which covers x 10 to 60 and y 160 to 200.
  form.Click(35, 180);
  EXPECT_EQ(clicked->State(), stDown);
  EXPECT_EQ(group1->State(), stUp);
  EXPECT_EQ(group2->State(), stDown);
  EXPECT_EQ(noGroup->State(), stDown);
  EXPECT_EQ(elsewhere->State(), stDown);
  // The message goes through the parent, so the same number under the other panel hears nothing.
  EXPECT_EQ(elsewhere->GroupMessages, 0);
}

// Two members down at once: the one that joins last raises the other, and hands it its AllowAllUp.
TEST(Groups, JoiningAGroupWhileDownRaisesItsDownMember) {
  TGroup group;
  group.Members[0]->SetState(stDown);
  auto* joiner = group.Form.Add<TCountedHalvane>(10, 100, 50, 40);
  // The joiner goes down as a member of group 2 first. That is how two controls can be down before
  // the groups merge, with AllowAllUp not yet known to group 1.
  joiner->SetGroupIndex(2);
  joiner->SetAllowAllUp(true);
  joiner->SetState(stDown);
  group.Show();
  joiner->ResetCounts();
  joiner->SetGroupIndex(1);
  EXPECT_EQ(group.States(), "stUp stUp stUp");
  EXPECT_EQ(joiner->State(), stDown);
  EXPECT_EQ(Describe(group.Members[0]->InternalPaints), Describe({stUp}));
  // The joiner keeps its own state when it joins, so it has nothing to repaint.
  EXPECT_TRUE(joiner->InternalPaints.empty());
  for (const TCountedHalvane* member : group.Members) EXPECT_TRUE(member->AllowAllUp());

  // Leaving a group tells nobody.
  group.Reset();
  joiner->SetGroupIndex(0);
  EXPECT_EQ(group.Members[0]->GroupMessages, 0);
}

// A member taken off the form, set down there and put back announces itself as a press does: the
// group keeps one member down, the one that came back. Put back up, it tells nobody.
TEST(Groups, AMemberPutBackWhileDownRaisesTheDownOne) {
  for (const THalvaneState state : {stDown, stUp}) {
    SCOPED_TRACE(StateName(state));
    TGroup group;
    group.Members[0]->SetState(stDown);
    group.Show();
    TCountedHalvane& member = *group.Members[1];
    // Without a parent the member can go down unheard, which leaves the first member down until
    // the return.
    member.SetParent(nullptr);
    member.SetState(state);
    // Resetting just before the return makes the counts below cover the SetParent call alone.
    group.Reset();
    member.SetParent(group.Form.Form.get());
    const bool down = state == stDown;
    EXPECT_EQ(group.States(), down ? "stUp stDown stUp" : "stDown stUp stUp");
    EXPECT_EQ(Describe(group.Members[0]->InternalPaints), Describe(down ? TPaints{stUp} : TPaints{}));
    EXPECT_EQ(group.Members[0]->GroupMessages, down ? 1 : 0);
  }
}

TEST(Groups, MembersOfEveryLookAreRaised) {
  for (const THalvaneLook look : {loButton, loPanel, loClickablePanel}) {
    SCOPED_TRACE(static_cast<int>(look));
    TGroup group;
    // Only the member that is to be raised gets the look; the sender keeps the default.
    group.Members[1]->SetLook(look);
    group.Members[1]->SetState(stDown);
    group.Show();
    group.Members[0]->SetState(stDown);
    EXPECT_EQ(group.States(), "stDown stUp stUp");
    EXPECT_EQ(Describe(group.Members[1]->InternalPaints), Describe({stUp}));
  }
}

TEST(Groups, AControlWithoutAParentSendsNothing) {
  TGroup group;
  group.Members[0]->SetState(stDown);
  group.Show();
  // The form is passed as owner only, so there is no parent to send through. Being declared after
  // group, the control is also destroyed before the form is.
  THalvane orphan(group.Form.Form.get());
  orphan.SetGroupIndex(1);
  orphan.SetAllowAllUp(true);
  orphan.SetState(stDown);
  EXPECT_EQ(orphan.State(), stDown);
  // The first member stays down although the orphan is down with the same group number.
  EXPECT_EQ(group.States(), "stDown stUp stUp");
  EXPECT_EQ(group.Members[0]->GroupMessages, 0);
}

// Messages that are not for the receiver: one of another group, seen by a member of group 2 and
// by a control in no group, and one whose sender is not a button of this kind.
TEST(Groups, MessagesForOthersChangeNothing) {
  TGroup group;
  auto* loner = group.Form.Add<TCountedHalvane>(10, 100, 50, 40);
  // The control is in no group, so it needs AllowDown before it can be set down.
  loner->SetAllowDown(true);
  loner->SetState(stDown);
  group.Members[0]->SetState(stDown);
  group.Show();

  auto* other = group.Form.Add<TCountedHalvane>(100, 100, 50, 40);
  other->SetGroupIndex(2);
  other->SetState(stDown);
  auto* stranger = group.Form.Add<TPanel>(200, 100, 50, 40);
  struct TCase {
    const char* Name;
    TObject* Sender;
  };
  // The message names group 1 in each row. In the first row its sender is a genuine down member,
  // which the controls outside that group must ignore; in the others the group matches but the
  // sender does not qualify, so the down member stays down.
  const TCase cases[] = {
      {"a down member of another group", group.Members[0]},
      {"a sender of another kind", stranger},
      {"no sender", nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMessage message;
    message.Msg = CM_BUTTONPRESSED;
    message.WParam = 1;
    message.LParam = reinterpret_cast<intptr_t>(c.Sender);
    // Sent by hand through the form, because no control would send the last two of these records
    // itself.
    group.Form.Form->Broadcast(message);
    EXPECT_EQ(group.States(), "stDown stUp stUp");
    EXPECT_EQ(loner->State(), stDown);
    EXPECT_EQ(other->State(), stDown);
    EXPECT_FALSE(group.Members[0]->AllowAllUp());
    EXPECT_EQ(message.Result, 0);
  }
  // Checked once after all the rows: none of the messages made the down member repaint.
  EXPECT_TRUE(group.Members[0]->InternalPaints.empty());
}

}  // namespace
